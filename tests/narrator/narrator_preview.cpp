// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A look at the narrator by eye; not part of the automatic tests.
//   narrator_preview gallery out.png      every movement at its height, and both balloons
//   narrator_preview live [ms] [voice]    the character on the desktop running the
//                                         lessons greeting; quits after ms
//   narrator_preview voicecheck [vi|en]    says the greeting with the system voice, in
//                                         Vietnamese or respelled for English, and
//                                         reports when it is done
#include "core/intervaltimer.h"
#include "narrator/characterart.h"
#include "narrator/characternarrator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>

using namespace kt;

// Builds one picture of every named animation, plus one for a name with no animation, in a grid of
// six columns. Each is shown at its middle key pose, with a last row of three balloons. Returns 0
// when the image is saved and 1 when saving fails.
static int gallery(const QString& file)
{
    const auto& names = animationNames();
    const QSize cell = art::characterSize() + QSize(10, 24);
    const int columns = 6;
    // The cells hold the names plus "(unknown)", and one more row holds the balloons. With 16
    // names, (16 + 6) / 6 + 1 = 4 rows: three for the 17 figures and one for the balloons.
    const int rows = int(names.size() + columns) / columns + 1;
    QImage image(cell.width() * columns, cell.height() * rows, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xdd, 0xe6, 0xee));
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    // A copy, so the extra name can be appended without touching the list animationNames returns.
    std::vector<QString> all = names;
    all.push_back(QStringLiteral("(unknown)"));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Animation& a = animationFor(all[i]);
        // With more than two keys, the time of the middle key is used; for five keys that is
        // keys[2].at. Otherwise time 0 is used, which samples the start of the movement.
        const int peak = a.keys.size() > 2 ? a.keys[a.keys.size() / 2].at : 0;
        g.save();
        // Cell i sits in column i % 6 and row i / 6, moved 5 px in so the figure is centred in a
        // cell that is 10 px wider than it.
        g.translate(int(i % columns) * cell.width() + 5, int(i / columns) * cell.height());
        art::paintCharacter(g, poseAt(a, peak));
        g.setPen(Qt::black);
        // The name goes in the bottom 22 px of the cell, inside the 24 px the cell height adds
        // below the figure.
        g.drawText(QRect(0, cell.height() - 22, cell.width(), 20), Qt::AlignCenter, all[i]);
        g.restore();
    }
    const QFont font(QStringLiteral("Tahoma"), 10);
    // The top of the last row, below every figure.
    const int y = (rows - 1) * cell.height();
    // The boolean argument is false here and true in the next balloon, so both balloon kinds
    // appear side by side.
    art::paintBalloon(g, QRectF(20, y + 20, 230, 60), QPointF(120, y + 110), false,
                      QStringLiteral("sin ciao, Toi ten la Vi-vov!"), font);
    art::paintBalloon(g, QRectF(320, y + 20, 260, 70), QPointF(300, y + 120), true,
                      QStringLiteral("Ban muôn chon choi Danh sách câu,"), font);
    art::paintBalloon(g, QRectF(640, y + 30, 200, 50), QPointF(610, y + 60), false, QStringLiteral("Ðúng rôi!"), font);
    // The painter is ended before saving, so all drawing is in the image that gets saved.
    g.end();
    return image.save(file) ? 0 : 1;
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A missing first argument reads as an empty string, so a run with no mode falls through to
    // the live character below.
    if (args.value(1) == QLatin1String("gallery"))
        return gallery(args.value(2, QStringLiteral("/tmp/narrator_gallery.png")));

    if (args.value(1) == QLatin1String("voicecheck")) {
        QElapsedTimer clock;
        clock.start();
        auto voice = createSystemVoice();
        // The elapsed time here measures only how long creating the system voice took.
        qInfo("voice made in %lld ms: %s", clock.elapsed(), voice ? "yes" : "none");
        if (!voice)
            return 1;
        // Any second argument other than "en", including none, picks the Vietnamese text and
        // language.
        const bool vietnamese = args.value(2) != QLatin1String("en");
        const QString text = vietnamese ? QStringLiteral("Xin chào, tôi tên là Vi-vov!")
                                        : QStringLiteral("sin ciao, Toi ten la Vi-vov!");
        const QString language = vietnamese ? QStringLiteral("vi") : QStringLiteral("en");
        // The first callback logs when sound begins and the second ends the event loop. Both
        // capture clock by reference, and clock lives until exec returns.
        const bool started = voice->say(
            text, language, [&] { qInfo("sound began after %lld ms", clock.elapsed()); },
            [&] {
                qInfo("done after %lld ms", clock.elapsed());
                QApplication::quit();
            });
        qInfo("started: %d", started);
        // Logs every change of the reading, with the time since the start, while the voice runs.
        QObject::connect(&ReadingChoice::instance(), &ReadingChoice::changed, [&](Reading r) {
            qInfo("after %lld ms the engine's voices make the reading %s", clock.elapsed(),
                  qPrintable(ReadingChoice::code(r)));
        });
        // A 15000 ms limit ends the run if the voice never calls its done callback.
        IntervalTimer limit(nullptr, 15000, true);
        limit.onTick([] {
            qInfo("no end reported within 15 s");
            QApplication::quit();
        });
        return app.exec();
    }

    // Live mode: the second argument is the run time in milliseconds, and a third argument "voice"
    // turns speech on.
    CharacterOptions options = CharacterOptions::forPlatform();
    options.voice = args.value(3) == QLatin1String("voice");
    CharacterNarrator n(options);
    n.load(QStringLiteral("Agent"), QStringLiteral("chars/merlin.acs"));
    n.setBalloonFont(QStringLiteral("Tahoma"));
    n.moveTo(120, 180);
    n.show();
    n.setBalloonStyle(Narrator::BalloonOn);
    // These requests are queued and carried out one after another once the event loop runs.
    n.play(QStringLiteral("Greet"));
    n.speak(QStringLiteral("\\Map=sin ciao,\\Toi ten la Vi-vov!"));
    n.speak(QStringLiteral("\\Map=Toi moi hoc tieng Viet.\\"));
    n.play(QStringLiteral("Pleased"));
    n.think(QStringLiteral("Ban muôn chon choi Danh sách câu,"));
    n.moveTo(400, 300);
    n.play(QStringLiteral("Congratulate"));
    n.speak(QStringLiteral("hi! sin chuc mung?"));
    // Quits after the second argument's milliseconds, or 20000 when it is absent.
    IntervalTimer quit(nullptr, args.value(2, QStringLiteral("20000")).toInt(), true);
    quit.onTick([] { QApplication::quit(); });
    return app.exec();
}

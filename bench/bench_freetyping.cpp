// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The free-typing key-down reaction on the real lessons window: from a key
// event in txtTypeAny to the reset keyboard, the lit key, the finger
// pictures, the key name, the explanation and the finger text, including the
// repaint the reaction lets run. One screen frame is about 16 ms.
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "narrator/narrator.h"
#include "ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <iterator>

namespace {

// A narrator that takes every request and does nothing, so that only the
// window's own work is measured.
class SilentNarrator : public kt::Narrator {
public:
    bool load(const QString&, const QString&) override { return true; }
    void setLanguage(int) override {}
    void setBalloonFont(const QString&) override {}
    int balloonStyle() const override { return m_style; }
    void setBalloonStyle(int style) override { m_style = style; }
    void setSoundEffects(bool) override {}
    void show() override {}
    void hide() override {}
    void moveTo(int, int) override {}
    void play(const QString&) override {}
    void speak(const QString&) override {}
    void think(const QString&) override {}
    void stop() override {}
    void stopAll() override {}

private:
    int m_style = BalloonOn;
};

struct KeyCase {
    const char* label;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

constexpr KeyCase kCases[] = {
    {"letter q", Qt::Key_Q, Qt::NoModifier, "q"},
    {"digit 7 (explained)", Qt::Key_7, Qt::NoModifier, "7"},
    {"Shift (named, green)", Qt::Key_Shift, Qt::ShiftModifier, ""},
    {"Space (named, grey)", Qt::Key_Space, Qt::NoModifier, " "},
    {"Caps Lock (captions flip)", Qt::Key_CapsLock, Qt::NoModifier, ""},
    {"comma (common steps only)", Qt::Key_Comma, Qt::NoModifier, ","},
};

QLineEdit* typingBox()
{
    static QLineEdit* box = [] {
        kt::setNarratorFactory([] { return std::make_unique<SilentNarrator>(); });
        kt::dialogs::setResponder([](const kt::dialogs::Request&) { return kt::dialogs::Answer::Ok; });
        kt::lessons::openLessons();
        kt::lessons::LessonsWindow* w = kt::lessons::lessonsWindow();
        w->chooseMenuEntry(1);
        QCoreApplication::processEvents();
        return w->findChild<QLineEdit*>(QStringLiteral("txtTypeAny"));
    }();
    return box;
}

void BM_FreeTypingKeyDown(benchmark::State& state)
{
    const KeyCase& c = kCases[state.range(0)];
    QLineEdit* box = typingBox();
    const QString text = QString::fromLatin1(c.text);
    for (auto _ : state) {
        QKeyEvent down(QEvent::KeyPress, c.key, c.modifiers, text);
        QApplication::sendEvent(box, &down);
        QKeyEvent up(QEvent::KeyRelease, c.key, c.modifiers, text);
        QApplication::sendEvent(box, &up);
    }
    state.SetLabel(c.label);
}
BENCHMARK(BM_FreeTypingKeyDown)->DenseRange(0, int(std::size(kCases)) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

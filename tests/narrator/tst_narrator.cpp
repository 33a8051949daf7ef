// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/memorygiveback.h"
#include "narrator/animations.h"
#include "narrator/characterart.h"
#include "narrator/characternarrator.h"
#include "narrator/characterwindows.h"
#include "narrator/recordingnarrator.h"
#include "narrator/requestqueue.h"
#include "narrator/speechtags.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace kt;
using Kind = NarratorRequest::Kind;

namespace {

// A voice that only notes what it is asked; the test ends the speech.
struct FakeVoice : Voice {
    // Counts the voices the factory made, so tests can see when the narrator creates its voice and
    // that it keeps just one.
    static inline int made = 0;
    // Counts calls to stop, which tells a voice the narrator cut off from one that ended by
    // itself.
    static inline int stops = 0;
    static inline QStringList said;
    static inline QStringList languages; // of each text said
    static inline QStringList refused;   // languages it has no voice for
    // The started and done callbacks of the last accepted say. A test calls begins() to act as the
    // sound starting and pending() to act as the speech ending.
    static inline std::function<void()> begins;
    static inline std::function<void()> pending;

    // Every member is static and so shared by all tests. Each Rig calls this before building its
    // narrator, so anything a test sets, such as refused, must be set after the Rig is made.
    static void reset()
    {
        made = stops = 0;
        said.clear();
        languages.clear();
        refused.clear();
        begins = pending = nullptr;
    }
    bool say(const QString& text, const QString& language, std::function<void()> started,
             std::function<void()> done) override
    {
        // A refused language returns false and records nothing, so said and languages list only
        // texts the voice accepted.
        if (refused.contains(language))
            return false;
        said << text;
        languages << language;
        begins = std::move(started);
        pending = std::move(done);
        return true;
    }
    void stop() override
    {
        ++stops;
        // Because the callbacks are dropped here, a test that wants a late end has to copy pending
        // before the narrator stops the voice.
        begins = pending = nullptr;
    }
};

// A character on a clock the test moves by hand.
struct Rig {
    // Milliseconds the narrator reads through o.clock. Only advance moves it, so time is entirely
    // in the test's hands.
    qint64 clock = 0;
    std::unique_ptr<CharacterNarrator> n;

    // withVoice decides whether the factory yields a FakeVoice or nullptr. afterRepaint and stage
    // go into the options unchanged.
    explicit Rig(bool withVoice, bool afterRepaint = false, Stage stage = Stage::Desktop)
    {
        FakeVoice::reset();
        CharacterOptions o;
        o.visual = true;
        // Speech is always switched on. Whether a voice exists depends only on what the factory
        // below returns.
        o.voice = true;
        o.voiceFactory = [withVoice]() -> std::unique_ptr<Voice> {
            if (!withVoice)
                return nullptr;
            ++FakeVoice::made;
            return std::make_unique<FakeVoice>();
        };
        // The lambda captures this, so the Rig must stay at its address for as long as n lives.
        o.clock = [this] { return clock; };
        o.afterRepaint = afterRepaint;
        o.stage = stage;
        n = std::make_unique<CharacterNarrator>(o);
    }
    // Moves the clock on in frame steps, as the frame timer would.
    void advance(int ms)
    {
        // Each step adds at most 40 ms and runs one frame. advance(100) adds 40, 40 and 20 over
        // three frames; advance(0) runs no frame.
        for (int done = 0; done < ms; done += 40) {
            clock += qMin(40, ms - done);
            n->advanceFrame();
        }
    }
    // The kind of the request being carried out, or nullopt when the queue has none.
    std::optional<Kind> current() const
    {
        const auto& c = n->queue().current();
        return c ? std::optional<Kind>(c->kind) : std::nullopt;
    }
};

// A window with a typing box that has the keyboard, as the lessons and game
// windows have while the character talks; centred on the screen, where the
// program opens its windows.
struct TypingWindow {
    QWidget window;
    QLineEdit* box = nullptr;
    QPushButton* button = nullptr;

    TypingWindow()
    {
        window.setObjectName(QStringLiteral("frmTyping"));
        QRect place(0, 0, 640, 420);
        // Centred in the primary screen's available area, 640 x 420, with the box at (20, 300) and
        // the button at (500, 360) in window coordinates.
        place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        window.setGeometry(place);
        button = new QPushButton(QStringLiteral("OK"), &window);
        button->setGeometry(500, 360, 100, 30);
        box = new QLineEdit(&window);
        box->setGeometry(20, 300, 400, 30);
        window.show();
        window.activateWindow();
        box->setFocus();
    }
    // True once the window is active and the box holds the focus. Tests that check where the
    // keyboard goes verify this first.
    bool ready() { return QTest::qWaitForWindowActive(&window) && box->hasFocus(); }
};

// Joins all fourteen pose fields, the prop as an integer, into one string, so sampled movements
// can be compared and used as hash keys.
QString text(const Pose& p)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14")
        .arg(p.rise)
        .arg(p.lean)
        .arg(p.headTilt)
        .arg(p.headTurn)
        .arg(p.lookX)
        .arg(p.lookY)
        .arg(p.lids)
        .arg(p.happy)
        .arg(p.brows)
        .arg(p.beak)
        .arg(p.wingL)
        .arg(p.wingR)
        .arg(p.blush)
        .arg(int(p.prop));
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. The temporary folder holds the settings for the whole run.
class TestNarrator : public QObject {
    Q_OBJECT
    QTemporaryDir m_config;

private slots:
    // Settings go to a folder of this test's own.
    void initTestCase()
    {
        // QSettings on Unix-like systems reads XDG_CONFIG_HOME. With the names below, the settings
        // file becomes keytrava/keytrava.conf inside the temporary folder, which is where
        // menuChoiceIsKeptAcrossRestarts looks for it.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
        QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    }
    // The English reading unless a test chooses another.
    void init()
    {
        // Writing "en" and reloading makes every test start from English, whatever reading an
        // earlier test chose.
        QSettings().setValue(ReadingChoice::SettingsKey, QStringLiteral("en"));
        ReadingChoice::instance().reload();
    }

    void speechTags_data();
    void speechTags();

    void queueKeepsOrderAndIgnoresStaleFinish();
    void queueFinishingInsideStart();
    void queueStop();

    void everyAnimationIsItsOwnMovement();
    void animationLookup();

    void voiceIsMadeOnFirstSpeechAfterShowing();
    void speechEndsWhenTheVoiceIsDone();
    void voiceThatFailsIsGivenUp_data();
    void voiceThatFailsIsGivenUp();
    void stopEndsSpeechAndDropsTheQueue();
    void withoutVoiceSpeechLastsItsReadingTime();
    void balloons_data();
    void balloons();
    void talkingFigureIsDrawnOncePerBeakPosition();
    void moveToTravelsAndStaysOnScreen();
    void keepsClearOfTheKeyboardAndTypingBox_data();
    void keepsClearOfTheKeyboardAndTypingBox();
    void nothingTicksWhenAtRest();
    void loadingAgainKeepsTheCharacter();
    void menuHideHidesAndDropsRequests();
    void floatsAboveWithoutTakingTheFocus();
    void stageFollowsThePlatform_data();
    void stageFollowsThePlatform();
    void appearingLeavesTheKeyboardWhereItWas_data();
    void appearingLeavesTheKeyboardWhereItWas();
    void inWindowTheCharacterFliesInsideItsWindow();
    void inWindowTheCharacterStaysOverItsWindow();
    void quietWithoutDisplay();
    void installMakesCharacters();
    void requestsStartAfterTheRepaint();

    void readingChoosesTextAndVoice_data();
    void readingChoosesTextAndVoice();
    void withoutAVietnameseVoiceTheLineIsShownInSilence();
    void defaultReadingFollowsTheVoices_data();
    void defaultReadingFollowsTheVoices();
    void menuChoiceIsKeptAcrossRestarts();
};

// Each row gives the raw request, the text handed to the voice, and the text shown in the balloon.
void TestNarrator::speechTags_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "sin moii"
                           << "sin moii"
                           << "sin moii";
    QTest::newRow("trimmed") << " aha. sin, cho toi"
                             << "aha. sin, cho toi"
                             << "aha. sin, cho toi";
    // A tag between two words leaves exactly one space. Here "\Map=sin ciao,\Toi" gives "sin ciao,
    // Toi", and in the emp rows "hong\emp\hill" gives "hong hill".
    QTest::newRow("map unquoted, text follows") << "\\Map=sin ciao,\\Toi ten la Vi-vov!"
                                                << "sin ciao, Toi ten la Vi-vov!"
                                                << "sin ciao, Toi ten la Vi-vov!";
    QTest::newRow("map whole text") << "\\Map=Toi moi hoc tieng Viet.\\"
                                    << "Toi moi hoc tieng Viet."
                                    << "Toi moi hoc tieng Viet.";
    // With two quoted parts, the first is spoken and the second is shown; the text around the tag
    // is kept in both.
    QTest::newRow("map spoken and shown") << "A \\Map=\"hi wa\"=\"Hay quá!\"\\ B"
                                          << "A hi wa B"
                                          << "A Hay quá! B";
    // Tag names match in either case, as Map and map, Emp and emp show. No space is put before the
    // punctuation that follows the tag.
    QTest::newRow("map one quoted part") << "\\map=\"njair\"\\?"
                                         << "njair?"
                                         << "njair?";
    QTest::newRow("emp before word") << "Now, Gor thel toi \\Emp\\njair."
                                     << "Now, Gor thel toi njair."
                                     << "Now, Gor thel toi njair.";
    QTest::newRow("emp between letters") << "hong\\emp\\hill luon?"
                                         << "hong hill luon?"
                                         << "hong hill luon?";
    // At run time this is \Spd=120\\Pau=300\ok\Rst\. The backslash that closes one tag is followed
    // by the one that opens the next, and every voice setting vanishes from both texts.
    QTest::newRow("voice settings") << "\\Spd=120\\\\Pau=300\\ok\\Rst\\"
                                    << "ok"
                                    << "ok";
    // At run time the input holds two backslashes and the result holds one.
    QTest::newRow("escaped backslash") << "a\\\\b"
                                       << "a\\b"
                                       << "a\\b";
    // A backslash with no closing backslash after its name stays as plain text.
    QTest::newRow("unclosed tag kept") << "a \\Emp b"
                                       << "a \\Emp b"
                                       << "a \\Emp b";
    // Names that are not tags, such as \chars\, are left as written, so a path passes through
    // whole.
    QTest::newRow("unknown tag kept") << "C:\\chars\\x"
                                      << "C:\\chars\\x"
                                      << "C:\\chars\\x";
    // A request that is nothing but a tag gives empty spoken and shown texts.
    QTest::newRow("only a tag") << "\\Emp\\"
                                << ""
                                << "";
}

void TestNarrator::speechTags()
{
    QFETCH(QString, input);
    QFETCH(QString, spoken);
    QFETCH(QString, shown);
    // SpeechText is compared as a {spoken, shown} pair, so both texts must match.
    QCOMPARE(parseSpeechTags(input), (SpeechText{spoken, shown}));
}

void TestNarrator::queueKeepsOrderAndIgnoresStaleFinish()
{
    QStringList started;
    std::vector<RequestQueue::Ticket> tickets;
    // The start callback records each text and its ticket. The abort callback is nullptr, which
    // this test never needs.
    RequestQueue q(
        [&](const NarratorRequest& r, RequestQueue::Ticket t) {
            started << r.text;
            tickets.push_back(t);
        },
        nullptr);

    // The first add starts at once because nothing is running; the two after it wait behind it.
    q.add({Kind::Play, QStringLiteral("a"), {}});
    q.add({Kind::Speak, QStringLiteral("b"), {}});
    q.add({Kind::Think, QStringLiteral("c"), {}});
    QCOMPARE(started, QStringList{"a"});
    QCOMPARE(q.waiting(), std::size_t(2));

    // A ticket that no request has is ignored, and so is one whose request is already over. Only
    // the current ticket ends the current request and starts the next one.
    q.finish(tickets[0] + 100); // no such request
    q.finish(tickets[0]);
    q.finish(tickets[0]); // already over: must not end "b"
    QCOMPARE(started, (QStringList{"a", "b"}));
    q.finish(tickets[1]);
    q.finish(tickets[2]);
    QCOMPARE(started, (QStringList{"a", "b", "c"}));
    QVERIFY(q.isIdle());
}

void TestNarrator::queueFinishingInsideStart()
{
    // Instant requests end inside their start; one that waits holds the rest.
    QStringList started;
    // The start callback needs the queue, which exists only after its constructor returns, so the
    // callback reaches it through this pointer, set right after.
    RequestQueue* queue = nullptr;
    RequestQueue q(
        [&](const NarratorRequest& r, RequestQueue::Ticket t) {
            started << r.text;
            // Every kind except Speak ends inside its own start. A Speak stays current until it is
            // finished from outside.
            if (r.kind != Kind::Speak)
                queue->finish(t);
            if (r.text == QLatin1String("add"))
                queue->add({Kind::Show, QStringLiteral("added"), {}});
        },
        nullptr);
    queue = &q;

    // Trace: "1" starts and ends at once, leaving the queue idle. "2" then holds "add" and "3".
    // Finishing "2" runs "add", whose start appends "added" behind "3", so the order is 1, 2, add,
    // 3, added.
    q.add({Kind::Show, QStringLiteral("1"), {}});
    QVERIFY(q.isIdle());
    q.add({Kind::Speak, QStringLiteral("2"), {}});
    q.add({Kind::Hide, QStringLiteral("add"), {}});
    q.add({Kind::Hide, QStringLiteral("3"), {}});
    QCOMPARE(started, (QStringList{"1", "2"}));
    q.finish(q.currentTicket());
    QCOMPARE(started, (QStringList{"1", "2", "add", "3", "added"}));
    QVERIFY(q.isIdle());
}

void TestNarrator::queueStop()
{
    QStringList started;
    QStringList aborted;
    RequestQueue::Ticket last = 0;
    RequestQueue q(
        [&](const NarratorRequest& r, RequestQueue::Ticket t) {
            started << r.text;
            last = t;
        },
        [&](const NarratorRequest& r) { aborted << r.text; });

    // With nothing running, stop calls no abort callback.
    q.stop(); // nothing runs: nothing to end
    QVERIFY(aborted.isEmpty());

    q.add({Kind::Speak, QStringLiteral("a"), {}});
    q.add({Kind::Speak, QStringLiteral("b"), {}});
    q.add({Kind::Speak, QStringLiteral("c"), {}});
    const RequestQueue::Ticket first = last;
    // Only the running "a" is reported as aborted; "b" and "c" are dropped without ever starting.
    q.stop();
    QCOMPARE(aborted, QStringList{"a"});
    QVERIFY(q.isIdle());

    q.add({Kind::Speak, QStringLiteral("d"), {}});
    // first is the ticket of "a". It no longer matches the current request, so "d" stays current.
    q.finish(first); // the late end of "a" must not end "d"
    QCOMPARE(q.current()->text, QStringLiteral("d"));
    QCOMPARE(started, (QStringList{"a", "d"}));
}

void TestNarrator::everyAnimationIsItsOwnMovement()
{
    const auto& names = animationNames();
    // The sixteen movements. Comparing sizes means animationNames offers no name that is missing
    // from this list.
    const QStringList wanted{"Congratulate",   "Decline", "Explain",  "GestureDown", "GestureLeft", "GestureRight",
                             "GestureUp",      "Greet",   "LookLeft", "LookRight",   "Pleased",     "Restpose",
                             "StartListening", "Suggest", "Think",    "Uncertain"};
    QCOMPARE(QStringList(names.begin(), names.end()).size(), wanted.size());

    QHash<QString, QString> seen; // the movement sampled over its time -> name
    for (const QString& name : wanted) {
        const Animation& a = animationFor(name);
        QCOMPARE(a.name, name);
        // Every duration lies between 1 and 2500 ms.
        QVERIFY2(a.duration > 0 && a.duration <= 2500, qPrintable(name));
        QCOMPARE(poseAt(a, 0), restPose());
        QCOMPARE(poseAt(a, a.duration), restPose()); // ends at rest, so nothing has to keep moving
        QString samples;
        bool moves = false;
        // Eleven samples are taken at duration * i / 12 for i = 1..11 and joined into one string.
        // The movement must leave rest at some sample, and its string must differ from every
        // earlier name's, so no two names share a movement.
        for (int i = 1; i < 12; ++i) {
            const Pose p = poseAt(a, a.duration * i / 12);
            moves = moves || !(p == restPose());
            samples += text(p) + QLatin1Char('|');
        }
        QVERIFY2(moves, qPrintable(name));
        QVERIFY2(!seen.contains(samples), qPrintable(name + " looks like " + seen.value(samples)));
        seen.insert(samples, name);
    }
}

void TestNarrator::animationLookup()
{
    // Lookup ignores case and returns the very same stored object for both spellings.
    QCOMPARE(&animationFor(QStringLiteral("think")), &animationFor(QStringLiteral("Think")));
    // An unknown name still yields an animation with a positive duration. Sampled every 50 ms, it
    // never leaves the rest pose.
    const Animation& unknown = animationFor(QStringLiteral("Juggle"));
    QVERIFY(unknown.duration > 0);
    for (int ms = 0; ms <= unknown.duration; ms += 50)
        QCOMPARE(poseAt(unknown, ms), restPose());
    // Between two key poses the pose is blended, not jumped.
    const Animation& greet = animationFor(QStringLiteral("Greet"));
    // Half of key 1's time must give a wingR strictly between 0 and key 1's own value.
    const float halfway = poseAt(greet, greet.keys[1].at / 2).wingR;
    QVERIFY(halfway > 0 && halfway < greet.keys[1].pose.wingR);
}

void TestNarrator::voiceIsMadeOnFirstSpeechAfterShowing()
{
    Rig rig(true);
    QCOMPARE(FakeVoice::made, 0);
    // Before the first show, a speech is over at once and no voice is made.
    rig.n->speak(QStringLiteral("hello")); // never shown yet: no voice, nothing to show
    QVERIFY(rig.n->queue().isIdle());
    rig.n->show();
    // Showing alone does not create the voice; the first speech after showing does.
    QCOMPARE(FakeVoice::made, 0);
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->speak(QStringLiteral("\\Map=sin ciao,\\Toi ten la Vi-vov!"));
    QCOMPARE(FakeVoice::made, 1);
    QCOMPARE(FakeVoice::said, QStringList{"sin ciao, Toi ten la Vi-vov!"});
    QCOMPARE(rig.n->balloonText(), QStringLiteral("sin ciao, Toi ten la Vi-vov!"));
    QVERIFY(!rig.n->balloonIsThought());
    // Ending the first speech through its stored callback lets the second start, and it must reuse
    // the one voice.
    FakeVoice::pending();
    rig.n->speak(QStringLiteral("sin moii"));
    QCOMPARE(FakeVoice::made, 1); // one voice, kept
}

void TestNarrator::speechEndsWhenTheVoiceIsDone()
{
    Rig rig(true);
    rig.n->show();
    rig.n->speak(QStringLiteral("khy quat vai"));
    rig.n->play(QStringLiteral("Pleased"));
    rig.advance(1000);
    FakeVoice::begins();
    // Four more seconds pass after the sound begins, yet the speech stays current: with sound
    // under way, only the done callback ends it here.
    rig.advance(4000); // the voice is still talking
    QCOMPARE(rig.current(), Kind::Speak);
    FakeVoice::pending();
    QCOMPARE(rig.current(), Kind::Play);
    // Pleased lasts its own duration, after which the queue is empty. The voice was never stopped,
    // because its end came by itself.
    rig.advance(animationFor(QStringLiteral("Pleased")).duration);
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(FakeVoice::stops, 0);
}

void TestNarrator::voiceThatFailsIsGivenUp_data()
{
    QTest::addColumn<bool>("soundBegins");
    QTest::addColumn<int>("waited");
    // waited is the time at which the narrator gives up. With no sound, that is 2000 ms or the
    // reading time if longer. With sound begun, it is twice the reading time plus 3000 ms.
    const QString first = QStringLiteral("ban phim tieng Viet");
    // No sound at all (no audio device): given up after two seconds, the
    // text stays for its reading time.
    QTest::newRow("no sound") << false << qMax(2000, readingTime(first));
    // Sound began but the end never came (a hung speech service).
    QTest::newRow("no end") << true << 2 * readingTime(first) + 3000;
}

void TestNarrator::voiceThatFailsIsGivenUp()
{
    QFETCH(bool, soundBegins);
    QFETCH(int, waited);
    Rig rig(true);
    rig.n->show();
    rig.n->speak(QStringLiteral("ban phim tieng Viet"));
    rig.n->speak(QStringLiteral("sin moii"));
    if (soundBegins)
        FakeVoice::begins();
    // Stepping to 40 ms before waited and then 80 ms further puts one frame on each side of the
    // limit.
    rig.advance(waited - 40);
    QCOMPARE(rig.n->queue().current()->text, QStringLiteral("ban phim tieng Viet"));
    rig.advance(80);
    QCOMPARE(rig.n->queue().current()->text, QStringLiteral("sin moii"));
    // Giving up stops the voice exactly once and moves on to the next speech.
    QCOMPARE(FakeVoice::stops, 1);
    // The second speech never reaches the voice and lasts only its reading time. Once a voice has
    // failed, this narrator shows later lines without asking it again.
    rig.advance(readingTime(QStringLiteral("sin moii")));
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(FakeVoice::said, QStringList{"ban phim tieng Viet"}); // not asked again
}

void TestNarrator::stopEndsSpeechAndDropsTheQueue()
{
    Rig rig(true);
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->speak(QStringLiteral("one"));
    rig.n->speak(QStringLiteral("two"));
    rig.n->play(QStringLiteral("Greet"));
    // Copied before stop, since FakeVoice::stop clears pending. Calling the copy later acts as an
    // end reported after the stop.
    const auto lateEnd = FakeVoice::pending;
    rig.n->stop();
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(FakeVoice::stops, 1);
    // Stop also clears the balloon, along with the running speech and the waiting requests.
    QCOMPARE(rig.n->balloonText(), QString());

    rig.n->speak(QStringLiteral("three"));
    // The late end must not finish "three", which is still the current Speak. "two" was dropped by
    // stop and was never spoken.
    lateEnd(); // the stopped speech reports late: "three" goes on
    QCOMPARE(rig.current(), Kind::Speak);
    QCOMPARE(FakeVoice::said, (QStringList{"one", "three"}));

    rig.n->play(QStringLiteral("Greet"));
    // stopAll empties the queue and also switches the frame timer off.
    rig.n->stopAll();
    QVERIFY(rig.n->queue().isIdle());
    QVERIFY(!rig.n->frameTimer().isEnabled());
}

void TestNarrator::withoutVoiceSpeechLastsItsReadingTime()
{
    // Rig(false) makes a factory that returns no voice. A speech still current 40 ms before its
    // reading time and gone 40 ms after it lasted exactly that long.
    Rig rig(false);
    rig.n->show();
    rig.n->speak(QStringLiteral("Mr. Corvel moi toi lam MC! cho chuong trinh nay."));
    rig.n->play(QStringLiteral("GestureLeft"));
    const int reading = readingTime(QStringLiteral("Mr. Corvel moi toi lam MC! cho chuong trinh nay."));
    rig.advance(reading - 40);
    QCOMPARE(rig.current(), Kind::Speak);
    rig.advance(80);
    QCOMPARE(rig.current(), Kind::Play);
    QVERIFY(!rig.n->hasVoice());
}

void TestNarrator::balloons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("thought");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("waits");

    // on and off share the 2 bit and differ only in BalloonOn, so each row tests the balloon
    // switch alone.
    const int on = Narrator::BalloonOn | 2;
    const int off = 2;
    // A speech shows a balloon only when BalloonOn is set, while a thought shows one either way.
    // An empty speech shows nothing and does not keep the queue busy; waits says whether a row's
    // request does.
    QTest::newRow("speak, balloon on") << on << false << "\\Map=Toi moi hoc tieng Viet.\\"
                                       << "Toi moi hoc tieng Viet." << true;
    QTest::newRow("speak, balloon off") << off << false << "sin moii"
                                        << "" << false;
    QTest::newRow("think, balloon off") << off << true << "Hi! xin chuc mung"
                                        << "Hi! xin chuc mung" << true;
    QTest::newRow("think, balloon on") << on << true << "Ðúng rôi!"
                                       << "Ðúng rôi!" << true;
    QTest::newRow("empty speech") << on << false << ""
                                  << "" << false;
}

void TestNarrator::balloons()
{
    QFETCH(int, style);
    QFETCH(bool, thought);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(bool, waits);

    Rig rig(false);
    rig.n->show();
    rig.n->setBalloonStyle(style);
    thought ? rig.n->think(input) : rig.n->speak(input);
    QCOMPARE(rig.n->balloonText(), shown);
    // The balloon counts as a thought only when a thought actually shows something.
    QCOMPARE(rig.n->balloonIsThought(), thought && !shown.isEmpty());
    QCOMPARE(rig.n->queue().isIdle(), !waits);
    if (!shown.isEmpty()) {
        const QWidget* b = rig.n->balloonWindow();
        const QRect c = rig.n->characterWindow()->geometry();
        // The balloon's bottom must be no more than 20 px below the figure's top, or its left edge
        // at least 100 px right of the figure's left edge, or its right edge no more than 40 px
        // right of that edge.
        QVERIFY(b->geometry().bottom() <= c.top() + 20 || b->geometry().left() >= c.left() + 100
                || b->geometry().right() <= c.left() + 40); // above or beside, never over the figure
    }
    // 1600 ms past the reading time is enough for the request to end and the balloon to go.
    rig.advance(readingTime(shown) + 1600);
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(rig.n->balloonText(), QString()); // gone after a while
}

void TestNarrator::talkingFigureIsDrawnOncePerBeakPosition()
{
    Rig rig(false);
    rig.n->show();
    // On the desktop stage the character window is a CharacterWindow, which exposes posesDrawn,
    // keptFrames and restTimer.
    auto* window = static_cast<CharacterWindow*>(rig.n->characterWindow());
    QVERIFY(window);
    // Only the figure at rest was drawn so far.
    QCOMPARE(window->posesDrawn(), 1);
    // The set starts with the rest pose's beak, the one pose already drawn.
    std::set<float> beaks{rig.n->pose().beak};
    rig.n->speak(QStringLiteral("Welcome! Put your fingers on the home row and type along with me."));
    // 100 frames of 40 ms make 4000 ms. The speech must stay current all that time, so its reading
    // time is longer than 4000 ms.
    for (int frame = 0; frame < 100; ++frame) {
        rig.advance(40);
        QCOMPARE(rig.current(), Kind::Speak);
        beaks.insert(rig.n->pose().beak);
        // What the window shows is the figure in the pose of the moment.
        if (frame % 9 == 0) {
            QImage drawn(window->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter g(&drawn);
            art::paintCharacter(g, rig.n->pose());
            g.end();
            QCOMPARE(window->grab().toImage().convertToFormat(drawn.format()), drawn);
        }
    }
    // The beak moves through a handful of positions, each drawn once.
    QVERIFY(beaks.size() >= 6);
    // Equal counts mean each distinct beak position was rendered once and reused after that, not
    // redrawn every frame.
    QCOMPARE(window->posesDrawn(), int(beaks.size()));
    QVERIFY(window->keptFrames() > 1);

    // Once the figure has rested a while only the picture shown is kept,
    // and the freed memory goes back to the system once things are quiet.
    const int giveBacks = kt::freedMemoryGiveBacks();
    // After a stop and one frame, the rendered positions are still kept.
    rig.n->stop();
    rig.advance(40);
    QVERIFY(window->keptFrames() > 1); // a pause between sentences keeps them
    QVERIFY(window->restTimer().isTicking());
    // Emitting tick stands in for the rest timer running out, without waiting for it. After that,
    // only the frame on show is kept.
    emit window->restTimer().tick();
    QCOMPARE(window->keptFrames(), 1);
    // The memory is handed back later, not within this call, so QTRY polls for up to 5000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(kt::freedMemoryGiveBacks() > giveBacks, 5000);
    // Talking again draws the beak's positions afresh.
    const int drawn = window->posesDrawn();
    rig.n->speak(QStringLiteral("Once more."));
    for (int frame = 0; frame < 20; ++frame)
        rig.advance(40);
    QVERIFY(window->posesDrawn() > drawn);

    // The steps of a played animation are drawn one after another, each let
    // go as the next is shown: the resting figure's picture and the step's.
    rig.n->stop();
    rig.advance(40);
    emit window->restTimer().tick();
    QCOMPARE(window->keptFrames(), 1);
    const int before = window->posesDrawn();
    rig.n->play(QStringLiteral("Greet"));
    // At most two frames are kept at any time during Greet. Its 40 frames (1600 ms) must produce
    // more than 10 new renderings.
    for (int frame = 0; frame < 40; ++frame) {
        rig.advance(40);
        QVERIFY(window->keptFrames() <= 2);
    }
    QVERIFY(window->posesDrawn() - before > 10);
}

void TestNarrator::moveToTravelsAndStaysOnScreen()
{
    Rig rig(false);
    rig.n->moveTo(300, 250); // hidden: goes straight there
    // While hidden, moveTo places the character at once and queues nothing.
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(rig.n->position(), QPoint(300, 250));

    rig.n->show();
    QCOMPARE(rig.n->characterWindow()->pos(), QPoint(300, 250));
    // Once shown, moveTo becomes a flight and the hide is queued behind it, so the window stays
    // visible until the flight is over.
    rig.n->moveTo(120, 180);
    rig.n->hide();
    // After 120 ms the window stands between start and target on the x axis.
    rig.advance(120);
    const QPoint midway = rig.n->characterWindow()->pos();
    QVERIFY(midway.x() < 300 && midway.x() > 120);
    QVERIFY(rig.n->isVisible());
    rig.advance(1000);
    QCOMPARE(rig.n->position(), QPoint(120, 180));
    QVERIFY(!rig.n->isVisible());

    // A target far off the screen is clamped so the whole window lies within the virtual desktop.
    rig.n->moveTo(-5000, 99999);
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    QVERIFY(screen.contains(QRect(rig.n->position(), rig.n->characterWindow()->size())));
}

void TestNarrator::keepsClearOfTheKeyboardAndTypingBox_data()
{
    QTest::addColumn<QPoint>("asked");
    QTest::addColumn<bool>("moved");
    // A window at (20, 20), 760 x 560: the keys from (20, 150) 560 x 200 in
    // it, the typing box below them from (20, 380) 560 x 60.
    QTest::newRow("on the keys") << QPoint(120, 180) << true;
    QTest::newRow("on the typing box") << QPoint(300, 390) << true;
    QTest::newRow("between keys and box") << QPoint(400, 300) << true;
    QTest::newRow("clear of both") << QPoint(620, 20) << false;
}

// A place that would cover a widget the character keeps clear of becomes a
// place beside them, on the screen; one that covers nothing stays.
void TestNarrator::keepsClearOfTheKeyboardAndTypingBox()
{
    QFETCH(QPoint, asked);
    QFETCH(bool, moved);
    QWidget window;
    window.setGeometry(20, 20, 760, 560);
    auto* keys = new QWidget(&window);
    keys->setGeometry(20, 150, 560, 200);
    auto* box = new QWidget(&window);
    box->setGeometry(20, 380, 560, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Rig rig(false);
    // The obstacles are widgets, and their screen rectangles are found with mapToGlobal, as the
    // checks below do.
    rig.n->keepClearOf({keys, box});
    rig.n->moveTo(asked.x(), asked.y());
    const QRect me(rig.n->position(), art::characterSize());
    QCOMPARE(rig.n->position() != asked, moved);
    for (QWidget* w : {keys, box})
        QVERIFY2(!me.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())),
                 qPrintable(QStringLiteral("at %1,%2").arg(me.x()).arg(me.y())));
    QVERIFY(QGuiApplication::primaryScreen()->virtualGeometry().contains(me));

    // Hidden widgets are no obstacle.
    keys->hide();
    // With both obstacles hidden, the asked place is kept.
    box->hide();
    rig.n->moveTo(asked.x(), asked.y());
    QCOMPARE(rig.n->position(), asked);

    // The window is hidden when the character takes its place, and shown
    // (or moved) after: the character steps aside then.
    window.hide();
    keys->show();
    box->show();
    rig.n->moveTo(asked.x(), asked.y());
    QCOMPARE(rig.n->position(), asked);
    // Showing the window again makes the character step aside exactly when the asked place covers
    // an obstacle, just as in the first check.
    window.show();
    QCOMPARE(rig.n->position() != asked, moved);
    const QRect after(rig.n->position(), art::characterSize());
    for (QWidget* w : {keys, box})
        QVERIFY(!after.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())));
}

void TestNarrator::nothingTicksWhenAtRest()
{
    Rig rig(false);
    rig.n->moveTo(120, 180);
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->play(QStringLiteral("Greet"));
    rig.n->speak(QStringLiteral("\\Map=sin ciao,\\Toi ten la Vi-vov!"));
    rig.n->play(QStringLiteral("Pleased"));
    rig.n->speak(QStringLiteral("sin moii"));
    rig.n->moveTo(400, 400);
    // The queued requests turn the frame timer on.
    QVERIFY(rig.n->frameTimer().isEnabled());
    // 20000 ms covers every queued request. After that the pose is back at rest and the timer is
    // both disabled and not ticking, so no frames run while the character is idle.
    rig.advance(20000);
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(rig.n->pose(), restPose());
    QVERIFY(!rig.n->frameTimer().isEnabled());
    QVERIFY(!rig.n->frameTimer().isTicking());
}

void TestNarrator::loadingAgainKeepsTheCharacter()
{
    Rig rig(false);
    // load reports success even for a path that does not exist.
    QVERIFY(rig.n->load(QStringLiteral("Agent"), QStringLiteral("/no/such/folder/chars/merlin.acs")));
    rig.n->moveTo(200, 220);
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->play(QStringLiteral("Explain"));
    QWidget* window = rig.n->characterWindow();
    // A second load keeps the window, the first file name, the position, the visibility, the
    // balloon style and the request in progress.
    QVERIFY(rig.n->load(QStringLiteral("Agent"), QStringLiteral("elsewhere.acs")));
    QCOMPARE(rig.n->characterWindow(), window);
    QCOMPARE(rig.n->characterFile(), QStringLiteral("/no/such/folder/chars/merlin.acs"));
    QCOMPARE(rig.n->position(), QPoint(200, 220));
    QVERIFY(rig.n->isVisible());
    QCOMPARE(rig.n->balloonStyle(), Narrator::BalloonOn);
    QCOMPARE(rig.current(), Kind::Play); // what it was doing goes on
}

void TestNarrator::menuHideHidesAndDropsRequests()
{
    Rig rig(false);
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->speak(QStringLiteral("saw? lam ly."));
    rig.n->play(QStringLiteral("Greet"));
    QMenu* menu = rig.n->contextMenu();
    QVERIFY(menu);
    QAction* hide = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String("Hide"))
            hide = a;
    QVERIFY(hide);
    // Hiding from the menu hides the window at once, clears the balloon and drops every request,
    // unlike a queued hide, which waits behind a flight.
    hide->trigger();
    QVERIFY(!rig.n->isVisible());
    QVERIFY(!rig.n->characterWindow()->isVisible());
    QCOMPARE(rig.n->balloonText(), QString());
    QVERIFY(rig.n->queue().isIdle());
    rig.n->show(); // the program may show it again
    QVERIFY(rig.n->characterWindow()->isVisible());
}

void TestNarrator::floatsAboveWithoutTakingTheFocus()
{
    // The offscreen platform activates every window it shows, so only the
    // window's kind can be checked here; the real desktop was checked by eye.
    Rig rig(false);
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->speak(QStringLiteral("ta bawt daw, njair?"));
    for (QWidget* w : {rig.n->characterWindow(), rig.n->balloonWindow()}) {
        // testFlags passes only when every listed flag is set.
        QVERIFY(w->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                           | Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint));
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(w->testAttribute(Qt::WA_TranslucentBackground));
    }
    // Only the balloon is checked for letting input pass through it.
    QVERIFY(rig.n->balloonWindow()->windowFlags().testFlag(Qt::WindowTransparentForInput));
}

void TestNarrator::stageFollowsThePlatform_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("inWindow");
    // Of these rows, only the three Wayland platform names choose the in-window stage; X11,
    // offscreen and Windows use the desktop.
    QTest::newRow("X11") << "xcb" << false;
    QTest::newRow("native Wayland") << "wayland" << true;
    QTest::newRow("Wayland, EGL") << "wayland-egl" << true;
    QTest::newRow("Wayland, X11 client") << "wayland-xcomposite-glx" << true;
    QTest::newRow("offscreen") << "offscreen" << false;
    QTest::newRow("Windows") << "windows" << false;
}

void TestNarrator::stageFollowsThePlatform()
{
    QFETCH(QString, platform);
    QFETCH(bool, inWindow);
    QCOMPARE(CharacterOptions::stageFor(platform) == Stage::InWindow, inWindow);
}

// Whatever the character does while it appears, talks, thinks and flies, the
// keyboard stays with the box that had it: the window stays active, the box
// keeps the focus, and keys typed meanwhile reach it.
void TestNarrator::appearingLeavesTheKeyboardWhereItWas_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("desktop") << false;
    QTest::newRow("in the window") << true;
}

void TestNarrator::appearingLeavesTheKeyboardWhereItWas()
{
    QFETCH(bool, inWindow);
    TypingWindow typing;
    QVERIFY(typing.ready());
    // The window that held the keyboard before the character appeared; every check compares
    // against it.
    QWindow* keyboardWindow = QGuiApplication::focusWindow();
    QVERIFY(keyboardWindow);

    Rig rig(false, false, inWindow ? Stage::InWindow : Stage::Desktop);
    rig.n->setHomeWindow(&typing.window);
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    // Keys typed at once, to whichever window the platform has given the
    // keyboard; then, once the platform's activations are in, the keyboard
    // is where it was.
    bool kept = true;
    // Keys go to whichever window has the focus at that moment, so a character that took the focus
    // would receive them. kept can only turn from true to false, so one bad step fails the test.
    const auto typeAndCheck = [&](const char* keys) {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(QGuiApplication::focusWindow(), *key);
        QTest::qWait(20);
        kept = kept && QApplication::activeWindow() == &typing.window && QApplication::focusWidget() == typing.box
               && QGuiApplication::focusWindow() == keyboardWindow;
    };
    rig.n->show();
    typeAndCheck("as");
    QVERIFY(rig.n->characterWindow()->isVisible());
    rig.n->speak(QStringLiteral("ta bawt daw, njair?"));
    QVERIFY(rig.n->balloonWindow()->isVisible());
    typeAndCheck("df");
    rig.n->moveTo(400, 300);
    rig.advance(200);
    typeAndCheck("gh");
    // 20000 ms lets the speech and the flight end before the thought is asked for.
    rig.advance(20000);
    rig.n->think(QStringLiteral("Thoi! Toi thang nhe!"));
    typeAndCheck("jk");
    rig.n->hide();
    rig.advance(20000);
    typeAndCheck("l");
    QVERIFY(kept);
    // All nine keys reached the box, in order.
    QCOMPARE(typing.box->text(), QStringLiteral("asdfghjkl"));

    for (QWidget* w : {rig.n->characterWindow(), rig.n->balloonWindow()}) {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QVERIFY(w->testAttribute(Qt::WA_ShowWithoutActivating));
        // On the in-window stage both are child widgets, not windows, so the window flag is
        // checked only on the desktop stage.
        QCOMPARE(w->isWindow(), !inWindow);
        if (!inWindow)
            QVERIFY(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }
}

// On the in-window stage the character is drawn over its window at the place
// its flight would have brought it, seen from the window: inside it, moving
// with it, its balloon too.
void TestNarrator::inWindowTheCharacterFliesInsideItsWindow()
{
    TypingWindow typing;
    QVERIFY(typing.ready());
    QWidget& home = typing.window;
    Rig rig(false, false, Stage::InWindow);
    rig.n->setHomeWindow(typing.box); // any widget of the window
    // moveTo takes a screen point, and the narrator keeps it in the window's coordinates, here
    // (30, 40).
    rig.n->moveTo(home.mapToGlobal(QPoint(30, 40)).x(), home.mapToGlobal(QPoint(30, 40)).y());
    rig.n->show();
    QWidget* character = rig.n->characterWindow();
    QVERIFY(character);
    QCOMPARE(character->parentWidget(), &home);
    // The stage is the top-level window of the widget given as home.
    QCOMPARE(rig.n->stageWindow(), &home);
    QCOMPARE(rig.n->position(), QPoint(30, 40));
    QCOMPARE(character->pos(), QPoint(30, 40));
    QVERIFY(character->isVisible());
    // A child of the home window, so it is not among the top-level widgets.
    QVERIFY(!QApplication::topLevelWidgets().contains(character));

    // A flight to a point on the screen outside the window ends at the
    // window's edge, and every frame of it is inside the window.
    const QPoint screenTarget = home.mapToGlobal(QPoint(5000, 90));
    rig.n->moveTo(screenTarget.x(), screenTarget.y());
    for (int frame = 0; frame < 40; ++frame) {
        rig.advance(40);
        QVERIFY2(home.rect().contains(character->geometry()), qPrintable(QStringLiteral("frame %1").arg(frame)));
    }
    // The flight ends at the right edge: the window's width minus the character's width, with y
    // unchanged at 90.
    QCOMPARE(rig.n->position(), QPoint(home.width() - character->width(), 90));

    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->speak(QStringLiteral("Welcome! Put your fingers on the home row and type along with me."));
    QWidget* balloon = rig.n->balloonWindow();
    QCOMPARE(balloon->parentWidget(), &home);
    QVERIFY(balloon->isVisible());
    // The balloon is also a child of the window, lies inside it, and keeps the same rule as in
    // balloons for not covering the figure.
    QVERIFY(home.rect().contains(balloon->geometry()));
    const QRect c = character->geometry();
    QVERIFY(balloon->geometry().bottom() <= c.top() + 20 || balloon->geometry().left() >= c.left() + 100
            || balloon->geometry().right() <= c.left() + 40); // never over the figure

    // The window moves: the character and its balloon go with it.
    const QPoint before = character->mapToGlobal(QPoint());
    const QPoint balloonBefore = balloon->mapToGlobal(QPoint());
    home.move(home.pos() + QPoint(37, 21));
    // After the window moves by (37, 21), both children's screen positions move by the same
    // amount.
    rig.advance(200);
    QCOMPARE(character->mapToGlobal(QPoint()), before + QPoint(37, 21));
    QCOMPARE(balloon->mapToGlobal(QPoint()), balloonBefore + QPoint(37, 21));

    // Where the window stands does not count (a Wayland window does not
    // know it): a point of the screen is read as if it stood centred.
    const QPoint centred = home.mapToGlobal(QPoint()) - QPoint(37, 21);
    rig.n->stop(); // the speech would go first
    rig.n->moveTo(centred.x() + 50, centred.y() + 60);
    // 2000 ms lets the flight finish.
    rig.advance(2000);
    QCOMPARE(rig.n->position(), QPoint(50, 60));
    QCOMPARE(character->pos(), QPoint(50, 60));

    // The window shrinks: the character stays inside.
    home.resize(300, 200);
    // Checked at once, without advancing the clock.
    QVERIFY(home.rect().contains(character->geometry()));
}

// Drawn last, over widgets the window shows later; clicks beside the figure
// reach the widgets under it; without a home window, the window active when
// it appears (a message box standing for the window it belongs to).
void TestNarrator::inWindowTheCharacterStaysOverItsWindow()
{
    TypingWindow typing;
    QVERIFY(typing.ready());
    // No home window is set, so the narrator takes the window that is active when the character
    // appears, here the typing window.
    Rig rig(false, false, Stage::InWindow);
    // The screen point of (480, 330) in the window, near the button.
    rig.n->moveTo(typing.window.mapToGlobal(QPoint(480, 330)).x(), typing.window.mapToGlobal(QPoint(480, 330)).y());
    rig.n->show();
    QWidget* character = rig.n->characterWindow();
    QVERIFY(character);
    QCOMPARE(character->parentWidget(), &typing.window);

    // A label made and raised after the character, covering exactly the character's rectangle.
    auto* later = new QLabel(QStringLiteral("later"), &typing.window);
    later->setGeometry(character->geometry());
    later->show();
    later->raise();
    // Speaking brings the character and then its balloon back to the top: they are the last two
    // children, so they are drawn over the label.
    rig.n->speak(QStringLiteral("sin moii"));
    const QObjectList& order = typing.window.children();
    QCOMPARE(order.at(order.size() - 2), character);
    QCOMPARE(order.last(), rig.n->balloonWindow());
    QCOMPARE(typing.window.childAt(character->geometry().center()), character);

    // The corner of the character's box is left to the button under it.
    const QPoint corner = character->geometry().topLeft() + QPoint(1, 1);
    // The top-left corner point inside the character's rectangle does not resolve to the
    // character, while its centre does, so clicks there reach the widgets beneath.
    QVERIFY(typing.window.childAt(corner) != character);
    QVERIFY(typing.window.childAt(character->geometry().center()) == character);
}

void TestNarrator::quietWithoutDisplay()
{
    // Under the offscreen platform the program's own narrator shows and says
    // nothing, and every request is over at once.
    QVERIFY(!CharacterOptions::forPlatform().visual);
    // The top-level widget count before the narrator exists; it must be the same at the end, so no
    // window was made.
    const int windows = int(QApplication::topLevelWidgets().size());
    CharacterNarrator n;
    QVERIFY(n.isQuiet());
    QVERIFY(n.load(QStringLiteral("Agent"), QStringLiteral("chars/merlin.acs")));
    n.setLanguage(1033);
    n.setBalloonFont(QStringLiteral("Tahoma"));
    n.setBalloonStyle(n.balloonStyle() & ~Narrator::BalloonOn);
    n.setSoundEffects(false);
    n.moveTo(120, 180);
    n.show();
    n.setBalloonStyle(Narrator::BalloonOn);
    n.play(QStringLiteral("Greet"));
    n.speak(QStringLiteral("\\Map=sin ciao,\\Toi ten la Vi-vov!"));
    n.think(QStringLiteral("Thoi! Toi thang nhe!"));
    n.play(QStringLiteral("think"));
    // Every request, whether show, play, speak or think, is already over when its call returns.
    QVERIFY(n.queue().isIdle());
    n.stop();
    n.hide();
    n.stopAll();
    QVERIFY(n.queue().isIdle());
    // The position is still recorded from moveTo, although there is no window to place.
    QCOMPARE(n.position(), QPoint(120, 180));
    QVERIFY(!n.characterWindow());
    QVERIFY(!n.hasVoice());
    QVERIFY(!n.frameTimer().isEnabled());
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
}

void TestNarrator::installMakesCharacters()
{
    // After this install, createNarrator returns a CharacterNarrator.
    installCharacterNarrator();
    const std::unique_ptr<Narrator> made = createNarrator();
    QVERIFY(dynamic_cast<CharacterNarrator*>(made.get()));
    RecordingNarrator::install();
}

// A keystroke that has the character speak reaches the screen first: the
// requests start once the window's pending repaint has run, in their order,
// and a stop before then drops them.
void TestNarrator::requestsStartAfterTheRepaint()
{
    // Box records how many texts the voice had been given each time it paints, which shows whether
    // speech started before or after the repaint.
    struct Box : QWidget {
        QList<int> saidAtPaint;
        void paintEvent(QPaintEvent*) override { saidAtPaint << int(FakeVoice::said.size()); }
    } box;
    box.resize(40, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Paints from the first exposure are flushed and then forgotten, so only the paint from the
    // update below is counted.
    QCoreApplication::processEvents();
    box.saidAtPaint.clear();

    // afterRepaint is set, so requests wait for the window's pending repaint.
    Rig rig(true, true);
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->show();
    rig.n->speak(QStringLiteral("sin moii"));
    rig.n->speak(QStringLiteral("ban phim"));
    box.update();
    // Nothing has started yet, not even the show.
    QVERIFY(rig.n->queue().isIdle());
    QVERIFY(!rig.n->isVisible());
    QVERIFY(FakeVoice::said.isEmpty());

    // Delivering the posted update paints the box with 0 texts said, so the repaint came first.
    // Then the show and the first speech run, in their order.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(box.saidAtPaint, QList<int>{0});
    QVERIFY(rig.n->isVisible());
    QCOMPARE(rig.current(), Kind::Speak);
    QCOMPARE(FakeVoice::said, QStringList{"sin moii"});
    QCOMPARE(rig.n->balloonText(), QStringLiteral("sin moii"));
    // Ending the first speech starts the second.
    FakeVoice::pending();
    QCOMPARE(FakeVoice::said, (QStringList{"sin moii", "ban phim"}));

    rig.n->speak(QStringLiteral("khy quat vai"));
    // A stop before the repaint drops the waiting speech, and it never reaches the voice.
    rig.n->stop();
    QCoreApplication::sendPostedEvents();
    QVERIFY(rig.n->queue().isIdle());
    QCOMPARE(FakeVoice::said.size(), 2);
}

void TestNarrator::readingChoosesTextAndVoice_data()
{
    QTest::addColumn<QString>("reading");
    // keyName sends the request through speakKeyName instead of speak.
    QTest::addColumn<bool>("keyName");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("said");     // to the voice
    QTest::addColumn<QString>("language"); // of the voice
    QTest::addColumn<QString>("shown");    // in lblBalloon

    const QString greeting = QStringLiteral("\\Map=sin ciao,\\Toi ten la Vi-vov!");
    // Each row gives the reading, the request, the text and language the voice receives, and what
    // lblBalloon shows.
    QTest::newRow("vi greeting") << "vi" << false << greeting << "Xin chào, tôi tên là Vi-vov!"
                                 << "vi"
                                 << "Xin chào, tôi tên là Vi-vov!";
    QTest::newRow("en greeting") << "en" << false << greeting << "sin ciao, Toi ten la Vi-vov!"
                                 << "en"
                                 << "sin ciao, Toi ten la Vi-vov!";
    // Tags of the rendition: \Map says one text and shows another.
    QTest::newRow("vi VNI") << "vi" << false << "kill gorr Ve-nie?"
                            << "kiểu gõ Vê en i."
                            << "vi"
                            << "kiểu gõ VNI.";
    QTest::newRow("vi stress tag") << "vi" << false << "Now, Gor thel toi \\Emp\\njair."
                                   << "Nào, gõ theo tôi nhé."
                                   << "vi"
                                   << "Nào, gõ theo tôi nhé.";
    QTest::newRow("en stress tag") << "en" << false << "Now, Gor thel toi \\Emp\\njair."
                                   << "Now, Gor thel toi njair."
                                   << "en"
                                   << "Now, Gor thel toi njair.";
    // The line "e" is the English voice's letter i; the key E is named e.
    QTest::newRow("vi line e") << "vi" << false << "e"
                               << "i"
                               << "vi"
                               << "i";
    QTest::newRow("vi key e") << "vi" << true << "e"
                              << "e"
                              << "vi"
                              << "e";
    QTest::newRow("en key e") << "en" << true << "e"
                              << "e"
                              << "en"
                              << "e";
    QTest::newRow("vi key F12") << "vi" << true << "F12"
                                << "phím F mười hai"
                                << "vi"
                                << "phím F mười hai";
    QTest::newRow("vi capital") << "vi" << true << "G"
                                << "gờ hoa"
                                << "vi"
                                << "gờ hoa";
    // A line the table does not know is read the original way.
    QTest::newRow("vi unknown") << "vi" << false << "brand new line"
                                << "brand new line"
                                << "en"
                                << "brand new line";
}

void TestNarrator::readingChoosesTextAndVoice()
{
    QFETCH(QString, reading);
    QFETCH(bool, keyName);
    QFETCH(QString, request);
    QFETCH(QString, said);
    QFETCH(QString, language);
    QFETCH(QString, shown);

    // The reading is chosen before the Rig; FakeVoice::reset does not touch it.
    ReadingChoice::instance().choose(reading == QLatin1String("vi") ? Reading::Vietnamese : Reading::English);
    Rig rig(true);
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    keyName ? rig.n->speakKeyName(request) : rig.n->speak(request);
    QCOMPARE(FakeVoice::said, QStringList{said});
    QCOMPARE(FakeVoice::languages, QStringList{language});
    // lblBalloon must be visible within the balloon, tall enough for its text at its width, and
    // inside the balloon window.
    const auto* label = rig.n->balloonWindow()->findChild<QLabel*>(QStringLiteral("lblBalloon"));
    QVERIFY(label);
    QVERIFY(label->isVisibleTo(rig.n->balloonWindow()));
    QCOMPARE(label->text(), shown);
    QCOMPARE(rig.n->balloonText(), shown);
    // The words fit in the balloon.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(rig.n->balloonWindow()->rect().contains(label->geometry()));

    // Thoughts are shown in the reading too, and never spoken.
    rig.n->think(QStringLiteral("Thoi! Toi thang nhe!"));
    // Ending the speech lets the thought start. It is shown in the chosen reading and marked as a
    // thought, and the voice receives nothing more.
    FakeVoice::pending();
    QCOMPARE(rig.n->balloonText(), reading == QLatin1String("vi") ? QStringLiteral("Thôi! Tôi thăng nhé!")
                                                                  : QStringLiteral("Thoi! Toi thang nhe!"));
    QVERIFY(rig.n->balloonIsThought());
    QCOMPARE(FakeVoice::said.size(), 1);
}

void TestNarrator::withoutAVietnameseVoiceTheLineIsShownInSilence()
{
    ReadingChoice::instance().choose(Reading::Vietnamese);
    Rig rig(true);
    // Set after the Rig, whose reset would clear it. From here on, say returns false for "vi".
    FakeVoice::refused = QStringList{QStringLiteral("vi")};
    rig.n->show();
    rig.n->setBalloonStyle(Narrator::BalloonOn);
    rig.n->speak(QStringLiteral("sin moii"));
    rig.n->play(QStringLiteral("Pleased"));
    QVERIFY(FakeVoice::said.isEmpty());
    // Without a Vietnamese voice the balloon still shows the Vietnamese text. The speech lasts
    // that text's reading time, checked 40 ms on either side, and then the play runs.
    QCOMPARE(rig.n->balloonText(), QStringLiteral("Xin mời!"));
    rig.advance(readingTime(QStringLiteral("Xin mời!")) - 40);
    QCOMPARE(rig.current(), Kind::Speak);
    rig.advance(80);
    QCOMPARE(rig.current(), Kind::Play);
}

void TestNarrator::defaultReadingFollowsTheVoices_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("vietnameseVoice");
    QTest::addColumn<bool>("vietnamese");
    // An empty value removes the key. Then, and with the unknown "fr" when a Vietnamese voice
    // exists, the reading follows the voices; a stored "en" or "vi" wins over the voices.
    QTest::newRow("nothing stored, Vietnamese voice") << "" << true << true;
    QTest::newRow("nothing stored, no Vietnamese voice") << "" << false << false;
    QTest::newRow("unknown value") << "fr" << true << true;
    QTest::newRow("English chosen") << "en" << true << false;
    QTest::newRow("Vietnamese chosen") << "vi" << false << true;
}

void TestNarrator::defaultReadingFollowsTheVoices()
{
    QFETCH(QString, stored);
    QFETCH(bool, vietnameseVoice);
    QFETCH(bool, vietnamese);
    if (stored.isEmpty())
        QSettings().remove(ReadingChoice::SettingsKey);
    else
        QSettings().setValue(ReadingChoice::SettingsKey, stored);
    ReadingChoice& choice = ReadingChoice::instance();
    // Set before the Rig, because building the narrator reads the stored choice.
    choice.setVietnameseVoice(vietnameseVoice);
    Rig rig(true); // reads the stored choice
    QCOMPARE(choice.reading(), vietnamese ? Reading::Vietnamese : Reading::English);
    rig.n->show();
    rig.n->speak(QStringLiteral("sin moii"));
    QCOMPARE(FakeVoice::languages, QStringList{vietnamese ? QStringLiteral("vi") : QStringLiteral("en")});
    // Back to nullopt, so later tests do not inherit this voice state.
    choice.setVietnameseVoice(std::nullopt);
    // For the empty row the key stays absent, so it reads as an empty string, matching stored.
    QCOMPARE(QSettings().value(ReadingChoice::SettingsKey).toString(), stored); // looking never writes
}

void TestNarrator::menuChoiceIsKeptAcrossRestarts()
{
    Rig rig(true);
    rig.n->show();
    QMenu* menu = rig.n->contextMenu();
    // The reading actions are found by object name.
    auto* vi = menu->findChild<QAction*>(QStringLiteral("actReadingVi"));
    auto* en = menu->findChild<QAction*>(QStringLiteral("actReadingEn"));
    QVERIFY(vi && en);
    QCOMPARE(vi->text(), QStringLiteral("Tiếng Việt"));
    // init stored "en", so English is checked at the start.
    QVERIFY(en->isChecked() && !vi->isChecked());

    // Triggering Vietnamese checks it, unchecks English, and the next speech uses the Vietnamese
    // text.
    vi->trigger();
    QVERIFY(vi->isChecked() && !en->isChecked());
    rig.n->speak(QStringLiteral("sin moii"));
    QCOMPARE(FakeVoice::said, QStringList{"Xin mời!"});
    // On disk, in the program's settings file.
    QSettings file(m_config.filePath(QStringLiteral("keytrava/keytrava.conf")), QSettings::IniFormat);
    // The path follows from XDG_CONFIG_HOME and the organisation and application names set in
    // initTestCase.
    QCOMPARE(file.value(ReadingChoice::SettingsKey).toString(), QStringLiteral("vi"));

    // The next start reads it: the other narrator's menu follows at once,
    // and a narrator made after the file changed reads the file.
    en->trigger();
    QCOMPARE(QSettings(file.fileName(), QSettings::IniFormat).value(ReadingChoice::SettingsKey).toString(),
             QStringLiteral("en"));
    // Written straight to the file, bypassing the menu; a narrator made after this reads the file.
    QSettings(file.fileName(), QSettings::IniFormat).setValue(ReadingChoice::SettingsKey, QStringLiteral("vi"));
    Rig restarted(true);
    restarted.n->show();
    QCOMPARE(ReadingChoice::instance().reading(), Reading::Vietnamese);
    QVERIFY(restarted.n->contextMenu()->findChild<QAction*>(QStringLiteral("actReadingVi"))->isChecked());
    QVERIFY(vi->isChecked()); // every open narrator shows the reading in force
}

// Builds the application object and runs every private slot of TestNarrator, each _data row in
// turn.
QTEST_MAIN(TestNarrator)
#include "tst_narrator.moc"

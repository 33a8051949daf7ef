// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window: its layout, Load reaction, mode choices, the dealing of
// an entry into tiles, and the module's showing and unloading.
#include "game/game.h"
#include "game/gametexts.h"
#include "gamefixture.h"
#include "input/imeawaretext.h"
#include "paintcounter.h"
#include "ui/paths.h"
#include "welcomenarration.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace kt;
using namespace kt::game;
using gametest::Counter;
using gametest::GameFixture;

namespace {

// Takes the list by value and sorts that copy, so tile sets can be compared regardless of the
// order the deal laid them out in; duplicates stay, so a token on two tiles must appear twice on
// both sides.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Turns whatever container tiles() returns into a QStringList, so it can go through sorted() and
// be compared with the fixture's tileTokens().
QStringList tilesOf(const QString& entry)
{
    const auto t = tiles(entry);
    return QStringList(t.begin(), t.end());
}

} // namespace

// Qt Test calls init before and cleanup after every test function and every data row, so each case
// opens a fresh game window through the fixture and no state carries over from one case to the
// next.
class TestGameWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void layout_data();
    void layout();
    void fontsTimersAndIndicator();
    void typedLetterShownBeforeThePlayReacts();
    void loadScript();
    void modeChoiceRefillsBank_data();
    void modeChoiceRefillsBank();
    void startBeforeAnyMode();
    void listModeOnAndOff();
    void backgroundShowsBankSize();
    void dealTakesSevenTicks_data();
    void dealTakesSevenTicks();
    void newSelectionRestartsDeal();
    void keysSelectAndDealInListMode();
    void everyTileInsideTheWindow();
    void closeAndReopen();

private:
    // Holds the window under test, the recorded questions (asked), the queued random draws (draws)
    // and the shell's launcher count; it is valid only between init and cleanup.
    GameFixture f;
};

// Each row gives a child's object name, its geometry in its parent's pixels and whether it is
// visible right after the window opens; the wrong label, the bank, the wrong list and the give-up
// label start hidden.
void TestGameWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // pixels
    QTest::addColumn<bool>("shown");
    QTest::newRow("background") << "imgbar" << QRect(0, 88, 793, 478) << true;
    QTest::newRow("bottom strip") << "Image1" << QRect(0, 536, 793, 33) << true;
    QTest::newRow("minutes") << "lblMin" << QRect(40, 27, 41, 41) << true;
    QTest::newRow("panel") << "fraTK" << QRect(216, 8, 337, 169) << true;
    QTest::newRow("countdown") << "lblNguoc" << QRect(584, 40, 73, 49) << true;
    QTest::newRow("answer box") << "txtResponse" << QRect(104, 208, 561, 57) << true;
    QTest::newRow("wrong label") << "lblBaosai" << QRect(64, 352, 649, 25) << false;
    QTest::newRow("bank") << "lstTop" << QRect(632, 384, 65, 121) << false;
    QTest::newRow("wrong list") << "lstWrong" << QRect(712, 384, 65, 116) << false;
    QTest::newRow("start") << "CmddStart" << QRect(352, 416, 73, 25) << true;
    QTest::newRow("statistics") << "cmddThongke" << QRect(352, 448, 73, 25) << true;
    QTest::newRow("list mode") << "Check1" << QRect(88, 500, 113, 25) << true;
    QTest::newRow("typing mode") << "optChoose_1" << QRect(528, 500, 97, 25) << true;
    QTest::newRow("give-up") << "lblThua" << QRect(208, 504, 81, 17) << false;
    QTest::newRow("help") << "cmdSub_1" << QRect(688, 537, 42, 25) << true;
    QTest::newRow("close") << "cmdSub_0" << QRect(736, 537, 42, 25) << true;
}

void TestGameWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, shown);
    // Looks the widget up by object name, so a renamed child shows up here as a failed lookup
    // rather than a wrong place.
    QWidget* w = f.child(name);
    QCOMPARE(w->geometry(), place);
    QCOMPARE(w->isVisible(), shown);
}

// Checks the window's own name, size and caption, the design fonts of the tiles and the answer
// box, and that all three timers have their intervals set but stay off until something starts
// them.
void TestGameWindow::fontsTimersAndIndicator()
{
    QCOMPARE(f.window->objectName(), QStringLiteral("frmExtr"));
    QCOMPARE(f.window->size(), QSize(789, 564));
    QCOMPARE(f.window->windowTitle(), designCaption());

    // Tiles start on their design places and sizes follow their text.
    const int lefts[6] = {48, 128, 208, 296, 384, 448};
    // Six tiles, lblTop_0 to lblTop_5, all on the row at y 280 before any deal moves them.
    for (int i = 0; i < 6; ++i) {
        QLabel* tile = f.child<QLabel>(QStringLiteral("lblTop_%1").arg(i));
        QCOMPARE(tile->pos(), QPoint(lefts[i], 280));
        QCOMPARE(tile->font().pointSizeF(), 36.0);
        QVERIFY(tile->font().italic());
    }
    const QFont answer = f.answerBox()->font();
    QCOMPARE(answer.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(answer.pointSizeF(), 26.25);
    QVERIFY(answer.bold() && answer.italic());
    // The answer box is read-only at open; only choosing typing mode makes it writable, as
    // modeChoiceRefillsBank checks.
    QVERIFY(f.answerBox()->isReadOnly());

    // Intervals are in milliseconds: one deal tick every 40, the clock every second, the countdown
    // every three seconds.
    QCOMPARE(f.window->dealTimer()->interval(), 40);
    QCOMPARE(f.window->clockTimer()->interval(), 1000);
    QCOMPARE(f.window->countdownTimer()->interval(), 3000);
    for (IntervalTimer* t : {f.window->dealTimer(), f.window->clockTimer(), f.window->countdownTimer()})
        QVERIFY(!t->isEnabled());

    // The V/E switch stays clear of the help and close buttons.
    auto* indicator = f.window->findChild<input::VietInputIndicator*>();
    QVERIFY(indicator);
    // The indicator may sit inside another child, so its top-left corner is mapped into window
    // coordinates before it is tested against the buttons' geometry, which is also in window
    // coordinates.
    const QRect switchPlace(indicator->mapTo(f.window, QPoint(0, 0)), indicator->size());
    QVERIFY(f.window->rect().contains(switchPlace));
    QVERIFY(!switchPlace.intersects(f.child("cmdSub_0")->geometry()));
    QVERIFY(!switchPlace.intersects(f.child("cmdSub_1")->geometry()));
}

// Right after opening, the narrator has received exactly the load requests followed by the
// welcome, in that order, since QCOMPARE on string lists also compares order.
void TestGameWindow::loadScript()
{
    const QString character = QDir(paths::programFolder()).filePath(QStringLiteral("chars/merlin.acs"));
    // Loading the character, then the welcome, which shows it once more.
    const QStringList expected =
        QStringList{
            QStringLiteral("Load:Agent,") + character, QStringLiteral("Language:1033"),
            QStringLiteral("BalloonFont:Tahoma"),      QStringLiteral("BalloonStyle:2"),
            QStringLiteral("SoundEffects:0"),          QStringLiteral("Show"),
        }
        + gametest::welcomeNarration();
    QCOMPARE(f.narratorLog(), expected);
    // The panel gives its line breaks back as plain newlines, so the expected welcome has each
    // CRLF pair turned into one LF first.
    QCOMPARE(f.child<QPlainTextEdit>("txtTK")->toPlainText(),
             welcomeText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The bank starts full and nothing is selected until the player picks an entry.
    QCOMPARE(f.bankCount(), bankSize());
    QCOMPARE(f.window->selectedEntry(), QString());
}

// Mode 0 is click play and mode 1 typing play; only typing refills the bank to full, shows its own
// Start caption and makes the answer box writable.
void TestGameWindow::modeChoiceRefillsBank_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("refills");
    QTest::addColumn<QString>("startCaption");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("click") << 0 << false << startClickReady() << true;
    QTest::newRow("typing") << 1 << true << startTypingReady() << false;
}

void TestGameWindow::modeChoiceRefillsBank()
{
    QFETCH(int, mode);
    QFETCH(bool, refills);
    QFETCH(QString, startCaption);
    QFETCH(bool, readOnly);
    // Solve one sentence, so that the bank is one short.
    f.startClickGame(5);
    f.rebuildByClicks();
    QCOMPARE(f.bankCount(), bankSize() - 1);

    // Cleared so that only questions raised by the mode choice itself are counted below.
    f.asked.clear();
    f.window->onModeChosen(mode);
    QCOMPARE(f.bankCount(), refills ? bankSize() : bankSize() - 1);
    QCOMPARE(f.child<QPushButton>("CmddStart")->text(), startCaption);
    QVERIFY(f.child<QPushButton>("CmddStart")->isEnabled());
    QVERIFY(!f.child<QPushButton>("cmddThongke")->isEnabled());
    QCOMPARE(f.answerBox()->isReadOnly(), readOnly);
    QCOMPARE(f.child<QRadioButton>(QStringLiteral("optChoose_%1").arg(mode))->isChecked(), true);
    QCOMPARE(f.child<QRadioButton>(QStringLiteral("optChoose_%1").arg(1 - mode))->isChecked(), false);
    // The countdown label is shown in click mode only.
    QCOMPARE(f.child("lblNguoc")->isVisible(), mode == 0);
    QCOMPARE(f.asked.size(), mode == 1 ? 1 : 0); // typing mode asks about the input method
}

// With no mode chosen, Start only clears and hides the wrong label and stops the narrator: the
// panel keeps its text, nothing is asked and no deal begins.
void TestGameWindow::startBeforeAnyMode()
{
    QLabel* wrong = f.child<QLabel>("lblBaosai");
    wrong->setText(QStringLiteral("x"));
    wrong->show();
    const QString panel = f.child<QPlainTextEdit>("txtTK")->toPlainText();
    // The load script is cleared from the log so only Start's own requests are compared.
    RecordingNarrator::log().clear();
    f.window->onStartPressed();
    QVERIFY(wrong->text().isEmpty());
    QVERIFY(!wrong->isVisible());
    QCOMPARE(f.narratorLog(), QStringList{QStringLiteral("Stop")});
    QCOMPARE(f.child<QPlainTextEdit>("txtTK")->toPlainText(), panel);
    QVERIFY(f.asked.isEmpty());
    QVERIFY(!f.window->dealTimer()->isEnabled());

    // Statistics before a mode only show the (empty) wrong list and the panel.
    f.window->onStatisticsPressed();
    QVERIFY(f.child("lstWrong")->isVisible());
    QCOMPARE(f.child<QListWidget>("lstWrong")->count(), 0);
    QCOMPARE(f.child<QPlainTextEdit>("txtTK")->toPlainText(), panel);
    QVERIFY(f.asked.isEmpty());
}

// Turning list mode on disables and unchecks both mode options, disables Start and statistics,
// hides the countdown, sets the list caption and turns the narrator's sound effects on.
void TestGameWindow::listModeOnAndOff()
{
    auto* list = f.child<QCheckBox>("Check1");
    f.window->onModeChosen(0);
    list->click();
    QVERIFY(f.child("lstTop")->isVisible());
    for (int i = 0; i < 2; ++i) {
        auto* opt = f.child<QRadioButton>(QStringLiteral("optChoose_%1").arg(i));
        QVERIFY(!opt->isEnabled());
        QVERIFY(!opt->isChecked());
    }
    QVERIFY(!f.child("CmddStart")->isEnabled());
    QVERIFY(!f.child("cmddThongke")->isEnabled());
    QVERIFY(!f.child("lblNguoc")->isVisible());
    QCOMPARE(f.window->windowTitle(), listModeCaption());
    QVERIFY(f.narratorLog().contains(QStringLiteral("SoundEffects:1")));

    // A give-up in list mode, then list mode ends: the wrong answers go.
    f.window->onBankEntryChosen(3);
    f.finishDeal();
    f.window->onGiveUpClicked();
    QCOMPARE(f.child<QListWidget>("lstWrong")->count(), 1);
    // The second click turns list mode off, which empties the wrong list and makes the mode
    // options choosable again, still unchecked.
    list->click();
    QVERIFY(!f.child("lstTop")->isVisible());
    QVERIFY(!f.child("lblThua")->isVisible());
    QCOMPARE(f.child<QListWidget>("lstWrong")->count(), 0);
    for (int i = 0; i < 2; ++i) {
        auto* opt = f.child<QRadioButton>(QStringLiteral("optChoose_%1").arg(i));
        QVERIFY(opt->isEnabled());
        QVERIFY(!opt->isChecked());
    }
    QCOMPARE(f.window->windowTitle(), noModeCaption());
}

// After one sentence is solved, a double click on the background shows how many remain, bankSize()
// - 1; two mouse moves over the background hide the count again.
void TestGameWindow::backgroundShowsBankSize()
{
    f.startClickGame(0);
    f.rebuildByClicks();
    QWidget* background = f.child("imgbar");
    QTest::mouseDClick(background, Qt::LeftButton, {}, QPoint(300, 400));
    QCOMPARE(f.child<QLabel>("lblSen")->text(), QString::number(bankSize() - 1));
    QVERIFY(f.child("lblSen")->isVisible());
    QTest::mouseMove(background, QPoint(320, 410));
    QTest::mouseMove(background, QPoint(330, 420));
    QVERIFY(!f.child("lblSen")->isVisible());
}

// Position is a bank index; randoms are queued for the dealer's draws, the "first" rows feeding a
// single 0.0 and the "mixed" rows seven values spread over [0, 1).
void TestGameWindow::dealTakesSevenTicks_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<double>>("randoms");
    QTest::addColumn<QString>("repeated"); // a token shown on two tiles, or empty
    const QList<double> first{0.0};
    const QList<double> mixed{0.7, 0.1, 0.99, 0.5, 0.3, 0.0, 0.6};
    QTest::newRow("repeated word, first always") << 47 << first << QStringLiteral("ta");
    QTest::newRow("repeated word, mixed") << 47 << mixed << QStringLiteral("ta");
    // This entry is expected to show the given token on two tiles.
    QTest::newRow("five tokens, decoy") << 14 << mixed << QStringLiteral("nha\u00F8");
    QTest::newRow("punctuation tiles") << 3 << mixed << QString();
}

// In list mode, choosing an entry selects it and starts the deal timer; the deal ends after seven
// ticks, whatever the draws, with every tile of the entry placed, the dealer's pool empty and the
// session holding the entry's typed answer and character count.
void TestGameWindow::dealTakesSevenTicks()
{
    QFETCH(int, position);
    QFETCH(QList<double>, randoms);
    QFETCH(QString, repeated);
    const QString entry = bankEntry(position);
    // List mode makes bank entries choosable by index.
    f.child<QCheckBox>("Check1")->click(); // list mode
    f.window->onBankEntryChosen(position);
    QCOMPARE(f.window->selectedEntry(), entry);
    QVERIFY(f.window->dealTimer()->isEnabled());
    // Draws are queued before the deal runs, so the dealer consumes them in this order.
    for (double r : randoms)
        f.draws.push_back(r);
    QCOMPARE(f.finishDeal(), 7);

    const QStringList shown = f.tileTokens();
    // Draws may only change the tiles' order, so both sides are sorted before comparing.
    QCOMPARE(sorted(shown), sorted(tilesOf(entry)));
    if (!repeated.isEmpty())
        QCOMPARE(shown.count(repeated), 2);
    QVERIFY(f.window->dealer().pool().isEmpty());
    QCOMPARE(f.session().typedAnswer(), typedAnswer(entry));
    QCOMPARE(f.session().value(Counter::CharacterCount), characterCount(entry));

    // Laid out from 1600 twips with 300 twips between tiles, each as wide as
    // its text; the tiles show readable Vietnamese.
    int left = 107;
    for (int i = 0; i < 6; ++i) {
        QLabel* tile = f.child<QLabel>(QStringLiteral("lblTop_%1").arg(i));
        QCOMPARE(tile->x(), left);
        QCOMPARE(tile->y(), 280);
        // The fixture's tokens are VNI text; a tile shows the same token after vniToUnicode.
        QCOMPARE(tile->text(), vniToUnicode(shown[i]));
        QVERIFY(tile->isEnabled());
        // The next tile starts 20 pixels after this one's right edge: a first tile 60 wide puts
        // the second at 107 + 60 + 20 = 187.
        left += tile->width() + 20;
    }
}

// Choosing a new entry in the middle of a deal starts it over: after three ticks of entry 47,
// choosing entry 14 still takes seven full ticks and leaves only entry 14's tiles.
void TestGameWindow::newSelectionRestartsDeal()
{
    f.child<QCheckBox>("Check1")->click();
    f.window->onBankEntryChosen(47);
    for (int i = 0; i < 3; ++i)
        f.window->dealNextToken();
    // Replaces any draws still queued, so the restarted deal uses these.
    f.draws = {0.9, 0.2, 0.4};
    f.window->onBankEntryChosen(14);
    QCOMPARE(f.finishDeal(), 7);
    QCOMPARE(sorted(f.tileTokens()), sorted(tilesOf(bankEntry(14))));
}

// In list mode the player's selection deals the entry, whether made with the
// mouse or with the arrow keys; the wrong-answer list reacts the same way.
void TestGameWindow::keysSelectAndDealInListMode()
{
    f.child<QCheckBox>("Check1")->click();
    auto* bank = f.child<QListWidget>("lstTop");
    QVERIFY(bank->isVisible());
    QVERIFY(f.window->selectedEntry().isEmpty());

    // List items take mouse clicks through the viewport, so the click goes there, on the centre of
    // the third row.
    QTest::mouseClick(bank->viewport(), Qt::LeftButton, {}, bank->visualItemRect(bank->item(2)).center());
    QCOMPARE(f.window->selectedEntry(), bankEntry(2));
    QVERIFY(f.window->dealTimer()->isEnabled());
    f.finishDeal();
    QVERIFY(!f.window->dealTimer()->isEnabled());

    // Key clicks move the current row only while the bank has focus; each move selects a new entry
    // and restarts the deal, which is why the two Up presses still leave a deal of seven ticks for
    // entry 1.
    bank->setFocus();
    QTest::keyClick(bank, Qt::Key_Down);
    QCOMPARE(f.window->selectedEntry(), bankEntry(3));
    QVERIFY(f.window->dealTimer()->isEnabled());
    QCOMPARE(f.finishDeal(), 7);
    QCOMPARE(sorted(f.tileTokens()), sorted(tilesOf(bankEntry(3))));
    QTest::keyClick(bank, Qt::Key_Up);
    QTest::keyClick(bank, Qt::Key_Up);
    QCOMPARE(f.window->selectedEntry(), bankEntry(1));
    QCOMPARE(f.finishDeal(), 7);
    QCOMPARE(sorted(f.tileTokens()), sorted(tilesOf(bankEntry(1))));

    // Two given-up sentences in the wrong list; the keys move between them
    // and each one shown stops the clock.
    f.window->onGiveUpClicked();
    f.window->onBankEntryChosen(5);
    f.finishDeal();
    f.window->onGiveUpClicked();
    auto* wrong = f.child<QListWidget>("lstWrong");
    QCOMPARE(wrong->count(), 2);
    auto* shown = f.child<QLabel>("lblBaosai");
    wrong->setFocus();
    QTest::keyClick(wrong, Qt::Key_Down);
    QTest::keyClick(wrong, Qt::Key_Down);
    QCOMPARE(wrong->currentRow(), 1);
    QVERIFY(!shown->isHidden());
    // The wrong label shows the text of the current row of the wrong list.
    QCOMPARE(shown->text(), wrong->item(1)->text());
    QTest::keyClick(wrong, Qt::Key_Up);
    QCOMPARE(shown->text(), wrong->item(0)->text());
    QVERIFY(!f.window->clockTimer()->isEnabled());
}

// Every tile of every proverb, once dealt, lies inside the window and clear
// of the others; a row that fits in the tiles' own face keeps it.
void TestGameWindow::everyTileInsideTheWindow()
{
    // For every bank entry, the row is measured again at the design face in a scratch label:
    // starting at 107 - 20 and adding 20 plus each tile's width gives where the last tile would
    // end.
    f.child<QCheckBox>("Check1")->click();
    const QRect client = f.window->rect();
    QLabel scratch;
    const QFont design = f.child<QLabel>(QStringLiteral("lblTop_0"))->font();
    scratch.setFont(design);
    int smaller = 0;
    for (int position = 0; position < bankSize(); ++position) {
        f.window->onBankEntryChosen(position);
        f.finishDeal();
        // With six tiles each 100 wide this gives 87 + 6 × 120 = 807, past 789 - 20 = 769, so that
        // entry must be set in a smaller face.
        int designRowEnd = 107 - 20;
        QList<QRect> places;
        for (int i = 0; i < 6; ++i) {
            QLabel* tile = f.child<QLabel>(QStringLiteral("lblTop_%1").arg(i));
            const QString where = QStringLiteral("entry %1 tile %2 \"%3\" at %4,%5 %6x%7")
                                      .arg(position)
                                      .arg(i)
                                      .arg(tile->text())
                                      .arg(tile->x())
                                      .arg(tile->y())
                                      .arg(tile->width())
                                      .arg(tile->height());
            // Each message names the entry, the tile, its text and geometry, so a failure points
            // straight at the row that overflowed or overlapped.
            QVERIFY2(client.contains(tile->geometry()), qPrintable(where));
            for (const QRect& other : places)
                QVERIFY2(!other.intersects(tile->geometry()), qPrintable(where));
            places << tile->geometry();
            scratch.setText(tile->text());
            scratch.adjustSize();
            designRowEnd += 20 + scratch.width();
        }
        const QFont face = f.child<QLabel>(QStringLiteral("lblTop_0"))->font();
        if (designRowEnd <= client.width() - 20) {
            QCOMPARE(face.pointSizeF(), design.pointSizeF());
        } else {
            QVERIFY(face.pointSizeF() < design.pointSizeF());
            ++smaller;
        }
    }
    // Long rows are there to be fitted.
    QVERIFY(smaller > 0);
    // Prints how many of the bank's rows needed the smaller face.
    qInfo("%d of %d rows set in a smaller face", smaller, bankSize());
}

// Showing twice gives the same window; its close button hides and stops the narrator, shows the
// launcher again, clears game::window() and schedules the window's deletion.
void TestGameWindow::closeAndReopen()
{
    game::unload(); // nothing loaded: nothing happens
    game::showGame();
    QPointer<QWidget> first = game::window();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    game::showGame();
    QCOMPARE(game::window(), first.data());

    RecordingNarrator::log().clear();
    const int shownBefore = f.shell.launcherShown;
    auto* close = first->findChild<QPushButton*>(QStringLiteral("cmdSub_0"));
    QCOMPARE(close->text(), closeButtonCaption());
    close->click();
    QCOMPARE(f.narratorLog(), (QStringList{QStringLiteral("Hide"), QStringLiteral("StopAll")}));
    QVERIFY(f.shell.launcherShown > shownBefore);
    QCOMPARE(game::window(), nullptr);
    // Runs the pending deferred deletions, so the QPointer is null only if the window really was
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // The next showing loads a fresh window.
    game::showGame();
    QVERIFY(game::window());
    // Unloads and flushes the deletion so no game window is left behind for cleanup.
    game::unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The letter is painted in the answer box within its key's own handling,
// before the play reacts to the answer.
void TestGameWindow::typedLetterShownBeforeThePlayReacts()
{
    // The window must be exposed for paints to happen; typing mode and Start make the answer box
    // writable before a key reaches it.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.data()));
    f.window->onModeChosen(1);
    f.window->onStartPressed();
    QWidget* box = f.answerBox();
    QVERIFY(box->isVisible());
    box->setFocus();
    // A short wait lets events already queued by the start and the focus change be handled before
    // counting begins.
    QTest::qWait(20);
    kttest::PaintCounter counter(box);
    int paintsAfterReaction = -1;
    bool letterPainted = false;
    const auto* text = kt::input::ImeAwareText::of(box);
    QVERIFY(text);
    // The slot runs inside the key's handling, when the effective text changes, and records how
    // many paints have happened by then and whether they covered the cursor rectangle where the
    // letter appears.
    connect(text, &kt::input::ImeAwareText::effectiveTextChanged, this, [&] {
        paintsAfterReaction = counter.paints;
        letterPainted = counter.paintedBefore(box->inputMethodQuery(Qt::ImCursorRectangle).toRect());
    });
    QTest::keyClick(box, Qt::Key_C);
    QVERIFY2(paintsAfterReaction > 0, "the box was not painted within the key's handling");
    QVERIFY2(letterPainted, "the typed letter was not among what was painted");
}

// QTEST_MAIN sets up a widget application, which these window tests need.
QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"

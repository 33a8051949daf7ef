// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The proverb game as a learner sees it, step by step through click mode,
// typing mode and list mode: every named widget's place, font, colours and
// text, compared with the dump kept beside this test. Each widget appears
// once under its chain of names.
#include "game/gametexts.h"
#include "gamefixture.h"
#include "widgetdump.h"

#include <QCheckBox>
#include <QMouseEvent>

using namespace kt;
using namespace kt::game;
using gametest::GameFixture;

class TestGameDump : public QObject {
    Q_OBJECT
private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }
    void windowStepByStep();

private:
    void take(const QString& step);
    void tickCountdown(int ticks);
    void tickClock(int ticks);

    GameFixture f;
    QString m_dump;
};

void TestGameDump::take(const QString& step)
{
    const QString dump = testsupport::dumpWidgets(f.window.data());
    // Every widget once, under a chain of names of its own.
    const QStringList twice = testsupport::namesGivenTwice(dump);
    QVERIFY2(twice.isEmpty(), qPrintable(step + QStringLiteral(": ") + twice.join(u' ')));
    QVERIFY(dump.count(u'\n') > 10);
    m_dump += QStringLiteral("== %1\n").arg(step) + dump;
}

void TestGameDump::tickCountdown(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        f.window->advanceCountdown();
}

void TestGameDump::tickClock(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        f.window->advanceClock();
}

void TestGameDump::windowStepByStep()
{
    take(QStringLiteral("opened"));

    // Click mode: a game, a deal on the way and done, tiles clicked.
    f.window->onModeChosen(0);
    take(QStringLiteral("click mode"));
    f.drawNext(2, bankSize());
    for (int i = 0; i < 7; ++i)
        f.draws.push_back(0.4);
    f.window->onStartPressed();
    f.window->dealNextToken();
    f.window->dealNextToken();
    take(QStringLiteral("click, dealing"));
    f.finishDeal();
    take(QStringLiteral("click, dealt"));
    f.clickTokens({f.window->dealer().tileToken(1), f.window->dealer().tileToken(4)});
    tickClock(3);
    tickCountdown(4);
    take(QStringLiteral("click, two tiles and a wrong answer"));
    f.window->onGiveUpClicked();
    take(QStringLiteral("click, given up"));
    f.drawNext(5, bankSize() - 1);
    f.answerBox()->setModelText(clickAnswer(f.window->selectedEntry()));
    f.finishDeal();
    tickClock(70);
    take(QStringLiteral("click, right answer"));
    tickCountdown(15);
    f.finishDeal();
    take(QStringLiteral("click, overtime"));
    f.window->onStartPressed();
    take(QStringLiteral("click, passed"));
    f.window->onWrongAnswerChosen(0);
    take(QStringLiteral("click, wrong answer shown"));
    f.yesNoReplies.push_back(dialogs::Answer::Yes);
    f.window->onStatisticsPressed();
    take(QStringLiteral("click, statistics, go on"));
    f.drawNext(7, bankSize() - 1);
    f.window->onStartPressed();
    f.finishDeal();
    take(QStringLiteral("click, continued"));
    f.yesNoReplies.push_back(dialogs::Answer::Yes);
    for (int i = 0; i < 3; ++i) {
        tickCountdown(15);
        f.finishDeal();
    }
    take(QStringLiteral("click, game over"));
    f.window->onStartPressed();
    take(QStringLiteral("click, replay"));

    // Typing mode: a wrong and a right answer, the statistics.
    f.window->onModeChosen(1);
    take(QStringLiteral("typing mode"));
    f.drawNext(3, bankSize());
    f.window->onStartPressed();
    f.finishDeal();
    take(QStringLiteral("typing, dealt"));
    f.answerBox()->setModelText(QStringLiteral("tay la\u00F8m"));
    tickClock(65);
    take(QStringLiteral("typing, wrong so far"));
    f.drawNext(0, bankSize() - 1);
    f.answerBox()->setModelText(QStringLiteral("tay la\u00F8m, ha\u00F8m nhai."));
    f.finishDeal();
    take(QStringLiteral("typing, right answer"));
    f.window->onStartPressed();
    take(QStringLiteral("typing, passed"));
    f.window->onStatisticsPressed();
    take(QStringLiteral("typing, statistics"));

    // List mode: an entry chosen and rebuilt, the bank's size, list mode left.
    f.child<QCheckBox>(QStringLiteral("Check1"))->click();
    take(QStringLiteral("list mode"));
    f.window->onBankEntryChosen(4);
    f.finishDeal();
    f.window->onGiveUpClicked();
    take(QStringLiteral("list, entry dealt, given up"));
    f.answerBox()->setModelText(clickAnswer(f.window->selectedEntry()));
    f.finishDeal();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QCoreApplication::sendEvent(f.child(QStringLiteral("imgbar")), &doubleClick);
    take(QStringLiteral("list, rebuilt, bank size shown"));
    f.child<QCheckBox>(QStringLiteral("Check1"))->click();
    take(QStringLiteral("list mode left"));

    const QString difference =
        testsupport::compareWithKept(m_dump, QStringLiteral(KT_SOURCE_DIR "/tests/game/dumps/game.dump"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestGameDump)
#include "tst_gamedump.moc"

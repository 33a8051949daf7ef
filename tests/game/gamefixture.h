// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game window driven headless: message boxes answered by a responder,
// random draws from a queue, timers ticked by hand, a recording narrator.
#include "core/randomdraw.h"
#include "core/vnicodec.h"
#include "game/gamewindow.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "game/tiledealer.h"
#include "input/input.h"
#include "narrator/recordingnarrator.h"
#include "testshell.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <deque>

namespace gametest {

using Counter = kt::game::GameSession::Counter;

using kt::testsupport::TestShell;

class GameFixture {
public:
    TestShell shell;
    QPointer<kt::game::GameWindow> window;
    QList<kt::dialogs::Request> asked;
    std::deque<kt::dialogs::Answer> yesNoReplies; // empty: Yes
    std::deque<double> draws;                     // empty: 0.0

    void open()
    {
        kt::Shell::setInstance(&shell);
        kt::RecordingNarrator::install();
        kt::input::InputState::shared()->restoreDefaults();
        asked.clear();
        yesNoReplies.clear();
        draws.clear();
        kt::setRandomSource([this] {
            if (draws.empty())
                return 0.0;
            const double r = draws.front();
            draws.pop_front();
            return r;
        });
        kt::dialogs::setResponder([this](const kt::dialogs::Request& request) {
            asked << request;
            if (request.buttons == kt::dialogs::Buttons::Ok)
                return kt::dialogs::Answer::Ok;
            if (yesNoReplies.empty())
                return kt::dialogs::Answer::Yes;
            const kt::dialogs::Answer a = yesNoReplies.front();
            yesNoReplies.pop_front();
            return a;
        });
        window = new kt::game::GameWindow;
        window->setAutomaticTicks(false);
        window->load();
        window->show();
    }

    void close()
    {
        delete window.data();
        kt::dialogs::setResponder({});
        kt::setRandomSource({});
        kt::input::ImeAwareText::setFinisher({});
        kt::Shell::setInstance(nullptr);
    }

    // The next random draw picks `position` of `count` items.
    void drawNext(int position, int count) { draws.push_back((position + 0.5) / count); }

    template <typename T = QWidget> T* child(const QString& name) const
    {
        return kt::testsupport::child<T>(window.data(), name);
    }

    const kt::game::GameSession& session() const { return window->session(); }
    QStringList narratorLog() const { return kt::RecordingNarrator::log(); }
    QStringList askedTitles() const
    {
        QStringList titles;
        for (const auto& r : asked)
            titles << r.title;
        return titles;
    }

    // Ticks the dealing timer until the deal ends; returns the ticks taken.
    int finishDeal()
    {
        int ticks = 0;
        while (window->dealTimer()->isEnabled() && ticks < 50) {
            window->dealNextToken();
            ++ticks;
        }
        return ticks;
    }

    QStringList tileTokens() const
    {
        QStringList tokens;
        for (int i = 0; i < 6; ++i)
            tokens << window->dealer().tileToken(i);
        return tokens;
    }

    // Clicks, with the mouse, an enabled tile showing each token in turn.
    void clickTokens(const QStringList& tokens)
    {
        for (const QString& token : tokens) {
            bool clicked = false;
            for (int i = 0; i < 6 && !clicked; ++i) {
                QLabel* tile = child<QLabel>(QStringLiteral("lblTop_%1").arg(i));
                if (tile->isEnabled() && window->dealer().tileToken(i) == token) {
                    QTest::mouseClick(tile, Qt::LeftButton);
                    clicked = true;
                }
            }
            QVERIFY2(clicked, qPrintable(QStringLiteral("no tile for ") + token));
        }
    }

    // Rebuilds the sentence on screen by clicking its tiles in order.
    void rebuildByClicks()
    {
        const QString entry = window->selectedEntry();
        QVERIFY(!entry.isEmpty());
        clickTokens(entry.split(u' ', Qt::SkipEmptyParts));
    }

    // Chooses click mode and starts a game whose first sentence is bank
    // position `position`, dealt to the end.
    void startClickGame(int position = 0)
    {
        window->onModeChosen(0);
        drawNext(position, kt::game::bankSize());
        window->onStartPressed();
        finishDeal();
    }

    void startTypingGame(int position = 0)
    {
        window->onModeChosen(1);
        drawNext(position, kt::game::bankSize());
        window->onStartPressed();
        finishDeal();
    }

    kt::input::HeldTextBox* answerBox() const { return child<kt::input::HeldTextBox>(QStringLiteral("txtResponse")); }
    int bankCount() const { return child<QListWidget>(QStringLiteral("lstTop"))->count(); }
};

} // namespace gametest

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/drillmaker.h"
#include "store/progressstore.h"

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace kt::progress {

// The progress window's way to a drill: the button cmdDrill ("Luyện điểm
// yếu") makes a drill for the learner shown, from what the store holds of
// them, writes it to the learner's own exercise folder and opens it in the
// practice window through the shell. The line lblDrill below the window's
// top row then says what the drill trains and where its file is.
class DrillLink : public QObject {
    Q_OBJECT
public:
    // `learner` gives the learner the window shows when the button is clicked.
    DrillLink(QWidget* window, store::ProgressStore* store, std::function<QString()> learner);

    QPushButton* button() const { return m_button; }
    QLabel* report() const { return m_report; }

    // Makes the drill for the store's chosen learner into `exerciseFolder`
    // (empty: the learner's own folder, made when missing) and returns what
    // was written. The method is the one of the learner's last typed
    // sentence, else the input method in use; the family the one of the
    // last exercise file they practised, else VNI. When the last drill was
    // made from the same history and its file is still as it was written,
    // that file is offered again (`reused`) and nothing new is written.
    drills::DrillResult makeDrill(const QString& exerciseFolder = {});
    // The button's click: asks first when a sentence is half typed in the
    // practice window, makes the drill, then opens it and says what it is,
    // or says what failed.
    void onDrillClicked();

private:
    QWidget* m_window;
    store::ProgressStore* m_store;
    std::function<QString()> m_learner;
    QPushButton* m_button;
    QLabel* m_report;
};

} // namespace kt::progress

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Who is practising, where every working window shows it: the learner whose
// work the program records, named in each window's title, so that on a
// shared computer nobody types into another learner's history unawares.
namespace kt::ui {

// The name the windows show. The progress module sets it when the store opens
// and whenever another learner is chosen; it is empty while no learner's
// work is recorded.
class LearnerName : public QObject {
    Q_OBJECT
public:
    static LearnerName& instance();

    QString name() const { return m_name; }
    void set(const QString& name);

signals:
    void changed(const QString& name);

private:
    QString m_name;
};

// The title of a window with `caption` for `learner`: "Học viên Lan — " and
// the caption; the caption alone without a learner.
QString titleFor(const QString& caption, const QString& learner);

// Gives `window` its caption. The title shows the caption with the learner's
// name, and follows a change of learner; the caption is kept here, never read
// back from the title.
void setCaption(QWidget* window, const QString& caption);

} // namespace kt::ui

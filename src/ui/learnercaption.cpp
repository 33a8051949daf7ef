// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/learnercaption.h"

#include <QWidget>

namespace kt::ui {

namespace {

// A window's caption, kept beside it for the title to be made again.
class CaptionKeeper : public QObject {
    Q_OBJECT
public:
    explicit CaptionKeeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("learnerCaption"));
        connect(&LearnerName::instance(), &LearnerName::changed, this, [this] { apply(); });
    }

    void setCaption(const QString& caption)
    {
        m_caption = caption;
        apply();
    }

private:
    void apply() { m_window->setWindowTitle(titleFor(m_caption, LearnerName::instance().name())); }

    QWidget* m_window;
    QString m_caption;
};

} // namespace

LearnerName& LearnerName::instance()
{
    static LearnerName* name = new LearnerName;
    return *name;
}

void LearnerName::set(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit changed(m_name);
}

QString titleFor(const QString& caption, const QString& learner)
{
    if (learner.isEmpty())
        return caption;
    // The name first: a long caption (an exercise's path) is cut at its end.
    qsizetype start = 0;
    while (start < caption.size() && caption.at(start).isSpace())
        ++start;
    return QStringLiteral("Học viên %1 — %2").arg(learner, caption.mid(start));
}

void setCaption(QWidget* window, const QString& caption)
{
    auto* keeper = window->findChild<CaptionKeeper*>(QStringLiteral("learnerCaption"), Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new CaptionKeeper(window);
    keeper->setCaption(caption);
}

} // namespace kt::ui

#include "learnercaption.moc"
#include "moc_learnercaption.cpp"

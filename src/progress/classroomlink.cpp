// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/classroomlink.h"

#include "progress/progresstexts.h"

#include <QSettings>

namespace kt::progress {

// One link serves the whole program; it is created on first use.
ClassroomLink& ClassroomLink::instance()
{
    static ClassroomLink link;
    return link;
}

// stop comes first, so a restart never leaves an old sender running. The store is kept even when
// no class is set, so change can start sending later.
void ClassroomLink::start(store::ProgressStore* store)
{
    stop();
    m_store = store;
    QSettings settings;
    m_settings = classroom::loadSettings(settings);
    if (!m_store || !m_settings.configured())
        return;
    m_sender = classroom::makeServerSender(m_store, m_settings, m_password);
    m_sender->start();
}

void ClassroomLink::stop()
{
    m_sender.reset();
}

// The inner scope ends the QSettings that wrote the settings before start reads them again.
void ClassroomLink::change(const classroom::ConnectionSettings& s, const QString& password)
{
    {
        QSettings settings;
        classroom::saveSettings(settings, s);
    }
    m_password = password;
    start(m_store);
}

classroom::OutboxSender::Status ClassroomLink::status() const
{
    return m_sender ? m_sender->status() : classroom::OutboxSender::Status{};
}

bool ClassroomLink::teacher() const
{
    return m_sender && m_sender->status().teacher;
}

// Also empty for a teacher's login.
QString waitingLine(const classroom::OutboxSender::Status& status, bool sending)
{
    if (!sending || status.teacher || status.waiting <= 0)
        return {};
    return texts::waitingToSend(status.waiting);
}

} // namespace kt::progress

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/connection.h"
#include "classroom/sender.h"
#include "store/progressstore.h"

#include <memory>

// The program's link to the classroom server: the settings the "Lớp học"
// page keeps, and the sender of the store's outbox, started with the store
// when a class is set.
namespace kt::progress {

class ClassroomLink {
public:
    static ClassroomLink& instance();

    // Starts sending for `store` with the kept settings; nothing when no
    // class is set. The password is libpq's (its password file) unless one
    // was given this run.
    void start(store::ProgressStore* store);
    void stop();
    // New settings (kept in the program's settings) and, when not empty, the
    // password for this run; sending starts again with them.
    void change(const classroom::ConnectionSettings& settings, const QString& password);

    classroom::ConnectionSettings settings() const { return m_settings; }
    bool sending() const { return m_sender != nullptr; }
    classroom::OutboxSender::Status status() const;
    // Whether the login teaches the class (known once connected).
    bool teacher() const;
    // The password given this run, if any (the teacher's window connects with it).
    QString password() const { return m_password; }

private:
    store::ProgressStore* m_store = nullptr;
    classroom::ConnectionSettings m_settings;
    QString m_password;
    std::unique_ptr<classroom::OutboxSender> m_sender;
};

// The one plain line the progress window shows while records wait to be
// sent; empty when nothing waits or no class is set.
QString waitingLine(const classroom::OutboxSender::Status& status, bool sending);

} // namespace kt::progress

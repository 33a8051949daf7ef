// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/records.h"

#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace kt::store {

// Notes every key that goes down in the typing boxes it watches, with its
// time and the word the caret is in, until the sentence is finished and the
// window takes the stream. It only watches: a key goes on to the box and
// its input layer unchanged. Typing boxes are QLineEdit or QPlainTextEdit.
class KeyStream : public QObject {
    Q_OBJECT
public:
    explicit KeyStream(QObject* parent = nullptr) : QObject(parent) {}

    // Starts watching `box` (several boxes may share one stream).
    void watch(QWidget* box);
    // The keys since the last take(), and a fresh start.
    KeyStreamData take();
    void clear() { m_keys.clear(); }
    const KeyStreamData& keys() const { return m_keys; }

    // Adds a key as the watcher would (tests, and the benchmark).
    void add(int code, int word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyStreamData m_keys;
    QElapsedTimer m_clock;
};

} // namespace kt::store

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/keystream.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kt::store {

namespace {

// The word the caret is in: the spaces before it.
int wordAtCaret(QObject* box)
{
    // A widget that is neither a QLineEdit nor a QPlainTextEdit leaves the text empty and the
    // caret at 0, so its keys fall on word 0.
    QString text;
    int caret = 0;
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        text = line->text();
        caret = line->cursorPosition();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        text = plain->toPlainText();
        caret = plain->textCursor().position();
    }
    caret = std::clamp(caret, 0, int(text.size()));
    // Example: "ab cd" with the caret at 5 has one space before it, so the key is on word 1.
    return int(QStringView(text).left(caret).count(QLatin1Char(' ')));
}

int codeOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        return KeyBackspace;
    case Qt::Key_Delete:
        return KeyDelete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyEnter;
    default:
        break;
    }
    const QString t = e->text();
    // Keys without text or with a control character, such as arrows or Tab, give -1 and are not
    // recorded.
    if (t.isEmpty() || t.at(0).unicode() < 32)
        return -1;
    return int(t.at(0).unicode());
}

} // namespace

void KeyStream::watch(QWidget* box)
{
    box->installEventFilter(this);
}

KeyStreamData KeyStream::take()
{
    KeyStreamData out;
    out.swap(m_keys);
    return out;
}

void KeyStream::add(int code, int word)
{
    // The clock starts at the first key, so its time is 0; after take() empties the stream, the
    // next key starts it again.
    if (m_keys.empty())
        m_clock.start();
    const qint64 ms = m_clock.elapsed();
    // Capped at INT_MAX because KeyEvent keeps the time as an int.
    m_keys.push_back(KeyEvent{int(std::min<qint64>(ms, INT_MAX)), word, code});
}

bool KeyStream::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int code = codeOf(static_cast<QKeyEvent*>(event));
        if (code >= 0)
            add(code, wordAtCaret(watched));
    }
    // The event is only watched: the base filter's answer is returned, so the box still gets the
    // key.
    return QObject::eventFilter(watched, event);
}

} // namespace kt::store

#include "moc_keystream.cpp"

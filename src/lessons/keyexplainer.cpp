// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/keyexplainer.h"

#include "lessons/lessonswindow.h"
#include "lessons/onscreenkeyboard.h"
#include "narrator/narrator.h"
#include "ui/shell.h"
#include "ui/textpages.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kt::lessons {

// Text without a CR is returned as it is, without copying. Otherwise each CR LF pair becomes LF,
// so "a\r\nb" shows as "a\nb", while a lone CR stays.
QString displayText(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return out;
}

namespace {

// The special keys by control-array name; the constructor connects each member of an array to the
// one reaction of its SpecialKey.
constexpr struct {
    const char* name;
    int count; // members of the control array; 0 for a single control
    SpecialKey key;
} kSpecialKeys[] = {
    {"BtnTab", 0, SpecialKey::Tab},    {"BtnEnte", 0, SpecialKey::Enter}, {"Btncap", 0, SpecialKey::CapsLock},
    {"BtnShft", 2, SpecialKey::Shift}, {"BtnCtrl", 2, SpecialKey::Ctrl},  {"BtnAlt", 2, SpecialKey::Alt},
    {"Btnwin", 3, SpecialKey::Win},
};

} // namespace

// Wires the on-screen keyboard once. Each character key gets this object as event filter, for the
// finger cursor, and a click reaction with its index. Special keys get the reaction of their
// SpecialKey, and both hand boxes report picture changes.
KeyExplainer::KeyExplainer(LessonsWindow* window, const KeyWidgets& widgets)
    : QObject(window)
    , m_window(window)
    , m_w(widgets)
{
    OnScreenKeyboard* kbd = m_w.keyboard;
    for (int i = 0; i < keyboard::KeyCount; ++i) {
        KeyButton* b = kbd->key(i);
        b->installEventFilter(this);
        connect(b, &KeyButton::clicked, this, [this, i] { characterKeyClicked(i); });
    }
    for (const auto& s : kSpecialKeys) {
        // A single control is asked for as member -1. BtnShft, with a count of 2, yields members 0
        // and 1, BtnTab yields only -1, and a member the keyboard lacks is skipped.
        for (int i = s.count ? 0 : -1; i < s.count; ++i) {
            if (KeyButton* b = kbd->specialKey(s.name, i)) {
                const SpecialKey key = s.key;
                connect(b, &KeyButton::clicked, this, [this, key] { specialKeyClicked(key); });
            }
        }
    }
    for (HandBox* box : {kbd->leftHand(), kbd->rightHand()})
        connect(box, &HandBox::pictureChanged, this, [this, box] { handPictureChanged(box); });
}

void KeyExplainer::say(const QString& text)
{
    // Remembered even without a narrator, so keyNameChanged still skips repeating the text.
    m_lastSaid = text;
    if (m_w.narrator)
        m_w.narrator->speak(text);
}

void KeyExplainer::sayKeyName(const QString& name)
{
    m_lastSaid = name;
    if (m_w.narrator)
        m_w.narrator->speakKeyName(name);
}

void KeyExplainer::setExplanation(const QString& text)
{
    m_w.explanation->setText(displayText(text));
}

void KeyExplainer::keyNameChanged(const QString& caption)
{
    // Reset first so that the key just named is drawn on a clean keyboard. The parts of the
    // reaction then run in order, with Caps Lock last.
    m_w.keyboard->resetKeyboard();
    if (caption != m_lastSaid)
        sayKeyName(caption);
    const NameReaction r = reactionForKeyName(caption);
    if (r.explanation)
        setExplanation(*r.explanation);
    if (r.emptyTypingBox)
        m_window->session()->setSentence(QString());
    if (r.focusTypingBox)
        m_w.freeTypingBox->setFocus();
    if (r.capsLock)
        capsLockReaction();
}

void KeyExplainer::capsLockReaction()
{
    m_w.lessonText->setPlainText(displayText(capsLockLessonText()));
    m_window->setKeyName(capsLockName());
    // The lesson text and the name are written before toggling; an Unknown state leaves the
    // previous explanation under the keyboard.
    switch (m_window->session()->toggleCapsLock()) {
    case CapsLock::On:
        setExplanation(capsLockExplanation(true));
        break;
    case CapsLock::Off:
        setExplanation(capsLockExplanation(false));
        break;
    case CapsLock::Unknown:
        break;
    }
}

void KeyExplainer::showKeyName()
{
    m_w.keyName->show();
    m_w.prompt->hide();
}

void KeyExplainer::characterKeyClicked(int index)
{
    if (!m_w.keyboard->key(index))
        return;
    const ClickReaction r = reactionForKeyClick(index);
    // The caption is set first and then replaced by the reaction's name when it has one; a key
    // whose click reaction gives no name keeps its caption.
    m_window->setKeyName(m_w.keyboard->keyCaption(index));
    showKeyName();
    m_w.prompt->clear();
    if (r.name)
        m_window->setKeyName(*r.name);
    if (r.explanation)
        setExplanation(*r.explanation);
    if (r.emptyTypingBox)
        m_window->session()->setSentence(QString());
    if (r.focusTypingBox)
        m_w.freeTypingBox->setFocus();
}

void KeyExplainer::specialKeyClicked(SpecialKey key)
{
    const ClickReaction r = reactionForSpecialKeyClick(key);
    // Every special key is named in lblAny, so that is the label to show.
    showKeyName();
    // Unlike a character click, this does not clear the prompt.
    if (r.name)
        m_window->setKeyName(*r.name);
    if (r.explanation)
        setExplanation(*r.explanation);
    // A CapsLock click sets only this flag, so the name and explanation come from
    // capsLockReaction.
    if (r.capsLock)
        capsLockReaction();
    if (r.focusTypingBox)
        m_w.freeTypingBox->setFocus();
}

void KeyExplainer::handPictureChanged(HandBox* box)
{
    // Which of the six stored pictures the box holds, by identity.
    const qreal ratio = box->devicePixelRatioF();
    // Cache keys of the box's hand pictures at its own device pixel ratio, so they are comparable
    // with the key of the pixmap it shows.
    std::array<qint64, keyboard::HandPictureCount> stored{};
    for (int n = 0; n < keyboard::HandPictureCount; ++n)
        stored[n] = HandBox::storedPicture(box->hand(), n, ratio).cacheKey();
    const QPixmap shown = box->pixmap();
    // A box without a picture passes 0, which fingerShown maps to no finger; fingerText then gives
    // an empty text, and txthdd keeps what it showed.
    const int finger = fingerShown(shown.isNull() ? 0 : shown.cacheKey(), stored);
    const QString text = fingerText(box->hand() == HandBox::Hand::Left ? Hand::Left : Hand::Right, finger);
    if (text.isEmpty())
        return;
    // The same finger again leaves the text as it stands, and a finger shown
    // before comes back already laid out: laying the text out anew would cost
    // more than the rest of the keystroke.
    ui::showPlainText(m_w.lessonText, displayText(text));
}

void KeyExplainer::showFingerCursor()
{
    // The cursor is set on all keys once. While Shell has no instance the flag stays false, so the
    // next Enter or mouse move tries again.
    if (m_fingerCursorShown)
        return;
    Shell* shell = Shell::instance();
    if (!shell)
        return;
    const QCursor finger = shell->fingerCursor();
    for (int i = 0; i < keyboard::KeyCount; ++i)
        m_w.keyboard->key(i)->setCursor(finger);
    m_fingerCursorShown = true;
}

bool KeyExplainer::eventFilter(QObject* watched, QEvent* e)
{
    // Only watches: the event is passed on unchanged to the base filter.
    if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
        showFingerCursor();
    return QObject::eventFilter(watched, e);
}

} // namespace kt::lessons

#include "moc_keyexplainer.cpp"

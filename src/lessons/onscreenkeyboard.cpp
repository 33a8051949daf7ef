// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/onscreenkeyboard.h"

#include "ui/designwidgets.h"

#include <QLabel>

#include <string_view>

namespace kt::lessons {

using namespace kt::keyboard;

namespace {

QRect pixels(const Rect& r)
{
    // Converts a layout rectangle to pixels through ui::twipRect.
    return ui::twipRect(r.left, r.top, r.width, r.height);
}

QString utf8(const char* s)
{
    return QString::fromUtf8(s);
}

// lblHide's mark for a Caps Lock state that is neither case, beside
// CapsLower and CapsUpper.
constexpr const char* CapsUnknown = "x";

} // namespace

// The keyboard is a QObject child of host and goes with it; its widgets are children of host
// itself. Siblings created later are drawn above earlier ones, so the building order sets what
// lies on top.
OnScreenKeyboard::OnScreenKeyboard(QWidget* host) : QObject(host)
{
    // The body first, so that the keys lie on top of it.
    auto* body = new ShapeWidget(ShapeWidget::Kind::Rectangle, QColor::fromRgb(colour::KeyboardBody),
                                 QColor::fromRgb(colour::KeyboardBody), host);
    body->setObjectName(QStringLiteral("Shape4"));
    body->setGeometry(pixels(KeyboardBody));
    // The special keys before the character keys: the "]" key lies over the
    // left part of Enter, whose caption starts with blanks to clear it.
    buildSpecialKeys(host);
    buildCharacterKeys(host);
    buildHands(host);
    // Caps Lock is off until the session says otherwise.
    m_capsState = new QLabel(utf8(CapsLower), host);
    m_capsState->setObjectName(QStringLiteral("lblHide"));
    m_capsState->hide();
}

void OnScreenKeyboard::buildSpecialKeys(QWidget* host)
{
    for (const SpecialKey& s : specialKeys()) {
        auto* b = new KeyButton(host);
        // A key with a negative index is named by its name alone, any other by name and index, so
        // a name N with index 2 gives "N_2".
        b->setObjectName(s.index < 0 ? utf8(s.name) : QStringLiteral("%1_%2").arg(utf8(s.name)).arg(s.index));
        b->setGeometry(pixels(s.place));
        QFont f(utf8(s.fontFamily));
        f.setPointSizeF(s.pointSize);
        f.setBold(s.bold);
        f.setItalic(s.italic);
        b->setFont(f);
        b->setText(utf8(s.caption));
        // Keeps a pointer into the table returned by specialKeys(), so that table must outlive the
        // keyboard.
        m_special.emplace_back(&s, b);
    }
}

void OnScreenKeyboard::buildCharacterKeys(QWidget* host)
{
    QFont keyFont(QString::fromLatin1(KeyFontFamily));
    keyFont.setPointSizeF(KeyFontPointSize);
    keyFont.setBold(true);
    for (const CharacterKey& k : characterKeys()) {
        auto* b = new KeyButton(host);
        b->setObjectName(QStringLiteral("Btn1_%1").arg(k.index));
        b->setGeometry(pixels(k.place));
        b->setFont(keyFont);
        // Stored before setKeyCaption, which finds the button through key() and would otherwise do
        // nothing.
        m_keys[k.index] = b;
        setKeyCaption(k.index, utf8(k.startCaption));
    }
}

void OnScreenKeyboard::buildHands(QWidget* host)
{
    const auto makeHand = [host](HandBox::Hand hand, const Rect& place, const char* name) {
        auto* box = new HandBox(hand, host);
        box->setObjectName(utf8(name));
        box->setGeometry(pixels(place));
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(colour::HandBackground));
        box->setPalette(pal);
        return box;
    };
    m_leftHand = makeHand(HandBox::Hand::Left, LeftHandPlace, "picleft");
    m_rightHand = makeHand(HandBox::Hand::Right, RightHandPlace, "picrigh");
}

KeyButton* OnScreenKeyboard::key(int index) const
{
    // An index outside 0..KeyCount-1 gives null, which every setter here checks, so it is ignored.
    return index >= 0 && index < KeyCount ? m_keys[index] : nullptr;
}

KeyButton* OnScreenKeyboard::specialKey(const char* name, int index) const
{
    // Both name and index must match; the first match is returned, null if none.
    for (const auto& [data, button] : m_special)
        if (std::string_view(data->name) == name && data->index == index)
            return button;
    return nullptr;
}

QString OnScreenKeyboard::keyCaption(int index) const
{
    // m_captions mirrors each caption set through setKeyCaption, so it can be read back without
    // the button.
    return index >= 0 && index < KeyCount ? m_captions[index] : QString();
}

void OnScreenKeyboard::setKeyCaption(int index, const QString& caption)
{
    if (KeyButton* b = key(index)) {
        m_captions[index] = caption;
        b->setText(caption);
    }
}

void OnScreenKeyboard::setKeyColour(int index, QRgb colour)
{
    if (KeyButton* b = key(index))
        b->setBackColour(QColor::fromRgb(colour));
}

void OnScreenKeyboard::highlightKey(int index)
{
    setKeyColour(index, colour::HighlightGrey);
}

// Only turns keys grey; others keep their colour, so groups lit one after another add up until
// resetKeyboard.
void OnScreenKeyboard::paintGroup(Group group)
{
    for (int i : keysInGroup(group))
        setKeyColour(i, colour::HighlightGrey);
}

void OnScreenKeyboard::highlightDigitKeys()
{
    paintGroup(Digits);
}
void OnScreenKeyboard::highlightLetterKeys()
{
    paintGroup(Letters);
}
void OnScreenKeyboard::highlightTelexKeys()
{
    paintGroup(Telex);
}
void OnScreenKeyboard::highlightSymbolKeys()
{
    paintGroup(Symbols);
}

void OnScreenKeyboard::blackenKeyboard()
{
    for (int i = 0; i < KeyCount; ++i)
        setKeyColour(i, colour::Black);
}

// Whites every character key and the resettable special keys, gives the lesson text box, when one
// is attached, its cream background again, and shows picture 0 on both hands.
void OnScreenKeyboard::resetKeyboard()
{
    for (int i = 0; i < KeyCount; ++i)
        setKeyColour(i, colour::White);
    for (const SpecialKey* s : resettableSpecialKeys())
        if (KeyButton* b = specialKey(s->name, s->index))
            b->setBackColour(QColor::fromRgb(colour::White));
    if (m_lessonText) {
        QPalette pal = m_lessonText->palette();
        pal.setColor(QPalette::Base, QColor::fromRgb(colour::LessonCream));
        m_lessonText->setPalette(pal);
    }
    showFingers(0, 0);
}

void OnScreenKeyboard::showFingers(int left, int right)
{
    m_leftHand->showPicture(left);
    m_rightHand->showPicture(right);
}

std::optional<FingerPair> OnScreenKeyboard::fingersForKey(int index)
{
    return keyboard::fingersForKey(index);
}

void OnScreenKeyboard::showLowerCaseCaptions()
{
    for (const CharacterKey& k : characterKeys())
        if (k.lowerCaption)
            setKeyCaption(k.index, utf8(k.lowerCaption));
}

void OnScreenKeyboard::showUpperCaseCaptions()
{
    for (const CharacterKey& k : characterKeys())
        if (k.upperCaption)
            setKeyCaption(k.index, utf8(k.upperCaption));
}

void OnScreenKeyboard::showCapsLock(CapsLock state)
{
    KeyButton* caps = specialKey("Btncap");
    // On and Off change the captions, the mark and the Caps key colour together; Unknown changes
    // only the mark, leaving captions and key colour as they were.
    switch (state) {
    case CapsLock::On:
        showUpperCaseCaptions();
        m_capsState->setText(utf8(CapsUpper));
        caps->setBackColour(QColor::fromRgb(colour::HighlightGrey));
        break;
    case CapsLock::Off:
        showLowerCaseCaptions();
        m_capsState->setText(utf8(CapsLower));
        caps->setBackColour(QColor::fromRgb(colour::White));
        break;
    case CapsLock::Unknown:
        m_capsState->setText(utf8(CapsUnknown));
        break;
    }
}

} // namespace kt::lessons

#include "moc_onscreenkeyboard.cpp"

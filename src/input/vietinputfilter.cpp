// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/vietinputfilter.h"

#include "core/vnicodec.h"
#include "input/imeawaretext.h"
#include "input/inputstate.h"
#include "input/typingbox.h"

#include <QKeyEvent>
#include <QWidget>

namespace kt::input {

namespace {
// Name of the widget property under which each filter stores itself, so that of() can find a box's
// filter from the widget alone.
const char* const kFilterProperty = "kt_vietInputFilter";
}

// The filter is parented to the box and is destroyed with it. A null state falls back to the
// shared InputState. Any change of that state, such as switching V/E or the method, resets the
// composer, so the next key is not read against a word composed under the old settings.
VietInputFilter::VietInputFilter(QWidget* box, Charset charset, InputState* state)
    : QObject(box)
    , m_box(box)
    , m_charset(charset)
    , m_state(state ? state : InputState::shared())
{
    box->setProperty(kFilterProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    box->installEventFilter(this);
    connect(m_state, &InputState::changed, this, [this] { m_composer.reset(); });
}

// This reads back the property set in the constructor. A null box, a box with no such property, or
// a property holding some other object all give nullptr.
VietInputFilter* VietInputFilter::of(const QWidget* box)
{
    return box ? qobject_cast<VietInputFilter*>(box->property(kFilterProperty).value<QObject*>()) : nullptr;
}

void VietInputFilter::setCharset(Charset charset)
{
    m_charset = charset;
    // The composer's last result belongs to the old charset, so it is forgotten.
    m_composer.reset();
}

bool VietInputFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only the box's own events are looked at. A focus loss, a mouse click or an input method
    // event can move the caret or change the text behind the composer's back, so the composer
    // starts afresh. None of these events is consumed here.
    if (watched == m_box) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // True swallows the key; false lets the box type it as usual.
            return handleKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
            m_composer.reset();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool VietInputFilter::handleKey(QKeyEvent* event)
{
    if (!m_state->vietnamese() || !m_box)
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString keyText = event->text();
    // Only one printable, non-space character is composed. Backspace (empty text) and space (which
    // ends the word) go through untouched.
    if (keyText.size() != 1 || !keyText.at(0).isPrint() || keyText.at(0).isSpace())
        return false;
    if (box::isReadOnly(m_box) || box::hasSelection(m_box))
        return false;
    if (const ImeAwareText* ime = ImeAwareText::of(m_box); ime && ime->imeOwnsWordAtCaret())
        return false;

    const QString text = box::text(m_box);
    const qsizetype caret = box::caret(m_box);
    // The composer's word runs from wordStart() to the caret. For "xin cha|" it is "cha"; text
    // after the caret is not part of it.
    const QString boxWord = text.mid(wordStart(text, caret), caret - wordStart(text, caret));
    QString word = boxWord;
    // A VNI Windows box holds the VNI encoding, so the composer is given the Unicode form of the
    // word.
    if (m_charset == Charset::VniWindows) {
        word = kt::vniToUnicode(boxWord);
        // Back over exactly what the box holds, or not at all.
        if (kt::unicodeToVni(word) != boxWord)
            return false;
    }
    if (m_composer.method() != m_state->method())
        m_composer.setMethod(m_state->method());
    // The tone style is copied on every key, because the composer holds its own copy.
    m_composer.setToneStyle(m_state->toneStyle());
    const std::optional<QString> composed = m_composer.compose(word, keyText.at(0));
    if (!composed)
        return false;
    // planEdits turns the old and new word into box edits. m_inSteps is true only while more than
    // one edit is being applied, so change handlers can ask editingInSteps().
    const auto edits = planEdits(word, *composed, m_charset);
    m_inSteps = edits.size() > 1;
    for (const Edit& edit : edits)
        box::apply(m_box, edit);
    m_inSteps = false;
    return true;
}

} // namespace kt::input

#include "moc_vietinputfilter.cpp"

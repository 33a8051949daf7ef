#include "practice/typingbox.h"

#include "core/vnicodec.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace kt::practice {

TypingBox::TypingBox(Mode mode, QWidget* parent) : QLineEdit(parent), m_mode(mode)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void TypingBox::setModelText(const QString& text)
{
    if (text == m_model)
        return;
    m_model = text;
    // The display is ours: QLineEdit's own change signals are not the box's
    // change reaction.
    const bool blocked = blockSignals(true);
    setText(m_mode == Mode::Vni ? vniToUnicode(m_model) : m_model);
    end(false);
    blockSignals(blocked);
    emit modelTextChanged(m_model);
}

QString TypingBox::toModel(const QString& typed) const
{
    return m_mode == Mode::Vni ? unicodeToVni(typed) : typed;
}

void TypingBox::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key());
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (!m_model.isEmpty())
            setModelText(m_model.left(m_model.size() - 1));
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isPrint(); });
    if (printable) {
        setModelText(m_model + toModel(typed));
        event->accept();
        return;
    }
    event->ignore();
}

void TypingBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text counts; a preedit string is the input method's
    // business until it is committed.
    if (!event->commitString().isEmpty())
        setModelText(m_model + toModel(event->commitString()));
    event->accept();
}

} // namespace kt::practice

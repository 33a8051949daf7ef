#pragma once

#include <QLineEdit>

namespace kt::practice {

// The typing box of the practice window.
//
// In VNI mode the box holds VNI text (every byte as its Windows-1252
// character), which is what the window compares and counts, and shows it
// converted to Unicode. In Unicode mode the text is shown as it is held.
//
// Every change of the held text goes through setModelText(): key presses,
// the built-in input layer and tests all arrive there, and modelTextChanged
// is the box's change reaction. Typing appends at the end and Backspace
// removes the last character, as a keyboard driver's edits do; the box has
// no clipboard actions.
class TypingBox : public QLineEdit {
    Q_OBJECT
public:
    enum class Mode { Vni, Unicode };

    explicit TypingBox(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    const QString& modelText() const { return m_model; }

public slots:
    // The one entry point of a text change; emits modelTextChanged when the
    // text differs from what the box holds.
    void setModelText(const QString& text);

signals:
    void modelTextChanged(const QString& text);
    // Every key that goes down in the box, before it is applied.
    void keyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString toModel(const QString& typed) const;

    Mode m_mode;
    QString m_model;
};

} // namespace kt::practice

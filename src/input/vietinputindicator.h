// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

#include <functional>

class QLabel;
class QMenu;
class QShortcut;

namespace kt::input {

class InputState;

// The input layer's switch, shown like a keyboard driver's indicator in the
// bottom right corner of a window with Vietnamese typing boxes: "V"
// (Vietnamese) or "E" (English), then "VNI" or "TELEX".
//  - a click on the letter, or F12 anywhere in the window, switches V/E;
//  - a click on the method, or Shift+F12, switches VNI/TELEX;
//  - the context menu also says which charset a system input method sends
//    (Unicode or VNI Windows) and offers the modern tone placement.
// No window of the program uses F12. The settings live in the shared
// InputState, so every window's indicator shows the same.
class VietInputIndicator : public QFrame {
    Q_OBJECT
public:
    // Places an indicator in the bottom right corner of `window` and keeps it
    // there when the window is resized.
    explicit VietInputIndicator(QWidget* window, InputState* state = nullptr);

    QString languageText() const;

    // Entries the program adds at the end of every indicator's context menu
    // (called with the menu before it opens); empty for none.
    using MenuExtender = std::function<void(QMenu*)>;
    static void setMenuExtender(MenuExtender extender);
    // The context menu as it opens (tests look at it without opening it).
    void fillMenu(QMenu* menu);
    QString methodText() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    void fit();
    void place();

    InputState* m_state;
    QLabel* m_language;
    QLabel* m_method;
};

} // namespace kt::input

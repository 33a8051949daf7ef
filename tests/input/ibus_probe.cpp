// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare window with two typing boxes for checking, under a real X server,
// what a system input method (or the built-in layer) delivers. Run by
// ibus_unikey_check.sh and fcitx_unikey_check.sh, not by CTest.
//
//   ibus_probe [--layer vni|telex] [--vni-box] [--held] [--ime-vni]
//
// Prints every text state (STATE:), every change of the effective text
// (TYPED:) and every input-method event (IM:) of the first box; a Return
// prints the finished line (LINE:) and empties the box. With --held the first
// box is a VNI Windows HeldTextBox, whose held text is printed too (HELD:,
// and the line as HELDLINE:); --ime-vni says the input method sends VNI
// Windows characters. Commands on standard
// input act as the program would: "clear", "set TEXT", "focus" (to the second
// box), "show" (prints BOXES:first|second).
#include "input/input.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <type_traits>
#include <unistd.h>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

template <class Box> class ProbeBox : public Box {
public:
    using Box::Box;

protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        out() << "IM:preedit=" << event->preeditString() << " commit=" << event->commitString()
              << " replace=" << event->replacementStart() << ',' << event->replacementLength() << Qt::endl;
        Box::inputMethodEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        Box::keyPressEvent(event);
        // A held box leaves Return to its window; here it ends the line.
        if constexpr (std::is_same_v<Box, kt::input::HeldTextBox>) {
            if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                emit this->returnPressed();
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    using namespace kt::input;
    const qsizetype layerAt = args.indexOf(QStringLiteral("--layer"));
    const bool layer = layerAt > 0 && layerAt + 1 < args.size();
    InputState::shared()->setVietnamese(layer);
    if (layer)
        InputState::shared()->setMethod(args.at(layerAt + 1) == u"telex" ? Method::Telex : Method::Vni);
    const bool held = args.contains(QStringLiteral("--held"));
    const Charset charset = held || args.contains(QStringLiteral("--vni-box")) ? Charset::VniWindows : Charset::Unicode;
    if (args.contains(QStringLiteral("--ime-vni")))
        InputState::shared()->setImeCharset(Charset::VniWindows);

    QWidget window;
    window.setWindowTitle(QStringLiteral("ibus_probe"));
    HeldTextBox* heldBox = held ? new ProbeBox<HeldTextBox>(charset) : nullptr;
    QLineEdit* first = heldBox ? static_cast<QLineEdit*>(heldBox) : new ProbeBox<QLineEdit>;
    auto* second = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    ImeAwareText* typed = attach(first, charset).text;
    attach(second, charset);
    addIndicator(&window);

    QObject::connect(first, &QLineEdit::textChanged, [](const QString& t) { out() << "STATE:" << t << Qt::endl; });
    QObject::connect(typed, &ImeAwareText::effectiveTextChanged,
                     [](const QString& t) { out() << "TYPED:" << t << Qt::endl; });
    if (heldBox)
        QObject::connect(heldBox, &HeldTextBox::modelTextChanged,
                         [](const QString& t) { out() << "HELD:" << t << Qt::endl; });
    QObject::connect(first, &QLineEdit::returnPressed, [first, heldBox, typed] {
        out() << "LINE:" << first->text() << Qt::endl;
        if (heldBox)
            out() << "HELDLINE:" << heldBox->modelText() << Qt::endl;
        typed->clear();
    });

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            commands.setEnabled(false);
            return;
        }
        for (const QString& line : QString::fromUtf8(buffer, n).split(u'\n', Qt::SkipEmptyParts)) {
            if (line == u"clear")
                typed->clear();
            else if (line.startsWith(u"set "))
                typed->setText(line.mid(4));
            else if (line == u"focus")
                typed->moveFocusTo(second);
            else if (line == u"show")
                out() << "BOXES:" << first->text() << '|' << second->text() << Qt::endl;
        }
    });

    window.resize(400, 90);
    window.show();
    window.activateWindow();
    first->setFocus();
    out() << "READY" << Qt::endl;
    return app.exec();
}

// A bare window with two typing boxes for checking, under a real X server,
// what a system input method (or the built-in layer) delivers. Run by
// ibus_unikey_check.sh, not by CTest.
//
//   ibus_probe [--layer vni|telex] [--vni-box]
//
// Prints every text state (STATE:), every change of the effective text
// (TYPED:) and every input-method event (IM:) of the first box; a Return
// prints the finished line (LINE:) and empties the box. Commands on standard
// input act as the program would: "clear", "set TEXT", "focus" (to the second
// box), "show" (prints BOXES:first|second).
#include "input/input.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <unistd.h>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

class ProbeBox : public QLineEdit
{
protected:
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        out() << "IM:preedit=" << event->preeditString() << " commit=" << event->commitString()
              << " replace=" << event->replacementStart() << ',' << event->replacementLength() << Qt::endl;
        QLineEdit::inputMethodEvent(event);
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
    const Charset charset = args.contains(QStringLiteral("--vni-box")) ? Charset::VniWindows : Charset::Unicode;

    QWidget window;
    window.setWindowTitle(QStringLiteral("ibus_probe"));
    auto* first = new ProbeBox;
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
    QObject::connect(first, &QLineEdit::returnPressed, [first, typed] {
        out() << "LINE:" << first->text() << Qt::endl;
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

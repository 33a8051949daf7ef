// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A box that holds VNI Windows (or Unicode) text and shows Unicode, fed by
// the built-in layer and by input method events.
#include "core/vnicodec.h"
#include "input/heldtextbox.h"
#include "input/input.h"

#include <QInputMethodEvent>
#include <QTest>

using namespace kt::input;

class TestHeldTextBox : public QObject {
    Q_OBJECT
private slots:
    // init runs before every data row. Each row sets the IME charset on the shared InputState, so
    // without this reset one row's setting would carry into the next.
    void init() { InputState::shared()->restoreDefaults(); }

    void inputReachesTheHeldText_data();
    void inputReachesTheHeldText();
};

void TestHeldTextBox::inputReachesTheHeldText_data()
{
    // charset is the encoding the box holds. imeSends is the encoding of the text that input
    // method events carry.
    QTest::addColumn<Charset>("charset");
    QTest::addColumn<Charset>("imeSends");
    // "k:keys" typed keys; "p:text" pre-edit; "c:text" commit; "r-N:text"
    // commit replacing the N letters shown before the caret.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("changes"); // the reported typed texts
    QTest::addColumn<QString>("held");
    const Charset vni = Charset::VniWindows;
    const Charset uni = Charset::Unicode;
    QTest::newRow("keys, VNI") << vni << uni << "k:ba1"
                               << "b|ba|b|ba|baù"
                               << "baù";
    QTest::newRow("keys and Backspace") << vni << uni << "k:ba1|k:\b"
                                        << "b|ba|b|ba|baù|ba"
                                        << "ba";
    QTest::newRow("keys, Unicode") << uni << uni << "k:ba1"
                                   << "b|ba|bá"
                                   << "bá";
    // Pre-edit text is reported as it changes. Committing the same bá that was last shown as
    // pre-edit adds no report, and only the space brings a new one.
    QTest::newRow("pre-edit, VNI") << vni << uni << "p:b|p:bá|c:bá|c: "
                                   << "b|ba|baù|baù "
                                   << "baù ";
    QTest::newRow("pre-edit, Unicode") << uni << uni << "p:b|p:bá|c:bá"
                                       << "b|bá"
                                       << "bá";
    // When the engine already sends VNI Windows, its text is expected in the held text unchanged.
    QTest::newRow("engine sends VNI") << vni << vni << "p:b|p:baù|c:baù"
                                      << "b|ba|baù"
                                      << "baù";
    QTest::newRow("replacing the shown letter") << vni << uni << "c:b|c:a|r-1:á"
                                                << "b|ba|b|ba|baù"
                                                << "baù";
    // Each replacement is reported as the box backing over the shown letters one by one and then
    // typing the new ones. For r-2:ốt, that gives toâ, to, then t, to, toá, toát.
    QTest::newRow("replacing two letters") << vni << uni << "c:to|r-1:ô|c:t|r-2:ốt"
                                           << "t|to|t|to|toâ|toât|toâ|to|t|to|toá|toát"
                                           << "toát";
    QTest::newRow("replacing in a Unicode box") << uni << uni << "c:ba|r-1:á"
                                                << "ba|bá"
                                                << "bá";
}

void TestHeldTextBox::inputReachesTheHeldText()
{
    QFETCH(Charset, charset);
    QFETCH(Charset, imeSends);
    QFETCH(QString, input);
    QFETCH(QString, changes);
    QFETCH(QString, held);
    InputState::shared()->setImeCharset(imeSends);
    HeldTextBox box(charset);
    ImeAwareText* ime = attach(&box, charset).text;
    QStringList seen;
    // Every effective text the ImeAwareText reports is recorded in order, to be compared with the
    // changes column.
    connect(ime, &ImeAwareText::effectiveTextChanged, this, [&seen](const QString& t) { seen << t; });
    for (const QString& step : input.split(u'|')) {
        const QString text = step.section(u':', 1);
        // "k:" steps go through real key clicks so the built-in layer handles them. '\b' stands
        // for Backspace, and every other character is sent as its Latin-1 key.
        if (step.startsWith(u"k:")) {
            for (QChar c : text) {
                if (c == u'\b')
                    QTest::keyClick(&box, Qt::Key_Backspace);
                else
                    QTest::keyClick(&box, c.toLatin1());
            }
            continue;
        }
        // Only "p:" steps carry a pre-edit; "c:" and "r" steps send an empty pre-edit together
        // with their commit string.
        QInputMethodEvent event(step.startsWith(u"p:") ? text : QString(), {});
        if (step.startsWith(u"c:"))
            event.setCommitString(text);
        else if (step.startsWith(u"r"))
            event.setCommitString(text, step.section(u':', 0, 0).mid(1).toInt(),
                                  -step.section(u':', 0, 0).mid(1).toInt());
        QCoreApplication::sendEvent(&box, &event);
    }
    // Four views must agree: the reported changes, the held model text, the shown text, and the
    // ImeAwareText's effective text. The shown text is the Unicode form of the held text.
    QCOMPARE(seen.join(u'|'), changes);
    QCOMPARE(box.modelText(), held);
    QCOMPARE(box.text(), charset == Charset::VniWindows ? kt::vniToUnicode(held) : held);
    QCOMPARE(ime->effectiveText(), held);
}

// QTEST_MAIN provides the QApplication that the HeldTextBox widget and the key clicks need.
QTEST_MAIN(TestHeldTextBox)
#include "tst_heldtextbox.moc"

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing boxes with a system input method: pre-edit, commit, conversion to
// the box's charset and the program's own changes while a word is pending.
#include "input/input.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

using namespace kt::input;

namespace {

// What an input method sends: a pre-edit word, or a commit (a null
// preedit string stands for "commit only").
void imEvent(QWidget* box, const QString& preedit, const QString& commit = QString())
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isNull())
        event.setCommitString(commit);
    QApplication::sendEvent(box, &event);
}

} // namespace

class TestImeAware : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { ImeAwareText::setFinisher({}); }
    void effectiveText_data();
    void effectiveText();
    void programChangesSettleThePendingWord_data();
    void programChangesSettleThePendingWord();
    void builtInLayerStepsAside();
};

void TestImeAware::init()
{
    InputState::shared()->restoreDefaults();
}

void TestImeAware::effectiveText_data()
{
    QTest::addColumn<bool>("vniBox");
    QTest::addColumn<bool>("imeSendsVni");
    QTest::addColumn<QString>("events");   // "p:text" pre-edit, "c:text" commit
    QTest::addColumn<QString>("reported"); // effective texts reported
    QTest::addColumn<QString>("boxText");
    QTest::newRow("Unicode") << false << false << "p:n|p:nh|p:nha|p:nhau|c:nhau "
                             << "n|nh|nha|nhau|nhau "
                             << "nhau ";
    QTest::newRow("repeated pre-edit reports once") << false << false << "p:b|p:b|p:bá|c:bá"
                                                    << "b|bá"
                                                    << "bá";
    // A VNI box reports a changed word as a VNI Windows driver types it.
    QTest::newRow("Unicode into VNI box") << true << false << "p:b|p:bá|c:bá "
                                          << "b|ba|baù|baù "
                                          << "baù ";
    QTest::newRow("VNI box retypes the marked letter") << true << false << "p:b|p:ba|p:bá|c:bá"
                                                       << "b|ba|b|ba|baù"
                                                       << "baù";
    QTest::newRow("VNI taken as it arrives") << true << true << "p:b|p:baù|c:baù"
                                             << "b|ba|baù"
                                             << "baù";
    QTest::newRow("VNI into Unicode box") << false << true << "p:ñ|c:ñöôøng"
                                          << "đ|đường"
                                          << "đường";
}

void TestImeAware::effectiveText()
{
    QFETCH(bool, vniBox);
    QFETCH(bool, imeSendsVni);
    QFETCH(QString, events);
    QFETCH(QString, reported);
    QFETCH(QString, boxText);
    InputState::shared()->setImeCharset(imeSendsVni ? Charset::VniWindows : Charset::Unicode);
    QLineEdit box;
    ImeAwareText* ime = attach(&box, vniBox ? Charset::VniWindows : Charset::Unicode).text;
    QStringList seen;
    connect(ime, &ImeAwareText::effectiveTextChanged, this, [&seen](const QString& t) { seen << t; });
    for (const QString& e : events.split(u'|')) {
        if (e.startsWith(u"p:"))
            imEvent(&box, e.mid(2));
        else
            imEvent(&box, QString(), e.mid(2));
    }
    QCOMPARE(seen.join(u'|'), reported);
    QCOMPARE(box.text(), boxText);
    QCOMPARE(ime->effectiveText(), boxText);
    QVERIFY(!ime->composing());
}

// A word in pre-edit when the program changes the box: the input method is
// asked to finish it first, and what it commits lands before the change.
void TestImeAware::programChangesSettleThePendingWord_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("imeAnswers");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("clear") << "clear" << true << ""
                           << "";
    QTest::newRow("set text") << "set" << true << "X"
                              << "";
    QTest::newRow("move focus") << "focus" << true << "anh nhau"
                                << "";
    QTest::newRow("move focus, no answer") << "focus" << false << "anh nhau"
                                           << "";
    QTest::newRow("set text, no answer") << "set" << false << "X"
                                         << "";
}

void TestImeAware::programChangesSettleThePendingWord()
{
    QFETCH(QString, change);
    QFETCH(bool, imeAnswers);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QLineEdit box;
    QLineEdit other;
    ImeAwareText* ime = attach(&box, Charset::Unicode).text;
    attach(&other, Charset::Unicode);
    int asked = 0;
    // Plays ibus-unikey on a reset: the pre-edit goes, then the word comes
    // back as a commit (or, for an engine that drops it, nothing).
    ImeAwareText::setFinisher([&asked, imeAnswers](ImeAwareText& helper) {
        ++asked;
        const QString word = helper.preedit();
        imEvent(helper.box(), QString());
        if (imeAnswers)
            imEvent(helper.box(), QString(), word);
    });
    imEvent(&box, QString(), QStringLiteral("anh "));
    imEvent(&box, QStringLiteral("nhau"));
    QCOMPARE(ime->effectiveText(), QStringLiteral("anh nhau"));
    QStringList reported;
    connect(ime, &ImeAwareText::effectiveTextChanged, this, [&reported](const QString& t) { reported << t; });
    if (change == u"clear")
        ime->clear();
    else if (change == u"set")
        ime->setText(QStringLiteral("X"));
    else
        ime->moveFocusTo(&other);
    QCOMPARE(asked, 1);
    QVERIFY(!ime->composing());
    QCOMPARE(box.text(), first);
    QCOMPARE(ime->effectiveText(), first);
    QCOMPARE(other.text(), second);
    // The word never seemed to vanish on the way.
    QCOMPARE(reported, first == u"anh nhau" ? QStringList() : QStringList{first});
    // Nothing pending: nothing to ask.
    ime->clear();
    QCOMPARE(asked, 1);
}

// Keys that reach the box while a system input method owns the word are not
// composed a second time; a fresh word typed with keys is.
void TestImeAware::builtInLayerStepsAside()
{
    QLineEdit box;
    attach(&box, Charset::Unicode);
    imEvent(&box, QStringLiteral("ba"));
    QTest::keyClick(&box, '1');
    QVERIFY(!box.text().contains(QStringLiteral("á")));
    imEvent(&box, QString(), QStringLiteral("ba"));
    box.clear();
    imEvent(&box, QString(), QStringLiteral("ba"));
    QTest::keyClick(&box, '1');
    QCOMPARE(box.text(), QStringLiteral("ba1"));
    QTest::keyClicks(&box, QStringLiteral(" ca1"));
    QCOMPARE(box.text(), QStringLiteral("ba1 cá"));
}

QTEST_MAIN(TestImeAware)
#include "tst_imeaware.moc"

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/virtualkeys.h"

#include <QKeyEvent>
#include <QSet>
#include <QtTest>

// Expected codes are the Windows virtual-key codes as that system documents
// them, written out as numbers so that a wrong constant in the map shows.
class TestVirtualKeys : public QObject {
    Q_OBJECT

private slots:
    void fromQtKey_data();
    void fromQtKey();
    void tableIsAFunction();
    void physicalKeyDecides_data();
    void physicalKeyDecides();
    void keyEventOffscreenIgnoresScanCode();
};

void TestVirtualKeys::fromQtKey_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int kp = Qt::KeypadModifier;

    // Qt codes that equal other virtual-key codes (SNAPSHOT, INSERT, DELETE,
    // HELP, RIGHT, PRIOR, NEXT, END, HOME, LEFT, UP, DOWN, SELECT, PRINT,
    // EXECUTE) must map to the key they are typed with.
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << 0xBC;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << 0xBD;
    QTest::newRow("period") << int(Qt::Key_Period) << none << 0xBE;
    QTest::newRow("slash") << int(Qt::Key_Slash) << none << 0xBF;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << 0xDE;
    QTest::newRow("Shift+1 !") << int(Qt::Key_Exclam) << shift << 0x31;
    QTest::newRow("Shift+' \"") << int(Qt::Key_QuoteDbl) << shift << 0xDE;
    QTest::newRow("Shift+3 #") << int(Qt::Key_NumberSign) << shift << 0x33;
    QTest::newRow("Shift+4 $") << int(Qt::Key_Dollar) << shift << 0x34;
    QTest::newRow("Shift+5 %") << int(Qt::Key_Percent) << shift << 0x35;
    QTest::newRow("Shift+7 &") << int(Qt::Key_Ampersand) << shift << 0x37;
    QTest::newRow("Shift+9 (") << int(Qt::Key_ParenLeft) << shift << 0x39;
    QTest::newRow("Shift+0 )") << int(Qt::Key_ParenRight) << shift << 0x30;
    QTest::newRow("Shift+8 *") << int(Qt::Key_Asterisk) << shift << 0x38;
    QTest::newRow("Shift+= +") << int(Qt::Key_Plus) << shift << 0xBB;
    // Other shifted symbols.
    QTest::newRow("Shift+2 @") << int(Qt::Key_At) << shift << 0x32;
    QTest::newRow("Shift+6 ^") << int(Qt::Key_AsciiCircum) << shift << 0x36;
    QTest::newRow("Shift+; :") << int(Qt::Key_Colon) << shift << 0xBA;
    QTest::newRow("Shift+/ ?") << int(Qt::Key_Question) << shift << 0xBF;
    QTest::newRow("Shift+, <") << int(Qt::Key_Less) << shift << 0xBC;
    QTest::newRow("Shift+. >") << int(Qt::Key_Greater) << shift << 0xBE;
    QTest::newRow("Shift+- _") << int(Qt::Key_Underscore) << shift << 0xBD;
    QTest::newRow("Shift+[ {") << int(Qt::Key_BraceLeft) << shift << 0xDB;
    QTest::newRow("Shift+] }") << int(Qt::Key_BraceRight) << shift << 0xDD;
    QTest::newRow("Shift+\\ |") << int(Qt::Key_Bar) << shift << 0xDC;
    QTest::newRow("Shift+` ~") << int(Qt::Key_AsciiTilde) << shift << 0xC0;
    QTest::newRow("grave") << int(Qt::Key_QuoteLeft) << none << 0xC0;
    // Letters and digits, Shift not looked at.
    QTest::newRow("Shift+q") << int(Qt::Key_Q) << shift << 0x51;
    QTest::newRow("z") << int(Qt::Key_Z) << none << 0x5A;
    QTest::newRow("0") << int(Qt::Key_0) << none << 0x30;
    // Keypad: digits and operators by the keypad modifier; with Num Lock off
    // its keys are navigation keys.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << kp << 0x60;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << kp << 0x69;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << kp << 0x6A;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << kp << 0x6B;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << kp << 0x6D;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << kp << 0x6E;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << kp << 0x6F;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << 0x0D;
    QTest::newRow("keypad Home (Num Lock off)") << int(Qt::Key_Home) << kp << 0x24;
    QTest::newRow("keypad 5 (Num Lock off)") << int(Qt::Key_Clear) << kp << 0x0C;
    QTest::newRow("Shift+keypad 1") << int(Qt::Key_End) << (shift | kp) << 0x23;
    // Navigation, editing and control keys.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 0x21;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 0x28;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << 0x2D;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0x2E;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 0x08;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 0x09;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << 0x09;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 0x0D;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 0x20;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 0x1B;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 0x10;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 0x11;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << 0x12;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << 0x14;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << kp << 0x90;
    QTest::newRow("Scroll Lock") << int(Qt::Key_ScrollLock) << none << 0x91;
    QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 0x13;
    QTest::newRow("Print Screen") << int(Qt::Key_Print) << none << 0x2C;
    QTest::newRow("Super") << int(Qt::Key_Super_L) << none << 0x5B;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 0x70;
    QTest::newRow("F16") << int(Qt::Key_F16) << none << 0x7F;
    // Keys without a code.
    QTest::newRow("unknown") << int(Qt::Key_unknown) << none << 0;
    QTest::newRow("national letter") << 0x0419 << none << 0;
    QTest::newRow("media key") << int(Qt::Key_VolumeUp) << none << 0;
}

void TestVirtualKeys::fromQtKey()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QCOMPARE(kt::vk::fromQtKey(qtKey, mods), expected);
    // Without a physical key the event path gives the same.
    QCOMPARE(kt::vk::fromQtKey(qtKey, mods, 0), expected);
}

void TestVirtualKeys::tableIsAFunction()
{
    QSet<QPair<int, bool>> seen;
    for (const kt::vk::QtKeyMapping& m : kt::vk::qtKeyTable()) {
        const QPair<int, bool> key{m.qtKey, m.keypad};
        QVERIFY2(!seen.contains(key), qPrintable(QString::number(m.qtKey, 16)));
        seen.insert(key);
        QVERIFY(m.virtualKey > 0 && m.virtualKey < 0xFF);
    }
}

void TestVirtualKeys::physicalKeyDecides_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<uint>("keycode");
    QTest::addColumn<int>("expected");

    // A Cyrillic layout's letter on the Q key, a UK pound sign on the 3 key,
    // a dead acute on the apostrophe key: unknown Qt keys, known places.
    QTest::newRow("Cyrillic on Q") << 0x0419 << 24u << 0x51;
    QTest::newRow("pound on 3") << int(Qt::Key_sterling) << 12u << 0x33;
    QTest::newRow("dead acute on '") << int(Qt::Key_Dead_Acute) << 48u << 0xDE;
    QTest::newRow("unknown on keypad 7") << int(Qt::Key_unknown) << 79u << 0x67;
    // The ISO extra key gives "<" like Shift+comma does on the US layout.
    QTest::newRow("ISO key <") << int(Qt::Key_Less) << 94u << 0xE2;
    QTest::newRow("ISO key \\") << int(Qt::Key_Backslash) << 94u << 0xE2;
    // A known Qt key keeps its code; the keycode only confirms it.
    QTest::newRow("comma") << int(Qt::Key_Comma) << 59u << 0xBC;
    QTest::newRow("Shift+comma") << int(Qt::Key_Less) << 59u << 0xBC;
    // Keycodes outside a standard keyboard give nothing.
    QTest::newRow("unknown keycode") << 0x0419 << 250u << 0;
}

void TestVirtualKeys::physicalKeyDecides()
{
    QFETCH(int, qtKey);
    QFETCH(uint, keycode);
    QFETCH(int, expected);
    QCOMPARE(kt::vk::fromQtKey(qtKey, Qt::NoModifier, keycode), expected);
}

void TestVirtualKeys::keyEventOffscreenIgnoresScanCode()
{
    // Tests run on the offscreen platform, whose scan codes mean nothing:
    // the Qt key decides alone.
    QKeyEvent exclam(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x21, 0, "!");
    QCOMPARE(kt::vk::fromKeyEvent(exclam), 0x31);
    QKeyEvent national(QEvent::KeyPress, 0x0419, Qt::NoModifier, 24, 0x6ca, 0, QString(QChar(0x0439)));
    QCOMPARE(kt::vk::fromKeyEvent(national), 0);
}

QTEST_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyboardmodel.h"
#include "core/virtualkeys.h"
#include "lessons/keytables.h"

#include <QtTest>

using namespace kt::lessons;
namespace keyboard = kt::keyboard;

namespace {

// Builds QStrings from UTF-16 literals, so the Vietnamese texts compare exactly.
QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Fingers as "left,right", "" for none, so tables stay readable.
QString fingerString(const std::optional<keyboard::FingerPair>& f)
{
    // For example, fingers {5, 0} become "5,0"; no fingers at all become "".
    return f ? QStringLiteral("%1,%2").arg(f->left).arg(f->right) : QString();
}

QString optionalText(const std::optional<QString>& s)
{
    // An explanation left unset becomes the same marker as Unchanged, so the tables can hold it in
    // a plain string column.
    return s ? *s : QStringLiteral("<unchanged>");
}

const QString Unchanged = QStringLiteral("<unchanged>");

} // namespace

using StoredPictures = std::array<qint64, kt::keyboard::HandPictureCount>;
// The enum and array types must be declared as metatypes before QTest::addColumn and QFETCH can
// carry them.
Q_DECLARE_METATYPE(kt::lessons::KeyAction)
Q_DECLARE_METATYPE(kt::lessons::SignalKeys)
Q_DECLARE_METATYPE(kt::lessons::SpecialKey)
Q_DECLARE_METATYPE(StoredPictures)

class TestKeyTables : public QObject {
    Q_OBJECT

private slots:
    // Each data function feeds the test slot after it; the other slots check the tables directly.
    void keyDown_data();
    void keyDown();
    void charactersMatchTheirOnScreenKeys();
    void everyReactingKeyCanBeTyped();
    void keyNames_data();
    void keyNames();
    void capsLockTexts();
    void keyClicks_data();
    void keyClicks();
    void specialKeyClicks_data();
    void specialKeyClicks();
    void fingerShown_data();
    void fingerShown();
    void fingerTexts();
};

// ------------------------------------------------------------ key-down

void TestKeyTables::keyDown_data()
{
    // Rows hold the Qt key and modifiers as typed, and the reaction expected after mapping them to
    // a virtual key.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<KeyAction>("action");
    QTest::addColumn<int>("keyIndex");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<SignalKeys>("signal");
    QTest::addColumn<QString>("fingers");
    QTest::addColumn<QString>("explanation"); // lblBt after the key's steps

    // Modifiers are stored as int because the column is int; the test turns them back into
    // KeyboardModifiers.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const QString noText;

    // Keys arrive as Qt keys and go through the key-code map, as in the window.
    QTest::newRow("letter q") << int(Qt::Key_Q) << none << KeyAction::Character << 15 << noText << "qoo"
                              << SignalKeys::None << "5,0" << noText;
    QTest::newRow("Shift+Q is q") << int(Qt::Key_Q) << shift << KeyAction::Character << 15 << noText << "qoo"
                                  << SignalKeys::None << "5,0" << noText;
    QTest::newRow("letter h, both index") << int(Qt::Key_H) << none << KeyAction::Character << 32 << noText << "hahf?"
                                          << SignalKeys::None << "2,2" << noText;
    // For digits 7 and 9 the explanation comes from describeDigitKey, called with the digit that
    // the reaction carries.
    QTest::newRow("digit 7 explained") << int(Qt::Key_7) << none << KeyAction::Character << 7 << noText << "baii?"
                                       << SignalKeys::None << "0,2"
                                       << T(u"VNI:  7 = dấu móc (như: ư, ơ)\r\n-TELEX  w ");
    // With Shift, 9 arrives as Key_ParenLeft, yet the mapping still yields digit key 9.
    QTest::newRow("Shift+9 is digit 9")
        << int(Qt::Key_ParenLeft) << shift << KeyAction::Character << 9 << noText << "chin?" << SignalKeys::None
        << "0,4" << T(u"VNI:  9 = Dùng để gõ chữ Ð hay đ. \r\n-TELEX: Gõ lặp lại ở ch d (như: ddi ddaau = ");
    QTest::newRow("digit 0 not explained") << int(Qt::Key_0) << none << KeyAction::Character << 10 << noText << "njaero"
                                           << SignalKeys::None << "0,5" << noText;
    // Named keys light no character key (index -1) apart from Space, and speak their name, so
    // spoken is empty.
    QTest::newRow("Shift green, both little") << int(Qt::Key_Shift) << shift << KeyAction::Named << -1 << "SHIFT"
                                              << noText << SignalKeys::Shift << "5,5" << noText;
    QTest::newRow("Backspace green") << int(Qt::Key_Backspace) << none << KeyAction::Named << -1 << "BACK" << noText
                                     << SignalKeys::Backspace << "0,5" << noText;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << KeyAction::Named << -1 << "CAPITAL" << noText
                               << SignalKeys::CapsLock << "5,0" << noText;
    // Space is named, but it keeps a character-key index, which is the key that the window turns
    // grey.
    QTest::newRow("Space grey, thumbs") << int(Qt::Key_Space) << none << KeyAction::Named << keyboard::KeySpace
                                        << "SPACE" << noText << SignalKeys::None << "1,1" << noText;
    QTest::newRow("Right arrow") << int(Qt::Key_Right) << none << KeyAction::Named << -1 << "RIGHT" << noText
                                 << SignalKeys::None << "0,4" << noText;
    // Keys that are only named carry no fingers, shown here as "".
    QTest::newRow("keypad 5 only named") << int(Qt::Key_5) << int(Qt::KeypadModifier) << KeyAction::Named << -1 << "5"
                                         << noText << SignalKeys::None << "" << noText;
    QTest::newRow("F16 only named") << int(Qt::Key_F16) << none << KeyAction::Named << -1 << "F16" << noText
                                    << SignalKeys::None << "" << noText;
    QTest::newRow("Print Screen only named") << int(Qt::Key_Print) << none << KeyAction::Named << -1 << "SNAPSHOT"
                                             << noText << SignalKeys::None << "" << noText;
    // These keys give KeyAction::Nothing: no index, name, fingers or explanation.
    QTest::newRow("comma does nothing") << int(Qt::Key_Comma) << none << KeyAction::Nothing << -1 << noText << noText
                                        << SignalKeys::None << "" << noText;
    QTest::newRow("Shift+' does nothing") << int(Qt::Key_QuoteDbl) << shift << KeyAction::Nothing << -1 << noText
                                          << noText << SignalKeys::None << "" << noText;
    QTest::newRow("F17 does nothing") << int(Qt::Key_F17) << none << KeyAction::Nothing << -1 << noText << noText
                                      << SignalKeys::None << "" << noText;
    QTest::newRow("Super does nothing") << int(Qt::Key_Super_L) << none << KeyAction::Nothing << -1 << noText << noText
                                        << SignalKeys::None << "" << noText;
}

// Each row's key goes through fromQtKey and then reactionForVirtualKey, the same two steps the
// window takes.
void TestKeyTables::keyDown()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(KeyAction, action);
    QFETCH(int, keyIndex);
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(SignalKeys, signal);
    QFETCH(QString, fingers);
    QFETCH(QString, explanation);

    const int vk = kt::vk::fromQtKey(qtKey, Qt::KeyboardModifiers(modifiers));
    const KeyReaction r = reactionForVirtualKey(vk);
    QCOMPARE(r.action, action);
    QCOMPARE(r.keyIndex, keyIndex);
    QCOMPARE(r.name, name);
    QCOMPARE(r.spoken, spoken);
    QCOMPARE(r.signal, signal);
    QCOMPARE(fingerString(r.fingers), fingers);
    // Rows that expect no text depend on describeDigitKey giving an empty string for whatever
    // digit those reactions carry.
    QCOMPARE(kt::lessons::describeDigitKey(r.digit), explanation);
    // Only the Tab reaction carries a message, so each row here has none.
    QVERIFY(r.message.isEmpty());
}

// Scans all 256 virtual-key codes; only 0x30 to 0x39 and 0x41 to 0x5A may be characters.
void TestKeyTables::charactersMatchTheirOnScreenKeys()
{
    // Every letter and digit lights the on-screen key that carries it, with
    // that key's fingers; the Tab key shows its message instead.
    for (int vk = 0; vk < 256; ++vk) {
        const KeyReaction r = reactionForVirtualKey(vk);
        // These codes equal the ASCII digits and upper-case letters, so the lower-cased QChar(vk)
        // must match the key's caption, for example 0x51 gives "q" on key 15.
        const bool character = (vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A);
        QCOMPARE(r.action == KeyAction::Character, character);
        if (!character)
            continue;
        QVERIFY(r.keyIndex >= 0 && r.keyIndex < keyboard::KeyCount);
        const char* caption = keyboard::characterKey(r.keyIndex).lowerCaption;
        QCOMPARE(QString::fromUtf8(caption), QString(QChar(vk)).toLower());
        // The reaction's fingers must be the fingers that the keyboard model gives for the same
        // key.
        QCOMPARE(r.fingers, keyboard::fingersForKey(r.keyIndex));
        QVERIFY(!r.spoken.isEmpty());
    }
    const KeyReaction tab = reactionForVirtualKey(kt::vk::fromQtKey(Qt::Key_Tab, Qt::NoModifier));
    QCOMPARE(tab.action, KeyAction::TabMessage);
    QCOMPARE(tab.message, T(u"Gõ phím SPACE hai cái hay click nút [Gõ lai...]"));
    QVERIFY(tab.name.isEmpty());
}

// Collects every virtual key that some Qt key maps to; every code with a reaction must be in that
// set, and a failure prints the code.
void TestKeyTables::everyReactingKeyCanBeTyped()
{
    // The key-code map reaches every code the reactions know.
    QSet<int> reachable;
    for (const kt::vk::QtKeyMapping& m : kt::vk::qtKeyTable())
        reachable.insert(m.virtualKey);
    for (int vk = 0; vk < 256; ++vk) {
        if (reactionForVirtualKey(vk).action != KeyAction::Nothing)
            QVERIFY2(reachable.contains(vk), qPrintable(QString::number(vk)));
    }
}

// ------------------------------------------------------------ key names

void TestKeyTables::keyNames_data()
{
    // Columns give what the window does when it gets a key name: the explanation, whether it
    // empties or focuses the box, and whether the Caps Lock reaction runs.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("emptyBox");
    QTest::addColumn<bool>("focusBox");
    QTest::addColumn<bool>("capsLock");

    const QString consonant = T(u" Phụ âm \r\n(Consonant)");
    const QString vowel = T(u" Nguyên âm + các phím số để bỏ dấu)\r\nVowel + the number keys for diacritics");
    const QString unused = kt::lessons::describeUnusedLetter();

    // Single letters react in either case; unused letters, consonants and vowels each get their
    // own explanation.
    QTest::newRow("w unused") << "w" << unused << false << false << false;
    QTest::newRow("Z unused") << "Z" << unused << false << false << false;
    QTest::newRow("b consonant") << "b" << consonant << false << false << false;
    QTest::newRow("Q consonant") << "Q" << consonant << false << false << false;
    QTest::newRow("y vowel") << "y" << vowel << false << false << false;
    QTest::newRow("A vowel") << "A" << vowel << false << false << false;
    QTest::newRow("SHIFT") << "SHIFT"
                           << T(u"Nhấn giữ gõ 1 chữ Hoa / Buông ra gõ chữ thường\r\nHold this key to type capital "
                                u"words, release to type normal words")
                           << false << false << false;
    QTest::newRow("MENU") << "MENU" << T(u"Phím kết hợp 1 kí tự khác để mở trình đơn của chương trình") << false
                          << false << false;
    QTest::newRow("BACK") << "BACK" << kt::lessons::describeBackspaceKey() << false << false << false;
    // RETURN empties the box and focuses it, SPACE only empties it, and TAB only focuses it.
    QTest::newRow("RETURN") << "RETURN" << T(u"Dùng khi xuống dòng.\r\nFor a new paragraph") << true << true << false;
    QTest::newRow("SPACE") << "SPACE" << kt::lessons::describeSpaceKey() << true << false << false;
    QTest::newRow("TAB") << "TAB" << Unchanged << false << true << false;
    // Only the virtual-key name CAPITAL runs the Caps Lock reaction.
    QTest::newRow("CAPITAL") << "CAPITAL" << Unchanged << false << false << true;
    // Everything else only resets and speaks.
    QTest::newRow("Caps Lock") << "Caps Lock" << Unchanged << false << false << false;
    QTest::newRow("lower-case name") << "shift" << Unchanged << false << false << false;
    QTest::newRow("digit") << "7" << Unchanged << false << false << false;
    QTest::newRow("two letters") << "ab" << Unchanged << false << false << false;
    QTest::newRow("empty") << "" << Unchanged << false << false << false;
}

// The explanation is compared through optionalText, so an unset explanation must equal Unchanged.
void TestKeyTables::keyNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, explanation);
    QFETCH(bool, emptyBox);
    QFETCH(bool, focusBox);
    QFETCH(bool, capsLock);

    const NameReaction r = reactionForKeyName(caption);
    QCOMPARE(optionalText(r.explanation), explanation);
    QCOMPARE(r.emptyTypingBox, emptyBox);
    QCOMPARE(r.focusTypingBox, focusBox);
    QCOMPARE(r.capsLock, capsLock);
}

void TestKeyTables::capsLockTexts()
{
    QCOMPARE(capsLockLessonText(), T(u"PHÍM CAPS LOCK:\r\n Dùng  Ðể gõ chuỗi chữ HOA.\r\n- Gõ lại để gõ chữ "
                                     u"thường...\r\n * This toggle key is used to type capital or normal words."));
    QCOMPARE(capsLockName(), QStringLiteral("Caps Lock"));
    QCOMPARE(capsLockExplanation(true), T(u" Ðể gõ chuỗi chữ HOA\r\n(Capital word)"));
    QCOMPARE(capsLockExplanation(false), T(u" Ðể gõ chuỗi chữ thường.\r\n(Normal word)"));
    // The name it sets must not itself start the Caps Lock reaction again.
    QVERIFY(!reactionForKeyName(capsLockName()).capsLock);
    // The look-alike letter of the old texts stays.
    QVERIFY(capsLockLessonText().contains(QChar(0x00D0)));
}

// ------------------------------------------------------------ clicks

void TestKeyTables::keyClicks_data()
{
    // Index is a character-key index, as in keyDown (7 is the 7 key, 10 the 0 key, 47 the Space
    // bar).
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("emptyBox");

    using kt::lessons::describeDigitKey;
    QTest::newRow("7 Ampersand") << 7 << "Ampersand" << describeDigitKey(7) << false;
    QTest::newRow("1 named") << 1 << "Exclamation point" << describeDigitKey(1) << false;
    QTest::newRow("4 explained only") << 4 << Unchanged << describeDigitKey(4) << false;
    QTest::newRow("0 unused") << 10 << "right parenthesis )" << T(u"  0 = không dùng") << false;
    // Key 0 sets no name but still writes its explanation.
    QTest::newRow("~ unused") << 0 << Unchanged << T(u"  ~ (Tilde)= không dùng") << false;
    QTest::newRow("backslash") << 13 << "back slash" << T(u"  Gõ các ký hiệu khác...\r\n(Type other symbols)") << false;
    // Some keys set neither a name nor an explanation; the window then names them by caption only.
    QTest::newRow("= caption only") << 12 << Unchanged << Unchanged << false;
    QTest::newRow("/ caption only") << 48 << Unchanged << Unchanged << false;
    // The expected name keeps its trailing space, exactly as the table has it.
    QTest::newRow("' named only") << 37 << "apostrophe " << Unchanged << false;
    QTest::newRow("Backspace") << 14 << "BACK" << kt::lessons::describeBackspaceKey() << false;
    // The Space bar is the only character-key click that empties the box.
    QTest::newRow("Space bar") << 47 << "SPACE" << kt::lessons::describeSpaceKey() << true;
    QTest::newRow("a vowel") << 27 << Unchanged
                             << T(u" Nguyên âm + các phím số để bỏ dấu)\r\nVowel + the number keys for diacritics")
                             << false;
    QTest::newRow("s consonant") << 28 << Unchanged << T(u" Phụ âm \r\n(Consonant)") << false;
    QTest::newRow("w unused") << 16 << Unchanged << kt::lessons::describeUnusedLetter() << false;
}

void TestKeyTables::keyClicks()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, explanation);
    QFETCH(bool, emptyBox);

    // Every character-key click focuses the box and never starts Caps Lock; only the name, the
    // explanation and the emptying vary.
    const ClickReaction r = reactionForKeyClick(index);
    QCOMPARE(optionalText(r.name), name);
    QCOMPARE(optionalText(r.explanation), explanation);
    QCOMPARE(r.emptyTypingBox, emptyBox);
    QVERIFY(r.focusTypingBox); // every click ends in the typing box
    QVERIFY(!r.capsLock);
}

// Special keys are identified by SpecialKey rather than by index, and they differ in focus and
// Caps Lock instead of in emptying the box.
void TestKeyTables::specialKeyClicks_data()
{
    QTest::addColumn<SpecialKey>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("focusBox");
    QTest::addColumn<bool>("capsLock");

    QTest::newRow("Tab") << SpecialKey::Tab << "TAB"
                         << T(u"Chuyển focus hay gióng hàng vào trong(Moving a focus or indient)") << true << false;
    QTest::newRow("Enter") << SpecialKey::Enter << T(u"Enter hay Return\r\nEnter or Return key")
                           << T(u"Ðể xuống dòng\r\n(a new line)") << false << false;
    // The Caps Lock click sets no name or explanation here; it only asks for the Caps Lock
    // reaction.
    QTest::newRow("Caps Lock") << SpecialKey::CapsLock << Unchanged << Unchanged << false << true;
    QTest::newRow("Shift") << SpecialKey::Shift << "SHIFT" << Unchanged << false << false;
    QTest::newRow("Alt") << SpecialKey::Alt << "MENU" << Unchanged << false << false;
    QTest::newRow("Windows") << SpecialKey::Win << T(u"Hinh cua so\r\n(Window symbol)")
                             << T(u"Mở Start Programs trong Windows") << false << false;
}

void TestKeyTables::specialKeyClicks()
{
    QFETCH(SpecialKey, key);
    QFETCH(QString, name);
    QFETCH(QString, explanation);
    QFETCH(bool, focusBox);
    QFETCH(bool, capsLock);

    // No special-key click empties the box.
    const ClickReaction r = reactionForSpecialKeyClick(key);
    QCOMPARE(optionalText(r.name), name);
    QCOMPARE(optionalText(r.explanation), explanation);
    QCOMPARE(r.focusTypingBox, focusBox);
    QCOMPARE(r.capsLock, capsLock);
    QVERIFY(!r.emptyTypingBox);
}

// ------------------------------------------------------------ fingers

void TestKeyTables::fingerShown_data()
{
    using Stored = StoredPictures;
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<int>("finger");

    // Slot n holds finger n's picture and slot 0 the hand at rest, so each finger row expects its
    // own number.
    const Stored distinct{100, 101, 102, 103, 104, 105};
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("finger %d", n) << distinct[n] << distinct << n;
    QTest::newRow("at rest") << distinct[0] << distinct << 0;
    QTest::newRow("foreign picture") << qint64(999) << distinct << 0;
    // The result is 0 even though 0 equals every stored slot, unlike the tie rows below, where the
    // first match in the order wins.
    QTest::newRow("empty box") << qint64(0) << Stored{0, 0, 0, 0, 0, 0} << 0;
    // The same picture stored twice: the order 5, 2, 3, 4, 1 decides.
    QTest::newRow("5 before 2") << qint64(7) << Stored{0, 1, 7, 3, 4, 7} << 5;
    QTest::newRow("2 before 3") << qint64(7) << Stored{0, 1, 7, 7, 4, 5} << 2;
    QTest::newRow("3 before 4") << qint64(7) << Stored{0, 1, 2, 7, 7, 5} << 3;
    QTest::newRow("4 before 1") << qint64(7) << Stored{0, 7, 2, 3, 7, 5} << 4;
    QTest::newRow("1 before rest") << qint64(7) << Stored{7, 7, 2, 3, 4, 5} << 1;
}

// fingerShown matches the shown picture's identity against the stored identities and returns a
// finger number from 0 to 5.
void TestKeyTables::fingerShown()
{
    using Stored = StoredPictures;
    QFETCH(qint64, shown);
    QFETCH(Stored, stored);
    QFETCH(int, finger);
    QCOMPARE(kt::lessons::fingerShown(shown, stored), finger);
}

// Each finger text is split at the first "\r\n", and only that first line is compared with the
// table.
void TestKeyTables::fingerTexts()
{
    // The first line names the finger and the hand.
    const struct {
        Hand hand;
        int finger;
        QString firstLine;
    } rows[] = {
        {Hand::Left, 5, T(u" NGÓN ÚT TT (5) dùng để gõ:")},
        {Hand::Left, 4, T(u" NGÓN ÁP ÚT TT (4) dùng để gõ:")},
        {Hand::Left, 3, T(u" NGÓN GIỮA TT (3) dùng để gõ:")},
        {Hand::Left, 2, T(u" NGÓN TRỎ TT (2) dùng để gõ:")},
        {Hand::Right, 2, T(u" NGÓN TRỎ TP (2) dùng để gõ : ")},
        {Hand::Right, 3, T(u" NGÓN GIỮA TP (3) dùng để gõ :")},
        {Hand::Right, 4, T(u" NGÓN ÁP ÚT TP (4) dùng để gõ :")},
        {Hand::Right, 5, T(u" NGÓN ÚT TP (5) dùng để gõ :")},
        {Hand::Left, 1,
         T(u" NGÓN CÁI TP (1) hay TT thường dùng để gõ lên thanh SPACE đểtạo một cách giữa từ này với từ khác.")},
        {Hand::Right, 1,
         T(u" NGÓN CÁI TP (1) hay TT thường dùng để gõ lên thanh SPACE đểtạo một cách giữa từ này với từ khác.")},
    };
    for (const auto& row : rows) {
        const QString text = fingerText(row.hand, row.finger);
        QCOMPARE(text.section(QStringLiteral("\r\n"), 0, 0), row.firstLine);
    }
    // The thumb has one text for both hands.
    QCOMPARE(fingerText(Hand::Left, 1), fingerText(Hand::Right, 1));
    QVERIFY(fingerText(Hand::Right, 5).contains(T(u"Ðể xuống hàng (trong chương trình này là để XÓA NHANH)")));
    QVERIFY(fingerText(Hand::Right, 2).contains(T(u"(khi bỏ dấu)")));
    // Finger numbers outside 1 to 5 give an empty text for either hand.
    for (Hand hand : {Hand::Left, Hand::Right}) {
        QVERIFY(fingerText(hand, 0).isEmpty());
        QVERIFY(fingerText(hand, 6).isEmpty());
    }
}

// QTEST_APPLESS_MAIN creates no application object; these checks call the table functions directly
// and need no widgets.
QTEST_APPLESS_MAIN(TestKeyTables)
#include "tst_keytables.moc"

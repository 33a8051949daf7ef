// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The composition engine and the edits it turns into, without widgets.
#include "core/vnicodec.h"
#include "input/editplan.h"
#include "input/vietcomposer.h"

#include <QFile>
#include <QHash>
#include <QTest>

using namespace kt::input;

namespace {

// Any name other than exactly "vni" gives TELEX, so a data row with a misspelt method runs as
// TELEX rather than failing.
Method methodNamed(const QString& name)
{
    return name == u"vni" ? Method::Vni : Method::Telex;
}

// Types `keys` into an empty box of `charset` the way the filter does and
// returns every text the box passes through, joined by '|'.
QString typedStates(Method method, Charset charset, const QString& keys)
{
    // A fresh composer and an empty box for each call. Every key produces at least one recorded
    // state, so the joined result shows each intermediate text the box passes through.
    VietComposer composer(method);
    QString box;
    QStringList states;
    for (QChar key : keys) {
        // The composer sees only the tail of the box from wordStart onward, so a space typed
        // earlier keeps later keys from reaching the previous word.
        const qsizetype start = wordStart(box, box.size());
        const QString boxWord = box.mid(start);
        // A VNI Windows box is read back into Unicode before composing, because the composer and
        // planEdits both take Unicode words.
        const QString word = charset == Charset::VniWindows ? kt::vniToUnicode(boxWord) : boxWord;
        const std::optional<QString> composed = composer.compose(word, key);
        // When the composer returns nothing, the key lands as an ordinary character and counts as
        // exactly one state.
        if (!composed) {
            box += key;
            states << box;
            continue;
        }
        // Edits are applied one at a time, and each result is recorded, which is what lets
        // edits_data count the steps. planEdits gets the Unicode word and its new form but the
        // box's charset, so the edits come out in the box's encoding and can be applied to the box
        // text directly.
        for (const Edit& edit : planEdits(word, *composed, charset)) {
            box = applyEdits(box, {edit});
            states << box;
        }
    }
    return states.join(u'|');
}

} // namespace

// Each private slot is one QtTest case, and each _data slot feeds rows to the slot of the same
// name.
class TestComposer : public QObject {
    Q_OBJECT
private slots:
    void agreesWithRecordedUnikey();
    void rules_data();
    void rules();
    void modernStyle_data();
    void modernStyle();
    void edits_data();
    void edits();
    void eachEditIsOneStep();
};

// The recorded answers of the Unikey engine for the words of the program's
// texts, both methods, each mark right after its letter and after the word,
// except where the composer knowingly does better: Unikey leaves the vowel
// group oao unmarked.
void TestComposer::agreesWithRecordedUnikey()
{
    // Keyed by method, a tab, then keys, which is the same key built from the first two columns
    // further down. A hit replaces the recorded Unikey answer as the expected text.
    const QHash<QString, QString> departures = {
        {QStringLiteral("telex\tngoaof"), QStringLiteral("ngoào")},
    };
    // KT_SOURCE_DIR is pasted into the literal at compile time, so the reference table is read
    // from the source tree rather than the build directory.
    QFile file(QStringLiteral(KT_SOURCE_DIR "/tests/input/unikey_reference.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList failures;
    int rows = 0;
    // SkipEmptyParts drops the empty piece after a trailing newline. Lines starting with # are
    // comments in the table.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList cols = line.split(u'\t');
        // A malformed row ends the whole test at once, unlike a wrong answer, which is only
        // collected.
        QCOMPARE(cols.size(), 3);
        // A new composer per row, so nothing typed for one word can affect the next.
        VietComposer composer(methodNamed(cols[0]));
        const QString got = typeKeys(composer, cols[1]);
        ++rows;
        // With no departure for this row, value falls back to the recorded third column. For
        // example, "telex\tngoaof" expects ngoào instead of the recorded text.
        const QString expected = departures.value(cols[0] + u'\t' + cols[1], cols[2]);
        if (got != expected)
            failures << QStringLiteral("%1 %2: %3, expected %4").arg(cols[0], cols[1], got, expected);
    }
    // Guards against an empty or truncated table passing with nothing compared.
    QVERIFY(rows > 1000);
    // All mismatches are gathered first so one run reports many, but the message shows at most the
    // first 20.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(u'\n')));
}

void TestComposer::rules_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // Tone placement, both places of the mark.
    QTest::newRow("hòa") << "vni"
                         << "hoa2"
                         << "hòa";
    // "now" rows press the tone key straight after its vowel; "late" rows press it after the rest
    // of the word, so both paths must give the same text.
    QTest::newRow("hòa now") << "telex"
                             << "hofa"
                             << "hòa";
    // The tone is typed on the o of hof, and the final n then moves it to the a, which is where
    // the expected hoàn carries it.
    QTest::newRow("hoàn moves") << "telex"
                                << "hofan"
                                << "hoàn";
    QTest::newRow("thủy") << "telex"
                          << "thuyr"
                          << "thủy";
    // The u of qu is part of the onset, so the tone goes on the y.
    QTest::newRow("quý") << "vni"
                         << "quy1"
                         << "quý";
    // Likewise the i of gi is onset, and the tone lands on the a.
    QTest::newRow("giá") << "telex"
                         << "gias"
                         << "giá";
    QTest::newRow("gìn") << "vni"
                         << "gin2"
                         << "gìn";
    QTest::newRow("ngoài") << "vni"
                           << "ngoai2"
                           << "ngoài";
    QTest::newRow("người late") << "vni"
                                << "nguoi72"
                                << "người";
    QTest::newRow("người now") << "telex"
                               << "nguwowfi"
                               << "người";
    QTest::newRow("thuở") << "vni"
                          << "thuo73"
                          << "thuở";
    QTest::newRow("thương") << "telex"
                            << "thuowng"
                            << "thương";
    QTest::newRow("nghiêng") << "telex"
                             << "nghieeng"
                             << "nghiêng";
    QTest::newRow("Việt late") << "vni"
                               << "Viet65"
                               << "Việt";
    QTest::newRow("tiếng late telex") << "telex"
                                      << "tiengse"
                                      << "tiếng";
    // Three vowels: a tone typed before the last one moves to the middle.
    QTest::newRow("ngoáo") << "vni"
                           << "ngoa1o"
                           << "ngoáo";
    QTest::newRow("khoào") << "vni"
                           << "khoa2o"
                           << "khoào";
    QTest::newRow("ngoáo telex") << "telex"
                                 << "ngoaso"
                                 << "ngoáo";
    QTest::newRow("khoào telex") << "telex"
                                 << "khoafo"
                                 << "khoào";
    // The tone is typed after the first o, before the a exists, and still ends on the middle vowel
    // once the group oao is complete.
    QTest::newRow("ngoạo after o") << "vni"
                                   << "ngo5ao"
                                   << "ngoạo";
    QTest::newRow("ngoáo at the end") << "telex"
                                      << "ngoaos"
                                      << "ngoáo";
    QTest::newRow("NGOÁO") << "vni"
                           << "NGOA1O"
                           << "NGOÁO";
    QTest::newRow("ngoài") << "telex"
                           << "ngoafi"
                           << "ngoài";
    QTest::newRow("khuỷu") << "vni"
                           << "khuy3u"
                           << "khuỷu";
    QTest::newRow("ngoèo") << "vni"
                           << "ngoe2o"
                           << "ngoèo";
    // Capitals and đ.
    QTest::newRow("ĐƯỜNG") << "vni"
                           << "DUONG972"
                           << "ĐƯỜNG";
    // The bar key 9 comes after the a, and the tone 1 after the whole word, yet both marks land.
    QTest::newRow("Đánh late") << "vni"
                               << "Danh91"
                               << "Đánh";
    // Shifted mark keys act like their lower-case forms.
    QTest::newRow("upper mark key") << "telex"
                                    << "DDAS"
                                    << "ĐÁ";
    QTest::newRow("Ư from W") << "telex"
                              << "W"
                              << "Ư";
    QTest::newRow("brackets upper") << "telex"
                                    << "}{"
                                    << "ƯƠ";
    // A repeated mark key gives the plain letters and the key.
    QTest::newRow("as s") << "telex"
                          << "ass"
                          << "as";
    QTest::newRow("a1 1") << "vni"
                          << "a11"
                          << "a1";
    QTest::newRow("aa a") << "telex"
                          << "aaa"
                          << "aa";
    QTest::newRow("d9 9") << "vni"
                          << "d99"
                          << "d9";
    QTest::newRow("uo7 7") << "vni"
                           << "uo77"
                           << "uo7";
    QTest::newRow("tw w") << "telex"
                          << "tww"
                          << "tw";
    QTest::newRow("uw w") << "telex"
                          << "uww"
                          << "uw";
    // Tone removal, and keys that find nothing to mark.
    QTest::newRow("0 clears") << "vni"
                              << "ba10"
                              << "ba";
    QTest::newRow("z clears") << "telex"
                              << "basz"
                              << "ba";
    // A syllable ending in t takes only sắc or nặng, so the huyền key stays a literal digit.
    QTest::newRow("stop final refuses huyền") << "vni"
                                              << "mat2"
                                              << "mat2";
    QTest::newRow("no vowel") << "vni"
                              << "b1"
                              << "b1";
    QTest::newRow("foreign word") << "telex"
                                  << "class"
                                  << "class";
    QTest::newRow("digits after a word") << "vni"
                                         << "ab12"
                                         << "ab12";
    // The space starts a new word, so the second tone key marks only the second ba.
    QTest::newRow("words apart") << "vni"
                                 << "ba1 ba2"
                                 << "bá bà";
}

void TestComposer::rules()
{
    QFETCH(QString, method);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    VietComposer composer(methodNamed(method));
    // Only the final text is compared; the intermediate states are checked in edits.
    QCOMPARE(typeKeys(composer, keys), expected);
}

void TestComposer::modernStyle_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("traditional");
    QTest::addColumn<QString>("modern");
    // Only open syllables with oa, oe or uy differ between the styles. The ua, closed and oao rows
    // must agree in both.
    QTest::newRow("oa") << "hoa2"
                        << "hòa"
                        << "hoà";
    QTest::newRow("oe") << "khoe3"
                        << "khỏe"
                        << "khoẻ";
    QTest::newRow("uy") << "thuy3"
                        << "thủy"
                        << "thuỷ";
    QTest::newRow("ua unchanged") << "mua2"
                                  << "mùa"
                                  << "mùa";
    QTest::newRow("closed unchanged") << "hoa2n"
                                      << "hoàn"
                                      << "hoàn";
    QTest::newRow("oao") << "ngoa1o"
                         << "ngoáo"
                         << "ngoáo";
}

void TestComposer::modernStyle()
{
    QFETCH(QString, keys);
    QFETCH(QString, traditional);
    QFETCH(QString, modern);
    // The two composers differ only in ToneStyle and receive the same keys.
    VietComposer old(Method::Vni, ToneStyle::Traditional);
    VietComposer now(Method::Vni, ToneStyle::Modern);
    QCOMPARE(typeKeys(old, keys), traditional);
    QCOMPARE(typeKeys(now, keys), modern);
}

void TestComposer::edits_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("vniWindows");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("states");
    // The driver's edits that the practice window counts.
    QTest::newRow("ba1 VNI Windows") << "vni" << true << "ba1"
                                     << "b|ba|b|ba|baù";
    QTest::newRow("bo7 VNI Windows") << "vni" << true << "bo7"
                                     << "b|bo|b|bô";
    QTest::newRow("bas VNI Windows") << "telex" << true << "bas"
                                     << "b|ba|b|ba|baù";
    QTest::newRow("ba5 Unicode") << "vni" << false << "ba5"
                                 << "b|ba|bạ";
    QTest::newRow("hoa2n Unicode") << "vni" << false << "hoa2n"
                                   << "h|ho|hoa|hòa|hoàn";
    // An empty state means the box was backed over to nothing before the new letter went in. Each
    // mark key here costs three steps: back over a, then type the two characters.
    QTest::newRow("a61 VNI Windows") << "vni" << true << "a61"
                                     << "a||a|aâ|a||a|aá";
    QTest::newRow("d9 VNI Windows") << "vni" << true << "d9a"
                                    << "d||ñ|ña";
    QTest::newRow("undo VNI Windows") << "vni" << true << "a11"
                                      << "a||a|aù|a||a|a1";
    // In Unicode, undoing the tone replaces á with "as" in a single edit.
    QTest::newRow("undo Unicode") << "telex" << false << "ass"
                                  << "a|á|as";
}

void TestComposer::edits()
{
    QFETCH(QString, method);
    QFETCH(bool, vniWindows);
    QFETCH(QString, keys);
    QFETCH(QString, states);
    QCOMPARE(typedStates(methodNamed(method), vniWindows ? Charset::VniWindows : Charset::Unicode, keys), states);
}

// Whatever the change, Unicode needs one edit and VNI Windows one per
// character backed over or typed; both end in the new word.
void TestComposer::eachEditIsOneStep()
{
    // The pairs cover a change of length (nguoi to người), an added final letter, a tone added to
    // a marked vowel, and a marked letter turned back into a plain key.
    const QStringList pairs = {QStringLiteral("nguoi|người"), QStringLiteral("Ða|Đà"), QStringLiteral("hòa|hoàn"),
                               QStringLiteral("tiê|tiế"), QStringLiteral("ư|w")};
    for (const QString& pair : pairs) {
        const QString from = pair.section(u'|', 0, 0);
        const QString to = pair.section(u'|', 1, 1);
        const std::vector<Edit> uni = planEdits(from, to, Charset::Unicode);
        // In Unicode, any change between two words is one edit.
        QCOMPARE(uni.size(), size_t(1));
        QCOMPARE(applyEdits(from, uni), to);
        const QString fromVni = kt::unicodeToVni(from);
        // The same Unicode pair is planned again; only the charset differs. Applying the edits to
        // the VNI Windows form of from must give the VNI Windows form of to.
        const std::vector<Edit> vni = planEdits(from, to, Charset::VniWindows);
        QCOMPARE(applyEdits(fromVni, vni), kt::unicodeToVni(to));
        for (const Edit& e : vni)
            QVERIFY(e.erase + e.insert.size() == 1);
    }
}

// No QApplication is needed because nothing here creates a widget.
QTEST_GUILESS_MAIN(TestComposer)
#include "tst_composer.moc"

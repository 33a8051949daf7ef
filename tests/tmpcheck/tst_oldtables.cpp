// Temporary: the data files read back equal the old compiled-in tables.
#include "legacy_demo.h"
#include "legacy_typealong.h"
#include "lessons/markdemo.h"
#include "lessons/overviewdemo.h"
#include "lessons/typealongscript.h"
#include "game/proverbbank.h"

#include <QtTest>

namespace legacy { QStringList proverbBank(); }

// Each slot reads a table through the kt:: accessors and walks it in parallel with the legacy::
// one, field by field, so the first mismatching field is the one reported.
class TestOldTables : public QObject {
    Q_OBJECT
private slots:
    void typealong();
    void demos();
    void proverbs();
};

// A null pointer becomes a null QString and any other pointer its UTF-8 decoding, so a legacy
// nullptr text stays distinguishable from "".
static QString u(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

void TestOldTables::typealong()
{
    const auto neu = kt::lessons::typealong::sentences();
    const auto old = legacy::typealong::sentences();
    QCOMPARE(neu.size(), old.size());
    int steps = 0, requests = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        QCOMPARE(neu[i].firstLetter, old[i].firstLetter);
        QCOMPARE(neu[i].text, old[i].text);
        QCOMPARE(neu[i].text.toUtf8(), old[i].text.toUtf8());
        QCOMPARE(neu[i].steps.size(), old[i].steps.size());
        for (std::size_t j = 0; j < old[i].steps.size(); ++j) {
            const auto& n = neu[i].steps[j];
            const auto& o = old[i].steps[j];
            ++steps;
            // Legacy fields are raw UTF-8 pointers, so each new QString is encoded back to UTF-8
            // and compared byte for byte; the same letter stored precomposed in one table and
            // decomposed in the other would fail here.
            QCOMPARE(n.typed.toUtf8(), QByteArray(o.typed));
            QCOMPARE(n.light.toUtf8(), QByteArray(o.light));
            QCOMPARE(n.blinkSpace, o.blinkSpace);
            QCOMPARE(n.whiten, o.whiten);
            // A legacy nullptr hint means the box keeps its text and must match an empty optional;
            // the new hint is dereferenced only when the legacy one exists.
            QCOMPARE(n.hint.has_value(), o.hint != nullptr);
            if (o.hint)
                QCOMPARE(n.hint->toUtf8(), QByteArray(o.hint));
            QCOMPARE(n.last, o.last);
            QCOMPARE(n.narrator.size(), o.narrator.size());
            for (std::size_t k = 0; k < o.narrator.size(); ++k) {
                ++requests;
                // The two Kind enums are distinct types, so they are compared as ints; this holds
                // only while both declare Speak then Play.
                QCOMPARE(int(n.narrator[k].kind), int(o.narrator[k].kind));
                QCOMPARE(n.narrator[k].text.toUtf8(), QByteArray(o.narrator[k].text));
            }
            // What the window is given is the same.
            QCOMPARE(kt::lessons::typealong::hintText(n), legacy::typealong::hintText(o));
            // Address equality: stepFor must find this very element of the new table, so a typed
            // text repeated in an earlier step would fail here.
            QCOMPARE(kt::lessons::typealong::stepFor(n.typed), &n);
        }
    }
    qInfo("typing along: %d sentences, %d steps, %d narrator requests equal", int(old.size()), steps, requests);
    // Pinning the total at 312 catches steps added to or dropped from both tables alike, which the
    // size comparisons above cannot see.
    QCOMPARE(steps, 312);
}

void TestOldTables::demos()
{
    const std::pair<kt::lessons::demo::Script, legacy::demo::Script> pairs[] = {
        {kt::lessons::demo::overviewDemo(), legacy::demo::overviewDemo()},
        {kt::lessons::demo::vniDemo(), legacy::demo::vniDemo()},
        {kt::lessons::demo::telexDemo(), legacy::demo::telexDemo()},
    };
    for (const auto& [n, o] : pairs) {
        QCOMPARE(n.actions.size(), o.actions.size());
        // The new script must carry a counter of its own, non-null and not the legacy script's.
        QVERIFY(n.counter && n.counter != o.counter);
        for (std::size_t i = 0; i < o.actions.size(); ++i) {
            const auto& a = n.actions[i];
            const auto& b = o.actions[i];
            QCOMPARE(a.step, b.step);
            QCOMPARE(int(a.op), int(b.op));
            // A legacy nullptr text counts as "" in the byte comparison.
            QCOMPARE(a.text.toUtf8(), QByteArray(b.text ? b.text : ""));
            QCOMPARE(a.text, u(b.text).isNull() ? QString() : u(b.text)); // null and "" both show nothing
            QCOMPARE(a.a, b.a);
            QCOMPARE(a.b, b.b);
        }
        qInfo("demo: %d actions equal", int(o.actions.size()));
    }
}

void TestOldTables::proverbs()
{
    const QStringList old = legacy::proverbBank();
    QCOMPARE(kt::game::proverbBank(), old);
    QCOMPARE(kt::game::bankSize(), int(old.size()));
    for (int i = 0; i < old.size(); ++i)
        QCOMPARE(kt::game::bankEntry(i), old[i]);
    qInfo("proverbs: %d entries equal", int(old.size()));
}

QTEST_GUILESS_MAIN(TestOldTables)
#include "tst_oldtables.moc"

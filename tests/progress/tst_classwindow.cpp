// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classroom in the program, against the server in memory: the teacher's
// window frmClass (its table, the class's marks, a learner's progress
// window, the CSV), the "Lớp học" page frmClassroom and the progress
// window's cmdClassroom and cmdClass.
#include "classroom/memoryserver.h"
#include "classroom/pgpass.h"
#include "classroom/sender.h"
#include "progress/classdata.h"
#include "progress/classroomlink.h"
#include "progress/classroompage.h"
#include "progress/classwindow.h"
#include "progress/progresswindow.h"
#include "store/keyanalysis.h"
#include "store/progressstore.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace kt;
using namespace kt::progress;

namespace {

// The one class every member joins; records are sent under it and every class window is opened on
// it.
const QString kClass = QStringLiteral("lop5a");

// Keys as typed: '<' is Backspace; every key 100 ms after the one before.
store::SentenceRecord typed(const QString& sentence, const QString& keys, qint64 atMs)
{
    store::SentenceRecord r;
    r.file = QStringLiteral("VniA.txt");
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("001");
    r.level = 0;
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("VNI");
    r.sentence = sentence;
    QString text;
    for (int i = 0; i < keys.size(); ++i) {
        // The word index is the number of blanks typed so far, counted before this key. For "ba
        // ca", b, a and the blank are in word 0, and c and a are in word 1.
        const int word = int(text.count(QLatin1Char(' ')));
        if (keys[i] == QLatin1Char('<')) {
            // A Backspace is stored as the store's KeyBackspace code, not a character, and it
            // removes the last character so later word indexes follow what is left on screen.
            r.keys.push_back({i * 100, word, store::KeyBackspace});
            text.chop(1);
        } else {
            // Times are i * 100 from 0: the five keys of "ba ca" fall at 0, 100, 200, 300 and 400
            // ms.
            r.keys.push_back({i * 100, word, int(keys[i].unicode())});
            text += keys[i];
        }
    }
    // Required keys are summed over the sentence's words for the record's method, while typed
    // counts every key struck, Backspaces included; Minh's "Ho5c ho4<3<<3i" gives 14 typed.
    for (int n : store::requiredKeysPerWord(sentence, r.method))
        r.required += n;
    r.typed = int(r.keys.size());
    // The elapsed time is the last key's time, 400 ms for "ba ca"; `keys` must not be empty, since
    // back() is read.
    r.elapsedMs = r.keys.back().ms;
    r.atMs = atMs;
    return r;
}

} // namespace

class TestClassWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theTeacherSeesEveryLearnerOfTheClass();
    void aLearnersProgressOpensFromTheClass();
    void theClassIsExportedAsCsv();
    void aLearnerIsNotShownTheClass();
    void theClassroomPageKeepsThePasswordOutOfTheSettings();

private:
    // Lan and Minh send their records from their own stores.
    void sendRecords();

    // The config folder and the pgpass file are pointed inside this folder, so the settings and
    // password file the classroom page writes stay in the test's own space.
    QTemporaryDir m_home;
    // Passed to every MemoryServer the senders and windows create, so they all read and write the
    // same members and records.
    std::shared_ptr<classroom::MemoryServerState> m_server;
    // The text of each dialog put up during the current test, in order.
    QStringList m_asked;
};

void TestClassWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    // These variables are set once, before any test reads settings or the password file.
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("PGPASSFILE", m_home.filePath(QStringLiteral("pgpass")).toUtf8());
    // These names, with XDG_CONFIG_HOME, decide where QSettings keeps its file, which the password
    // test reads directly.
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
}

void TestClassWindow::init()
{
    m_asked.clear();
    // Every dialog is answered Ok at once and its text kept, so a test can count messages without
    // a window waiting for a click.
    dialogs::setResponder([this](const dialogs::Request& request) {
        m_asked << request.text;
        return dialogs::Answer::Ok;
    });
    // Each test gets a new server state, so no records carry over from an earlier test.
    m_server = std::make_shared<classroom::MemoryServerState>();
    m_server->addMember({QStringLiteral("lan"), QStringLiteral("pw"), kClass, false});
    m_server->addMember({QStringLiteral("minh"), QStringLiteral("pw"), kClass, false});
    // Vy gives the table a row with 0 sentences and no speed.
    m_server->addMember({QStringLiteral("vy"), QStringLiteral("pw"), kClass, false}); // nothing sent yet
    // Only co_ha is given true in the last field, and only co_ha's window is shown the class.
    m_server->addMember({QStringLiteral("co_ha"), QStringLiteral("pw"), kClass, true});
    sendRecords();
}

void TestClassWindow::cleanup()
{
    // An empty responder stops later dialogs from being appended to this test's list.
    dialogs::setResponder({});
}

void TestClassWindow::sendRecords()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString& login : {QStringLiteral("lan"), QStringLiteral("minh")}) {
        // Each login gets its own store built with an empty path, so the two learners share
        // nothing but the server.
        store::ProgressStore store(QString{});
        store.setLearner(login);
        store.setOutboxOn(true);
        // Each call of the factory makes a new connection under this learner's login, on the
        // shared state.
        classroom::OutboxSender sender(
            &store,
            [this, login] { return std::make_unique<classroom::MemoryServer>(m_server, login, QStringLiteral("pw")); },
            kClass, login);
        if (login == QLatin1String("lan")) {
            // Quick and clean.
            for (int i = 0; i < 3; ++i)
                store.recordSentence(typed(QStringLiteral("ba ca"), QStringLiteral("ba ca"), now - i * 1000));
        } else {
            // Slower, and the hỏi mark typed wrong and again each time.
            for (int i = 0; i < 2; ++i)
                store.recordSentence(
                    typed(QStringLiteral("Học hỏi"), QStringLiteral("Ho5c ho4<3<<3i"), now - i * 1000));
        }
        sender.start();
        // Waits up to 10 s for the outbox to reach the server before the next learner sends.
        QVERIFY(sender.waitUntilIdle(10000));
    }
    // Three records from Lan plus two from Minh make five.
    QCOMPARE(int(m_server->records().size()), 5);
}

void TestClassWindow::theTeacherSeesEveryLearnerOfTheClass()
{
    ClassWindow window(
        std::make_unique<classroom::MemoryServer>(m_server, QStringLiteral("co_ha"), QStringLiteral("pw")), kClass);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tblClass"));
    QVERIFY(table);
    // Three learners (lan, minh, vy); co_ha is not listed. Column 1 holds sentences, 4 the weak
    // mark and 6 the status.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("lan"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("2"));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(2, 6)->text(), QStringLiteral("chưa tập"));
    // Minh's weak mark is hỏi; Lan has none.
    QCOMPARE(table->item(1, 4)->text(), store::markName(store::Mark::Hoi));
    QVERIFY(table->item(0, 4)->text().isEmpty());
    // Sorted by speed, as numbers: the fastest first when descending.
    const std::vector<ClassRow>& rows = window.view().rows;
    // Lan's clean keys make her faster than Minh, and vy has no speed at all.
    QVERIFY(rows[0].speed > rows[1].speed && rows[1].speed > 0);
    table->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("lan"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("vy"));
    table->sortByColumn(2, Qt::AscendingOrder);
    // In ascending order vy, with no speed, comes first.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("vy"));
    // The class's marks together.
    auto* marks = window.findChild<QTableWidget*>(QStringLiteral("tblClassMarks"));
    QVERIFY(marks && marks->rowCount() >= 1);
    // Only Minh's records cost extra keys on a mark, and his retyped hỏi heads the class's list.
    QCOMPARE(marks->item(0, 0)->text(), store::markName(store::Mark::Hoi));
}

void TestClassWindow::aLearnersProgressOpensFromTheClass()
{
    ClassWindow window(
        std::make_unique<classroom::MemoryServer>(m_server, QStringLiteral("co_ha"), QStringLiteral("pw")), kClass);
    // The window is built from the server's records for minh, so its history holds his two
    // sentences.
    ProgressWindow* minh = window.showLearner(QStringLiteral("minh"));
    QVERIFY(minh);
    QCOMPARE(minh->objectName(), QStringLiteral("frmProgress"));
    auto* history = minh->findChild<QTableView*>(QStringLiteral("tblHistory"));
    QVERIFY(history);
    QCOMPARE(history->model()->rowCount(), 2);
    auto* marks = minh->findChild<QTableWidget*>(QStringLiteral("tblMarks"));
    QVERIFY(marks && marks->rowCount() > 0);
    // Not the program's store: no classroom buttons there.
    QVERIFY(!minh->findChild<QPushButton*>(QStringLiteral("cmdClassroom"))->isVisibleTo(minh));
    QVERIFY(!minh->findChild<QPushButton*>(QStringLiteral("cmdClass"))->isVisibleTo(minh));
}

void TestClassWindow::theClassIsExportedAsCsv()
{
    ClassWindow window(
        std::make_unique<classroom::MemoryServer>(m_server, QStringLiteral("co_ha"), QStringLiteral("pw")), kClass);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lop.csv"));
    // exportTo writes to the given path without asking for one; its single message is the one
    // counted below.
    QVERIFY(window.exportTo(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header and one line each for lan, minh and vy, in the table's order, so minh is on the
    // third line.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].contains(QStringLiteral("\"Học viên\"")));
    QVERIFY(lines[2].startsWith(QLatin1String("\"minh\",\"2\"")));
    QVERIFY(lines[2].contains(QStringLiteral("\"%1\"").arg(store::markName(store::Mark::Hoi))));
    QCOMPARE(m_asked.size(), 1);
}

void TestClassWindow::aLearnerIsNotShownTheClass()
{
    ClassWindow window(std::make_unique<classroom::MemoryServer>(m_server, QStringLiteral("lan"), QStringLiteral("pw")),
                       kClass);
    // Lan is not a teacher, so her window lists nobody.
    QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("tblClass"))->rowCount(), 0);
    std::vector<store::ServerRecord> records;
    QString error;
    classroom::MemoryServer lan(m_server, QStringLiteral("lan"), QStringLiteral("pw"));
    QVERIFY(lan.connect(&error));
    // At the server itself the call succeeds but returns none of Minh's records to Lan.
    QVERIFY(lan.learnerRecords(kClass, QStringLiteral("minh"), &records, &error));
    QVERIFY(records.empty());
}

void TestClassWindow::theClassroomPageKeepsThePasswordOutOfTheSettings()
{
    ClassroomPage page;
    QCOMPARE(page.objectName(), QStringLiteral("frmClassroom"));
    // A colon and a backslash are the pgpass file's separator and escape character, so finding the
    // same secret again checks that both were escaped.
    const QString secret = QStringLiteral("bí:mật\\1");
    for (const auto& [name, value] : {std::pair{"txtServer", QStringLiteral("school.lan")},
                                      {"txtPort", QStringLiteral("5433")},
                                      {"txtDatabase", QStringLiteral("keytrava")},
                                      {"txtClass", kClass},
                                      {"txtLogin", QStringLiteral("lan")},
                                      {"txtPassword", secret}})
        page.findChild<QLineEdit*>(QLatin1String(name))->setText(value);
    // Saving the password is on from the start, so save() writes it to the password file.
    QVERIFY(page.findChild<QCheckBox*>(QStringLiteral("chkSavePassword"))->isChecked());
    QVERIFY(page.save());
    // After saving, the password box is emptied.
    QVERIFY(page.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->text().isEmpty());
    // The password in libpq's file only, for exactly this server and login.
    const classroom::PgPassKey key =
        classroom::pgPassKey(QStringLiteral("school.lan"), 5433, QStringLiteral("keytrava"), QStringLiteral("lan"));
    QCOMPARE(classroom::findPgPassword(classroom::pgPassPath(), key), std::optional<QString>(secret));
    QSettings settings;
    // Written to disk first, so the file read next holds what save() stored.
    settings.sync();
    QFile conf(settings.fileName());
    QVERIFY2(conf.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
    const QByteArray kept = conf.readAll();
    QVERIFY(kept.contains("school.lan"));
    // Neither the whole secret nor its Vietnamese part appears anywhere in the settings file.
    QVERIFY(!kept.contains(secret.toUtf8()) && !kept.contains("mật"));
    QCOMPARE(ClassroomLink::instance().settings().login, QStringLiteral("lan"));
    // No SSL mode was entered on the page, and the link's settings hold "prefer".
    QCOMPARE(ClassroomLink::instance().settings().sslMode, QStringLiteral("prefer"));
}

// Runs the private slots in the order declared, with init before and cleanup after each.
QTEST_MAIN(TestClassWindow)
#include "tst_classwindow.moc"

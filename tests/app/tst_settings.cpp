// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings kept between runs. Each "run" is a fresh process of this test
// program with its own XDG config folder, so what survives is what the
// settings file holds: the input layer's switches, the last exercise folder,
// a window size and the narrator switch. A damaged settings file gives the
// defaults, never a crash, and is left as it was.
#include "app/appsettings.h"
#include "input/inputstate.h"
#include "ui/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace kt;

namespace {

// One run of the program's settings: the input layer takes the kept values;
// "change" then sets every value to its non-default; "show" prints them.
int childRun(const QString& what)
{
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    input::InputState state;
    keepInputSettings(&state);
    if (what == QLatin1String("change")) {
        state.setVietnamese(false);
        state.setMethod(input::Method::Telex);
        state.setToneStyle(input::ToneStyle::Modern);
        state.setImeCharset(input::Charset::VniWindows);
        settings::write(settings::LastExerciseFolder, QStringLiteral("/home/learner/Baitap UNI"));
        settings::setWindowSize(QStringLiteral("frmDM"), QSize(900, 640));
        setNarratorOn(false);
    }
    const QSize size = settings::windowSize(QStringLiteral("frmDM"));
    std::printf("vietnamese=%d method=%s tone=%s ime=%s last=%s size=%dx%d narrator=%d damaged=%d\n",
                int(state.vietnamese()), state.method() == input::Method::Telex ? "telex" : "vni",
                state.toneStyle() == input::ToneStyle::Modern ? "modern" : "traditional",
                state.imeCharset() == input::Charset::VniWindows ? "vni" : "unicode",
                qPrintable(settings::readText(settings::LastExerciseFolder)), size.width(), size.height(),
                int(narratorOn()), int(settings::damaged()));
    settings::sync();
    return 0;
}

const QString Defaults =
    QStringLiteral("vietnamese=1 method=vni tone=traditional ime=unicode last= size=-1x-1 narrator=1 damaged=0");

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

    QString run(const QString& what)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), what});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("run failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    QString file() const { return m_config.filePath(QStringLiteral("keytrava/keytrava.conf")); }

private slots:
    void init() { QFile::remove(file()); }

    void survivesARestart()
    {
        QCOMPARE(run(QStringLiteral("show")), Defaults);
        const QString changed = QStringLiteral("vietnamese=0 method=telex tone=modern ime=vni "
                                               "last=/home/learner/Baitap UNI size=900x640 narrator=0 damaged=0");
        QCOMPARE(run(QStringLiteral("change")), changed);
        QVERIFY(QFile::exists(file()));
        QCOMPARE(run(QStringLiteral("show")), changed);
    }

    void damagedFileGivesDefaults_data()
    {
        QTest::addColumn<QByteArray>("content");
        static const char garbage[] = "\x00\xff\xfe garbage \x01\x02\n[[[\n\x7f";
        QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1);
        QTest::newRow("lines without a value") << QByteArray("[input\nmethod\nthis is not a settings file\n");
        QTest::newRow("wrong values") << QByteArray("[input]\nvietnamese=maybe\nmethod=qwerty\ntoneStyle=42\n"
                                                    "imeSends=@Variant(garbage)\n[windows]\nfrmDM\\size=-5x99999\n"
                                                    "[narrator]\non=perhaps\n");
    }
    void damagedFileGivesDefaults()
    {
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("keytrava"))));
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();

        QString out = run(QStringLiteral("change"));
        QVERIFY2(!out.startsWith(QLatin1String("run failed")), qPrintable(out));
        out = run(QStringLiteral("show"));
        if (out.endsWith(QLatin1String("damaged=1"))) {
            // Unreadable: the defaults, and the file left exactly as it was.
            QCOMPARE(out, QString(Defaults).replace(QStringLiteral("damaged=0"), QStringLiteral("damaged=1")));
            QFile again(file());
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), content);
        } else {
            // Readable but wrong values: each one read as its default, and
            // the changes of a run are kept over them.
            QVERIFY2(out.startsWith(QLatin1String("vietnamese=0 method=telex")), qPrintable(out));
        }
    }

    // Wrong values read as defaults one by one (in process).
    void wrongValuesReadAsDefaults()
    {
        QVERIFY(QDir().mkpath(m_config.filePath(QStringLiteral("keytrava"))));
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[input]\nvietnamese=maybe\nmethod=qwerty\n[windows]\nfrmDM\\size=-5x99999\nfrmExtr\\size=abc\n");
        f.close();
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        settings::reset();
        QCOMPARE(settings::readBool(settings::InputVietnamese, true), true);
        QCOMPARE(settings::readBool(settings::InputVietnamese, false), false);
        QCOMPARE(settings::readChoice(settings::InputMethod, {QStringLiteral("vni"), QStringLiteral("telex")},
                                      QStringLiteral("vni")),
                 QStringLiteral("vni"));
        QVERIFY(!settings::windowSize(QStringLiteral("frmDM")).isValid());
        QVERIFY(!settings::windowSize(QStringLiteral("frmExtr")).isValid());
        settings::reset();
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return childRun(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"

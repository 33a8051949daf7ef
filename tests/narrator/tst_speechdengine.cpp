// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech-dispatcher engine against a stand-in for the service: a socket
// that speaks its line protocol, on a thread of its own (the client library
// waits for each answer).

#include "narrator/speechdengine.h"
#include "narrator/voice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kt;

namespace {

// Listens on a Unix socket at the given path and serves one client at a time on its own thread. It
// answers each CRLF-ended command and collects the text of each speak block. The recorded commands
// and texts, and writes to the client, are shared with the test thread under m_mutex.
class FakeSpeechService {
public:
    // With `speakAtOnce`, every message begins and ends right after it is
    // queued; otherwise the test sends the events.
    FakeSpeechService(const QString& path, std::vector<std::string> voices, bool speakAtOnce)
        : m_voices(std::move(voices))
        , m_speakAtOnce(speakAtOnce)
    {
        // bind fails if the path already exists, which is why init gives each test function its
        // own socket path; any failure here ends the run through qFatal.
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        // qstrncpy truncates the path to fit sun_path and always terminates it.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 2) != 0)
            qFatal("cannot listen on %s", name.constData());
        // The thread starts only after listen has succeeded, so a client connecting right away is
        // queued and then accepted.
        m_thread = std::thread([this] { serve(); });
    }

    ~FakeSpeechService()
    {
        // serve checks m_stop after each poll of at most 20 ms, so join returns soon after.
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    // Returns a copy made under the lock, because serve keeps appending on its own thread.
    std::vector<std::string> commands() const
    {
        const std::lock_guard lock(m_mutex);
        return m_commands;
    }
    std::vector<std::string> texts() const
    {
        const std::lock_guard lock(m_mutex);
        return m_texts;
    }
    int lastMessage() const { return m_lastMessage; }

    // Sends an event of message `id`: 701 BEGIN, 702 END, 703 CANCELED.
    void sendEvent(int id, int code, const char* what)
    {
        const std::lock_guard lock(m_mutex);
        writeEvent(id, code, what);
    }

private:
    void writeEvent(int id, int code, const char* what)
    {
        // An event is three lines. For id 2 and code 702 it is "702-2", "702-1" and "702 END".
        send(std::to_string(code) + "-" + std::to_string(id) + "\r\n" + std::to_string(code) + "-1\r\n"
             + std::to_string(code) + " " + what + "\r\n");
    }

    void send(const std::string& text)
    {
        // Nothing is written while no client is connected; a short or failed write is ignored.
        if (m_client >= 0)
            (void)!::write(m_client, text.data(), text.size());
    }

    // One client at a time, until stopped.
    void serve()
    {
        std::string buffer;
        bool receiving = false;
        while (!m_stop) {
            // Once a client is connected only the client is polled, otherwise the listener; the 20
            // ms timeout keeps m_stop checked.
            pollfd watched{m_client >= 0 ? m_client : m_listener, POLLIN, 0};
            if (::poll(&watched, 1, 20) <= 0)
                continue;
            if (m_client < 0) {
                // The next pass of the loop then polls the new client.
                m_client = ::accept(m_listener, nullptr, nullptr);
                continue;
            }
            char chunk[4096];
            const ssize_t got = ::read(m_client, chunk, sizeof chunk);
            // On end of file or a read error the client is dropped and any partial command is
            // thrown away. The lock keeps sendEvent from writing to the descriptor while it is
            // being closed.
            if (got <= 0) {
                const std::lock_guard lock(m_mutex);
                ::close(m_client);
                m_client = -1;
                buffer.clear();
                continue;
            }
            buffer.append(chunk, size_t(got));
            const std::lock_guard lock(m_mutex);
            for (;;) {
                // After a speak command, everything up to CR LF, dot, CR LF is one message. Its
                // text is stored and a new id, counting from 1, is sent in the 225 reply; with
                // speakAtOnce, BEGIN and END follow straight away.
                if (receiving) {
                    const size_t end = buffer.find("\r\n.\r\n");
                    if (end == std::string::npos)
                        break;
                    m_texts.push_back(buffer.substr(0, end));
                    // 5 is the length of the terminator "\r\n.\r\n".
                    buffer.erase(0, end + 5);
                    receiving = false;
                    const int id = ++m_lastMessage;
                    send("225-" + std::to_string(id) + "\r\n225 OK MESSAGE QUEUED\r\n");
                    if (m_speakAtOnce) {
                        writeEvent(id, 701, "BEGIN");
                        writeEvent(id, 702, "END");
                    }
                    continue;
                }
                // Outside a speak block, each CRLF-ended line is a command that is recorded and
                // answered. answer may switch on receiving, and the loop then goes on with the
                // rest of the buffer.
                const size_t end = buffer.find("\r\n");
                if (end == std::string::npos)
                    break;
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                m_commands.push_back(line);
                answer(line, receiving);
            }
        }
        if (m_client >= 0)
            ::close(m_client);
    }

    void answer(const std::string& line, bool& receiving)
    {
        // Each voice is sent as a "249-" continuation line, followed by a closing 249 line. speak
        // opens data mode, QUIT gets 231, and any other command, such as SET SELF LANGUAGE or
        // RATE, gets a plain 200 OK.
        if (line == "LIST SYNTHESIS_VOICES") {
            for (const std::string& voice : m_voices)
                send("249-" + voice + "\r\n");
            send("249 OK VOICE LIST SENT\r\n");
        } else if (line == "speak") {
            receiving = true;
            send("230 OK RECEIVING DATA\r\n");
        } else if (line == "QUIT") {
            send("231 HAPPY HACKING\r\n");
        } else {
            send("200 OK\r\n");
        }
    }

    std::vector<std::string> m_voices;
    bool m_speakAtOnce;
    int m_listener = -1;
    int m_client = -1;
    // Atomic, because serve reads it on its own thread while the destructor sets it.
    std::atomic<bool> m_stop = false;
    // Atomic, so lastMessage can be read from the test thread without the lock.
    std::atomic<int> m_lastMessage = 0;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_commands;
    std::vector<std::string> m_texts;
    std::thread m_thread;
};

// espeak-ng's way: a base voice per language and dialect ("none"), then
// the same voices with each variant.
const std::vector<std::string> ServiceVoices = {
    "Vietnamese (Northern)\tvi\tnone",
    "Vietnamese (Central)\tvi-VN-X-CENTRAL\tnone",
    "English (Received Pronunciation)\ten-GB-X-RP\tnone",
    "English (America)\ten-US\tnone",
    "Klingon\ttlh-x\tnone",
    "Vietnamese (Northern)+Adam\tvi\tAdam",
    "English (America)+Max\ten-US\tMax",
};

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

class SpeechdEngineTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_socket;

private slots:
    void init()
    {
        // The socket path is named after the test function, and SPEECHD_ADDRESS points the client
        // library at it, so an engine must be created only after init has run.
        m_socket = m_dir.filePath(QStringLiteral("speechd-%1.sock").arg(QTest::currentTestFunction()));
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + m_socket.toLocal8Bit());
    }

    void languageCodesBecomeLocales_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale>("locale");
        // A bare language gets its main territory, private "X-" subtags are dropped and a numeric
        // region is understood. An unknown language or an empty code gives the C locale.
        QTest::newRow("language only") << "vi" << QLocale(QLocale::Vietnamese, QLocale::Vietnam);
        QTest::newRow("dialect tag") << "vi-VN-X-CENTRAL" << QLocale(QLocale::Vietnamese, QLocale::Vietnam);
        QTest::newRow("private tag after territory")
            << "en-GB-X-RP" << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("region number") << "es-419" << QLocale(QLocale::Spanish, QLocale::LatinAmerica);
        QTest::newRow("unknown language") << "tlh-x" << QLocale::c();
        QTest::newRow("empty") << "" << QLocale::c();
    }
    void languageCodesBecomeLocales()
    {
        QFETCH(QString, code);
        QFETCH(QLocale, locale);
        QCOMPARE(SpeechdEngine::localeOfLanguageCode(code), locale);
    }

    // Through QTextToSpeech, as the narrator uses it: the base voices only,
    // the language and pace sent before the text, the text whole.
    void speaksThroughTheServiceWithItsBaseVoices()
    {
        // With speakAtOnce, each message begins and ends without any event from the test.
        FakeSpeechService service(m_socket, ServiceVoices, true);
        QVERIFY(QTextToSpeech::availableEngines().contains(SpeechdEngine::Name));
        QTextToSpeech speech(SpeechdEngine::Name);
        QCOMPARE(speech.state(), QTextToSpeech::Ready);

        const QLocale vietnamese(QLocale::Vietnamese, QLocale::Vietnam);
        // Each locale appears once, in the order of the service's list. The tlh-x entry maps to no
        // locale and adds nothing.
        QCOMPARE(speech.availableLocales(),
                 (QList<QLocale>{vietnamese, QLocale(QLocale::English, QLocale::UnitedKingdom),
                                 QLocale(QLocale::English, QLocale::UnitedStates)}));
        speech.setLocale(vietnamese);
        QCOMPARE(speech.locale(), vietnamese);
        QStringList names;
        for (const QVoice& voice : speech.availableVoices())
            names << voice.name();
        // Only the two base voices of the locale are offered; the "+Adam" variant entry is not.
        QCOMPARE(names, (QStringList{"Vietnamese (Northern)", "Vietnamese (Central)"}));
        QCOMPARE(speech.voice().name(), QStringLiteral("Vietnamese (Northern)"));

        speech.setVoice(speech.availableVoices().at(1));
        QCOMPARE(speech.voice().name(), QStringLiteral("Vietnamese (Central)"));
        // Setting the locale again selects its first voice, the Northern one, after the Central
        // voice had been chosen.
        speech.setLocale(vietnamese);
        speech.setRate(-0.2);

        QSignalSpy states(&speech, &QTextToSpeech::stateChanged);
        speech.say(QStringLiteral("Xin chào, mời bạn gõ chữ ư."));
        // Two state changes are expected: Speaking on BEGIN and Ready on END.
        QTRY_COMPARE(states.size(), 2);
        QCOMPARE(states.at(0).at(0).value<QTextToSpeech::State>(), QTextToSpeech::Speaking);
        QCOMPARE(states.at(1).at(0).value<QTextToSpeech::State>(), QTextToSpeech::Ready);
        QCOMPARE(service.texts(), std::vector<std::string>{"Xin chào, mời bạn gõ chữ ư."});

        const std::vector<std::string> commands = service.commands();
        QVERIFY(contains(commands, "SET SELF LANGUAGE vi-VN-X-CENTRAL"));
        // The rate of -0.2 reaches the service as -20.
        const auto rate = std::find(commands.begin(), commands.end(), "SET SELF RATE -20");
        QVERIFY(rate != commands.end());
        // The Northern voice again (the locale's first) before the pace and the text.
        QVERIFY(std::find(commands.begin(), rate, "SET SELF LANGUAGE vi") != rate);
        QVERIFY(std::find(rate, commands.end(), "speak") != commands.end());
    }

    // Ending a message broken off by a later one does not end the later one.
    void eventsOfABrokenOffMessageDoNotCount()
    {
        FakeSpeechService service(m_socket, ServiceVoices, false);
        QTextToSpeech speech(SpeechdEngine::Name);
        QCOMPARE(speech.state(), QTextToSpeech::Ready);

        speech.say(QStringLiteral("một"));
        // The test waits until the service has queued message 1 before sending its BEGIN event.
        QTRY_COMPARE(service.lastMessage(), 1);
        service.sendEvent(1, 701, "BEGIN");
        QTRY_COMPARE(speech.state(), QTextToSpeech::Speaking);
        // stop makes the state Ready at once, without waiting for a CANCELED event.
        speech.stop();
        QCOMPARE(speech.state(), QTextToSpeech::Ready);

        speech.say(QStringLiteral("hai"));
        QTRY_COMPARE(service.lastMessage(), 2);
        service.sendEvent(2, 701, "BEGIN");
        QTRY_COMPARE(speech.state(), QTextToSpeech::Speaking);
        // The late CANCELED for message 1 is given 100 ms to arrive, and the state must stay
        // Speaking because message 2 is still playing.
        service.sendEvent(1, 703, "CANCELED");
        QTest::qWait(100);
        QCOMPARE(speech.state(), QTextToSpeech::Speaking);
        service.sendEvent(2, 702, "END");
        QTRY_COMPARE(speech.state(), QTextToSpeech::Ready);
    }

    void noServiceIsAnErrorAtOnce()
    {
        // Nothing listens on this test's socket path, so the engine is in Error as soon as it is
        // made.
        QTextToSpeech speech(SpeechdEngine::Name);
        QCOMPARE(speech.state(), QTextToSpeech::Error);
    }

    // The narrator's voice picks this engine and speaks Vietnamese with it.
    void systemVoiceSpeaksVietnameseThroughTheService()
    {
        FakeSpeechService service(m_socket, ServiceVoices, true);
        std::unique_ptr<Voice> voice = createSystemVoice();
        bool started = false;
        bool done = false;
        // The two callbacks record the start and the end; done is awaited because the end arrives
        // only after the service's events.
        QVERIFY(voice->say(
            QStringLiteral("Chào bạn"), QStringLiteral("vi"), [&] { started = true; }, [&] { done = true; }));
        QTRY_VERIFY(done);
        QVERIFY(started);
        QCOMPARE(service.texts(), std::vector<std::string>{"Chào bạn"});
        // The language code "vi" reaches the service unchanged.
        QVERIFY(contains(service.commands(), "SET SELF LANGUAGE vi"));
    }
};

// QTEST_MAIN creates the application object and event loop that the engine's signals and the QTRY
// waits depend on.
QTEST_MAIN(SpeechdEngineTest)
#include "tst_speechdengine.moc"

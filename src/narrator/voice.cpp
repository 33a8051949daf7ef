// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/voice.h"

#include "narrator/reading.h"
#include "narrator/speechdengine.h"

#include <QLocale>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QtPlugin>

#include <optional>

// The speech-dispatcher engine built into the program.
Q_IMPORT_PLUGIN(KeytravaSpeechdPlugin)

namespace kt {

namespace {

// Runs the speech engine on a thread of its own: connecting to the speech
// service, or talking to one that hangs, can block for many seconds, and the
// character must never hold up the windows.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    // Makes the engine; reports false when there is none.
    Q_INVOKABLE void setUp()
    {
        // The program's own speech-dispatcher engine, then any other but
        // Qt's for the same service: that one would fail alike, and when it
        // works it keeps every voice variant the service has.
        QStringList engines = QTextToSpeech::availableEngines();
        engines.removeOne(SpeechdEngine::Name);
        engines.removeOne(QStringLiteral("speechd"));
        engines.prepend(SpeechdEngine::Name);
        for (const QString& engine : std::as_const(engines)) {
            delete m_speech;
            m_speech = new QTextToSpeech(engine, this);
            if (m_speech->state() != QTextToSpeech::Error)
                break;
        }
        if (!m_speech || m_speech->state() == QTextToSpeech::Error) {
            emit broken();
            return;
        }
        // An English locale for the respelled texts, a Vietnamese one for the
        // renditions (espeak-ng's "vi" voice, the Northern one, comes first).
        bool english = false;
        for (const QLocale& locale : m_speech->availableLocales()) {
            if (locale.language() == QLocale::English && (!english || locale.territory() == QLocale::UnitedStates)) {
                m_english = locale;
                english = true;
            } else if (locale.language() == QLocale::Vietnamese
                       && (!m_vietnamese || locale.territory() == QLocale::Vietnam)) {
                m_vietnamese = locale;
            }
        }
        m_speech->setRate(LearnerSpeechRate);
        emit ready(m_vietnamese.has_value());
        connect(m_speech, &QTextToSpeech::stateChanged, this, &SpeechWorker::onState);
        connect(m_speech, &QTextToSpeech::errorOccurred, this, [this] { onState(QTextToSpeech::Error); });
    }

    Q_INVOKABLE void say(const QString& text, const QString& language, quint64 id)
    {
        const bool vietnamese = language == QLatin1String("vi");
        if (!m_speech || m_speech->state() == QTextToSpeech::Error || (vietnamese && !m_vietnamese)) {
            emit finished(id);
            return;
        }
        const QLocale locale = vietnamese ? *m_vietnamese : m_english;
        if (m_speech->locale() != locale) {
            m_speech->setLocale(locale);
            m_speech->setRate(LearnerSpeechRate);
        }
        m_id = id;
        m_started = false;
        m_speech->say(text);
    }

    Q_INVOKABLE void stop()
    {
        m_id = 0;
        if (m_speech)
            m_speech->stop();
    }

signals:
    void broken();
    void ready(bool vietnamese);
    void started(quint64 id);
    void finished(quint64 id);

private:
    void onState(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Speaking) {
            if (!m_started && m_id)
                emit started(m_id);
            m_started = true;
            return;
        }
        // Ready counts once speaking began; an error always ends the speech.
        if (!m_id || state == QTextToSpeech::Paused || (state == QTextToSpeech::Ready && !m_started))
            return;
        emit finished(std::exchange(m_id, 0));
    }

    QTextToSpeech* m_speech = nullptr;
    QLocale m_english{QLocale::English, QLocale::UnitedStates};
    std::optional<QLocale> m_vietnamese;
    quint64 m_id = 0;
    bool m_started = false;
};

class SystemVoice : public Voice {
public:
    SystemVoice()
    {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("narrator voice"));
        m_worker = new SpeechWorker;
        m_worker->moveToThread(m_thread);
        QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        // Reports come back to this thread through the receiver object.
        QObject::connect(m_worker, &SpeechWorker::finished, &m_receiver, [this](quint64 id) {
            if (id != m_id || !m_done)
                return;
            m_started = nullptr;
            auto done = std::move(m_done);
            m_done = nullptr;
            done();
        });
        QObject::connect(m_worker, &SpeechWorker::started, &m_receiver, [this](quint64 id) {
            if (id == m_id && m_started)
                std::exchange(m_started, nullptr)();
        });
        QObject::connect(m_worker, &SpeechWorker::ready, &m_receiver, [this](bool vietnamese) {
            m_vietnamese = vietnamese;
            ReadingChoice::instance().setVietnameseVoice(vietnamese);
        });
        QObject::connect(m_worker, &SpeechWorker::broken, &m_receiver, [this] {
            m_broken = true;
            ReadingChoice::instance().setVietnameseVoice(false);
            m_started = nullptr;
            if (auto done = std::move(m_done)) {
                m_done = nullptr;
                done();
            }
        });
        m_thread->start(QThread::LowPriority);
        QMetaObject::invokeMethod(m_worker, "setUp", Qt::QueuedConnection);
    }

    ~SystemVoice() override
    {
        m_started = nullptr;
        m_done = nullptr;
        QObject::disconnect(m_worker, nullptr, &m_receiver, nullptr);
        QMetaObject::invokeMethod(m_worker, "stop", Qt::QueuedConnection);
        m_thread->quit();
        // An engine stuck in the speech service cannot be waited for: the
        // thread is then left to the end of the program.
        if (m_thread->wait(500))
            delete m_thread;
    }

    bool say(const QString& text, const QString& language, std::function<void()> started,
             std::function<void()> done) override
    {
        if (m_broken || (language == QLatin1String("vi") && m_vietnamese == false))
            return false;
        m_started = std::move(started);
        m_done = std::move(done);
        QMetaObject::invokeMethod(m_worker, "say", Qt::QueuedConnection, Q_ARG(QString, text), Q_ARG(QString, language),
                                  Q_ARG(quint64, ++m_id));
        return true;
    }

    void stop() override
    {
        m_started = nullptr;
        m_done = nullptr;
        ++m_id;
        QMetaObject::invokeMethod(m_worker, "stop", Qt::QueuedConnection);
    }

private:
    QThread* m_thread = nullptr;
    SpeechWorker* m_worker = nullptr;
    QObject m_receiver;
    std::function<void()> m_started;
    std::function<void()> m_done;
    quint64 m_id = 0;
    bool m_broken = false;
    std::optional<bool> m_vietnamese; // unknown until the engine is up
};

} // namespace

std::unique_ptr<Voice> createSystemVoice()
{
    return std::make_unique<SystemVoice>();
}

} // namespace kt

#include "voice.moc"

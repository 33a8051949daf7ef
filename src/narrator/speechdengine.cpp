// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled on its own, as a plug-in built into the program (see the build
// file): QTextToSpeech finds its engines among the plug-ins.

#include "narrator/speechdengine.h"

#include "core/memorygiveback.h"

#include <QPointer>
#include <QtPlugin>
#include <QtTextToSpeech/qtexttospeechplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <libspeechd.h>
#include <mutex>
#include <vector>

namespace kt {

namespace {

// The engines alive, for the client library's event callbacks, which carry
// no pointer of their own.
std::mutex& enginesMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<SpeechdEngine*>& liveEngines()
{
    static std::vector<SpeechdEngine*> engines;
    return engines;
}

void onEvent(size_t messageId, size_t /*clientId*/, SPDNotificationType type)
{
    const std::lock_guard lock(enginesMutex());
    for (SpeechdEngine* engine : liveEngines()) {
        // Queued to the engine's thread; dropped if the engine goes first.
        QMetaObject::invokeMethod(
            engine, [engine, messageId, type] { engine->onServiceEvent(messageId, int(type)); }, Qt::QueuedConnection);
    }
}

SPDConnection* connectionOf(void* service)
{
    return static_cast<SPDConnection*>(service);
}

// The service's scales run from -100 to 100.
int serviceScale(double value)
{
    return int(std::lround(std::clamp(value, -1.0, 1.0) * 100));
}

} // namespace

QLocale SpeechdEngine::localeOfLanguageCode(const QString& code)
{
    // A language, then maybe a territory of two letters or three digits;
    // what follows (private-use dialect tags) has no QLocale counterpart.
    const QStringList parts = code.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QLocale::c();
    QString name = parts.first().toLower();
    if (parts.size() > 1 && (parts[1].size() == 2 || (parts[1].size() == 3 && parts[1].front().isDigit())))
        name += QLatin1Char('_') + parts[1].toUpper();
    const QLocale locale(name);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QLocale::c();
    return locale;
}

SpeechdEngine::SpeechdEngine(QObject* parent) : QTextToSpeechEngine(parent)
{
    char* error = nullptr;
    // Starting the service on demand only where it is looked for by default:
    // an address given in SPEECHD_ADDRESS is used as it is.
    const bool spawn = qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS");
    SPDConnection* connection =
        spd_open2("keytrava", "narrator", nullptr, SPD_MODE_THREADED, nullptr, spawn ? 1 : 0, &error);
    if (!connection) {
        fail(QTextToSpeech::ErrorReason::Initialization,
             error ? QString::fromLocal8Bit(error) : QStringLiteral("no speech service"));
        std::free(error);
        return;
    }
    std::free(error);
    m_service = connection;
    {
        const std::lock_guard lock(enginesMutex());
        liveEngines().push_back(this);
    }
    connection->callback_begin = onEvent;
    connection->callback_end = onEvent;
    connection->callback_cancel = onEvent;
    connection->callback_pause = onEvent;
    connection->callback_resume = onEvent;
    for (SPDNotification kind : {SPD_BEGIN, SPD_END, SPD_CANCEL, SPD_PAUSE, SPD_RESUME})
        spd_set_notification_on(connection, kind);

    // The base voice of each language and dialect, in the service's order
    // (espeak-ng lists its Northern Vietnamese voice first).
    if (SPDVoice** voices = spd_list_synthesis_voices(connection)) {
        for (SPDVoice** voice = voices; *voice; ++voice) {
            const char* variant = (*voice)->variant;
            if (!(*voice)->name || !(*voice)->language || (variant && *variant && qstrcmp(variant, "none") != 0))
                continue;
            const QString language = QString::fromUtf8((*voice)->language);
            const QLocale locale = localeOfLanguageCode(language);
            if (locale.language() != QLocale::C)
                m_voices.push_back({QString::fromUtf8((*voice)->name), language, locale});
        }
        free_spd_voices(voices);
        // The whole list (thousands of lines) was read to keep a hundred.
        giveBackFreedMemorySoon();
    }
    if (m_voices.isEmpty()) {
        fail(QTextToSpeech::ErrorReason::Configuration, QStringLiteral("the speech service offers no voice"));
        return;
    }
    // The system's language when the service speaks it, else English.
    const BaseVoice* first = voiceFor(QLocale());
    if (!first)
        first = voiceFor(m_locale);
    applyVoice(first ? *first : m_voices.front());
}

SpeechdEngine::~SpeechdEngine()
{
    {
        const std::lock_guard lock(enginesMutex());
        std::erase(liveEngines(), this);
    }
    if (m_service)
        spd_close(connectionOf(m_service));
}

QList<QLocale> SpeechdEngine::availableLocales() const
{
    QList<QLocale> locales;
    for (const BaseVoice& voice : m_voices) {
        if (!locales.contains(voice.locale))
            locales.append(voice.locale);
    }
    return locales;
}

QVoice SpeechdEngine::toVoice(const BaseVoice& voice)
{
    return createVoice(voice.name, voice.locale, QVoice::Unknown, QVoice::Other, voice.name);
}

QList<QVoice> SpeechdEngine::availableVoices() const
{
    QList<QVoice> voices;
    for (const BaseVoice& voice : m_voices) {
        if (voice.locale == m_locale)
            voices.append(toVoice(voice));
    }
    return voices;
}

QVoice SpeechdEngine::voice() const
{
    for (const BaseVoice& voice : m_voices) {
        if (voice.name == m_voiceName)
            return toVoice(voice);
    }
    return {};
}

const SpeechdEngine::BaseVoice* SpeechdEngine::voiceFor(const QLocale& locale) const
{
    const auto same =
        std::find_if(m_voices.begin(), m_voices.end(), [&](const BaseVoice& voice) { return voice.locale == locale; });
    if (same != m_voices.end())
        return &*same;
    const auto sameLanguage = std::find_if(m_voices.begin(), m_voices.end(), [&](const BaseVoice& voice) {
        return voice.locale.language() == locale.language();
    });
    return sameLanguage != m_voices.end() ? &*sameLanguage : nullptr;
}

bool SpeechdEngine::applyVoice(const BaseVoice& voice)
{
    if (!m_service)
        return false;
    // The language picks the service's voice for it (the module's own
    // choice of dialect by its code).
    if (spd_set_language(connectionOf(m_service), voice.language.toUtf8().constData()) != 0)
        return false;
    m_locale = voice.locale;
    m_voiceName = voice.name;
    return true;
}

bool SpeechdEngine::setLocale(const QLocale& locale)
{
    const BaseVoice* voice = voiceFor(locale);
    return voice && applyVoice(*voice);
}

bool SpeechdEngine::setVoice(const QVoice& voice)
{
    const QString name = voiceData(voice).toString();
    for (const BaseVoice& base : m_voices) {
        if (base.name == name)
            return applyVoice(base);
    }
    return false;
}

bool SpeechdEngine::setRate(double rate)
{
    if (!m_service || spd_set_voice_rate(connectionOf(m_service), serviceScale(rate)) != 0)
        return false;
    m_rate = rate;
    return true;
}

bool SpeechdEngine::setPitch(double pitch)
{
    if (!m_service || spd_set_voice_pitch(connectionOf(m_service), serviceScale(pitch)) != 0)
        return false;
    m_pitch = pitch;
    return true;
}

bool SpeechdEngine::setVolume(double volume)
{
    // Volume runs from 0 to 1 here, from -100 to 100 in the service.
    if (!m_service || spd_set_volume(connectionOf(m_service), serviceScale(volume * 2 - 1)) != 0)
        return false;
    m_volume = volume;
    return true;
}

void SpeechdEngine::say(const QString& text)
{
    if (!m_service)
        return;
    const int id = spd_say(connectionOf(m_service), SPD_TEXT, text.toUtf8().constData());
    if (id < 0) {
        fail(QTextToSpeech::ErrorReason::Input, QStringLiteral("the speech service refused the text"));
        return;
    }
    m_lastMessage = quint64(id);
}

void SpeechdEngine::stop(QTextToSpeech::BoundaryHint)
{
    if (!m_service)
        return;
    spd_cancel(connectionOf(m_service));
    m_lastMessage = 0;
    if (m_state == QTextToSpeech::Speaking || m_state == QTextToSpeech::Paused)
        setState(QTextToSpeech::Ready);
}

void SpeechdEngine::pause(QTextToSpeech::BoundaryHint)
{
    if (m_service && m_state == QTextToSpeech::Speaking)
        spd_pause(connectionOf(m_service));
}

void SpeechdEngine::resume()
{
    if (m_service && m_state == QTextToSpeech::Paused)
        spd_resume(connectionOf(m_service));
}

void SpeechdEngine::onServiceEvent(quint64 messageId, int event)
{
    // Events of a message broken off by a later one do not count.
    if (messageId != m_lastMessage || m_state == QTextToSpeech::Error)
        return;
    switch (SPDNotificationType(event)) {
    case SPD_EVENT_BEGIN:
    case SPD_EVENT_RESUME:
        setState(QTextToSpeech::Speaking);
        break;
    case SPD_EVENT_PAUSE:
        setState(QTextToSpeech::Paused);
        break;
    case SPD_EVENT_END:
    case SPD_EVENT_CANCEL:
        m_lastMessage = 0;
        setState(QTextToSpeech::Ready);
        break;
    case SPD_EVENT_INDEX_MARK:
        break;
    }
}

void SpeechdEngine::setState(QTextToSpeech::State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void SpeechdEngine::fail(QTextToSpeech::ErrorReason reason, const QString& text)
{
    m_errorReason = reason;
    m_errorString = text;
    setState(QTextToSpeech::Error);
    emit errorOccurred(reason, text);
}

} // namespace kt

#ifdef Q_MOC_RUN
// The build gives moc the project's headers only; it learns the interface's
// name here (the same declaration as Qt's header).
Q_DECLARE_INTERFACE(QTextToSpeechPlugin, "org.qt-project.qt.speech.tts.plugin/6.0")
#endif

// The plug-in that offers the engine to QTextToSpeech.
class KeytravaSpeechdPlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "speechdengine.json")
    Q_INTERFACES(QTextToSpeechPlugin)
public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString* errorString) const override
    {
        auto* engine = new kt::SpeechdEngine(parent);
        if (errorString && engine->state() == QTextToSpeech::Error)
            *errorString = engine->errorString();
        return engine;
    }
};

#include "speechdengine.moc"

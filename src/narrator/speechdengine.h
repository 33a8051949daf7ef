// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QTextToSpeechEngine>
#include <QVector>

namespace kt {

// A text-to-speech engine that talks to speech-dispatcher through its own
// client library, offered to QTextToSpeech under the name below.
//
// It keeps only the service's base voices (one per language and dialect,
// about 130 with espeak-ng) and leaves out their variants: the engine that
// comes with Qt keeps every voice times every variant, over 13,000 of them,
// for the life of the engine, a few megabytes the narrator never uses.
//
// Events from the service (a speech began, ended, was cancelled, paused or
// resumed) arrive on the client library's own thread and are passed to the
// engine's thread.
class SpeechdEngine : public QTextToSpeechEngine {
    Q_OBJECT
public:
    static inline const QString Name = QStringLiteral("keytrava-speechd");

    explicit SpeechdEngine(QObject* parent = nullptr);
    ~SpeechdEngine() override;

    QList<QLocale> availableLocales() const override;
    QList<QVoice> availableVoices() const override;

    void say(const QString& text) override;
    void stop(QTextToSpeech::BoundaryHint boundaryHint) override;
    void pause(QTextToSpeech::BoundaryHint boundaryHint) override;
    void resume() override;

    double rate() const override { return m_rate; }
    bool setRate(double rate) override;
    double pitch() const override { return m_pitch; }
    bool setPitch(double pitch) override;
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale& locale) override;
    double volume() const override { return m_volume; }
    bool setVolume(double volume) override;
    QVoice voice() const override;
    bool setVoice(const QVoice& voice) override;
    QTextToSpeech::State state() const override { return m_state; }
    QTextToSpeech::ErrorReason errorReason() const override { return m_errorReason; }
    QString errorString() const override { return m_errorString; }

    // The locale a service's language code stands for ("en-GB-X-RP" is
    // English in Great Britain); the C locale when it names no known language.
    static QLocale localeOfLanguageCode(const QString& code);

    // Called on the engine's thread for each event from the service.
    void onServiceEvent(quint64 messageId, int event);

private:
    // One base voice of the service.
    struct BaseVoice {
        QString name;     // as the service names it, "Vietnamese (Northern)"
        QString language; // its language code, "vi" or "en-GB-X-RP"
        QLocale locale;
    };

    void fail(QTextToSpeech::ErrorReason reason, const QString& text);
    void setState(QTextToSpeech::State state);
    const BaseVoice* voiceFor(const QLocale& locale) const;
    bool applyVoice(const BaseVoice& voice);
    static QVoice toVoice(const BaseVoice& voice);

    void* m_service = nullptr; // the client library's connection
    QVector<BaseVoice> m_voices;
    QLocale m_locale{QLocale::English, QLocale::UnitedStates};
    QString m_voiceName;
    double m_rate = 0;
    double m_pitch = 0;
    double m_volume = 1;
    quint64 m_lastMessage = 0;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QTextToSpeech::ErrorReason m_errorReason = QTextToSpeech::ErrorReason::NoError;
    QString m_errorString;
};

} // namespace kt

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kt {

// How the narrator reads its lines: in Vietnamese (the table of renditions,
// with a Vietnamese voice) or the original way, texts respelled for an
// English voice.
enum class Reading { Vietnamese, English };

// The learner's choice of reading, kept in the settings under
// "narrator/voice" ("vi" or "en"). Without a choice the narrator reads
// Vietnamese when the system has a Vietnamese voice, else English.
class ReadingChoice : public QObject {
    Q_OBJECT
public:
    static ReadingChoice& instance();

    static inline const QString SettingsKey = QStringLiteral("narrator/voice");

    // The reading in force: the stored choice, else the default.
    Reading reading() const;
    // The learner's choice as stored, if any.
    std::optional<Reading> chosen() const { return m_chosen; }
    // Stores the choice and tells every narrator.
    void choose(Reading reading);
    // Reads the stored choice again (at narrator start).
    void reload();

    // Whether the system can speak Vietnamese; unknown until someone looks.
    std::optional<bool> vietnameseVoice() const;
    void setVietnameseVoice(std::optional<bool> available);

    // A quick look at the installed speech data: espeak-ng's Vietnamese
    // voice and speech-dispatcher's espeak-ng module. The speech engine,
    // once it is up, reports what it really offers (setVietnameseVoice).
    static bool vietnameseVoiceInstalled();

    static QString code(Reading reading); // "vi", "en"

signals:
    void changed(kt::Reading reading);

private:
    ReadingChoice();
    std::optional<Reading> m_chosen;
    std::optional<bool> m_vietnameseVoice;
};

} // namespace kt

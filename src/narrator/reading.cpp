// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/reading.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kt {

ReadingChoice::ReadingChoice()
{
    reload();
}

ReadingChoice& ReadingChoice::instance()
{
    static ReadingChoice* choice = new ReadingChoice; // lives as long as the program
    return *choice;
}

QString ReadingChoice::code(Reading reading)
{
    return reading == Reading::Vietnamese ? QStringLiteral("vi") : QStringLiteral("en");
}

void ReadingChoice::reload()
{
    const Reading before = reading();
    const QString stored = QSettings().value(SettingsKey).toString();
    if (stored == code(Reading::Vietnamese))
        m_chosen = Reading::Vietnamese;
    else if (stored == code(Reading::English))
        m_chosen = Reading::English;
    else
        m_chosen.reset(); // none, or a value this program does not know
    if (reading() != before)
        emit changed(reading());
}

Reading ReadingChoice::reading() const
{
    if (m_chosen)
        return *m_chosen;
    return vietnameseVoice().value_or(false) ? Reading::Vietnamese : Reading::English;
}

void ReadingChoice::choose(Reading reading)
{
    const Reading before = this->reading();
    m_chosen = reading;
    QSettings settings;
    settings.setValue(SettingsKey, code(reading));
    settings.sync();
    if (before != reading)
        emit changed(reading);
}

std::optional<bool> ReadingChoice::vietnameseVoice() const
{
    if (m_vietnameseVoice)
        return m_vietnameseVoice;
    static const bool installed = vietnameseVoiceInstalled();
    return installed;
}

void ReadingChoice::setVietnameseVoice(std::optional<bool> available)
{
    const Reading before = reading();
    m_vietnameseVoice = available;
    if (reading() != before)
        emit changed(reading());
}

bool ReadingChoice::vietnameseVoiceInstalled()
{
    // espeak-ng keeps its data under /usr/lib/<multiarch>/ on Debian, under
    // /usr/share or /usr/lib elsewhere.
    QStringList libs{QStringLiteral("/usr/lib")};
    const QDir lib(QStringLiteral("/usr/lib"));
    // Matched by hand: a name filter would bring in the regular expression
    // engine at start-up for this one look.
    for (const QString& d : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (d.contains(QLatin1String("-linux-")))
            libs << lib.filePath(d);
    }
    bool voice = false;
    bool module = false;
    for (const QString& base : libs) {
        voice = voice || QFileInfo::exists(base + QStringLiteral("/espeak-ng-data/vi_dict"));
        module = module || QFileInfo::exists(base + QStringLiteral("/speech-dispatcher-modules/sd_espeak-ng"));
    }
    voice = voice || QFileInfo::exists(QStringLiteral("/usr/share/espeak-ng-data/vi_dict"));
    return voice && module;
}

} // namespace kt

#include "moc_reading.cpp"

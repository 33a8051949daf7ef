// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/narrator.h"

#include "narrator/recordingnarrator.h"

namespace kt {

namespace {
// The factory lives in a function-local static, built on first use, so setNarratorFactory and
// createNarrator share one instance whatever order other static objects are made in.
NarratorFactory& factory()
{
    static NarratorFactory f;
    return f;
}
} // namespace

void setNarratorFactory(NarratorFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<Narrator> createNarrator()
{
    // An empty factory means none was installed, and a RecordingNarrator is made instead.
    if (factory())
        return factory()();
    return std::make_unique<RecordingNarrator>();
}

QStringList& RecordingNarrator::log()
{
    // One log is shared by every RecordingNarrator, so a test reads in one place what all of them
    // were asked, even after they are destroyed.
    static QStringList entries;
    return entries;
}

void RecordingNarrator::install()
{
    // Clearing first keeps the entries of an earlier test out of the next one's log.
    log().clear();
    setNarratorFactory([] { return std::make_unique<RecordingNarrator>(); });
}

bool RecordingNarrator::load(const QString& id, const QString& characterFile)
{
    log() << QStringLiteral("Load:%1,%2").arg(id, characterFile);
    // Loads nothing and reports success.
    return true;
}
void RecordingNarrator::setLanguage(int languageId)
{
    log() << QStringLiteral("Language:%1").arg(languageId);
}
void RecordingNarrator::setBalloonFont(const QString& family)
{
    log() << QStringLiteral("BalloonFont:") + family;
}
void RecordingNarrator::setBalloonStyle(int style)
{
    // The style is stored as well as logged; the other setters only log.
    m_balloonStyle = style;
    log() << QStringLiteral("BalloonStyle:%1").arg(style);
}
void RecordingNarrator::setSoundEffects(bool on)
{
    log() << QStringLiteral("SoundEffects:%1").arg(on ? 1 : 0);
}
void RecordingNarrator::show()
{
    log() << QStringLiteral("Show");
}
void RecordingNarrator::hide()
{
    log() << QStringLiteral("Hide");
}
void RecordingNarrator::moveTo(int x, int y)
{
    // For example, moveTo(10, 20) logs "MoveTo:10,20".
    log() << QStringLiteral("MoveTo:%1,%2").arg(x).arg(y);
}
void RecordingNarrator::play(const QString& animation)
{
    log() << QStringLiteral("Play:") + animation;
}
void RecordingNarrator::speak(const QString& text)
{
    log() << QStringLiteral("Speak:") + text;
}
void RecordingNarrator::think(const QString& text)
{
    log() << QStringLiteral("Think:") + text;
}
void RecordingNarrator::stop()
{
    log() << QStringLiteral("Stop");
}
void RecordingNarrator::stopAll()
{
    log() << QStringLiteral("StopAll");
}

} // namespace kt

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "narrator/narrator.h"

#include <QStringList>

namespace kt {

// A narrator that only writes down what it was asked, in order, as lines such
// as "Speak:sin moii", "Play:Greet", "MoveTo:120,180". Used by tests.
class RecordingNarrator : public Narrator {
public:
    // All requests of every RecordingNarrator made by the factory below go to
    // one shared log, so a test can read them after the window made its own.
    static QStringList& log();
    // Installs a factory that makes RecordingNarrators and clears the log.
    static void install();

    bool load(const QString& id, const QString& characterFile) override;
    void setLanguage(int languageId) override;
    void setBalloonFont(const QString& family) override;
    int balloonStyle() const override { return m_balloonStyle; }
    void setBalloonStyle(int style) override;
    void setSoundEffects(bool on) override;
    void show() override;
    void hide() override;
    void moveTo(int x, int y) override;
    // Kept, not written to the log.
    void keepClearOf(const QList<QWidget*>& widgets) override { m_keepClear = widgets; }
    const QList<QWidget*>& keptClearOf() const { return m_keepClear; }
    void play(const QString& animation) override;
    void speak(const QString& text) override;
    void think(const QString& text) override;
    void stop() override;
    void stopAll() override;

private:
    int m_balloonStyle = BalloonOn | 2;
    QList<QWidget*> m_keepClear;
};

} // namespace kt

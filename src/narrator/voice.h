// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kt {

// The character's voice.
class Voice {
public:
    virtual ~Voice() = default;
    // Starts saying `text` in `language` ("vi" or "en"); `started` is called
    // when the sound begins, `done` once when the voice has finished or
    // failed. Returns false (and calls neither) when it cannot speak, or
    // knows it has no voice for that language.
    virtual bool say(const QString& text, const QString& language, std::function<void()> started,
                     std::function<void()> done) = 0;
    // Breaks off what is being said; the pending calls are not made.
    virtual void stop() = 0;
};

// The pace of speech, from -1 (slowest) to 1 (fastest); 0 is the engine's own.
inline constexpr double LearnerSpeechRate = -0.2;

using VoiceFactory = std::function<std::unique_ptr<Voice>()>;

// The system's text-to-speech voice (the speech-dispatcher engine when there
// is one): Vietnamese texts with a Vietnamese locale (espeak-ng's "vi"
// voice), English ones with an English locale, both a little slower than the
// engine's usual pace, for learners. The engine is made and driven on a
// thread of its own, so a slow or hung speech service never blocks the
// windows; without an engine the voice reports every speech as done at once
// and then refuses further ones. Once the engine is up it tells
// ReadingChoice whether it can speak Vietnamese.

std::unique_ptr<Voice> createSystemVoice();

} // namespace kt

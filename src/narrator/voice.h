#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kt {

// The character's voice.
class Voice {
public:
    virtual ~Voice() = default;
    // Starts saying `text`; `started` is called when the sound begins, `done`
    // once when the voice has finished or failed. Returns false (and calls
    // neither) when it cannot speak.
    virtual bool say(const QString& text, std::function<void()> started, std::function<void()> done) = 0;
    // Breaks off what is being said; the pending calls are not made.
    virtual void stop() = 0;
};

using VoiceFactory = std::function<std::unique_ptr<Voice>()>;

// The system's text-to-speech voice (the speech-dispatcher engine when there
// is one) with an English locale. The engine is made and driven on a thread
// of its own, so a slow or hung speech service never blocks the windows;
// without an engine the voice reports every speech as done at once and then
// refuses further ones.
std::unique_ptr<Voice> createSystemVoice();

} // namespace kt

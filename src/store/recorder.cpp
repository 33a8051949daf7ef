// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/recorder.h"

namespace kt::store {

namespace {

// Every record handed to it is dropped; course lessons use the base class's empty default.
class NullRecorder : public Recorder {
public:
    void recordSentence(const SentenceRecord&) override {}
    void recordGame(const GameRecord&) override {}
};

NullRecorder g_null;
Recorder* g_recorder = nullptr;

} // namespace

Recorder* recorder()
{
    // Callers always get a recorder, even before one is installed or after setRecorder(nullptr).
    return g_recorder ? g_recorder : &g_null;
}

void setRecorder(Recorder* r)
{
    g_recorder = r;
}

} // namespace kt::store

// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace kt {

// A little extra drawn next to the character during some movements.
enum class PoseProp { None, Question, Bulb, Sparkles, Ponder, Listen };

// Everything that changes in the character's figure. Angles in degrees,
// offsets in pixels of the figure, the rest in -1..1 or 0..1.
struct Pose {
    float rise = 0;     // lifts the whole figure (hops, bounces)
    float lean = 0;     // tilts the whole figure, positive to the right
    float headTilt = 0; // tilts the head and hat
    float headTurn = 0; // -1 face turned to the left .. 1 to the right
    float lookX = 0;    // pupils, -1 left .. 1 right
    float lookY = 0;    // pupils, -1 up .. 1 down
    float lids = 0;     // 0 open .. 1 closed
    float happy = 0;    // 1: smiling, closed-arc eyes
    float brows = 0;    // -1 frowning .. 1 raised
    float beak = 0;     // 0 closed .. 1 wide open
    float wingL = 0;    // left wing: 0 folded, 90 straight out, 170 up, < 0 across the body
    float wingR = 0;    // right wing, the same way mirrored
    float blush = 0;
    PoseProp prop = PoseProp::None;
    float propLevel = 0; // how much of the prop is seen, 0..1

    bool operator==(const Pose&) const = default;
};

// The pose the character keeps while nothing happens.
Pose restPose();

struct PoseKey {
    int at = 0; // milliseconds from the start
    Pose pose;
};

// A named short movement: key poses in time order, from and back to rest.
struct Animation {
    QString name;
    int duration = 0;
    std::vector<PoseKey> keys;
};

// The names the windows ask for, in their usual spelling.
const std::vector<QString>& animationNames();

// The movement for an animation name (case-insensitive, so "think" is
// "Think"); an unknown name gives a short neutral pose.
const Animation& animationFor(const QString& name);

// The pose `ms` milliseconds into the animation, blending the key poses;
// past the end it is the last key pose.
Pose poseAt(const Animation& animation, int ms);

} // namespace kt

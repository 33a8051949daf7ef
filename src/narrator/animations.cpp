// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/animations.h"

#include <algorithm>

namespace kt {

// A default-constructed Pose: every value zero and no prop, so any two rest keys compare equal.
Pose restPose()
{
    return Pose{};
}

namespace {

using P = PoseProp;

// From rest to `pose` by `in`, held until `out`, back to rest at `end`.
Animation held(const QString& name, const Pose& pose, int in, int out, int end)
{
    // The animation lasts exactly `end`, and poseAt needs 0 <= in <= out <= end. The two middle
    // keys hold the same pose, so poseAt returns it unchanged between them. With 350, 1000, 1400
    // the pose blends in over 350 ms, holds for 650 ms and blends out over 400 ms.
    return {name, end, {{0, restPose()}, {in, pose}, {out, pose}, {end, restPose()}}};
}

// Flips the figure left to right: the signed sideways values change sign and the wings trade
// places. Rise, lookY, brows, beak and the prop stay as they are. The pose is taken by value, so
// the caller's copy is untouched.
Pose mirrored(Pose p)
{
    p.lean = -p.lean;
    p.headTilt = -p.headTilt;
    p.headTurn = -p.headTurn;
    p.lookX = -p.lookX;
    std::swap(p.wingL, p.wingR);
    return p;
}

// Built once by table(), in this order, which is the order animationNames reports and animationFor
// searches. Every entry starts at 0 and ends at its duration on restPose, so each one leaves the
// figure ready for the next.
std::vector<Animation> buildAnimations()
{
    std::vector<Animation> all;

    {
        const Pose up{.rise = 2, .headTilt = -6, .happy = 0.8f, .brows = 0.5f, .wingR = 155, .blush = 0.3f};
        // Only the right wing, the one drawn with the wand, differs between up and down. It swings
        // between 155 and 122 degrees three times while the head, smile and blush hold.
        Pose down = up;
        down.wingR = 122;
        all.push_back(
            {QStringLiteral("Greet"),
             1900,
             {{0, restPose()}, {300, up}, {550, down}, {800, up}, {1050, down}, {1300, up}, {1900, restPose()}}});
    }
    {
        const Pose high{.rise = 6, .happy = 1, .brows = 0.3f, .wingL = 28, .wingR = 28, .blush = 1};
        Pose low = high;
        low.rise = 0;
        all.push_back({QStringLiteral("Pleased"),
                       1500,
                       {{0, restPose()}, {250, high}, {500, low}, {750, high}, {1000, low}, {1500, restPose()}}});
    }
    {
        const Pose crouch{.rise = -3, .happy = 0.5f, .wingL = 20, .wingR = 20};
        const Pose jump{.rise = 14,
                        .happy = 1,
                        .brows = 0.8f,
                        .beak = 0.6f,
                        .wingL = 165,
                        .wingR = 165,
                        .blush = 0.6f,
                        .prop = P::Sparkles,
                        .propLevel = 1};
        // land and fade copy jump and so keep its Sparkles prop. fade only halves propLevel, and
        // the last key then blends it to zero.
        Pose land = jump;
        land.rise = 0;
        land.wingL = land.wingR = 145;
        land.beak = 0.3f;
        Pose fade = land;
        fade.propLevel = 0.5f;
        all.push_back({QStringLiteral("Congratulate"),
                       2100,
                       {{0, restPose()},
                        {300, crouch},
                        {600, jump},
                        {900, land},
                        {1200, jump},
                        {1500, fade},
                        {2100, restPose()}}});
    }
    {
        const Pose left{.headTilt = -12, .headTurn = -0.4f, .brows = -0.8f, .wingL = -32, .wingR = -32};
        // The head shake alternates left with its mirror. still keeps the frown and the crossed
        // wings, whose negative angles draw them in front of the body, but straightens the head.
        const Pose right = mirrored(left);
        Pose still = left;
        still.headTilt = 0;
        still.headTurn = 0;
        all.push_back({QStringLiteral("Decline"),
                       1500,
                       {{0, restPose()},
                        {250, left},
                        {500, right},
                        {750, left},
                        {1000, right},
                        {1250, still},
                        {1500, restPose()}}});
    }
    {
        const Pose open{.brows = 0.4f, .beak = 0.3f, .wingL = 70, .wingR = 70};
        // mirrored(toLeft) swaps the wings to 55 and 100 and turns the lean, tilt and gaze to the
        // other side.
        const Pose toLeft{
            .lean = -3, .headTilt = -3, .lookX = -0.4f, .brows = 0.4f, .beak = 0.1f, .wingL = 100, .wingR = 55};
        all.push_back({QStringLiteral("Explain"),
                       1700,
                       {{0, restPose()}, {300, open}, {700, toLeft}, {1100, mirrored(toLeft)}, {1700, restPose()}}});
    }

    // Only the left wing points; mirrored turns this into the right wing at 95 for GestureRight.
    const Pose pointLeft{.lean = -4, .headTurn = -0.6f, .lookX = -1, .brows = 0.3f, .wingL = 95};
    all.push_back(held(QStringLiteral("GestureLeft"), pointLeft, 350, 1000, 1400));
    all.push_back(held(QStringLiteral("GestureRight"), mirrored(pointLeft), 350, 1000, 1400));
    all.push_back(held(QStringLiteral("GestureUp"),
                       {.rise = 3, .headTilt = -4, .lookY = -1, .brows = 0.7f, .wingR = 160}, 350, 1000, 1400));
    all.push_back(held(QStringLiteral("GestureDown"),
                       {.rise = -2, .lean = 3, .headTilt = 5, .lookX = 0.5f, .lookY = 1, .brows = 0.3f, .wingR = 42},
                       350, 1000, 1400));

    const Pose lookLeft{.headTilt = -6, .headTurn = -0.9f, .lookX = -1};
    all.push_back(held(QStringLiteral("LookLeft"), lookLeft, 300, 900, 1200));
    all.push_back(held(QStringLiteral("LookRight"), mirrored(lookLeft), 300, 900, 1200));

    all.push_back(held(QStringLiteral("StartListening"),
                       {.headTilt = 12,
                        .headTurn = -0.3f,
                        .lookX = -0.4f,
                        .brows = 0.8f,
                        .wingL = 140,
                        .prop = P::Listen,
                        .propLevel = 1},
                       350, 1100, 1400));
    all.push_back(held(QStringLiteral("Suggest"),
                       {.rise = 2,
                        .lookX = 0.5f,
                        .lookY = -0.8f,
                        .brows = 0.9f,
                        .beak = 0.2f,
                        .wingR = 125,
                        .prop = P::Bulb,
                        .propLevel = 1},
                       350, 1200, 1600));
    all.push_back(held(QStringLiteral("Think"),
                       {.headTilt = -8,
                        .lookX = 0.7f,
                        .lookY = -1,
                        .lids = 0.25f,
                        .brows = 0.2f,
                        .wingR = -55,
                        .prop = P::Ponder,
                        .propLevel = 1},
                       400, 1400, 1800));
    all.push_back(held(QStringLiteral("Uncertain"),
                       {.headTilt = -14,
                        .lookX = -0.5f,
                        .lookY = -0.5f,
                        .brows = -0.4f,
                        .wingL = 45,
                        .wingR = 45,
                        .prop = P::Question,
                        .propLevel = 1},
                       350, 1100, 1500));
    // A short bob: 350 ms up by 1.5 px with the wings barely lifted, then 350 ms back down.
    all.push_back({QStringLiteral("Restpose"),
                   700,
                   {{0, restPose()}, {350, Pose{.rise = 1.5f, .wingL = 6, .wingR = 6}}, {700, restPose()}}});
    return all;
}

const std::vector<Animation>& table()
{
    // A function-local static, built on the first call and then shared. animationFor hands out
    // references into it, and these stay valid until the program ends.
    static const std::vector<Animation> all = buildAnimations();
    return all;
}

// Linear blend where f 0 gives a and f 1 gives b; for example, mix(155, 122, 0.5) is 138.5.
float mix(float a, float b, float f)
{
    return a + (b - a) * f;
}

} // namespace

const std::vector<QString>& animationNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const Animation& a : table())
            n.push_back(a.name);
        return n;
    }();
    return names;
}

const Animation& animationFor(const QString& name)
{
    for (const Animation& a : table())
        if (a.name.compare(name, Qt::CaseInsensitive) == 0)
            return a;
    // An unknown name gets 300 ms of rest with an empty name, so every name yields a usable
    // animation.
    static const Animation neutral{QString(), 300, {{0, restPose()}, {300, restPose()}}};
    return neutral;
}

// Finds the first key at or after ms and blends from the key before it. For example, Greet at 425
// ms falls between keys 300 (up) and 550 (down). Then f = 125 / 250 = 0.5, so wingR is 138.5. Any
// ms at or before the first key, negative ones included, returns the first pose.
Pose poseAt(const Animation& animation, int ms)
{
    const auto& keys = animation.keys;
    if (keys.empty())
        return restPose();
    if (ms <= keys.front().at)
        return keys.front().pose;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (ms > keys[i].at)
            continue;
        const Pose& a = keys[i - 1].pose;
        const Pose& b = keys[i].pose;
        // Two keys at the same time give a span of 0; f is then 1 and the later key wins, with no
        // division by zero.
        const int span = keys[i].at - keys[i - 1].at;
        const float f = span > 0 ? float(ms - keys[i - 1].at) / float(span) : 1.0f;
        // Landing exactly on a key returns that key's pose as is, without passing it through mix.
        if (f >= 1)
            return b;
        Pose p;
        p.rise = mix(a.rise, b.rise, f);
        p.lean = mix(a.lean, b.lean, f);
        p.headTilt = mix(a.headTilt, b.headTilt, f);
        p.headTurn = mix(a.headTurn, b.headTurn, f);
        p.lookX = mix(a.lookX, b.lookX, f);
        p.lookY = mix(a.lookY, b.lookY, f);
        p.lids = mix(a.lids, b.lids, f);
        p.happy = mix(a.happy, b.happy, f);
        p.brows = mix(a.brows, b.brows, f);
        p.beak = mix(a.beak, b.beak, f);
        p.wingL = mix(a.wingL, b.wingL, f);
        p.wingR = mix(a.wingR, b.wingR, f);
        p.blush = mix(a.blush, b.blush, f);
        // The prop is picked, not blended: the earlier key's prop wins unless it is None. So while
        // a held prop pose returns to rest, the prop stays and only propLevel falls to 0. When
        // blending in from rest, the later key's prop shows as its level rises.
        p.prop = a.prop != PoseProp::None ? a.prop : b.prop;
        p.propLevel = mix(a.propLevel, b.propLevel, f);
        return p;
    }
    return keys.back().pose;
}

} // namespace kt

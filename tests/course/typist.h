// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/coursemodel.h"

#include <QChar>

#include <algorithm>
#include <map>
#include <random>

// A simulated learner for the course: every key has its own time and error
// rate, both getting better with every press, with some scatter, from a seed.
namespace kt::course::test {

struct Typist {
    explicit Typist(std::uint32_t seed) : rng(seed) {}

    std::mt19937 rng;
    double startMs = 700;    // a key never pressed before
    double floorMs = 170;    // the best a key gets
    double learning = 0.985; // each press brings the time this much closer to the floor
    double startError = 0.02;
    double errorLearning = 0.995;
    std::map<QChar, double> ms;       // per key, lower case
    std::map<QChar, double> error;    // per key, lower case
    std::map<QChar, double> floorFor; // a key whose best is slower

    double timeOf(QChar key)
    {
        const QChar k = key.toLower();
        const auto it = ms.find(k);
        return it == ms.end() ? startMs : it->second;
    }
    double errorOf(QChar key)
    {
        const QChar k = key.toLower();
        const auto it = error.find(k);
        return it == error.end() ? startError : it->second;
    }
    void practise(QChar key)
    {
        const QChar k = key.toLower();
        const double floor = floorFor.count(k) ? floorFor[k] : floorMs;
        const double now = timeOf(k);
        ms[k] = floor + (now - floor) * learning;
        error[k] = errorOf(k) * errorLearning;
    }
    int scatter(double t)
    {
        std::uniform_real_distribution<double> d(0.9, 1.1);
        return std::max(1, int(t * d(rng)));
    }

    // The keys of `lesson` in `method` as this learner types them: a slip is
    // a wrong key, then Backspace, then the right key.
    store::KeyStreamData type(const Lesson& lesson, input::Method method)
    {
        store::KeyStreamData keys;
        int t = 0;
        std::uniform_real_distribution<double> chance(0, 1);
        for (int w = 0; w < int(lesson.tokens.size()); ++w) {
            if (w > 0) {
                t += scatter(250);
                keys.push_back({t, w - 1, ' '});
            }
            for (const PlannedKey& k : planKeys(lesson.tokens.at(w), method)) {
                if (chance(rng) < errorOf(k.key)) {
                    t += scatter(timeOf(k.key));
                    keys.push_back({t, w, k.key == QLatin1Char('q') ? int('w') : int('q')});
                    t += scatter(300);
                    keys.push_back({t, w, store::KeyBackspace});
                }
                t += scatter(timeOf(k.key));
                keys.push_back({t, w, int(k.key.unicode())});
                practise(k.key);
            }
        }
        return keys;
    }
};

} // namespace kt::course::test

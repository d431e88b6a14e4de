#pragma once

#include "core/Random.h"

#include <deque>

// Takes the place of the program's random draws while it lives: the queued
// draws first, then the fallback for every draw after them.
class ScriptedRandom {
public:
    explicit ScriptedRandom(double fallback = 0.0) : m_fallback(fallback)
    {
        Random::setSource([this] {
            ++drawn;
            if (draws.empty())
                return m_fallback;
            const double draw = draws.front();
            draws.pop_front();
            return draw;
        });
    }
    ~ScriptedRandom() { Random::setSource(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::deque<double> draws;
    int drawn = 0;

private:
    double m_fallback;
};

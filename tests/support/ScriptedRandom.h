#pragma once

#include "core/Random.h"

#include <gtest/gtest.h>
#include <vector>

// Replaces the program's random draws for one test: the scripted draws in
// order, then either the last one again (Repeat) or a test failure (Exact).
// The real source comes back when the script goes out of scope.
class ScriptedRandom {
public:
    enum class AfterLast { Exact, Repeat };

    explicit ScriptedRandom(std::vector<double> draws, AfterLast afterLast = AfterLast::Exact)
        : m_draws(std::move(draws)), m_afterLast(afterLast)
    {
        Random::setSource([this] { return draw(); });
    }
    ~ScriptedRandom() { Random::setSource(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::size_t used() const { return m_next; }

private:
    double draw()
    {
        if (m_next < m_draws.size())
            return m_draws[m_next++];
        if (m_afterLast == AfterLast::Exact || m_draws.empty()) {
            ADD_FAILURE() << "more random draws than the " << m_draws.size() << " scripted";
            return 0.0;
        }
        return m_draws.back();
    }

    std::vector<double> m_draws;
    AfterLast m_afterLast;
    std::size_t m_next = 0;
};

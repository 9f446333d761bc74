#pragma once

#include <optional>
#include <vector>

#include "game/src/utils/Singleton.h"

namespace plumeo {

class Table;

/// A bracket of scores that pay the same coins. Its bounds belong to it.
class PalierCredits {
public:
    PalierCredits(int min, int max, int credits) : m_min(min), m_max(max), m_credits(credits) {}

    bool containsScore(float score) const {
        return static_cast<float>(m_min) <= score && score <= static_cast<float>(m_max);
    }
    int getCredits() const { return m_credits; }
    /// Whether the next bracket pays the same, so that this one can take it in with `changeMax`.
    bool needNewMax(const PalierCredits& next) const { return next.m_credits == m_credits; }
    void changeMax(const PalierCredits& next) { m_max = next.m_max; }

private:
    int m_min;
    int m_max;
    int m_credits;
};

/// What a run pays, from config/scoring.csv, whose rows are "label;lowest score;highest score;coins".
class GainParserCredits : public Singleton<GainParserCredits> {
public:
    /// For a score that no bracket holds.
    static constexpr int kDefaultCredits = 75;

    void load();
    int getCredits(float score) const;

private:
    /// Malformed rows are skipped.
    static std::vector<PalierCredits> getPaliers(const Table& table);
    static std::optional<PalierCredits> getPalier(const Table& table, int row);

    std::vector<PalierCredits> m_brackets;
};

}  // namespace plumeo

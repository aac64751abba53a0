#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/request.h"

namespace server {

struct Score {
    std::string name;
    std::int64_t quests = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t spentCoins = 0;
    std::int64_t wins = 0;

    /// From the figures that a page's query or a rank request carries.
    static Score FromFields(const Fields& fields);
};

using Figure = std::int64_t Score::*;

struct Place {
    int rank;  ///< Equal figures share one.
    std::string name;
    std::int64_t figure;
    bool isAsker;
};

/// The latest scores of everyone who has uploaded, beside those of the school's own characters, who give a lone player
/// something to beat.
class Standings {
public:
    void Record(const std::string& uid, Score score) { _scores[uid] = std::move(score); }

    /// The first `count` places, and after them the asker's if it is not among them. `own` stands in for whatever `uid`
    /// has uploaded.
    std::vector<Place> Rank(Figure figure, std::size_t count, const std::string& uid, Score own, bool isEnglish) const;

private:
    std::map<std::string, Score> _scores;
};

}  // namespace server

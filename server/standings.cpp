/*
 * Keeps the last score by uid and ranks it against a fixed set of rivals. Rank gathers the asker,
 * the other players and the rivals into one list, sorts it and cuts it down.
 */
#include "server/standings.h"

#include <algorithm>

namespace server {
namespace {

struct Rival {
    const char* en;
    const char* jp;
    Score score;
};

// clang-format off
const Rival kRivals[] = {
    //                                            quests   coins  gems   spent  wins
    {"Golden Bear",     "ゴールデンベア", {"", 500, 777777, 2400, 650000, 3200}},
    {"Head Penguin",    "ペンギン校長",   {"", 360, 250000, 3000, 120000,  240}},
    {"Beast Master",    "猛獣使い",       {"", 210,  48000,  650, 310000, 5000}},
    {"Satomi",          "サトミ",         {"", 120,  82000,  420,  26000,   90}},
    {"Honoka",          "ホノカ",         {"",  60,   9500,  180,  54000,  310}},
    {"Taichi",          "タイチ",         {"",  25,  21000,   45,   8000,  760}},
    {"Sleepy Tortoise", "ねむいカメ",     {"",   3,    300,    2,    100,    1}},
};
// clang-format on

}  // namespace

Score Score::FromFields(const Fields& fields) {
    return {fields.Text("charaName"), fields.Number("quest"),       fields.Number("coin"),
            fields.Number("gem"),     fields.Number("consumeCoin"), fields.Number("winCount")};
}

std::vector<Place> Standings::Rank(Figure figure, std::size_t count, const std::string& uid, Score own,
                                   bool isEnglish) const {
    // The asker's figures come from `own`, but a missing name is filled in from the last upload.
    if (const auto known = _scores.find(uid); own.name.empty() && known != _scores.end()) own.name = known->second.name;

    // The asker goes in first, and the stable sort keeps it ahead of others with the same figure.
    std::vector<Place> all{{0, own.name, own.*figure, true}};
    for (const auto& [otherUid, score] : _scores) {
        // Skips the asker's own upload, which would otherwise appear as a second place.
        if (otherUid != uid) all.push_back({0, score.name, score.*figure, false});
    }
    for (const Rival& rival : kRivals) all.push_back({0, isEnglish ? rival.en : rival.jp, rival.score.*figure, false});
    std::ranges::stable_sort(all, std::greater(), &Place::figure);

    std::vector<Place> shown;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Figures 50, 40, 40, 30 get the ranks 1, 2, 2, 4.
        all[i].rank = i > 0 && all[i].figure == all[i - 1].figure ? all[i - 1].rank : static_cast<int>(i) + 1;
        // The count limits positions, not ranks, so a tie at the edge is cut.
        if (i < count || all[i].isAsker) shown.push_back(all[i]);
    }
    return shown;
}

}  // namespace server

/*
 * Compares what the player carries with tables of stack sizes and reports the quests that are
 * reached. Each full pair is reported, then at most one quest from the herds, piles and two balls,
 * and six balls on their own. The golden goose flag is worked out anew on each call, so it falls
 * back once fewer than seven are carried.
 */
#include <algorithm>

#include "catalogues/quest.h"
#include "engine/base/strings.h"
#include "npc/npc.h"
#include "player/player.h"

namespace {

struct CharacterStack {
    CharaKind::Flag kind;
    int count;
    std::string_view quest;
};

struct ObjectStack {
    std::string_view name;
    int count;
    std::string_view quest;
};

// clang-format off
constexpr CharacterStack kPairs[] = {
    {&CharaKind::_isPolice,    2, "Fusion_2_polices"},
    {&CharaKind::_isAstronaut, 2, "Fusion_2_astronauts"},
    {&CharaKind::_isClown,     2, "Fusion_2_clowns"},
    {&CharaKind::_isProfessor, 2, "Fusion_2_professors"},
    {&CharaKind::_isFrogMan,   2, "Fusion_2_frogmans"},
};

// Of these two tables and the balls, only the first full stack counts.
constexpr CharacterStack kHerds[] = {
    {&CharaKind::_isRabbit,  5, "fusion_5rabbits"},
    {&CharaKind::_isDeer,    5, "fusion_5deers"},
    {&CharaKind::_isChicken, 5, "fusion_5chickens"},
    {&CharaKind::_isPenguin, 5, "fusion_5penguins"},
};

// Row order is priority, and the herds come before these. Five desks and five tires give
// Fusion5Desks alone.
constexpr ObjectStack kPiles[] = {
    {"SchoolDesk",  5, "Fusion5Desks"},
    {"SchoolChair", 5, "Fusion5Chairs"},
    {"TeacherDesk", 3, "Fusion3TearchersDesks"},
    {"Tire",        5, "Fusion5Tires"},
};
// clang-format on

constexpr int kGeeseForGolden = 7;

int CountCarried(const Player& player, CharaKind::Flag kind) {
    // Unary * binds tighter than .*, so the handle is dereferenced first and the flag is then read
    // from the character.
    return std::ranges::count_if(player._rideNPCMap, [kind](const auto& entry) { return *entry.second.*kind; });
}

// Lower-casing first makes "Football" and "ball" both count.
bool IsBall(ObjectHandle m) { return engine::Contains(engine::ToLower(m->Name()), "ball"); }

std::string_view FirstFullStack(const Player& player, int balls) {
    for (const CharacterStack& herd : kHerds) {
        if (CountCarried(player, herd.kind) >= herd.count) return herd.quest;
    }
    for (const ObjectStack& pile : kPiles) {
        if (player.GetFusionCount(pile.name) >= pile.count) return pile.quest;
    }
    return balls >= 2 ? "Fusion2Balls" : "";
}

}  // namespace

void Player::ReportStackQuests() {
    _isPopGoldenGoose = CountCarried(*this, &CharaKind::_isAhiru) >= kGeeseForGolden;
    for (const CharacterStack& pair : kPairs) {
        if (CountCarried(*this, pair.kind) >= pair.count) Quest::SaveQuestData(pair.quest);
    }

    const int balls = std::ranges::count_if(_rideList, IsBall);
    // An empty name means that no stack is full. Six balls without a herd or pile report
    // Fusion2Balls here and Fusion6Balls below.
    if (const std::string_view quest = FirstFullStack(*this, balls); !quest.empty()) Quest::SaveQuestData(quest);
    if (balls >= 6) Quest::SaveQuestData("Fusion6Balls");
}

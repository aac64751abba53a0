/*
 * Turns each leg into a test named after it, and checks separately, from the lists alone, that the
 * legs together name the whole catalogue except kNotEarned. Both go through AllLegs, so a new list
 * of legs has to be added there.
 */
#include "playthroughs/tour/tour.h"

#include <set>

// Supplies the test's name as well, so leg names must be unique and made of letters, digits and
// underscores.
void PrintTo(const Leg& leg, std::ostream* out) { *out << leg.name; }

namespace {

/// The first is cleared from the start. The second has no mode behind it, and can only be skipped.
constexpr const char* kNotEarned[] = {"firstPlay", "findGoldenMode"};

std::vector<Leg> AllLegs() {
    std::vector<Leg> legs;
    for (const auto some : {PlaceLegs, ThingLegs, CharacterLegs, MotionLegs, AvatarLegs, CounterLegs}) {
        std::ranges::move(some(), std::back_inserter(legs));
    }
    return legs;
}

class QuestTour : public Tourist, public testing::WithParamInterface<Leg> {};

TEST_P(QuestTour, EarnsItsQuests) { Travel(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, QuestTour, testing::ValuesIn(AllLegs()), testing::PrintToStringParamName());

TEST(QuestTourPlan, CoversTheWholeCatalogue) {
    const std::vector<std::string> catalogue = QuestKeys();
    std::set<std::string> left(catalogue.begin(), catalogue.end());
    for (const Leg& leg : AllLegs()) {
        for (const Stop& stop : leg.stops) {
            for (const std::string& key : stop.quests) left.erase(key);
        }
    }
    // A key of kNotEarned that some stop does claim fails here too.
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kNotEarned));
}

}  // namespace

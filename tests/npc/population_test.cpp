#include <algorithm>

#include "engine/render/renderer.h"
#include "npc/npc_fixture.h"
#include "npc/npc_manager.h"
#include "npc/serifu.h"
#include "npc/species.h"

namespace {

using PopulationTest = NpcTest;

TEST_F(PopulationTest, EachPlaceFillsOnArrivalAndIsCulledOnLeaving) {
    const std::pair<const char*, Vec3> places[] = {
        {"forecourt", {-26, -1.3f, 30}}, {"cafeteria", {-135, -0.8f, 129}}, {"classroom 2-2", {-5.4f, 1.76f, 15}},
        {"gymnasium", {-76, -0.8f, 96}}, {"pool", {-20, 1.02f, 112}},       {"main gate", {-122, -1.3f, 61}},
        {"school roof", {-3, 7.75f, 5}}, {"theatre", {-136, 2.77f, 127}},
    };
    EnterGame();
    std::vector<Handle<NPC>> previous;
    for (const auto& [name, position] : places) {
        SCOPED_TRACE(name);
        Game().Teleport(position, 0);
        Game().Wait(5);
        EXPECT_TRUE(std::ranges::none_of(previous, [](Handle<NPC> npc) { return npc && !npc->_isKoteiChara; }));

        previous = Within(14, position);
        EXPECT_GE(previous.size(), 2U);
        for (const Handle<NPC> npc : previous) EXPECT_GT(npc->_t->Position().y, -1.5f) << npc->_m->Name();
    }
}

TEST_F(PopulationTest, EverySpeciesComesBackAsItWas) {
    EnterGame();
    GoToEmptyField();
    for (const Species& species : AllSpecies()) {
        SCOPED_TRACE(species.key);
        Handle<NPC> animal = NPCAnimal::Add(species.key, "Traveller", kField + Vec3(0, 0, 8));
        animal->_hp = 1;
        animal->_isSaveCount = animal->_isRoukaWalker = true;
        animal->_charaName = "Number 7";

        Game().Teleport(kField + Vec3(45, 0, 0), 0);
        ASSERT_TRUE(WaitUntil([&] { return !animal; }));
        Game().Teleport(kField, 0);
        ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(animal = Named("Traveller")); }));

        EXPECT_TRUE(*animal.*species.kind && animal->_isSaveCount && animal->_isRoukaWalker);
        EXPECT_EQ(std::pair(animal->_hp, animal->_maxHp), std::pair(1, species.hp));
        EXPECT_EQ(animal->_charaName, "Number 7");
        EXPECT_EQ(animal->_isMouzyuu, species.isDangerous);
        EXPECT_EQ(animal->_smr->FirstMaterial()->coats, species.key.ends_with("_golden"));
        animal->Destroy();
    }
}

TEST_F(PopulationTest, AForcedSpeciesStandsInEvenForAoiWithTheHugeArms) {
    EnterGame();
    GameManager::_this->_forceChara = "pig";
    Game().Teleport({-149, -1.3f, 25}, 180);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Named("HugeArmsAoi")); }));
    EXPECT_TRUE(Named("HugeArmsAoi")->_isPig);
}

class FilterTest : public NpcTest, public testing::WithParamInterface<std::string> {};

TEST_P(FilterTest, DecidesWhoAppears) {
    PresetReturningPlayer();
    Store().SetString("showAnimalHuman", GetParam());
    EnterGame();
    Game().Wait(4);

    std::vector<Handle<NPC>> crowd = Within(12, Player::_m->Position());
    std::erase_if(crowd, [](Handle<NPC> npc) { return npc->_isKoteiChara || npc->_isFreezUntilTouch; });
    const auto animals = std::ranges::count_if(crowd, [](Handle<NPC> npc) { return npc->_isAnimal; });
    EXPECT_EQ(animals > 0, GetParam() == "Animal" || GetParam() == "Both");
    EXPECT_EQ(animals < std::ssize(crowd), GetParam() == "Human" || GetParam() == "Both");
    EXPECT_EQ(!NPCManager::AddRandomNPC(1, 1, "Extra", kField), GetParam() == "NoChara");
}

INSTANTIATE_TEST_SUITE_P(, FilterTest, testing::Values("Both", "Animal", "Human", "NoChara"),
                         [](const auto& info) { return info.param; });

TEST_F(PopulationTest, NoGeneralLineRepeatsBeforeAllHaveBeenSaid) {
    Store().SetInt("toukouCount", 4);
    Serifu::Init();
    std::set<std::string> said;
    const std::size_t girlsOwn = Serifu::GirlLines().size() - 1;
    for (std::size_t i = 0; i < 222 + girlsOwn; ++i) said.insert(Serifu::GetRandomSerifu(false, false));

    EXPECT_EQ(Serifu::GeneralLines().size(), 221U);
    EXPECT_TRUE(said.contains("メンマみーーーつけた！！！"));
    for (const Localized& line : Serifu::GeneralLines()) EXPECT_TRUE(said.contains(line.Get())) << line.en;
}

}  // namespace

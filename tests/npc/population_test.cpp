/*
 * Runs the game and checks who appears around the player, where they stand, at what size, and what
 * they say. A test enters the game, moves the player or sets up a record, lets game time pass, and
 * then looks at the characters through handles, which turn false once their character is gone. The
 * forced species, the spawn points and the language are shared by the whole game, so a test sets
 * the ones it depends on before it brings anyone in.
 */
#include <algorithm>

#include "core/hub.h"
#include "drawn_bodies.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "npc/npc_fixture.h"
#include "npc/npc_manager.h"
#include "npc/population/plans.h"
#include "npc/serifu.h"
#include "npc/species.h"
#include "npc/standing_room.h"

namespace {

using PopulationTest = NpcTest;

// The crowd found at one place is checked after the move to the next, so culling is seen from the
// following place, and the first round checks an empty list. Characters with _isKoteiChara set may
// still be there, since they are not expected to go.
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
        // The lowest floor in the table is at -1.3, so a height of -1.5 or less would mean that
        // someone has sunk through it.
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
        // The old handle stays false after the cull, so the returned animal has to be looked up by
        // its object name. Each round destroys its animal at the end, which leaves the name free
        // for the next species.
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

/// How deep walls and furniture reach into the body as it is drawn now.
float DepthInScenery(const NPC& npc) {
    for (const auto& animator : npc._m->GetComponentsInChildren<engine::Animator>()) animator->PoseNow();
    return DeepestScenery(DrawnParts(*npc._m)).first;
}

TEST_F(PopulationTest, AnAnimalCulledWhereItHasNoRoomComesBackFittedIn) {
    EnterGame();
    GoToEmptyField();
    GameManager::_charaPopDataList.clear();

    // A planned record stands where it is put, as its template is: in the warehouse's far corner an elephant is drawn
    // through the walls. Culled, it comes back where it fits.
    const Vec3 corner{-7.198303f, AnimalManager::kSchoolFloorY[0], 79.73662f};
    const Handle<NPC> planned =
        CharaPopData::Repop({._name = "Cornered", ._prefab = "indian_elephant", ._isAnimal = true, ._pos = corner});
    // This full size is the yardstick for both halves: the elephant from the corner must come back
    // smaller, the one on the field exactly equal.
    const Vec3 templateSize = planned->_m->LocalScale();
    EXPECT_LT(glm::distance(planned->_t->Position(), corner), 0.01f);
    EXPECT_GT(DepthInScenery(*planned), 0.1f);

    const CharaPopData snapshot = CharaPopData::From(*planned);
    planned->Destroy();
    Game().Wait(0);
    const Handle<NPC> returned = CharaPopData::Repop(snapshot);
    EXPECT_LE(DepthInScenery(*returned), 0.1f);
    EXPECT_LT(returned->_m->LocalScale().x, templateSize.x);
    returned->Destroy();
    Game().Wait(0);

    // Where it has room, it comes back just as it was.
    const Handle<NPC> culled = NPCAnimal::Add("indian_elephant", "Roomy", kField + Vec3(0, 0, 8));
    const CharaPopData roomySnapshot = CharaPopData::From(*culled);
    culled->Destroy();
    Game().Wait(0);
    const Handle<NPC> roomy = CharaPopData::Repop(roomySnapshot);
    EXPECT_LT(glm::distance(roomy->_t->Position(), kField + Vec3(0, 0, 8)), 0.01f);
    EXPECT_EQ(roomy->_m->LocalScale(), templateSize);
}

TEST_F(PopulationTest, ARecordsSizeIsGivenAgainATenthOfASecondLater) {
    EnterGame();
    GoToEmptyField();
    const Handle<NPC> big = CharaPopData::Repop(
        {._name = "Big", ._prefab = "rabbit", ._isAnimal = true, ._pos = kField + Vec3(0, 0, 8), ._scale = 5});
    EXPECT_EQ(big->_m->LocalScale(), Vec3(5));
    // Shrinks the rabbit by hand so that the second setting can be told from the first: after 0.05
    // seconds it is still 1, and by 0.15 seconds it is 5 again.
    big->_m->SetLocalScale(Vec3(1));
    Game().Wait(0.05f);
    EXPECT_EQ(big->_m->LocalScale(), Vec3(1));
    Game().Wait(0.1f);
    EXPECT_EQ(big->_m->LocalScale(), Vec3(5));
}

TEST_F(PopulationTest, NobodyIsBroughtInBetweenThePlayerAndTheCamera) {
    EnterGame();
    GoToEmptyField();
    Game().Wait(0.5f);
    const Vec3 feet = Player::_m->Position(), eye = Com::_camera->Owner().Position();
    const Vec2 from(feet.x, feet.z), to(eye.x, eye.z);
    // Keeps the division by the squared length below away from zero, and makes sure there is a gap
    // to stand in.
    ASSERT_GT(glm::distance(from, to), 1);

    for (const char* species : {"horse", "indian_elephant"}) {
        SCOPED_TRACE(species);
        const Vec3 between = glm::mix(feet, Vec3(eye.x, feet.y, eye.z), 0.5f);
        const Handle<NPC> newcomer = NPCAnimal::Add(species, "Between", between);
        const Footing::Stance stance = Footing::RoomToStandNear(between, *newcomer->_m, true);
        const Vec2 spot(stance.feet.x, stance.feet.z);
        // Projects the spot onto the line from player to camera, seen from above, and clamps it to
        // the two ends. With the player at (0, 0), the camera at (4, 0) and the spot at (2, 3),
        // along is 8 / 16 = 0.5, the nearest point is (2, 0) and the distance is 3, which has to
        // exceed the body's radius.
        const float along = glm::clamp(glm::dot(spot - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
        EXPECT_GT(glm::distance(spot, glm::mix(from, to, along)), Footing::RoomOf(*newcomer->_m).radius);
        EXPECT_EQ(stance.scale, 1);
        newcomer->Destroy();
        Game().Wait(0);
    }
}

/// Walls all round and a roof lower than anybody's head: nobody fits in it as they are, and nothing outside is in
/// sight.
std::vector<ObjectHandle> BuildHutch(Vec3 floor) {
    // The walls stand outside the inner 3.2: their centres lie at (3.2 + 0.2) / 2 = 1.7, so they
    // reach from 1.6 to 1.8, and the roof of 3.6 ends flush with them. Two walls run the full 3.6
    // and the other two fit between them.
    constexpr float kInside = 3.2f, kEaves = 1.5f, kThick = 0.2f, kOutside = kInside + 2 * kThick;
    const std::pair<Vec3, Vec3> parts[] = {
        {{0, kEaves + kThick / 2, 0}, {kOutside, kThick, kOutside}},
        {{(kInside + kThick) / 2, kEaves / 2, 0}, {kThick, kEaves, kOutside}},
        {{-(kInside + kThick) / 2, kEaves / 2, 0}, {kThick, kEaves, kOutside}},
        {{0, kEaves / 2, (kInside + kThick) / 2}, {kInside, kEaves, kThick}},
        {{0, kEaves / 2, -(kInside + kThick) / 2}, {kInside, kEaves, kThick}},
    };
    std::vector<ObjectHandle> hutch;
    for (const auto& [center, size] : parts) {
        hutch.push_back(engine::CreateObject("Hutch"));
        hutch.back()->SetPosition(floor + center);
        hutch.back()->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
    return hutch;
}

TEST_F(PopulationTest, WhereNobodyFitsAsTheyAreOnlyAnAnimalIsBroughtInSmaller) {
    EnterGame();
    GoToEmptyField();
    const Vec3 spot = kField + Vec3(0, 0, 6);
    const std::vector<ObjectHandle> hutch = BuildHutch(spot);
    for (const bool isAnimal : {false, true}) {
        SCOPED_TRACE(isAnimal ? "an animal" : "a person");
        // Each round leaves one kind of newcomer possible: people alone, or cattle by force. The
        // person must not be scaled down in spite of the low roof, and the animal must be.
        GameManager::_this->_isOnlyHuman = !isAnimal;
        GameManager::_this->_forceChara = isAnimal ? "cattle" : "";
        AnimalManager::_popPosList = {spot};
        ASSERT_TRUE(WaitUntil([&] { return !Within(1, spot).empty(); }));
        const Handle<NPC> newcomer = Within(1, spot).front();
        EXPECT_EQ(newcomer->_isAnimal, isAnimal);
        EXPECT_EQ(newcomer->_m->LocalScale().x < 1, isAnimal) << newcomer->_m->LocalScale().x;
        newcomer->Destroy();
        Game().Wait(0);
    }
}

class FilterTest : public NpcTest, public testing::WithParamInterface<std::string> {};

// The choice is stored before the game is entered, so it is in force when the first characters
// come. Both needs at least one animal and one person, Animal needs animals alone, Human needs
// people alone, and NoChara needs an empty crowd, since 0 < 0 is false.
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
    Com::_isEn = false;
    Serifu::Init();
    std::set<std::string> said;
    // The draws come to 221 general lines plus the full size of GirlLines: with 10 girl lines that
    // is 222 + 9 = 231. A line repeated too early would leave some general line out of the set.
    const std::size_t girlsOwn = Serifu::GirlLines().size() - 1;
    for (std::size_t i = 0; i < 222 + girlsOwn; ++i) said.insert(Serifu::GetRandomSerifu(false, false));

    EXPECT_EQ(Serifu::GeneralLines().size(), 221U);
    EXPECT_TRUE(said.contains("メンマみーーーつけた！！！"));
    for (const Localized& line : Serifu::GeneralLines()) EXPECT_TRUE(said.contains(line.Get())) << line.en;
}

}  // namespace

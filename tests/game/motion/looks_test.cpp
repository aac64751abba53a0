/*
 * Checks how effects, faces, gold, tints, hand props and bone sizes change a character's look, and
 * that the look returns when they end. LookOf turns a look into text, so two states can be
 * compared with one equality and a failure prints both. LooksTest first stores the untouched look
 * of each prefab; TryOut then applies an effect, compares every cast member with that store, ends
 * the effect and compares again. The remaining tests aim at single rules and often call the
 * character functions directly instead of tapping the panel.
 */
#include "characters/looks.h"

#include <fmt/format.h>

#include "characters/body_shape.h"
#include "characters/props.h"
#include "engine/render/renderer.h"
#include "game/faces.h"
#include "game/motion/motion_fixture.h"
#include "npc/chara_pop_data.h"

namespace {

/// All that decides how a character is drawn, apart from its pose.
std::string LookOf(const Chara& chara) {
    std::string look = fmt::format("shown {}, holds {}, wears {}\n", chara._smr->IsEnabled(),
                                   static_cast<bool>(chara._itemRightHand), static_cast<bool>(chara._headItem));
    for (const engine::MaterialPtr& m : Com::MaterialsOf(chara)) {
        // The texture goes in by address, so the same picture loaded a second time would count as
        // a different look.
        look += fmt::format("{} {} ({}, {}, {}) {} {}x{} {}\n", m->name, engine::ShaderName(m->shader), m->color.r,
                            m->color.g, m->color.b, fmt::ptr(m->texture), m->tiling.x, m->tiling.y, m->coats);
    }
    // Bone sizes are part of the look, which is how an enlarged head or arm shows up in the
    // comparison.
    for (const Chara::Bone& bone : chara._bones) look += fmt::format("{} ", bone.object->LocalScale().x);
    return look;
}

std::vector<Color> ColorsOf(const Chara& chara) {
    std::vector<Color> colors;
    for (const engine::MaterialPtr& m : Com::MaterialsOf(chara)) colors.push_back(m->color);
    return colors;
}

// Pointwise hands over a pair of colours; the small tolerance absorbs rounding left by a fade.
MATCHER(AreNear, "") { return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-4f; }

/// The same, apart from the expression, which every entry of the panel resets.
std::string DressOf(Chara& chara) {
    // This changes the character itself: its face stays at the default afterwards.
    GameManager::SetFace("Default", chara);
    return LookOf(chara);
}

// The order matters, since TryOut compares these as numbers: each value takes in those before it,
// so kHumans (1) covers the avatar (0) and humans but not animals (2).
enum Reach { kAvatar, kHumans, kAll };

struct Effect {
    std::string_view key;
    Reach reach = kAll;
    bool toggles = false;  ///< A second tap ends it too.
};

// clang-format off
constexpr Effect kEffects[] = {
    {"shadow", kAll, true}, {"whiteshadow", kAll, true}, {"statue", kAll, true},
    {"pink", kAll, true}, {"aqua", kAll, true}, {"metal", kAll, true},
    {"gaming", kAll, true}, {"meisai", kAll, true}, {"kimetu", kAll, true}, {"bighead", kAll, true},
    {"hide", kAvatar, true},
    {"bigarms", kHumans}, {"bigarm", kHumans}, {"randompump"}, {"supergolden"}, {"yukata"},
    {"ClothTex_Sakura"}, {"ClothTex_YagasuriPurple"}, {"ClothTex_YagasuriBlack"}, {"ClothTex_YagasuriPink"},
    {"ClothTex_YagasuriLightBlue"},
    {"EquipHand_uchiwa"}, {"EquipHand_uchiwablue"}, {"EquipHand_Negi"}, {"EquipHand_Dango"},
    {"ChangeHead_bear", kHumans},
};
// clang-format on

class LooksTest : public MotionTest {
protected:
    /// A student with dyed hair, a town figure and a tinted animal, the way the population brings them to life.
    std::vector<Handle<Chara>> SpawnCast(float x) {
        const Vec3 place = Player::_m->Position() + Vec3(x, 0, 0);
        const CharaPopData records[] = {
            {._prefab = std::string(kStudent), ._pos = place + Vec3(0, 0, 3), ._hairColor = engine::Rgb(0x40c060)},
            {._prefab = std::string(kTownFigure), ._pos = place},
            {._prefab = "tiger", ._isAnimal = true, ._pos = place - Vec3(0, 0, 3), ._bodyColor = engine::Rgb(0xff80c0)},
        };
        std::vector<Handle<Chara>> cast;
        for (CharaPopData record : records) {
            record._isFreezUntilTouch = true;
            cast.emplace_back(CharaPopData::Repop(record));
        }
        return cast;
    }

    void RememberFirstLooks() {
        // Looks are stored per prefab and must be taken before any effect is on, as every later
        // comparison refers to them.
        for (const Handle<Chara>& chara : SpawnCast(4)) _firstLooks[chara->_prefabFileName] = DressOf(*chara);
        _firstLooks[Avatar()._prefabFileName] = DressOf(Avatar());
        Dismiss();
    }

    // A prefab that was never stored makes at() throw, so a new cast member must go through
    // RememberFirstLooks first.
    const std::string& FirstLookOf(const Chara& chara) { return _firstLooks.at(chara._prefabFileName); }

    // Runs one effect through its whole life; end is whatever should stop it, such as the reset
    // button or a second tap. Three figures exist before the effect starts and three more are
    // created while it is on, so both the switch itself and the treatment of newcomers are
    // covered.
    void TryOut(const Effect& effect, const Action& end) {
        SCOPED_TRACE(effect.key);
        std::vector<Handle<Chara>> cast = SpawnCast(4);
        Perform(effect.key);
        for (const Handle<Chara>& newcomer : SpawnCast(-4)) cast.push_back(newcomer);
        cast.push_back(Player::_this);

        for (const Handle<Chara>& chara : cast) {
            // For an effect of reach kHumans the student gives 1 >= 1 and the tiger 1 >= 2, so of
            // the cast only the tiger must keep its first look.
            const bool isReached = effect.reach >= (chara->_isPlayer ? kAvatar : chara->_isHuman ? kHumans : kAll);
            EXPECT_EQ(DressOf(*chara) != FirstLookOf(*chara), isReached) << chara->_prefabFileName;
        }
        end();
        Game().Wait(0.3);
        for (const Handle<Chara>& chara : cast) EXPECT_EQ(DressOf(*chara), FirstLookOf(*chara));
        Dismiss();
    }

    std::map<std::string, std::string> _firstLooks;
};

TEST_F(LooksTest, EveryEffectReachesNewcomersAndEndsInTheFirstLook) {
    Store().SetLong("removeAdsEndTime", kNowUnixSec + 3600);
    Begin();
    RememberFirstLooks();
    for (const Effect& effect : kEffects) {
        TryOut(effect, [&] { Reset(); });
        // Toggling effects go round again, ended this time by their own button.
        if (effect.toggles) TryOut(effect, [&] { Perform(effect.key); });
    }

    // Each over all those before it, in both orders.
    std::vector<Effect> pile(std::begin(kEffects), std::end(kEffects));
    // Reversing happens after a pass, so the first runs in table order and the second backwards.
    // TryOut has already put the shadow on, which makes the pile's own shadow entry a second tap.
    for (int pass = 0; pass < 2; ++pass, std::ranges::reverse(pile)) {
        TryOut({"shadow"}, [&] {
            for (const Effect& effect : pile) Perform(effect.key);
            Reset();
        });
    }
}

TEST_F(LooksTest, ShapesLeaveTheCameraTheWingsAndWhatIsCarriedAlone) {
    // The wings have to be in the store before Begin enters the game.
    Store().SetString("equipBack", "Prefab/AngelWing_White");
    Begin();
    const Handle<NPC> carried = Spawn("chick");
    Fuse(carried->_m);
    const ObjectHandle bystanders[] = {Need("Main Camera"), Need("equipBack"), carried->_m};
    const auto scales = [&] {
        std::vector<float> sizes;
        for (const ObjectHandle object : bystanders) sizes.push_back(object->LocalScale().x);
        return sizes;
    };
    Game().Wait(2);
    const std::vector<float> before = scales();
    Perform("randompump");
    EXPECT_EQ(scales(), before);
    Reset();
    EXPECT_EQ(scales(), before);
}

TEST_F(LooksTest, EightFacesGoRoundBothWays) {
    Begin();
    Press("BtnAction");
    Press("BtnTabFace");
    std::vector<std::string> looks;
    for (int i = 0; i < 8; ++i) {
        // Each look must differ from all those before it, so eight rounds prove eight distinct
        // faces.
        EXPECT_THAT(looks, testing::Not(testing::Contains(LookOf(Avatar()))));
        looks.push_back(LookOf(Avatar()));
        Press("BtnNextFace");
    }
    EXPECT_TRUE(Shows("FaceType:2/8"));
    // From 2, one step back gives 1 and the next wraps round to 8.
    Press("BtnPrebFace");
    Press("BtnPrebFace");
    EXPECT_TRUE(Shows("FaceType:8/8"));
}

TEST_F(LooksTest, LowQualityFiguresTakeFewerTriangles) {
    Begin();
    const int before = Game().Draw(0).triangles;
    Com::setLowQualityAllSkindMesh();
    // Asks for more than 1000 fewer triangles, so a token saving does not pass.
    EXPECT_LT(Game().Draw(0).triangles, before - 1000);
}

TEST_F(LooksTest, ShadowsStatuesAndGlowsAreOneColourEach) {
    Begin();
    const struct {
        std::string_view key;
        Color color;
    } cases[] = {{"shadow", engine::kBlack}, {"statue", {2, 2, 2, 1}}, {"whiteshadow", {10, 10, 10, 1}}};
    for (const auto& [key, color] : cases) {
        SCOPED_TRACE(key);
        Perform(key);
        for (const engine::MaterialPtr& m : Com::MaterialsOf(Avatar())) {
            EXPECT_EQ(m->shader, engine::Shader::Flat) << m->name;
            EXPECT_EQ(m->color, color) << m->name;
        }
        Perform(key);
    }
}

// Hair, tints and coats come back after a hit, and a silhouette is left as it is.
TEST_F(LooksTest, AFlashFadesBackToTheLookUnderIt) {
    Begin();
    const struct {
        std::string_view look;
        std::function<void(Chara&)> put;
    } looks[] = {
        {"own", [](Chara&) {}},
        {"golden", [](Chara& chara) { Com::SetGolden(chara._fbx, &chara); }},
        {"shadow", [](Chara& chara) { Com::SetSilhouette(chara, "shadow"); }},
        {"statue", [](Chara& chara) { Com::SetSilhouette(chara, "statue"); }},
    };
    constexpr Color kHit{2, 1, 1, 1};
    float x = -8;
    for (const auto& [look, put] : looks) {
        // x is raised before it is used, so the four casts stand at -4, 0, 4 and 8.
        for (const Handle<Chara>& chara : SpawnCast(x += 4)) {
            SCOPED_TRACE(fmt::format("{} {}", look, chara->_prefabFileName));
            put(*chara);
            const std::vector<Color> before = ColorsOf(*chara);
            chara->Flash(kHit);
            const bool isSilhouette = !chara->_silhouetteType.empty();
            // The flash colour must be on the first material exactly when there is no silhouette;
            // gold does flash.
            EXPECT_EQ(chara->_smr->FirstMaterial()->color == kHit, !isSilhouette);
            Game().Wait(1);
            EXPECT_THAT(ColorsOf(*chara), testing::Pointwise(AreNear(), before));
        }
        Dismiss();
    }
}

TEST_F(LooksTest, ClothColourTintsTheTexturedOutfitUntilTheNextReset) {
    Begin();
    const auto isOutfit = [](const engine::Material& m) { return engine::Contains(m.name, "_l_c"); };
    const Handle<Chara> maid = SpawnCast(4).front();
    const Handle<Chara> plainMaid = SpawnCast(-4).front();
    // The second figure loses its outfit textures but keeps the material names, which isolates the
    // texture as the condition for tinting.
    for (const engine::MaterialPtr& m : plainMaid->_smr->Materials()) {
        if (isOutfit(*m)) m->texture = nullptr;
    }
    const std::vector<Color> before = ColorsOf(*maid);
    const std::vector<Color> plainBefore = ColorsOf(*plainMaid);

    constexpr Color kTint{0.2f, 0.4f, 0.6f, 1};
    for (const Handle<Chara>& chara : {maid, plainMaid}) chara->SetClothColor(kTint.r, kTint.g, kTint.b);
    int tinted = 0;
    for (const engine::MaterialPtr& m : maid->_smr->Materials()) {
        EXPECT_EQ(m->color == kTint, isOutfit(*m)) << m->name;
        tinted += isOutfit(*m);
    }
    // Guards the loop above, which would also hold if no material counted as outfit.
    EXPECT_GT(tinted, 0);
    EXPECT_EQ(ColorsOf(*plainMaid), plainBefore);

    maid->ResetColor(maid->_fbx);
    EXPECT_EQ(ColorsOf(*maid), before);
}

TEST_F(LooksTest, GoldRegildsAllThatTheGoldenAvatarWears) {
    Begin();
    Com::SetGolden(Avatar()._fbx, &Avatar());
    Com::AddBearHead(Avatar());
    Com::EquipHand(Avatar(), "Prefab/uchiwa");
    // The bear head and the fan came after the gilding and must be gold as well once the materials
    // are reset.
    Avatar().ResetMaterial();
    for (const auto& mesh : Player::_m->GetComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        for (const engine::MaterialPtr& m : mesh->Materials()) EXPECT_EQ(m->color, Com::_golden_mat->color) << m->name;
    }
}

// Out of the frog man's hand a fan is turned a quarter about its own axis; out of a student's it is not.
TEST_F(LooksTest, TheFrogMansFanIsTurnedAQuarter) {
    Store().Set("startModel", std::string("PrefabHuman/man-frogman_rig"));
    Begin();
    const Handle<NPC> student = Spawn(kStudent);
    for (Chara* chara : {static_cast<Chara*>(&Avatar()), static_cast<Chara*>(student.Get())}) {
        Com::EquipHand(*chara, "Prefab/uchiwa");
    }
    const Quat turn = engine::FromEuler({0, 0, 90});
    const Quat frogs = Avatar()._itemRightHand->LocalRotation();
    const Quat students = student->_itemRightHand->LocalRotation();
    // A quaternion and its negative are the same turn, hence the absolute value; a dot product
    // above 0.9999 means less than about 1.6 degrees apart. Multiplying by turn on the right
    // rotates about the fan's own axis.
    EXPECT_GT(std::abs(glm::dot(frogs, students * turn)), 0.9999f);

    Com::EquipHand(Avatar(), "Prefab/Negi");
    Com::EquipHand(*student, "Prefab/Negi");
    EXPECT_GT(std::abs(glm::dot(Avatar()._itemRightHand->LocalRotation(), student->_itemRightHand->LocalRotation())),
              0.9999f);
}

// The panel's fans are turned a quarter about their own axis out of the frog man's hand and on an animal's back, but
// not in a student's hand; the default path is not the panel's, and its fan is not turned.
TEST_F(LooksTest, APanelsFanIsTurnedAQuarterByAllButHumans) {
    Store().Set("startModel", std::string("PrefabHuman/man-frogman_rig"));
    Begin();
    const Handle<NPC> bear = Spawn("bear");
    const Handle<NPC> student = Spawn(kStudent);
    const std::pair<Chara*, bool> holders[] = {{&Avatar(), true}, {bear.Get(), true}, {student.Get(), false}};
    const Quat turn = engine::FromEuler({0, 0, 90});
    for (const auto& [chara, isTurned] : holders) {
        SCOPED_TRACE(chara->_prefabFileName);
        // This path differs from the panel's only in its capital U, and that difference is what
        // the test is about.
        Com::EquipHand(*chara, "Prefab/Uchiwa");
        const Quat plain = chara->_itemRightHand->LocalRotation();
        const Vec3 place = chara->_itemRightHand->LocalPosition();
        Com::EquipHand(*chara, "Prefab/uchiwa");
        const Quat panels = chara->_itemRightHand->LocalRotation();
        EXPECT_GT(std::abs(glm::dot(panels, isTurned ? plain * turn : plain)), 0.9999f);
        EXPECT_LT(glm::distance(chara->_itemRightHand->LocalPosition(), place), 1e-4f);
    }
}

// The panel's switch enlarges the first neck, and a model that is built anew with a big head has every neck enlarged.
TEST_F(LooksTest, ABigHeadIsRebuiltOnEveryNeck) {
    Begin();
    const Handle<NPC> bear = Spawn("bear");
    const auto necks = [&] {
        std::vector<float> scales;
        for (const Chara::Bone& bone : bear->_bones) {
            if (engine::Contains(bone.object->Name(), "Neck")) scales.push_back(bone.object->LocalScale().x);
        }
        return scales;
    };
    // With a single neck, enlarging the first and enlarging all could not be told apart.
    ASSERT_GE(necks().size(), 2u);
    const std::vector<float> first = necks();

    Com::SetLargeHead(*bear, 2);
    EXPECT_EQ(std::ranges::count(necks(), 2.0f), 1);
    bear->_isBigHead = true;
    Com::SetBigBone(*bear);
    EXPECT_THAT(necks(), testing::Each(2.0f));
    bear->_isBigHead = false;
    // Another enlargement is on while the head's is off, so the necks have to go back to their
    // sizes without a full reset.
    bear->_isBigArmR = true;
    Com::SetBigBone(*bear);
    EXPECT_EQ(necks(), first);
}

}  // namespace

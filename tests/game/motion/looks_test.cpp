#include "characters/looks.h"

#include <fmt/format.h>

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
        look += fmt::format("{} {} ({}, {}, {}) {} {}x{} {}\n", m->name, engine::ShaderName(m->shader), m->color.r,
                            m->color.g, m->color.b, fmt::ptr(m->texture), m->tiling.x, m->tiling.y, m->coats);
    }
    for (const Chara::Bone& bone : chara._bones) look += fmt::format("{} ", bone.object->LocalScale().x);
    return look;
}

/// The same, apart from the expression, which every entry of the panel resets.
std::string DressOf(Chara& chara) {
    GameManager::SetFace("Default", chara);
    return LookOf(chara);
}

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
        for (const Handle<Chara>& chara : SpawnCast(4)) _firstLooks[chara->_prefabFileName] = DressOf(*chara);
        _firstLooks[Avatar()._prefabFileName] = DressOf(Avatar());
        Dismiss();
    }

    const std::string& FirstLookOf(const Chara& chara) { return _firstLooks.at(chara._prefabFileName); }

    void TryOut(const Effect& effect, const Action& end) {
        SCOPED_TRACE(effect.key);
        std::vector<Handle<Chara>> cast = SpawnCast(4);
        Perform(effect.key);
        for (const Handle<Chara>& newcomer : SpawnCast(-4)) cast.push_back(newcomer);
        cast.push_back(Player::_this);

        for (const Handle<Chara>& chara : cast) {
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
        if (effect.toggles) TryOut(effect, [&] { Perform(effect.key); });
    }

    // Each over all those before it, in both orders.
    std::vector<Effect> pile(std::begin(kEffects), std::end(kEffects));
    for (int pass = 0; pass < 2; ++pass, std::ranges::reverse(pile)) {
        TryOut({"shadow"}, [&] {
            for (const Effect& effect : pile) Perform(effect.key);
            Reset();
        });
    }
}

TEST_F(LooksTest, ShapesLeaveTheCameraTheWingsAndWhatIsCarriedAlone) {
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
        EXPECT_THAT(looks, testing::Not(testing::Contains(LookOf(Avatar()))));
        looks.push_back(LookOf(Avatar()));
        Press("BtnNextFace");
    }
    EXPECT_TRUE(Shows("FaceType:2/8"));
    Press("BtnPrebFace");
    Press("BtnPrebFace");
    EXPECT_TRUE(Shows("FaceType:8/8"));
}

TEST_F(LooksTest, LowQualityFiguresTakeFewerTriangles) {
    Begin();
    const int before = Game().Draw(0).triangles;
    Com::setLowQualityAllSkindMesh();
    EXPECT_LT(Game().Draw(0).triangles, before - 1000);
}

}  // namespace

/*
 * Plans the characters in and around the swimming pool as records in `_charaPopDataList`. Each
 * Bather row is turned into a record by Plan, which draws the position and the motion; PlanWatcher
 * adds the flags for those who stand and watch. InitPool runs through the rows, chooses the deck's
 * occupant by the humans-only setting, and fills in by hand the few values that the rows have no
 * field for.
 */
#include "core/random.h"
#include "core/text.h"
#include "game/game_manager.h"
#include "game/layers.h"
#include "npc/chara_pop_data.h"
#include "npc/population/plans.h"

namespace AnimalManager {
namespace {

constexpr float kBasinY = -0.9071279f;
constexpr SpawnBox kWestLanes{-15.1439f, 0, kBasinY, 109.2826f, 120};
// The rectangle around kWestLanes and kNorthLane together: x from -15.1 to 22 and z from 109.3 to
// 123. It therefore also covers the part east of x = 0 and south of z = 120, which neither of
// those two reaches.
constexpr SpawnBox kAllLanes{-15.1439f, 22, kBasinY, 109.2826f, 123};
constexpr SpawnBox kNorthLane{0, 22, kBasinY, 120, 123};

// A box whose ends coincide. getRadPos then has no range to draw from and gives back this point,
// so fixed and random places can share one field.
constexpr SpawnBox At(float x, float y, float z) { return {x, x, y, z, z}; }

// Used by both the hippo and the swimmer, which InitPool never plans together, so they do not
// stand inside each other.
constexpr SpawnBox kWestDeck = At(-22.71151f, 1.00982f, 117.2169f);

/// `model` is a species, or a student's folder and file.
struct Bather {
    // Need not be unique: many rows share "poolSideStudent". Characters are told apart by
    // `charaName`.
    std::string_view name;
    std::string_view model;
    Localized charaName;
    Localized line;
    SpawnBox place;
    // The chance that the record gets the "standSwim" motion. Rows that leave it out keep 0 and
    // are planned with an empty motion name.
    float swimChance = 0;
};

// clang-format off
constexpr Bather kFrogMan{"man-frogman_rig", "PrefabHuman/man-frogman_rig", {"FrogMan", "フロッグマン"}, {"Ribbit! Croak!", "ゲコゲコ！見つかっちゃった"}, At(32, 1.02f, 102)};
constexpr Bather kDoorkeeper{"poolSideStudent", "Students/Honoka/Models Rigform/f01_swimwear_10_l", {"PoolSntranceGirl", "プールエントランスちゃん"}, {"Here is pool", "ここはプールだよ"}, At(-18, 1.019826f, 102)};
constexpr Bather kCrocodile{"poolWani", "crocodile", {"I am good at breaststroke", "平泳ぎが得意です"}, {"", "塩素臭い！"}, kAllLanes};
constexpr Bather kDeckHippo{"hipo_poolSide", "hipo", {"PoolSideHippo", "プールサイドカバ"}, {"The pool is my life", "プール良き。。"}, kWestDeck};
constexpr Bather kDeckSwimmer{"poolSideStudent", "Students/Taichi/Models Rigform/m01_swimwear_00_l", {"Men's swimmer", "男子水泳部員"}, {"I'm a swimming club but I can't swim lol", "水泳部だけどカナヅチ。。"}, kWestDeck};

// Planned at every start, whatever the humans-only setting. Rows with a box get a new place each
// time they are planned; rows made with At stay put.
constexpr Bather kRegulars[] = {
    {"poolSideStudent", "Students/Satomi/Models Rigform/f05_swimwear_00_l", {"PoolSideGirl", "プールサイドちゃん"}, {"I love pool side!", "プールサイド大好き！"}, At(31.61892f, 1.020264f, 130.4451f)},
    {"poolSideStudent", "Students/Satomi/Models Rigform/f05_swimwear_10_l", {"PoolLoveGirl", "プール大好きちゃん"}, {"I love pool!", "プール大好き！"}, kWestLanes, 0.6f},
    {"poolSideStudent", "Students/Aoi/Models Rigform/f02_swimwear_10_l", {"PoolSideStudent", "プールサイドの生徒"}, {"I love swimming!", "水泳大好き！"}, kAllLanes, 0.6f},
    {"poolSideStudent", "Students/Aoi/Models Rigform/f02_swimwear_20_l", {"PoolClaner", "プール掃除ちゃん"}, {"I want to clean pool!", "プール掃除したい！"}, kAllLanes, 0.6f},
    {"poolSideStudent", "Students/Aoi/Models Rigform/f02_swimwear_30_l", {"SwimmingGirl", "水泳部ちゃん"}, {"I wonder if I can get out of this competition", "今度の大会出れるかな。。"}, kWestLanes, 0.6f},
    {"poolSideStudent", "Students/Honoka/Models Rigform/f01_swimwear_00_l", {"HippoLover", "カバ好きちゃん"}, {"I love Hippo", "カバ大好き！"}, kNorthLane, 0.25f},
    {"poolSideStudent", "Students/Honoka/Models Rigform/f01_swimwear_10_l", {"Good swimmer", "インターハイちゃん"}, {"We are practicing for the next inter-high", "今度のインターハイに向けて練習中"}, kAllLanes, 0.6f},
    {"poolSideStudent", "Students/Honoka/Models Rigform/f01_swimwear_20_l", {"Enjoy swwimer", "水泳エンジョイちゃん"}, {"I love swimming～!", "水泳たのし～"}, kWestLanes, 0.25f},
    {"poolSideStudent", "Students/Honoka/Models Rigform/f01_swimwear_30_l", {"Secret swimmer", "秘密兵器ちゃん"}, {"I am the secret weapon of the swimming club", "水泳部の秘密兵器です"}, kNorthLane, 0.6f},
    {"poolSideStudent", "Students/Taichi/Models Rigform/m01_swimwear_00_l", {"Swimming Manager", "水泳部部長"}, {"I'll teach you how to swim soon", "近いうちに泳ぎ方教えるよ"}, kWestLanes, 0.6f},
    {"poolPenguin", "penguin", {"PoolPenguin1", "プールペンギン1"}, {"Chlorine smells!", "塩素くさい！"}, kWestLanes},
    {"poolPenguin", "penguin", {"PoolPenguin2", "プールペンギン2"}, {"Race you to the other side!", "向こうまで競争だペン"}, kNorthLane},
    {"hipo_poolIn", "hipo", {"PoolInHippo", "プールカバ"}, {"Butterfly is difficult", "バタフライむずい"}, At(7.473927f, -0.917128f, 117.2614f)},
};
// clang-format on

CharaPopData& Plan(const Bather& bather) {
    // A slash in `model` tells people from animals: "penguin" has none and is an animal, while
    // "PrefabHuman/man-frogman_rig" is not. A human model given without its folder would be
    // planned as an animal. The position and the motion are drawn once here and kept in the
    // record. The returned reference lets the caller add to the new record.
    return GameManager::_charaPopDataList.emplace_back(
        CharaPopData{._name = std::string(bather.name),
                     ._prefab = std::string(bather.model),
                     ._isAnimal = bather.model.find('/') == std::string_view::npos,
                     ._charaName = bather.charaName.Get(),
                     ._serifu = bather.line.Get(),
                     ._pos = getRadPos(bather.place),
                     ._layer = Layer::kMiddleObject,
                     ._motionName = Chance(bather.swimChance) ? "standSwim" : ""});
}

/// Stands and watches the player until touched.
CharaPopData& PlanWatcher(const Bather& bather) {
    // Finished with before another record is planned, as the references in InitPool are too, so
    // nothing depends on a reference outliving the list's growth.
    CharaPopData& record = Plan(bather);
    record._isFreezUntilTouch = record._isAutoRotate = true;
    return record;
}

}  // namespace

// Does not look at the quality setting. It plans 17 records, or 16 when only humans are wanted:
// the frogman, 13 regulars, the doorkeeper, and either the crocodile and hippo or the one swimmer.
void InitPool() {
    PlanWatcher(kFrogMan);
    for (const Bather& bather : kRegulars) Plan(bather);

    if (GameManager::_this->_isOnlyHuman) {
        Plan(kDeckSwimmer)._hairColor = Color(0.5f, 0.5f, 3, 1);
    } else {
        Plan(kCrocodile);
        Plan(kDeckHippo);
    }

    CharaPopData& doorkeeper = PlanWatcher(kDoorkeeper);
    // Hair colour and angle have no field in Bather, so they are set on the finished record.
    doorkeeper._hairColor = Color(0, 2, 3, 1);
    doorkeeper._angle = Vec3(0, -80, 0);
}

}  // namespace AnimalManager

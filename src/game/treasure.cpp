/*
 * Places treasure chests in front of a walking player and pays out coins or gems when one is
 * opened. PopTakara waits for enough walking time and enough room, draws the prize, picks the
 * prefab to suit it and registers a hit handler that carries the prize to Open. The per-game state
 * in Chests holds the next waiting time, the one chest that may stand at a time and the number
 * opened, which in turn decides whether coins can be drawn.
 */
#include "game/treasure.h"

#include <algorithm>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/hit_test.h"
#include "game/scene_state.h"
#include "player/targets.h"

namespace GameManager {
namespace {

// Must stay in ascending order, because Open looks totals up with a binary search. Only exact
// totals count: the 10th chest records "getTakara_10", the 11th nothing.
constexpr int kMilestones[] = {3, 10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 5000, 10000};

constexpr float kFirstWalkSec = 10;
constexpr float kMinWalkSec = 30, kMaxWalkSec = 45;
constexpr float kMinDistance = 10, kMaxDistance = 20;
/// Less room than this before a wall, and the chest waits until the player turns.
constexpr float kLeastRoom = 3;
constexpr float kWallClearance = 0.6f;

constexpr int kGemChestsFirst = 2;
constexpr float kCoinChestChance = 0.33f;
constexpr float kCoinChestScale = 0.6f;
constexpr int kChestCoins = 10;
constexpr int kMaxBlueGems = 10;
constexpr float kNoticeSec = 3;

struct Chests {
    float _nextTakaraPopTime = kFirstWalkSec;
    ObjectHandle _nowTakara;
    int _takaraCount = 0;  ///< Opened in this game.
};

struct Prize {
    bool isCoin;
    bool isGreen;  ///< The big prize: gems for more than half of the cleared quests.
    int gems;
    int max;  ///< The cleared quests.
};

Prize DrawPrize(int openedCount) {
    const bool isCoin = openedCount >= kGemChestsFirst && Chance(kCoinChestChance);
    const int max = Quest::GetEndQuestCount();
    // Half of the draws give a single gem. With no or one cleared quest the result is 1 as well,
    // which keeps RandomInt from getting an empty range.
    const int gems = Chance(0.5f) || max <= 1 ? 1 : RandomInt(1, max);
    // With 30 cleared quests a draw of 16 is above half, so the chest is green and pays all 16,
    // while a draw of 15 is blue and cut to 10. With 10 or fewer cleared quests no chest is green.
    const bool isGreen = !isCoin && max > kMaxBlueGems && gems > max / 2;
    return {isCoin, isGreen, isGreen ? gems : std::min(gems, kMaxBlueGems), max};
}

/// Pays it, and returns the words for that.
std::string Pay(const Prize& prize) {
    if (prize.isCoin) {
        Com::AddLocal("coin", kChestCoins);
        return Sized(
            20, Tr(fmt::format("You get {} coin!", kChestCoins), fmt::format("コインを {} 枚ゲット！", kChestCoins)));
    }
    Com::AddLocal("gem", prize.gems);
    return Tr(fmt::format("<size=20>You get {} school stones!</size>\n<size=18>Max:{}\n=NowQuestClearCount </size>",
                          prize.gems, prize.max),
              fmt::format("<size=20>学校石を {} 個ゲット！</size>\n"
                          "<size=18>最大期待値：{}個\n＝現時点のクエストクリア数</size>",
                          prize.gems, prize.max));
}

void Open(ObjectHandle chest, const Prize& prize) {
    if (!_this) return;
    chest->DestroyNow();
    Sound::SndSE("SE_regi");
    ++SceneState<Chests>()._takaraCount;

    // The saved total over all games, unlike _takaraCount, which starts again at 0.
    const int number = Com::AddLocal("getTakara");
    engine::LogInfo("takaraCount= {}", number);
    if (std::ranges::binary_search(kMilestones, number)) Quest::SaveQuestData(fmt::format("getTakara_{}", number));

    const std::string headline =
        Tr(fmt::format("{}th Treasure Chest!\n", number), fmt::format("宝箱{}個目！\n", number));
    Com::ShowDialogFade(headline + Pay(prize), Com::UpdateCoinTxt, {.showSec = kNoticeSec});
}

}  // namespace

void PopTakara() {
    Chests& chests = SceneState<Chests>();
    if (_this->_takaraWalkTime <= chests._nextTakaraPopTime) return;
    // Where the player can see it: not behind a wall, nor half inside one.
    const Vec3 from = _player->Position() + engine::kUp;
    const Vec3 pos = StopAtWalls(from, from + _player->Forward() * Com::R(kMinDistance, kMaxDistance), kWallClearance);
    // The walking time is not reset here, so the next call tries again.
    if (glm::distance(from, pos) < kLeastRoom) return;
    _this->_takaraWalkTime = 0;
    chests._nextTakaraPopTime = Com::R(kMinWalkSec, kMaxWalkSec);
    engine::Destroy(chests._nowTakara);

    const Prize prize = DrawPrize(chests._takaraCount);
    const ObjectHandle chest = chests._nowTakara =
        Com::AddChild(prize.isGreen ? "Prefab/TakaraGreen" : "Prefab/TakaraBlue", {}, "TakaraDrop", pos);
    // By now the wait has started over and the old chest is gone, so a failed spawn costs one
    // whole walk.
    if (!chest) return;
    if (prize.isCoin) chest->SetLocalScale(chest->LocalScale() * kCoinChestScale);
    HitTest::Add(chest, [chest, prize] { Open(chest, prize); });
}

}  // namespace GameManager

/*
 * Puts one random dish on the cafeteria counter and sells it. Watch renews itself each second,
 * offers the dish when the player comes near, and stops once the food is gone. Eat takes the
 * money, moves the dish to the player's hand and reports two quests.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "characters/props.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "game/shops.h"
#include "game/shops/till.h"

namespace GameManager {
namespace {

/// The English name is also the key of the dish's template and quest.
constexpr Localized kDishes[] = {
    {"Cake", "ケーキ"},       {"Donuts", "ドーナツ"},         {"Hambuger", "ハンバーガー"},
    {"HamEgg", "ハムエッグ"}, {"IceCream", "アイスクリーム"}, {"Milk", "ミルク"},
    {"Waffle", "ワッフル"},
};

constexpr int kPrice = 50;
constexpr Vec3 kCounterPosition{-136.436f, 0.1118602f, 119.1632f};
constexpr float kOfferRange = 2;

ObjectHandle _dialog;

std::string TemplatePath(const Localized& dish) { return "Prefab/Food/" + std::string(dish.en); }

void Eat(const Localized& dish, ObjectHandle food) {
    // The dialog may be answered after the food has gone, and then nothing is charged.
    if (!food) return;
    if (!Till::Charge(kPrice)) {
        Till::ShowShortage();
        return;
    }
    // The name is read from the food on the counter, so this must come before that is destroyed.
    if (const ObjectHandle held = Com::AddHand(TemplatePath(dish))) held->SetName(food->Name());
    food->DestroyNow();

    Com::AddAnimeTxt(Sized(20, White(Tr("Eat " + dish.Get(), dish.Get() + "を食べました！"))));
    Quest::SaveQuestData("eatGakusyoku");
    Quest::SaveQuestData("eat" + std::string(dish.en));
    Sound::SndSE("SE_paku");
    Sound::SndSE("VO_eat_manpuku");
}

/// Offers the dish once for each approach, for as long as it is there.
void Watch(const Localized& dish, ObjectHandle food, bool wasNear) {
    if (!food) return;
    // The state is passed on to the next check even if an open dialog held the offer back, so the
    // player must then step away and return to get one.
    const bool isNear = glm::distance(_player->Position(), food->Position()) <= kOfferRange;
    if (isNear && !wasNear && !_dialog) {
        const std::string text = Tr(fmt::format("Eat {}\n\n{}coin", dish.en, kPrice),
                                    fmt::format("{}を食べる\n\n{}コイン", dish.jp, kPrice));
        _dialog = Com::ShowDialog(text, [&dish, food] { Eat(dish, food); }, {.is2Btn = true});
    }
    After(1, [&dish, food, isNear] { Watch(dish, food, isNear); });
}

}  // namespace

void InitFood() {
    // A reference into the constant table, which outlives the timers and dialogs that hold it.
    const Localized& dish = RandomOf(kDishes);
    Watch(dish, Com::AddChild(TemplatePath(dish), {}, "Food_" + std::string(dish.en), kCounterPosition), false);
}

}  // namespace GameManager

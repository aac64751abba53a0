/*
 * Shows goods as a scrolling grid and handles buying and wearing them. Draw paints a cell from the
 * stored coins and purchases. Tap puts on what is owned, offers what is affordable, or reports the
 * missing coins, and Buy completes an accepted offer.
 */
#include "home/shop_grid.h"

#include <memory>

#include "core/dialogs.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/scroll.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "core/widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "home/edit_manager.h"
#include "platform/save_store.h"

namespace {

constexpr Color kUnaffordableTint{0.6f, 0.6f, 0.6f, 1};
constexpr int kGridOffsetY = -40;

// Goods priced at 0 count as owned without a stored purchase.
bool IsOwned(const Goods& goods) { return goods.price <= 0 || platform::Store().GetBool(goods.purchaseKey); }

void Draw(const Goods& goods, ObjectHandle cell) {
    const bool isOwned = IsOwned(goods);
    const bool isInReach = isOwned || Com::Shortfall("coin", goods.price) == 0;
    // A cell out of reach keeps the base picture it already has.
    if (isInReach) Com::SetTexture(cell, isOwned ? "Img/BtnScrollBase_green" : "Img/BtnScrollBase_yellow");

    const Handle<ui::Image> picture = Com::SetTexture(cell->FindChild("Image"), goods.picturePath);
    // A swatch colour takes precedence, so such goods are not greyed even when unaffordable.
    picture->SetColor(goods.swatch.value_or(isInReach ? engine::kWhite : kUnaffordableTint));
    Com::SetTxt("Lock/Price", Com::AddComma(goods.price), cell);
    Com::SetActive(cell->FindChild("Lock"), !isOwned);
}

void PutOn(const Goods& goods) {
    Sound::SndSE("SE_kira");
    goods.putOn();
    platform::Store().Flush();
}

void Buy(const Goods& goods, ObjectHandle cell) {
    // The coins may have gone while the offer was open.
    if (const std::int64_t missing = Com::Shortfall("coin", goods.price); missing > 0) {
        return Com::ShowCoinError(missing);
    }

    PutOn(goods);
    Com::AddLocal("coin", -goods.price);
    platform::Store().SetBool(goods.purchaseKey, true);
    platform::Store().Flush();

    // Header and cell read the store, so they are refreshed after the coins and the purchase are
    // written.
    EditManager::UpdateEditHeaderTxt();
    Draw(goods, cell);
    Sound::SndSE("SE_regi");
    Com::ShowDialogUnlockComp(goods.name);
}

void Tap(const ShopGrid& grid, const Goods& goods, ObjectHandle cell) {
    if (grid.clicks) Sound::SE_ok();
    // `isWorn` may be unset; such goods can be put on again at each tap.
    if (goods.isWorn && goods.isWorn()) return;

    if (IsOwned(goods)) {
        PutOn(goods);
        Com::AddAnimeTxt(Sized(25, White(grid.notice(goods.name))));
    } else if (const std::int64_t missing = Com::Shortfall("coin", goods.price); missing > 0) {
        Com::ShowCoinError(missing);
    } else {
        // The goods are copied, so the offer stays valid even if the grid closes before the
        // answer.
        Com::ShowDialogUnlock(goods.name, goods.price, [goods, cell] { Buy(goods, cell); });
    }
}

}  // namespace

void OpenShopGrid(ShopGrid grid) {
    // Both callbacks share this one grid, which lives as long as either of them is held.
    const auto open = std::make_shared<const ShopGrid>(std::move(grid));
    Scroll::Add(
        open->name, static_cast<int>(open->goods.size()),
        [open](int row, ObjectHandle cell) { Draw(open->goods[row], cell); },
        [open](int row, ObjectHandle cell) { Tap(*open, open->goods[row], cell); },
        {.interval = open->rowInterval, .baseY = kGridOffsetY});
}

/*
 * Builds the grids for characters, clothes, hair and items out of the catalogue and hands each one
 * to OpenShopGrid. A Show function copies the names, prices and pictures of its entries and adds
 * an action that changes the avatar through EditManager. Those actions can run after Show has
 * returned, so they hold their index or entry by value. The purchase key prefixes differ between
 * the grids, which keeps equal catalogue keys apart.
 */
#include "home/shop_lists.h"

#include "catalogues/data.h"
#include "core/hub.h"
#include "core/text.h"
#include "home/avatar_preview.h"
#include "home/home_buttons.h"
#include "home/shop_grid.h"

namespace {

// The name stands at a different place in each language, so the text is joined from pieces: for
// "Bear" it reads "You became a", a line break and "Bear!" in English, but begins with the name in
// Japanese.
std::string CharacterNotice(const std::string& name) {
    return Tr("You became a\n", "") + Yellow(name) + Tr("!", "\nになりました！");
}

std::string ClothNotice(const std::string& name) {
    return Tr("You changed clothes to ", "") + Yellow(name) + Tr(" ！", " を着ました！");
}

std::string HairNotice(const std::string& name) {
    return Tr("You changed hair to ", "") + Yellow(name) + Tr("!", "にしました！");
}

std::string ItemNotice(const std::string& name) {
    // SliderManager raises this flag while its colour panel is open.
    if (Com::_this->_isColorSetting) return Tr("You can change color ", "") + Yellow(name) + Tr("!", "");
    return Tr("You changed to ", "") + Yellow(name) + Tr("!", "にしました！");
}

}  // namespace

void EditCharactor::Show() {
    ShopGrid grid{.name = "ScrollCharactor", .rowInterval = 85, .clicks = true, .notice = CharacterNotice};
    for (int i = 0; const CharaData& chara : Data::_editCharaDataArray) {
        const auto become = [i] {
            EditManager::ChangeCharactor(i);
            EditManager::ShowTab(true);
        };
        grid.goods.push_back({
            .name = chara._name,
            .price = chara._price,
            .purchaseKey = "purchasedChara" + chara._key,
            .picturePath = chara._iconPath,
            .putOn = become,
            .isWorn = [i] { return i == EditManager::_nowCharaIndex; },
        });
        ++i;
    }
    OpenShopGrid(std::move(grid));
}

void EditCloth::Show() {
    ShopGrid grid{.name = "ScrollCloth", .rowInterval = 85, .notice = ClothNotice};
    // ChangeCloth is given the place in NowClothes, so the count must go up for every entry, even
    // for one that gets no cell.
    for (int row = 0; const ClothData& cloth : EditManager::NowClothes()) {
        grid.goods.push_back({
            .name = cloth._name,
            .price = cloth._price,
            .purchaseKey = "purchasedCloth" + cloth._key,
            .picturePath = cloth._imgPath,
            .putOn = [row] { EditManager::ChangeCloth(row); },
        });
        ++row;
    }
    OpenShopGrid(std::move(grid));
}

void EditHair::Show() {
    ShopGrid grid{.name = "ScrollHair", .rowInterval = 90, .notice = HairNotice};
    for (const HairData& hair : EditManager::NowHair()) {
        // All hair shares one picture and is told apart by its swatch colour.
        grid.goods.push_back({
            .name = hair._name,
            .price = hair._price,
            .purchaseKey = "purchasedHair" + hair._key,
            .picturePath = "Img/Home/HairSwatch",
            .swatch = hair._color,
            .putOn = [hair] { EditManager::ChangeHair(hair); },
        });
    }
    OpenShopGrid(std::move(grid));
}

void EditItem::Show() {
    ShopGrid grid{.name = "ScrollItem", .rowInterval = 90, .clicks = true, .notice = ItemNotice};
    for (const ItemData& item : Data::_itemDataArray) {
        grid.goods.push_back({
            .name = item._name,
            .price = item._price,
            .purchaseKey = "purchasedItem_" + item._key,
            .picturePath = item._imgPath.empty() ? "Img/Home/NoItem" : item._imgPath,
            .putOn = [item] { EditManager::ChangeItem(item); },
        });
    }
    OpenShopGrid(std::move(grid));
}

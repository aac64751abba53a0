/*
 * Builds all the avatar shop's tables in the present language. Items come from the table below and
 * clothes from the wardrobes, while hair and characters have builders of their own. UpdateData
 * runs them all, and each replaces the rows of its own table, so calling it again is how a new
 * language reaches the names.
 */
#include "catalogues/data.h"

#include "catalogues/avatar_tables.h"
#include "catalogues/outfits.h"
#include "core/text.h"

namespace Data {
namespace {

struct ItemRow {
    const char* key;
    Localized name;
    int price;
    const char* prefabPath;
    const char* imgPath;
    // All the wings name "equipBack" and both armband rows "equipLeftArm", so items for the same
    // place on the body share one key.
    const char* equipKey;
    // Such a row repeats the template and slot of the item it is for: both white wing rows have
    // "Prefab/AngelWing_White".
    bool isColorSetting;
};

// clang-format off
constexpr ItemRow kItems[] = {
    {"", {"No item", "アイテム無し"}, 0, "", "", "", false},
    {"itemAngelWing_white", {"AngelWing white", "天使の羽（白）"}, 500, "Prefab/AngelWing_White", "Img/ImgWingWhite", "equipBack", false},
    {"itemAngelWing_white_col", {"AngelWing's customisation", "天使の羽のカスタマイズ"}, 1000, "Prefab/AngelWing_White", "Img/ImgWing_col", "equipBack", true},
    {"itemAngelWing_blue", {"AngelWing blue", "天使の羽（青）"}, 500, "Prefab/AngelWing_Blue", "Img/ImgWingBlue", "equipBack", false},
    {"itemAngelWing_red", {"AngelWing red", "天使の羽（赤）"}, 500, "Prefab/AngelWing_Red", "Img/ImgWingRed", "equipBack", false},
    {"itemAngelWing_black", {"AngelWing black", "天使の羽（黒）"}, 500, "Prefab/AngelWing_Black", "Img/ImgWingBlack", "equipBack", false},
    {"itemWansyouDancyou", {"Armband(Leader) HumanOnly", "腕章（団長）＠人間のみ装備可能"}, 500, "Prefab/Wansyou", "Img/IconWansyou", "equipLeftArm", false},
    {"itemWansyouDancyou_col", {"Armband's customisation", "腕章（団長）のカスタマイズ"}, 1000, "Prefab/Wansyou", "Img/IconWansyou_col", "equipLeftArm", true},
};
// clang-format on

void BuildItems() {
    _itemDataArray.clear();
    for (const ItemRow& row : kItems) {
        _itemDataArray.push_back(
            {row.prefabPath, row.imgPath, row.name.Get(), row.price, row.key, row.equipKey, row.isColorSetting});
        const ItemData& item = _itemDataArray.back();
        // The map needs no clearing, as paths and slots are the same in each language and a
        // rebuild writes the same entries again. Rows that share a template also agree on the
        // slot, so their order does not matter. "No item" has no template and gets no entry.
        if (!item._prefabPath.empty()) _equipKeyMap[item._prefabPath] = item._equipKey;
    }
}

std::vector<ClothData> ClothesOf(const Wardrobe& wardrobe) {
    std::vector<ClothData> clothes;
    // Counts positions because the wardrobe gives the model and picture paths by an outfit's
    // index.
    for (std::size_t i = 0; i < wardrobe.outfits.size(); ++i) {
        const Outfit& outfit = wardrobe.outfits[i];
        clothes.push_back({
            ._fbxPath = wardrobe.ModelPath(i),
            ._name = Tr(outfit.nameEn, outfit.nameJp),
            ._color = {outfit.tint[0], outfit.tint[1], outfit.tint[2], 1},
            ._imgPath = wardrobe.PicturePath(i),
            ._price = outfit.price,
            ._key = std::string(outfit.key),
            ._isSchoolUniform = outfit.IsSchoolUniform(),
        });
    }
    return clothes;
}

}  // namespace

void UpdateData() {
    BuildItems();
    BuildHair();
    _clothDataArray_man = ClothesOf(kTaichiWardrobe);
    _clothDataArray_girl2 = ClothesOf(kHonokaWardrobe);
    _clothDataArray_girl3 = ClothesOf(kSatomiWardrobe);
    _clothDataArray_aoi = ClothesOf(kAoiWardrobe);
    BuildCharacters();
}

}  // namespace Data

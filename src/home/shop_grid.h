#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"

/// One cell of a shop grid.
struct Goods {
    std::string name;
    int price;
    std::string purchaseKey;
    std::string picturePath;
    std::optional<Color> swatch;  ///< Colours the picture, whether or not the player can afford it.
    Action putOn;
    std::function<bool()> isWorn;  ///< When given and true, a tap does nothing.
};

struct ShopGrid {
    std::string_view name;
    float rowInterval;
    bool clicks = false;  ///< Every tap plays the OK sound.

    /// What is said after goods that were owned already have been put on.
    std::string (*notice)(const std::string& goodsName);

    std::vector<Goods> goods;
};

/// Shows it in place of any open list.
void OpenShopGrid(ShopGrid grid);

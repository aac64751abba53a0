#pragma once

#include <string>

#include "engine/base/math.h"

// The rows of the avatar shop. Names are in the language the tables were built in; nothing else depends on it. A
// purchase is stored under the row's key.

struct CharaData {
    std::string _name;
    std::string _iconPath;
    std::string _prefabPath;
    std::string _animePath;  ///< The clip it walks with in the home scene.
    std::string _type;
    float _cameraNear;
    int _price;
    std::string _key;
    bool _isHuman;
};

struct ClothData {
    std::string _fbxPath;  ///< A whole student model wearing the outfit.
    std::string _name;
    engine::Color _color;  ///< Multiplies the model's cloth material.
    std::string _imgPath;
    int _price;
    std::string _key;
    bool _isSchoolUniform;
};

struct HairData {
    engine::Color _color;
    std::string _name;
    int _price;
    std::string _key;  ///< Students share keys, so a colour bought for one is bought for all.
};

/// The row "No item" has no template, picture or slot.
struct ItemData {
    std::string _prefabPath;
    std::string _imgPath;
    std::string _name;
    int _price;
    std::string _key;
    std::string _equipKey;  ///< The save key of the slot it takes.
    bool _isColorSetting;   ///< The row sells the right to recolour the item.
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogues/avatar_records.h"
#include "engine/base/strings.h"

/// Everything the player can become and wear. A rebuild replaces the rows, so keep a row's index and not its address.
namespace Data {

// The folders of the students' models and clips.
inline const std::string _AoiPrefabP = "Students/Aoi/Models Rigform/";
inline const std::string _TaichiPrefabP = "Students/Taichi/Models Rigform/";
inline const std::string _HonokaPrefabP = "Students/Honoka/Models Rigform/";
inline const std::string _SatomiPrefabP = "Students/Satomi/Models Rigform/";
inline const std::string _AoiAnimeP = "Students/Aoi/Animations Rigform/";
inline const std::string _TaichiAnimeP = "Students/Taichi/Animations Rigform/";
inline const std::string _HonokaAnimeP = "Students/Honoka/Animations Rigform/";
inline const std::string _SatomiAnimeP = "Students/Satomi/Animations Rigform/";

// clang-format off
inline constexpr std::string_view _animalPrefabNames[] = {
    "bear", "box_turtle", "camel", "cape_buffalo", "cattle", "chick", "chicken", "comodo_dragon", "crocodile",
    "deer_male", "goat", "horse", "indian_elephant", "leopard", "penguin", "pig", "rabbit", "rhinoceros", "sheep",
    "swan_goose", "tiger", "tucano_bird", "wild_boar", "wolf", "zebra", "hipo", "racoon", "giraffe", "panda",
};
// clang-format on

/// The stored "nowCharaIndex" is an index into this.
inline std::vector<CharaData> _editCharaDataArray;

inline std::vector<ClothData> _clothDataArray_aoi;
inline std::vector<ClothData> _clothDataArray_man;    ///< Taichi's.
inline std::vector<ClothData> _clothDataArray_girl2;  ///< Honoka's.
inline std::vector<ClothData> _clothDataArray_girl3;  ///< Satomi's.

inline std::vector<HairData> _hairDataArray_aoi;
inline std::vector<HairData> _hairDataArray_taichi;
inline std::vector<HairData> _hairDataArray_honoka;
inline std::vector<HairData> _hairDataArray_satomi;

/// What passers-by draw their hair colour from.
inline std::vector<engine::Color> _hairColors;

inline std::vector<ItemData> _itemDataArray;

/// From an item's template path to the save key of its slot.
inline engine::StringMap<std::string> _equipKeyMap;

/// Builds every table in the present language. Until then they are empty.
void UpdateData();

}  // namespace Data

#pragma once

#include <span>

#include "catalogues/avatar_records.h"
#include "core/types.h"

// The avatar that stands in the home scene, `Com::_chara`. Indices are rows of the character catalogue.
namespace EditManager {

inline int _nowCharaIndex = 0;

/// Whether the row is one of the four students, who alone have clothes and hair to choose from.
bool IsHuman(int i);

/// The present character's tables, in the present language. They are empty for all but the students.
std::span<const ClothData> NowClothes();
std::span<const HairData> NowHair();

/// Makes row `i` the present character, and its avatar, as it was last dressed, the one that is shown.
ObjectHandle InitEditCharactor(int i);

/// Each puts something on the avatar and stores the choice for the game.
void ChangeCharactor(int i);
void ChangeCloth(int row);
void ChangeHair(const HairData& hair);
void ChangeItem(const ItemData& item);

}  // namespace EditManager

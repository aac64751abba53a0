#pragma once

#include "core/types.h"

// Things hung on a character's bones.
namespace Com {

/// Puts a wing or the armband on the avatar's model `my_t`, in place of what it wore there. Gives an empty handle for
/// an unknown item, a model without the bone, or an armband on an animal.
ObjectHandle Equip(std::string_view prefabName, ObjectHandle my_t, bool isSave = false, Chara* chara = nullptr);
ObjectHandle EquipWansyou(ObjectHandle fbx_t);

/// Puts the stored items on the present avatar.
void EquipAll();

/// Takes off every item and forgets the choice.
void EquipRemove();

/// The shoulder of the animals whose bones are named after `type`.
std::string GetBoneStrAnimalKata(std::string_view type);

/// An animal carries it upright on its back.
void EquipHand(Chara& o, std::string_view equipItemPath = "Prefab/Uchiwa");

/// Puts a new object into the player's right hand.
ObjectHandle AddHand(std::string_view prefabPath);

/// Humans only.
void AddBearHead(Chara& o);

ObjectHandle AddBag(std::string_view type);

}  // namespace Com

/*
 * Swaps the student's model when the pool flag changes: a swimsuit chosen by humanID on the way
 * in, the saved outfit or else the avatar's own model on the way out.
 */
#include "game/swimwear.h"

#include <utility>

#include "catalogues/data.h"
#include "core/save.h"
#include "core/sound.h"
#include "game/model_swap.h"
#include "game/scene_state.h"
#include "player/player.h"

namespace GameManager {
namespace {

struct Swimsuit {
    std::string_view humanID;
    const std::string& folder;
    const char* model;
};

constexpr Swimsuit kSwimsuits[] = {
    {"f02", Data::_AoiPrefabP, "f02_swimwear_10_l"},
    {"m01", Data::_TaichiPrefabP, "m01_swimwear_00_l"},
    {"f01", Data::_HonokaPrefabP, "f01_swimwear_10_l"},
    {"f05", Data::_SatomiPrefabP, "f05_swimwear_10_l"},
};

struct Pool {
    bool _isSwimWear = false;
};

void PutOnSwimsuit() {
    for (const Swimsuit& suit : kSwimsuits) {
        // An avatar without an entry keeps its clothes and hears no sound.
        if (suit.humanID != Player::_this->_humanID) continue;
        ChangeFbx(suit.folder + suit.model);
        Sound::SndSE("SE_kira");
        Sound::SndSE("SE_hakusyu");
        return;
    }
}

void PutOnClothes() {
    const std::string outfit = Com::LoadLocal("clothFbxPath");
    ChangeFbx(outfit.empty() ? Player::GetAvatarFbxPath() : outfit);
    Sound::SndSE("SE_pon");
}

}  // namespace

void UpdateSwimwear(bool isAtPool) {
    // The exchange stores the new state and yields the old one, so only a change gets through:
    // false, true, true, false swaps twice. Other avatars leave the flag untouched.
    if (!Player::_this->IsStudent() || std::exchange(SceneState<Pool>()._isSwimWear, isAtPool) == isAtPool) return;
    isAtPool ? PutOnSwimsuit() : PutOnClothes();
}

}  // namespace GameManager

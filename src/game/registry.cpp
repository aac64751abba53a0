/*
 * Finds, calms, pauses and thins out the non-player characters. Readers go through LivingCharas,
 * which filters dead entries out of a copy. Every removal ends in DestroyCharas, which takes a
 * test for who must go and then clears the list, the map and the player's references; StoreCharas
 * wraps that test to save a respawn record first.
 */
#include "game/registry.h"

#include <algorithm>
#include <utility>

#include "core/nearest.h"
#include "core/sound.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/npc.h"
#include "player/player.h"

namespace GameManager {
namespace {

constexpr float kNearHumanDistance = 5;

float DistanceToPlayer(const NPC& npc) { return glm::distance(npc._m->Position(), _player->Position()); }

bool IsCarried(const NPC& npc) { return Player::_this->IsCarried(npc._m); }

void StoreCharas(const std::function<bool(const NPC&)>& isDue) {
    // The test has a side effect: it stores the record just before the character is destroyed. It
    // must therefore run no more than once per character, as DestroyCharas does.
    DestroyCharas([&](NPC& npc) {
        if (npc._isKoteiChara || IsCarried(npc) || !isDue(npc)) return false;
        _charaPopDataList.push_back(CharaPopData::From(npc));
        return true;
    });
}

}  // namespace

std::vector<Handle<NPC>> LivingCharas() {
    std::vector<Handle<NPC>> living = _allNPCList;
    std::erase_if(living, [](const Handle<NPC>& npc) { return !npc || !npc->_m; });
    return living;
}

Handle<NPC> FindNPC(ObjectHandle m) {
    const auto entry = _allNPCMap.find(m);
    return entry == _allNPCMap.end() ? nullptr : entry->second;
}

Handle<NPC> GetNearHuman() {
    Handle<NPC> nearest;
    float best = kNearHumanDistance;
    for (const Handle<NPC>& npc : LivingCharas()) {
        // Best starts at the limit and shrinks with each find, so a human at exactly 5 is not
        // taken.
        if (!npc->_isHuman || npc->_isYandere || npc->_isAttackMode || DistanceToPlayer(*npc) >= best) continue;
        best = DistanceToPlayer(*npc);
        nearest = npc;
    }
    return nearest;
}

ObjectHandle GetNearChara() {
    const Handle<NPC> nearest = Com::GetNearChara(engine::kInfinity);
    return nearest ? nearest->_m : nullptr;
}

bool IsAngryAnyone() {
    return std::ranges::any_of(LivingCharas(), [](const Handle<NPC>& npc) { return npc->_isAttackMode; });
}

void EndAllAngry(bool isAllAngryOff) {
    for (const Handle<NPC>& npc : LivingCharas()) {
        const bool isStubborn = npc->_isYandere || npc->_isBeastMaster || npc->_isEternalAngry;
        if (isAllAngryOff || !isStubborn) npc->_isAttackMode = false;
    }
}

void PauseAllNPC(bool isPause) {
    for (const Handle<NPC>& npc : LivingCharas()) npc->PauseTick(isPause);
}

void DestroyCharas(const std::function<bool(NPC&)>& isDoomed) {
    bool isChaseOver = false;
    for (const Handle<NPC>& npc : std::vector(_allNPCList)) {
        // An entry whose object has gone is destroyed without asking isDoomed, so the test can
        // count on _m being set.
        if (!npc || (npc->_m && !isDoomed(*npc))) continue;
        // Read before Destroy, while the character still exists.
        isChaseOver |= npc->_isYandere;
        npc->Destroy();
    }

    // The boss fields are handles, and have emptied themselves.
    std::erase_if(_allNPCList, [](const Handle<NPC>& npc) { return !npc; });
    std::erase_if(_allNPCMap, [](const auto& entry) { return !entry.second; });
    Player::_this->DropDestroyed();
    // The normal music returns only if a chase was actually on, and the exchange ends that mode.
    if (isChaseOver && std::exchange(_isYandereMode, false)) Sound::SndBGM("BGM_game");
}

void RemoveFarChara(int okDistance) {
    StoreCharas([=](const NPC& npc) {
        const bool isInPlay = npc._m == Player::_getItem || npc._m == Player::_throwItem;
        return !isInPlay && DistanceToPlayer(npc) > static_cast<float>(okDistance);
    });
}

void RemoveAllChara() {
    StoreCharas([](const NPC&) { return true; });
}

void RemoveMaxFarChara(int max) {
    const std::vector<Handle<NPC>> living = LivingCharas();
    std::vector<float> distances;
    for (const Handle<NPC>& npc : living) {
        if (!IsCarried(*npc)) distances.push_back(DistanceToPlayer(*npc));
    }
    const auto excess = std::ssize(living) - max;
    // With 30 living, none carried and a max of 25, the excess is 5 and 30 > 10, so thinning goes
    // ahead; with a max of 10 the excess is 20 and 30 <= 40 stops it. The check also keeps the
    // threshold iterator inside the vector.
    if (excess <= 0 || std::ssize(distances) <= 2 * excess) return;

    const auto threshold = distances.end() - excess;
    // Only the element at threshold needs its sorted place; everything before it is no farther
    // away, so a full sort is unnecessary.
    std::ranges::nth_element(distances, threshold);
    DestroyCharas([&](NPC& npc) {
        return !npc._isKoteiChara && !npc._isBoss && !IsCarried(npc) && DistanceToPlayer(npc) > *threshold;
    });
}

}  // namespace GameManager

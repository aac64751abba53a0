/*
 * Looks things up by distance. Two of the lookups share one template that keeps the best entry so
 * far, and the range search walks the character list itself. Empty handles are skipped throughout,
 * and wherever the player is the centre, Player::_this must already be set.
 */
#include "core/nearest.h"

#include "engine/scene/scene_object.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "player/player.h"

namespace Com {
namespace {

template <class Item, class ObjectOf>
Item Nearest(std::span<const Item> items, Vec3 from, float limit, ObjectOf objectOf) {
    Item nearest;
    for (const Item& item : items) {
        const ObjectHandle object = item ? objectOf(item) : nullptr;
        if (!object) continue;
        if (const float distance = glm::distance(object->Position(), from); distance < limit) {
            // Each match tightens the limit: with a limit of 10 and distances 7, 9 and 4, the
            // entries at 7 and 4 are taken in turn.
            limit = distance;
            nearest = item;
        }
    }
    return nearest;
}

}  // namespace

ObjectHandle GetNearGameObject(std::span<const ObjectHandle> list, ObjectHandle t0, float distance0) {
    return Nearest(list, (t0 ? t0 : Player::_this->_t)->Position(), distance0, std::identity());
}

Handle<NPC> GetNearChara(float maxDistance) {
    return Nearest<Handle<NPC>>(GameManager::_allNPCList, Player::_this->_t->Position(), maxDistance,
                                [](Handle<NPC> npc) { return npc->_m; });
}

std::vector<Handle<NPC>> GetNearCharas(int range) {
    // Both sides are local positions, so the distance holds only between objects whose parents
    // share one space.
    const Vec3 from = Player::_this->_t->LocalPosition();
    std::vector<Handle<NPC>> near;
    for (const Handle<NPC>& npc : GameManager::_allNPCList) {
        if (npc && npc->_t && glm::distance(npc->_t->LocalPosition(), from) < static_cast<float>(range)) {
            near.push_back(npc);
        }
    }
    return near;
}

}  // namespace Com

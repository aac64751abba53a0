/*
 * Puts an object and the two generations below it on one layer; deeper descendants keep theirs,
 * and an empty handle does nothing.
 */
#include "game/layers.h"

#include "engine/scene/scene_object.h"

void GameManager::SetLayer(ObjectHandle m, int layer) {
    if (!m) return;
    m->SetLayer(layer);
    for (engine::SceneObject* child : m->Children()) {
        child->SetLayer(layer);
        for (engine::SceneObject* grandchild : child->Children()) grandchild->SetLayer(layer);
    }
}

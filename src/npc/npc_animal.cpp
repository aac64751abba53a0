/*
 * Turns a species into a living animal, either by spawning its prefab or by taking over a figure
 * already in the scene. Both ways meet in `InitCommon`, which copies the figures of the species,
 * runs the shared `InitData` and finally calls `Move`, which starts the tick. Settings that the
 * tick may read therefore have to be in place before that.
 */
#include "npc/npc_animal.h"

#include <fmt/core.h>

#include "characters/looks.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/game_manager.h"
#include "npc/species.h"

namespace {

constexpr float kMinForceFactor = 0.2f;
constexpr float kMaxForceFactor = 0.1f;
constexpr float kNameClearance = 0.2f;
constexpr float kDefaultNameHeight = 1.7f;

int _animalCount = 0;

}  // namespace

Handle<NPCAnimal> NPCAnimal::Add(std::string_view prefabName, std::string_view obj_name0, Vec3 pos, Vec3 rot) {
    if (GameManager::_this->_isNoChara) return {};
    const std::string name = obj_name0.empty() ? DefaultName(prefabName, 100, 100) : std::string(obj_name0);
    const ObjectHandle m = Com::AddChild("Animal/Prefabs/" + std::string(prefabName), {}, name, pos, rot);
    // Leaving before the component is added keeps a failed spawn from putting an empty character
    // on the script object.
    if (!m) return {};

    const Handle<NPCAnimal> animal = GameManager::_Script->AddComponent<NPCAnimal>();
    animal->InitCommon(m, prefabName);
    if (engine::Contains(prefabName, "golden") || Com::LoadLocal("isGoldenMode") == "1") {
        Com::SetGolden(m, animal.Get());
        // `InitData` has already run this once, before the animal was made golden here, so it is
        // repeated.
        animal->InitCharaData();
    }
    return animal;
}

std::string NPCAnimal::DefaultName(std::string_view prefabName, int floor, int room) {
    return fmt::format("Animal_Room_F{}R{}_{}", floor, room, prefabName);
}

Handle<NPCAnimal> NPCAnimal::Set(ObjectHandle m, std::string_view defaultPrefabName, bool isFreezUntilTouch,
                                 std::string_view charaName) {
    if (!m) return {};
    const Handle<NPCAnimal> animal = m->AddComponent<NPCAnimal>();
    animal->_isKoteiChara = true;
    animal->_isFreezUntilTouch = isFreezUntilTouch;
    animal->InitCommon(m, defaultPrefabName);
    // The given name serves for both languages. It has to follow `InitCommon`, which would
    // otherwise replace it with that of the species.
    if (!charaName.empty()) animal->ForceName({charaName, charaName});
    return animal;
}

void NPCAnimal::InitCommon(ObjectHandle m, std::string_view prefabName) {
    _prefabName = m->Name();
    _templateKey = prefabName;
    _isAnimal = true;
    // "deer_male" becomes "deer", so both sexes share one quest key. The underscore after "wild"
    // goes too.
    _questKey = engine::ReplaceAll(engine::ReplaceAll(prefabName, "_male", ""), "wild_", "wild");

    const Species& species = FindSpecies(prefabName);
    if (species.kind) this->*species.kind = true;
    SetIsLargeMini();
    ForceName(species.name);
    _hp = _maxHp = species.hp;
    _atk = species.atk;
    _isMouzyuu = species.isDangerous;
    _speedMin = species.minForce * kMinForceFactor;
    _speedMax = species.maxForce * kMaxForceFactor;

    InitData(m, ++_animalCount, _questKey, false);
    // The rigid body exists only once `InitData` has run.
    _rigidbody->SetMass(species.mass);

    const std::optional<engine::Bounds> box = Main::GetAnimalBoxCollider(prefabName);
    // A box 1.0 high puts the name at 1.2; an animal without a box gets 1.7.
    Move(box ? box->Size().y + kNameClearance : kDefaultNameHeight);
}

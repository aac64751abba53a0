#pragma once

#include "npc/npc.h"

class NPCAnimal final : public NPC {
public:
    /// Spawns the species `prefabName`, such as "deer_male" or "bear_golden", as an object called `obj_name0`. Gives an
    /// empty handle when the game shows no characters or there is no such species.
    static Handle<NPCAnimal> Add(std::string_view prefabName, std::string_view obj_name0, Vec3 pos, Vec3 rot = Vec3(0));

    /// The object name of an animal that is given none.
    static std::string DefaultName(std::string_view prefabName, int floor, int room);

    /// Brings a figure that stands in the scene to life, as a character that is never culled.
    static Handle<NPCAnimal> Set(ObjectHandle m, std::string_view defaultPrefabName, bool isFreezUntilTouch = true,
                                 std::string_view charaName = {});

private:
    void InitCommon(ObjectHandle m, std::string_view prefabName);
};

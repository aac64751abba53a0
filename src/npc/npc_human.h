#pragma once

#include "npc/npc.h"

class NPCHuman final : public NPC {
public:
    struct Options {
        bool isRandom = false;  ///< Some hair colour and, on later days, perhaps a town figure in place of the model.
        int floor = 1;          ///< Both go into the names.
        int room = 1;
        std::string charaName;  ///< When empty, one is made up.
    };

    /// Spawns the model at `prefabName`. Gives an empty handle when the game shows no characters or the model is
    /// missing.
    static Handle<NPCHuman> Add(std::string prefabName, const Options& options);

    /// Brings a figure that stands in the scene to life, as a character that is never culled.
    static Handle<NPCHuman> Set(ObjectHandle m, std::string_view defaultPrefabName, bool isFreezUntilTouch = true);

    /// Shuffles the given names for a new game.
    static void InitStatic();

    /// Such as "1-2 SatouHaruto". From floor 6 up there is no class.
    static std::string GetRandomHumanName(bool isMale, int floor, int room);

    /// Some student in some school uniform.
    static std::string GetRandomHumanPrefab();

private:
    void InitCommon(ObjectHandle m, std::string_view prefabName, bool isRandom);
};

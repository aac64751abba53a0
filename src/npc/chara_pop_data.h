#pragma once

#include <optional>

#include "core/types.h"

/// Everything needed to bring a character to life when the player comes near. Its texts are in one language.
struct CharaPopData {
    /// A snapshot of a character that is about to be culled. It does not keep a size, a colour or the combat hooks.
    static CharaPopData From(const NPC& npc);

    /// Empty when the game shows no characters or the template is missing.
    static Handle<NPC> Repop(const CharaPopData& d);

    std::string _name;    ///< Of its object.
    std::string _prefab;  ///< A species key, or a human's model path.
    bool _isAnimal = false;
    std::string _charaName;
    std::string _serifu;  ///< A fixed line, when not empty.
    Vec3 _pos{0};
    int _hp = 5;
    std::optional<float> _scale;

    std::optional<Vec3> _angle;
    std::optional<int> _layer;
    std::optional<int> _maxHp;  ///< By default `_hp`.
    std::optional<int> _atk;
    std::optional<Color> _hairColor;  ///< By default the student's own.
    std::optional<Color> _bodyColor;
    std::shared_ptr<const engine::Material> _mate;  ///< In place of its first material.
    std::string _motionName;                        ///< What a human does instead of walking.

    bool _isDead = false;
    bool _isAttackMode = false;
    bool _isMouzyuu = false;
    bool _isFreezUntilTouch = false;
    bool _isAutoRotate = false;
    bool _isSaveCount = false;
    bool _isRoukaWalker = false;
    bool _isSnapshot = false;  ///< Of a culled character, as opposed to a planned one.

    Action _OnFirstHit;
    std::function<void(const engine::Contact&)> _OnCollisionEnter;
    std::function<void(NPC&)> _OnFirstInit;
};

namespace GameManager {

/// The characters that are not in the scene now. AnimalManager::InitData empties it.
inline std::vector<CharaPopData> _charaPopDataList;

}  // namespace GameManager

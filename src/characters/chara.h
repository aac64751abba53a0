#pragma once

#include <map>

#include "characters/chara_kind.h"
#include "core/types.h"
#include "engine/scene/component.h"

/// What the player and every other character share: a model, its bones and its first look.
///
/// Set-up order: `_isMale`, `_isHuman` and `_isGolden`; InitChara; the species flag; SetIsLargeMini; the model's
/// references; SaveColor; InitCharaData.
class Chara : public engine::Script, public CharaKind {
public:
    /// Classifies the model by its path or file name.
    void InitChara(std::string_view prefabFileName);

    /// Remembers the look of `_smra` and finds the bones of `_fbx`. To be called again when the model is replaced.
    void InitCharaData(std::string_view fbxName0 = {});

    /// Sets `_humanType` and `_humanID` for a student's model, and leaves them for any other.
    void SetHumanType(std::string_view fbxName);

    /// Sets `_fbx`, `_fbx_t`, `_smra` and `_smr`.
    void SetModel(ObjectHandle model);

    // Looks. Each effect has a reset that brings back what the set-up remembered.

    void SaveColor();

    /// Shaders and colours: of every mesh when `fbx` is given, else of the main one.
    void ResetColor(ObjectHandle fbx = {});

    /// Each material's own texture and tiling.
    void ResetTexture();

    /// A golden character becomes golden again.
    void ResetMaterial();

    /// Changes the look that the resets return to, whatever effect lies over it now: the colour of the materials with
    /// `namePart` in their name, or the whole of the first material.
    void Dye(std::string_view namePart, Color color);
    void DyeHair(Color color) { Dye("_hair_", _hairColor = color); }
    void Reskin(const std::shared_ptr<const engine::Material>& material);

    void Flash(Color flashCol, float flashTime = 0.8f);
    void SetMeisai();

    /// The rainbow.
    void StartGaming();
    void EndGaming();

    void Hide(bool isHide = true);
    void Show() { Hide(false); }

    /// Tints the textured outfit materials of the model's first mesh, and leaves the look that the resets return to.
    void SetClothColor(float r, float g, float b);

    /// Tints a human's hair, or the whole of any other model, and returns `color`.
    Color SetHairColor(ObjectHandle fbx, Color color) const;

    static void SaveHairColor(Color c);

    /// The avatar's stored hair colour, which is put on `m` when that is given.
    static Color LoadHairColor(ObjectHandle m);

    // Melee

    struct Swing {
        ObjectHandle attackCube;  ///< The caller's hit box, thrown forward 0.1 s into the swing.
        Action startCallBack;
        Action endCallBack;      ///< Runs even when the attacker or the cube is gone by then.
        float endSec = 0.4f;     ///< When the cube is switched off.
        float shellScale0 = 0;   ///< The cube's size; 0 derives it from the attacker.
        bool keepsCube = false;  ///< The beast master's cube is never switched off.
    };
    void Attack(Swing swing);

    /// Lets a hit box knock desks and chairs loose.
    void AddDeskHitTest(ObjectHandle attackCube);

    // Model

    ObjectHandle _m_chara;  ///< The root.
    ObjectHandle _t;        ///< The root again, where its transform is meant.
    ObjectHandle _fbx;      ///< The model: below the player's root, and any other character's root itself.
    ObjectHandle _fbx_t;    ///< The model again, where its transform is meant.
    std::vector<Handle<engine::SkinnedMeshRenderer>> _smra;
    Handle<engine::SkinnedMeshRenderer> _smr;  ///< The first of `_smra`.
    Handle<engine::Animator> _anime;
    std::string _prefabFileName;
    std::string _prefabID;
    std::string _humanType;  ///< A student's folder, such as "Aoi".
    std::string _humanID;    ///< A student's model id, such as "f02".
    float _kataY = 1;        ///< Shoulder height, where an animal holds things.

    // Bones and props. An animal has no hands or head here.

    ObjectHandle _RightHand;
    ObjectHandle _LeftHand;
    ObjectHandle _headBone_t;
    ObjectHandle _senaka;
    ObjectHandle _itemRightHand;
    ObjectHandle _headItem;
    ObjectHandle _Wheel_Left_Back, _Wheel_Left_Font, _Wheel_Right_Back, _Wheel_Right_Front;

    /// The model's own bones with their first scales, parents first; nothing that was hung on them later.
    struct Bone {
        ObjectHandle object;
        Vec3 defaultScale;
        Quat restRotationInModel;
    };
    std::vector<Bone> _bones;

    // Effects and actions

    Color _hairColor{1};
    bool _isGolden = false;
    bool _isGaming = false;
    std::string _silhouetteType;
    bool _isBigHead = false;
    bool _isBigArmL = false;
    bool _isBigArmR = false;
    bool _isPump = false;
    bool _isWing = false;
    bool _isRagDoll = false;
    bool _isWater = false;
    bool _isFly = false;
    bool _isStop = false;            ///< Holds still, as while the player touches it.
    std::string _anime_force_label;  ///< The state that a pose holds the character in; empty for none.
    bool _isSameRunAnime = false;    ///< That state is kept while running too.

private:
    /// A material of `_smra` and how the set-up found it. Effects change it in place, or put another in its slot.
    struct FirstLook {
        Handle<engine::SkinnedMeshRenderer> mesh;
        std::size_t slot;
        std::shared_ptr<engine::Material> material;
        std::shared_ptr<const engine::Material> copy;
    };

    void RememberLook();
    void RememberBones();
    Color RestColor(const engine::Material& material) const;

    void OnCubeContact(const engine::Contact& contact);
    void ThrowCube(ObjectHandle attackCube, float shellScale0) const;

    std::vector<FirstLook> _matsList;
    std::map<std::string, Color> _smr_defoColMap;
    int _gaming_interval_id = -1;
    int _attack_index = 0;
    int _attack_hit_whale_count = 0;
};

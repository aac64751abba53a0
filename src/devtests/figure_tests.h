#pragma once

#include <functional>

#include "core/types.h"
#include "engine/scene/component.h"

// Each tries one thing on figures, in a scene of its own.

/// Lines up the animals and the students below its object, for taking thumbnails.
class TestAnimalImg : public engine::Script {
protected:
    void Start() override;
};

/// Runs the materials of "f05_schoolwear_200_l" through the rainbow.
class testGamingJk : public engine::Script {
protected:
    void Start() override;
};

/// Turns "f02_blazer_000_l", at first as a silhouette, and offers changes to the shape of its body.
class test_kaodeka : public engine::Script {
public:
    void SetSilhouette() const { Paint(engine::kBlack); }
    void EndSilhouette() const { Paint(engine::kWhite); }

    static void SetBones(ObjectHandle t, const std::function<void(ObjectHandle)>& callBack);
    void SetRandomBoneAnime() const;
    void SetLargeArm(bool isRight = true, bool isLeft = true, float s = 2) const;
    void SetLargeHead(float s = 2) const;
    void ResetBone() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Paint(Color color) const;
    void ScaleBone(std::string_view name, float s) const;

    ObjectHandle _t;
    ObjectHandle _PelvisRootT;
};

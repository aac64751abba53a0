/*
 * Measures the animal models and their clips in the bare engine, without a running game.
 * ForEachAnimal places one species at a time at the origin and hands it to a check, which compares
 * bounds, mounts, held items or animation tracks. The clip tests list the clip folder itself, so a
 * new file is covered without an entry here. Tests that need the game's clip map or shop tables
 * fill them first.
 */
#include <map>
#include <set>

#include "catalogues/data.h"
#include "characters/chara.h"
#include "characters/motion.h"
#include "characters/mounts.h"
#include "characters/props.h"
#include "core/clips.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/engine_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

using namespace engine;

namespace {

class AnimalModelsTest : public EngineTest {
protected:
    /// Runs `check` on a fresh copy of every species, standing still at the origin.
    static void ForEachAnimal(const std::function<void(const std::string&, ObjectHandle)>& check) {
        // These two are added by hand in front of the species that the data table names.
        std::vector<std::string> names{"whitebear", "holstein"};
        for (const std::string_view name : Data::_animalPrefabNames) names.emplace_back(name);
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const ObjectHandle animal = Instantiate("Animal/Prefabs/" + name);
            ASSERT_TRUE(animal);
            // A fatal failure here leaves the helper, so the species after it are not checked. One
            // inside the check leaves just the check, and the copy is still destroyed below.
            ASSERT_TRUE(animal->GetComponent<BoxCollider>() && animal->GetComponent<RigidBody>() && Skin(animal));
            // Gravity does not move a kinematic body, so the bounds stay where the model was
            // placed.
            animal->GetComponent<RigidBody>()->SetKinematic(true);
            check(name, animal);
            animal->DestroyNow();
        }
    }

    static Handle<SkinnedMeshRenderer> Skin(ObjectHandle animal) {
        return animal->GetComponentInChildren<SkinnedMeshRenderer>();
    }
};

// Searches the whole tree below the object. Part of a name is enough, so a bone with a prefix
// before "Neck" counts too.
bool HasNeck(const SceneObject& object) {
    return object.Name().find("Neck") != std::string::npos ||
           std::ranges::any_of(object.Children(), [](const SceneObject* child) { return HasNeck(*child); });
}

TEST_F(AnimalModelsTest, EachHasItsOwnShapeAndStandsOnTheGround) {
    std::set<std::array<float, 3>> sizes;
    ForEachAnimal([&](const std::string&, ObjectHandle animal) {
        const Bounds bounds = Skin(animal)->Meshes().near->LocalBounds();
        EXPECT_NEAR(bounds.min.y, 0, 0.02f);
        EXPECT_LT(bounds.max.y, 3) << "it must fit under a ceiling";
        // The sizes are compared exactly: this finds a model that was copied under another name,
        // not two that merely look alike.
        EXPECT_TRUE(sizes.insert({bounds.Size().x, bounds.Size().y, bounds.Size().z}).second);
        EXPECT_TRUE(HasNeck(*animal));
    });
}

TEST_F(AnimalModelsTest, WingsSitUprightAndCentredOnEveryBack) {
    ForEachAnimal([](const std::string& name, ObjectHandle animal) {
        const Mount& mount = WingMount(name);
        const ObjectHandle bone = animal->FindChild(mount.bonePath);
        ASSERT_TRUE(bone);
        const ObjectHandle wings = Instantiate("Prefab/AngelWing_White", bone);
        // The pose is relative to the bone, so it has to be set after the wings hang on it. The
        // position, turn and scale all come from the species' mount.
        wings->SetLocalPose({mount.position, FromEuler(mount.degrees), mount.scale});

        Bounds span = Bounds::Empty();
        for (const auto renderer : wings->GetComponentsInChildren<Renderer>()) span.Include(renderer->WorldBounds());
        const Bounds body = animal->GetComponent<BoxCollider>()->WorldBounds();
        // The wings must point up as a student's do, whatever way the animal's own bone is turned.
        // The other tolerances grow with the model: 5% of the wing span sideways, and 40% of the
        // back's height, so 0.6 for a back at 1.5.
        EXPECT_LT(glm::distance(wings->Up(), FromEuler(WingMount("a student").degrees) * kUp), 0.01f);
        EXPECT_NEAR(span.Center().x, 0, span.Size().x * 0.05f);
        EXPECT_NEAR(span.Center().y, body.max.y, body.max.y * 0.4f);
    });
}

TEST_F(AnimalModelsTest, HeldThingsStandOutOfEveryBack) {
    ForEachAnimal([](const std::string&, ObjectHandle animal) {
        const Handle<Chara> chara = animal->AddComponent<Chara>();
        chara->SetModel(animal);
        const float back = animal->GetComponent<BoxCollider>()->WorldBounds().max.y;
        for (const char* item : {"Prefab/Negi", "Prefab/Dango", "Prefab/uchiwa"}) {
            Com::EquipHand(*chara, item);
            const Bounds held = chara->_itemRightHand->GetComponentInChildren<Renderer>()->WorldBounds();
            // The item has to cross the line of the back: its top more than 0.25 above, to be
            // seen, and its lower end below. With a back at 1.2 the top must pass 1.45.
            EXPECT_GT(held.max.y, back + 0.25f) << item;
            EXPECT_LT(held.min.y, back) << item;
        }
    });
}

TEST_F(AnimalModelsTest, EveryStateHasAClipThatMovesThisSkeleton) {
    for (const std::string& path : Assets().List("Clips/Animal", ".glb")) {
        // The key is what follows the last slash. Without a slash rfind gives npos, and npos + 1
        // wraps to 0, which keeps the whole path. The map is filled before the animators are set
        // up from it.
        AnimalManager::_animationClipMap[path.substr(path.rfind('/') + 1)] = Assets().Load<AnimationClip>(path);
    }
    ForEachAnimal([&](const std::string& name, ObjectHandle animal) {
        const Handle<Animator> animator = Motion::SetPlayerMotion(animal, name);
        EXPECT_GE(animator->LengthSec("attack"), 0.55f);
        for (const char* state : {"idle", "kamae", "walk", "run", "jump", "attack", "damage", "dead"}) {
            const ClipPtr clip = animator->GetClip(state);
            ASSERT_TRUE(clip && !clip->tracks.empty()) << state;
            // A track whose role names no object of this skeleton would have nothing to move.
            for (const auto& track : clip->tracks) EXPECT_TRUE(animal->FindDescendant(track.role)) << track.role;
        }
    });
}

TEST_F(AnimalModelsTest, NoTwoClipsAreTheSameMotion) {
    std::map<std::vector<float>, std::string> seen;
    for (const std::string& path : Assets().List("Clips/Animal", ".glb")) {
        const ClipPtr clip = Assets().Load<AnimationClip>(path);
        ASSERT_TRUE(clip) << path;
        std::vector<float> samples;
        for (const auto& track : clip->tracks) {
            const float timeSec = clip->lengthSec * 0.4f;
            // Three numbers per track, taken at 40% of the length, serve as the fingerprint of the
            // motion. Clips of equal length and names can still differ here, and a renamed copy
            // yields the same list.
            samples.insert(samples.end(), {track.TurnAt(timeSec).x, track.TurnAt(timeSec).z, track.ShiftAt(timeSec).y});
        }
        const auto [first, isNew] = seen.emplace(samples, path);
        EXPECT_TRUE(isNew) << path << " repeats " << first->second;
    }
    // With an empty folder the loop would pass without having compared anything.
    EXPECT_FALSE(seen.empty());
}

TEST_F(AnimalModelsTest, TheShopFindsEveryAnimalsPictureAndPreviewClip) {
    Data::UpdateData();
    for (const CharaData& row : Data::_editCharaDataArray) {
        // The table also has rows that are not animals; they are passed over here.
        if (!row._prefabPath.starts_with("Animal/")) continue;
        EXPECT_TRUE(Assets().Load<Texture>(row._iconPath)) << row._iconPath;
        EXPECT_TRUE(Assets().Load<AnimationClip>(row._animePath)) << row._animePath;
    }
}

}  // namespace

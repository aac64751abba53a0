/*
 * Checks the human models, their textures and their clips in the bare engine. Spawn sets a figure
 * up with the fields and calls that the game's character code needs, and AllClips gathers clips
 * from the assets and from the downloads folder. The tests then compare each model with fixed
 * positions, look for duplicates among files and motions, and pose three different rigs with the
 * same clips to see that they agree.
 */
#include <map>
#include <set>

#include <fmt/format.h>

#include "catalogues/outfits.h"
#include "characters/chara.h"
#include "characters/mounts.h"
#include "core/motion_names.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// The student stands first because the last test takes the front figure as the measure for the
// other two.
constexpr std::array kOneOfEachRig{"Students/Aoi/Models Rigform/f02_blazer_000_l", "PrefabHuman/man-police_Rig",
                                   "PrefabHuman/man-frogman_rig"};

class HumanModelsTest : public EngineTest {
protected:
    /// Sets a character up on the model, as the game does.
    static Handle<Chara> Spawn(const std::string& path) {
        const ObjectHandle model = Instantiate(path);
        // A path without a model gives an empty handle, which a caller can test before it reads
        // any field.
        if (!model) return {};
        const Handle<Chara> chara = model->AddComponent<Chara>();
        chara->_fbx = model;
        chara->_isHuman = true;
        chara->_isFrogMan = Contains(path, "frogman");
        chara->_smra = model->GetComponentsInChildren<SkinnedMeshRenderer>();
        // The fields are filled before InitChara runs. The at() throws for a model without a
        // skinned mesh instead of reading past the end.
        chara->_smr = chara->_smra.at(0);
        chara->InitChara(path);
        chara->InitCharaData();
        return chara;
    }

    /// By name, the clips that are built in and those that are downloaded.
    static std::map<std::string, ClipPtr> AllClips() {
        std::map<std::string, ClipPtr> clips;
        for (const char* folder : {"Clips/Human", "Clips/Motions", "Students"}) {
            for (const std::string& path : Assets().List(folder, ".glb")) {
                // The student folders hold models in the same format as the clips, so these are
                // told apart by their path.
                if (Contains(path, "/Models")) continue;
                if (const ClipPtr clip = Assets().Load<AnimationClip>(path)) clips[clip->name] = clip;
            }
        }
        for (const auto& bundle : std::filesystem::directory_iterator(InstalledShareDir() / "downloads")) {
            if (bundle.path().extension() != ".glb") continue;
            // The downloads lie outside the asset folders, so they are read as bytes and parsed,
            // and one file may give several clips. A clip replaces an earlier one of the same
            // name.
            for (const ClipPtr& clip : ParseClips(ReadFile(bundle))) clips[clip->name] = clip;
        }
        return clips;
    }

    // The worn item stays a child of the figure's bone and goes when the figure is destroyed. The
    // bounds are those of its first renderer.
    static Bounds Wear(const Chara& chara, std::string_view item, const Mount& mount) {
        const ObjectHandle worn = Instantiate(item, chara._fbx->FindChild(mount.bonePath));
        worn->SetLocalPose({mount.position, FromEuler(mount.degrees), mount.scale});
        return worn->GetComponentInChildren<Renderer>()->WorldBounds();
    }
};

TEST_F(HumanModelsTest, EveryFigureHasTheBonesThatTheGameUses) {
    std::set<std::string> paths;
    for (const std::string& path : Assets().List("PrefabHuman", ".glb")) paths.insert(path);
    // Counted before the outfits join the set, so the 18 stand for the one folder alone.
    EXPECT_EQ(paths.size(), 18u) << "the townsfolk and the frogman";
    for (const Wardrobe& wardrobe : kWardrobes) {
        for (std::size_t row = 0; row < wardrobe.outfits.size(); ++row) paths.insert(wardrobe.ModelPath(row));
    }

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Handle<Chara> chara = Spawn(path);
        ASSERT_TRUE(chara && chara->_RightHand && chara->_LeftHand && chara->_headBone_t);
        // At rest the arms are stretched out sideways, with the hand at about x = 0.64; a model in
        // another rest pose fails here.
        EXPECT_GT(chara->_RightHand->Position().x, 0.6f);
        EXPECT_NEAR(chara->_smr->LocalBounds().min.y, 0, 0.01f);
        EXPECT_TRUE(chara->_smr->Meshes().far);

        const std::string file = path.substr(path.rfind('/') + 1);
        // The factor sets the depth to 0, so the wings are held to their height and to the middle,
        // but not to a distance from the back.
        EXPECT_THAT(Wear(*chara, "Prefab/AngelWing_White", WingMount(file)).Center() * Vec3(1, 1, 0),
                    IsNear(Vec3(0, 1.28f, 0), 0.08f));
        EXPECT_THAT(Wear(*chara, "Prefab/Wansyou", ArmbandMount(file)).Center(),
                    IsNear(Vec3(-0.24f, 1.277f, -0.02f), 0.04f));
        chara->_fbx->DestroyNow();
    }
}

TEST_F(HumanModelsTest, EveryOutfitHasTheMaterialsThatTintsFacesAndPatternsLookFor) {
    for (const Wardrobe& wardrobe : kWardrobes) {
        for (std::size_t row = 0; row < wardrobe.outfits.size(); ++row) {
            const Handle<Chara> chara = Spawn(wardrobe.ModelPath(row));
            std::vector<std::string> names;
            for (const MaterialPtr& material : chara->_smr->Materials()) {
                if (material->texture) names.push_back(material->name);
            }
            // The order counts as well as the names: clothes, hair, face, then the last texture.
            // Materials without a texture have been left out of the list.
            EXPECT_THAT(names, testing::ElementsAre(fmt::format("{}_c", wardrobe.outfits[row].model),
                                                    HasSubstr("_hair_"), HasSubstr("_face_"), HasSubstr("_l_s")));
            chara->_fbx->DestroyNow();
        }
    }
}

TEST_F(HumanModelsTest, NoTwoModelsFacesOrShopPicturesAreTheSame) {
    std::map<std::string, std::string> seen;
    for (const auto& file : std::filesystem::recursive_directory_iterator(InstalledShareDir() / "assets/people")) {
        if (!file.is_regular_file() || Contains(file.path().string(), "AngelWing")) continue;

        // A model's names and colours come before its binary chunk, and would tell any two apart.
        const std::string bytes = ReadFile(file);
        // For a model the comparison starts at the marker of the binary chunk, for other files at
        // the first byte. A model without the marker makes substr throw, since npos lies past the
        // end.
        const std::size_t start = file.path().extension() == ".glb" ? bytes.find("BIN") : 0;
        const auto [first, isNew] = seen.emplace(bytes.substr(start), file.path());
        EXPECT_TRUE(isNew) << file << " repeats " << first->second;
    }
    for (const char* student :
         {"Aoi/Textures/f02", "Honoka/Textures/f01", "Satomi/Textures/f05", "Taichi/Textures/m01"}) {
        for (const char* face : {"", "0", "1", "2", "3", "4", "5", "6", "7"}) {
            // The empty entry gives "_face_00_l" and "3" gives "_face_030_l", so nine faces are
            // loaded for each student.
            EXPECT_TRUE(Assets().Load<Texture>(fmt::format("Students/{}_face_0{}0_l", student, face)));
        }
    }
}

TEST_F(HumanModelsTest, EveryMotionOfThePanelHasAClipOfItsOwn) {
    const auto clips = AllClips();
    // These keys are excused from having a clip under their own name.
    const std::set<std::string> borrowed{"follow", "hug", "sitdown", "sleep", "drunk", "gaming"};
    for (std::size_t row = 1; row < Lang::_motionBtnNames.size(); ++row) {
        const std::string key = ToLower(Lang::_motionBtnNames[row].key);
        // Row 0 is skipped by the loop. Rows 1 to 79 count as motions whatever their key; from row
        // 80 on the key must start with "motion". The key is put in lower case first, as the clips
        // are looked up that way.
        const bool isMotion = (row < 80 || key.starts_with("motion")) && !borrowed.contains(key);
        EXPECT_TRUE(!isMotion || clips.contains(key)) << key;
    }

    std::map<std::vector<float>, std::string> seen;
    for (const auto& [name, clip] : clips) {
        std::vector<float> samples;
        // One number per track is enough for the fingerprint: the w of its turn at 40% of the
        // length. Two clips clash if this agrees for each track, in order.
        for (const auto& track : clip->tracks) samples.push_back(track.TurnAt(clip->lengthSec * 0.4f).w);
        const auto [first, isNew] = seen.emplace(samples, name);
        EXPECT_TRUE(isNew) << name << " repeats " << first->second;
        if (Contains(name, "_kick_") || Contains(name, "_punch_")) {
            EXPECT_GE(clip->lengthSec, 0.55f) << name;
        }
    }
}

TEST_F(HumanModelsTest, EveryClipPosesAllThreeRigsAlikeAndAboveTheGround) {
    Make("{position: [0, 1, -5], components: {Camera: {}}}");
    std::vector<Handle<Chara>> figures;
    for (const char* path : kOneOfEachRig) figures.push_back(Spawn(path));

    for (const auto& [name, clip] : AllClips()) {
        SCOPED_TRACE(name);
        // Three moments keep a clip from passing by one lucky pose: a clip of 2 seconds is read at
        // 0.4, 0.9 and 1.6 seconds.
        for (const float phase : {0.2f, 0.45f, 0.8f}) {
            for (const Handle<Chara> figure : figures) {
                const Handle<Animator> animator = figure->_fbx->GetOrAddComponent<Animator>();
                animator->AddClip(name, clip);
                animator->Play(name);
                animator->SetTimeSec(clip->lengthSec * phase);
            }
            // The frame applies the times just set to the bones; without it the positions below
            // would be those of the pose before.
            RunFrames(1);
            const Chara& student = *figures.front();
            // The point is where the hand lies at rest. If a clip moved nothing, all three figures
            // would still agree with each other, so this check has to come before the comparison.
            EXPECT_GT(glm::distance(student._RightHand->Position(), Vec3(0.643f, 1.277f, -0.021f)), 0.002f)
                << "still at rest";
            for (const char* bone : {"LeftFoot", "RightFoot", "LeftLeg", "RightHand", "Head"}) {
                EXPECT_GT(student._fbx->FindDescendant(bone)->Position().y, 0.01f) << bone;
            }
            // The front figure is compared with itself here, which holds trivially; the work is
            // done by the other two.
            for (const Handle<Chara> figure : figures) {
                EXPECT_THAT(figure->_RightHand->Position(), IsNear(student._RightHand->Position(), 0.005f));
                EXPECT_THAT(figure->_headBone_t->Position(), IsNear(student._headBone_t->Position(), 0.005f));
            }
        }
    }
}

}  // namespace

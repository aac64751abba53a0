/*
 * Tests the object tree, the order of script callbacks, templates, scene changes and the release
 * of unused assets. Scenes come from YAML given as text, and assets from a list of paths and
 * contents. Much of the work is put off to a later frame, so the number of frames run between two
 * checks is part of what is tested.
 */
#include "engine/assets/asset_library.h"
#include "engine/engine_fixture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = EngineTest;

// Appends a word for each callback, so comparing one string checks both their order and their
// number. It refers to the test's string, which must outlive it.
struct Probe : Script {
    explicit Probe(std::string& log) : log(log) {}
    void OnCreate() override { log += "create "; }
    void OnEnable() override { log += "enable "; }
    void Start() override { log += "start "; }
    void Update() override {
        log += "update ";
        if (destroysItsObject) Owner().DestroyNow();
    }
    void OnDisable() override { log += "disable "; }
    void OnDestroy() override { log += "destroy "; }

    std::string& log;
    bool destroysItsObject = false;
};

TEST(MathTest, EulerAnglesFollowTheGamesConventions) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp, 1e-5f));
    // Angles come back between 0 and 360, so -30 turns into 330 and -100 into 260.
    EXPECT_THAT(ToEuler(FromEuler({-30, -100, 20})), IsNear(Vec3(330, 260, 20), 1e-3f));
    EXPECT_THAT(ToEuler(LookRotation({-1, 1, 0})), IsNear(Vec3(315, 270, 0), 1e-3f));
}

TEST_F(SceneTest, FindsByNameAndPath) {
    Make(R"({name: Root, children: [{name: Twin}, {name: Twin, children: [{name: Hidden, active: false}]},
                                    {name: a/b 机, children: [{name: Leaf}]}]})");
    // A leading slash ties the path to the top of the scene, and a trailing one changes nothing.
    // Hidden is inactive: its bare name doesn't find it, but a path through its parent does. The
    // first Twin has no children, so the search must go on to the second. Names are case-sensitive
    // and may contain a slash.
    const std::pair<const char*, const char*> cases[] = {
        {"Twin", "/Root/Twin"},
        {"Hidden", nullptr},
        {"Twin/Hidden", "/Root/Twin/Hidden"},
        {"/Root/Twin/Hidden/", "/Root/Twin/Hidden"},
        {"/Twin", nullptr},
        {"twin", nullptr},
        {"a/b 机/Leaf", "/Root/a/b 机/Leaf"},
        {"", nullptr},
        {"//", nullptr},
    };
    for (const auto& [path, expected] : cases) {
        const ObjectHandle found = Find(path);
        EXPECT_EQ(found ? found->Path() : "none", expected ? expected : "none") << path;
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    const ObjectHandle parent = Make("{position: [5, 1, 0], rotation: [10, 90, 0], scale: 2}");
    const ObjectHandle child = Make("{position: [1, 2, 3], rotation: [0, 30, 0], scale: [1, 2, 3]}");
    child->SetParent(parent);
    EXPECT_THAT(child->Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
    EXPECT_THAT(child->Forward(), IsNear(FromEuler({0, 30, 0}) * kForward, 1e-4f));
    EXPECT_THAT(child->WorldScale(), IsNear(Vec3(1, 2, 3), 1e-4f));

    // The parent is turned and scaled by 2, yet moving it by 1 in the world must move the child by
    // exactly 1.
    parent->SetPosition({6, 1, 0});
    EXPECT_THAT(child->Position(), IsNear(Vec3(2, 2, 3), 1e-4f));
}

TEST_F(SceneTest, AScriptStartsLaterAndMayDestroyItsOwnObject) {
    std::string log;
    const ObjectHandle object = CreateObject("Object");
    const ObjectHandle child = CreateObject("Child", object);
    const Handle<Probe> probe = object->AddComponent<Probe>(log);
    EXPECT_EQ(log, "create enable ");

    probe->destroysItsObject = true;
    // Start waits for the first frame, whose update destroys the object. The second frame shows
    // that no callback follows.
    RunFrames(2);
    EXPECT_EQ(log, "create enable start update disable destroy ");
    EXPECT_FALSE(object || child || probe);

    CreateObject("Takes the freed slot");
    // A new object in the same slot must not bring the old handle back to life; using that handle
    // throws.
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), std::logic_error);
}

TEST_F(SceneTest, TemplatesBuildOnEachOtherAndBadOnesAreNamedOnce) {
    RestartWithAssets({{"Kit/Base.yaml", "{layer: 3, tag: Old, children: [{name: Arm, scale: 2}]}"},
                       {"Kit/Derived.yaml", "{from: kit/base, tag: New, children: [{name: Arm, active: false}]}"},
                       {"Kit/Broken.yaml", "{position: [1, 2"}});
    // Paths ignore case, and the object is named after its file. Children are merged by name: the
    // single Arm keeps the base's scale of 2 and takes the inactive state from the derived
    // template.
    const ObjectHandle object = Instantiate("KIT/derived");
    EXPECT_EQ(object->Name() + object->Tag(), "DerivedNew");
    EXPECT_EQ(object->Layer(), 3);
    ASSERT_EQ(object->Children().size(), 1U);
    EXPECT_EQ(object->FindChild("Arm")->LocalScale(), Vec3(2));
    EXPECT_FALSE(object->FindChild("Arm")->IsActive());

    // Each path is asked for twice but may warn once. The one with dots is refused although it
    // would lead to an existing template.
    for (const char* path : {"Kit/Broken", "Kit/Broken", "Kit/../Kit/Base", "Kit/../Kit/Base"}) {
        EXPECT_FALSE(Instantiate(path));
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Kit/Broken"), HasSubstr("Kit/../Kit/Base")));
}

TEST_F(SceneTest, TheOldSceneRunsUntilTheNewOneIsRead) {
    RestartWithAssets({{"A.yaml", "{}"}, {"B.yaml", "{}"}, {"Scenes/Next.yaml", "objects: [{from: A}, {from: B}]"}});
    const ObjectHandle old = CreateObject("Old");
    Scenes().LoadAsync("Next");
    // One frame leaves the loading partway, with the old scene still in place; two more complete
    // the change.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Scenes().Progress(), 0.45f);
    EXPECT_TRUE(old);

    RunFrames(2);
    EXPECT_EQ(CurrentScene().Name(), "Next");
    EXPECT_TRUE(!old && Find("/A") && Find("/B"));
}

TEST_F(SceneTest, WhatOnlyTheOldSceneUsedGoesWhenTheNewOneStarts) {
    RestartWithAssets({{"Shared.yaml", "{}"},
                       {"Mine.yaml", "{}"},
                       {"Theirs.yaml", "{}"},
                       {"Scenes/First.yaml", "objects: [{from: Shared}, {from: Mine}]"},
                       {"Scenes/Second.yaml", "objects: [{from: Shared}, {from: Theirs}]"}});
    Scenes().Load("First");
    RunFrames(1);
    // Weak pointers watch the templates without keeping them loaded.
    const std::weak_ptr<const Template> shared = Assets().Load<Template>("Shared");
    const std::weak_ptr<const Template> mine = Assets().Load<Template>("Mine");

    // Straight on, while what the first scene asked for is still fresh.
    Scenes().LoadAsync("Second");
    RunFrames(3);
    ASSERT_EQ(CurrentScene().Name(), "Second");
    EXPECT_TRUE(mine.expired());
    EXPECT_FALSE(shared.expired());

    // Nothing holds the templates once their objects are made, and soon nobody asks for them either.
    RunSec(4);
    EXPECT_TRUE(shared.expired());
}

TEST_F(SceneTest, WhatAClosedScreenHeldCanGoBeforeTheNextRound) {
    const std::string picture = Image::Blank({2, 2}).EncodePng();
    RestartWithAssets({{"Backdrop.png", picture},
                       {"Icon.png", picture},
                       {"Scenes/Only.yaml", "objects: [{name: Banner, components: {Image: {picture: Backdrop}}}]"}});
    Scenes().Load("Only");
    RunFrames(1);
    const std::weak_ptr<const Texture> backdrop = Assets().Load<Texture>("Backdrop");
    // Lets the request above grow old, so that from here on only the banner keeps the picture.
    RunSec(4);

    Destroy(Find("/Banner"));
    RunFrames(1);
    EXPECT_FALSE(backdrop.expired()) << "kept until the next round";

    // The icon has no user either, but its request is newer than the last round, which spares it
    // once.
    const std::weak_ptr<const Texture> icon = Assets().Load<Texture>("Icon");
    ReleaseUnusedSoon();
    RunFrames(1);
    EXPECT_TRUE(backdrop.expired());
    EXPECT_FALSE(icon.expired()) << "asked for since the last round";
}

}  // namespace
}  // namespace engine

/*
 * Checks how model files, clips, pictures and materials are read, both when they are good and when
 * they are damaged. The first two tests restart the engine with files built in memory and fetch
 * them by name through the asset library. The last two hand bytes straight to the parsers, where
 * bad input has to end in an exception and not in a crash.
 */
#include "drawing/models.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/gltf_model.h"
#include "engine/base/random.h"
#include "engine/engine_fixture.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using ModelTest = EngineTest;
using testing::HasSubstr;

TEST_F(ModelTest, NodesArriveInTheGamesSpaceWithTheirSettingsAndOwnMaterials) {
    // The wall lies wholly on the positive x side, so an import that mirrored the x axis would
    // fail both the bounds and the raycast below.
    const art::Shape wall = art::BoxBetween({1, 0, 0}, {3, 1, 1});
    art::Model model = RigidModel(wall, {.name = "brick", .color = art::Rgb(0x804020)});
    model.nodes[0].collisionMesh = wall;
    model.Add(art::Node{.name = "Lamp",
                        .parent = 0,
                        .pose = {{1, 2, 3}, art::Euler({10, 20, 30})},
                        .tag = "NotFusion",
                        .layer = 29,
                        .active = false,
                        .components = {{"RigidBody", R"({"kinematic": true})"}}});
    RestartWithAssets({{"Wall.glb", AsText(art::EncodeModel(model))}});

    // The file is Wall.glb, so it is found without its ending and whatever the case of its
    // letters.
    const ObjectHandle first = Instantiate("wall");
    const ObjectHandle lamp = first->FindChild("Lamp");
    EXPECT_THAT(lamp->Position(), IsNear(Vec3(1, 2, 3), 1e-4f));
    EXPECT_THAT(lamp->Euler(), IsNear(Vec3(10, 20, 30), 0.01f));
    EXPECT_EQ(std::tuple(lamp->Tag(), lamp->Layer(), lamp->IsActive()), std::tuple("NotFusion", 29, false));
    EXPECT_TRUE(lamp->GetComponent<RigidBody>()->IsKinematic());
    EXPECT_THAT(first->GetComponent<Renderer>()->WorldBounds().Center(), IsNear(Vec3(2, 0.5f, 0.5f), 1e-4f));
    // The ray starts at height 5 and meets the top of the collision mesh at height 1.
    EXPECT_NEAR(Raycast({2.5f, 5, 0.5f}, -kUp, 10).value().point.y, 1, 0.01f);

    // Blackening the first copy must not reach the second, so each instance needs a material of
    // its own.
    first->GetComponent<Renderer>()->FirstMaterial()->color = kBlack;
    const MaterialPtr second = Instantiate("wall")->GetComponent<Renderer>()->FirstMaterial();
    EXPECT_EQ(second->name, "brick");
    EXPECT_THAT(second->color, IsNear(Rgb(0x804020), 0.002f));
}

TEST_F(ModelTest, ADamagedFileIsReportedByName) {
    const std::string model = AsText(art::EncodeModel(FigureModel()));
    const std::string png = Image::Blank({8, 8}).EncodePng();
    // Each file fails in its own way: a model that lacks its last 4 bytes, a sound model that
    // holds no clips, a PNG without its 8-byte signature, and a material with an unknown shader.
    RestartWithAssets({{"Cut.glb", model.substr(0, model.size() - 4)},
                       {"Still.glb", model},
                       {"Torn.png", png.substr(8)},
                       {"Odd.material", "shader: Nonesuch"}});

    EXPECT_FALSE(Assets().Load<Template>("Cut"));
    EXPECT_FALSE(Assets().Load<AnimationClip>("Still"));
    EXPECT_FALSE(Assets().Load<Texture>("Torn"));
    EXPECT_FALSE(Assets().Load<Material>("Odd"));
    // One warning is expected for each load, in the order of the loads above.
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre(HasSubstr("Cut"), HasSubstr("Still"), HasSubstr("Torn"), HasSubstr("Odd")));
}

TEST_F(ModelTest, DeeplyNestedJsonIsRefused) {
    // The spaces at the end pad the chunk to 400040 bytes, a multiple of four as the GLB format
    // asks. Only the depth of the nesting is then left to object to.
    const std::string json =
        R"({"asset":{"version":"2.0"},"extras":)" + std::string(200000, '[') + std::string(200000, ']') + "}   ";
    // Copies the number's bytes as they lie in memory, which suits GLB on a little-endian machine.
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The total length counts 20 bytes besides the JSON: 12 of file header and 8 of chunk header.
    EXPECT_THROW(ParseClips("glTF" + word(2) + word(json.size() + 20) + word(json.size()) + "JSON" + json),
                 std::exception);
}

TEST_F(ModelTest, MangledFilesAreRefusedOrSafeToPlay) {
    art::Model figure = FigureModel();
    // With a texture, picture data is among the bytes that can be hit.
    figure.materials[0].texture = std::make_shared<art::Picture>(art::Picture{1, 1, {255, 255, 255, 255}});
    const std::string model = AsText(art::EncodeModel(figure));
    const std::string clips = FigureClips();

    // A digit stays a digit, so that the JSON still parses and its indices and sizes go wrong.
    RandomSource random(1);
    // Makes six hits at random places. The first changes its byte whatever it is, and later ones
    // leave printable characters other than digits alone, as most files would otherwise be refused
    // for broken JSON before their numbers were ever used.
    const auto mangled = [&](std::string bytes) {
        for (int i = 0; i < 6; ++i) {
            char& byte = bytes[random.Int(0, static_cast<int>(bytes.size()))];
            if (byte >= '0' && byte <= '9') {
                byte = static_cast<char>(random.Int('0', '9' + 1));
            } else if (byte < ' ' || i == 0) {
                byte = static_cast<char>(random.Bits());
            }
        }
        return bytes;
    };

    int refused = 0, played = 0;
    for (int round = 0; round < 3000; ++round) {
        try {
            // Odd rounds damage the model and even rounds the clips, so each parser also meets a
            // good partner.
            const ObjectHandle object = Instantiate(*ParseModel(round % 2 ? mangled(model) : model));
            // Destruction is asked for before the clips are parsed, so that an exception there
            // leaves no object behind. The object can still be used until the frame runs.
            object->Destroy();
            const auto animator = object->AddComponent<Animator>();
            for (const ClipPtr& clip : ParseClips(round % 2 ? clips : mangled(clips))) animator->AddClip("any", clip);
            animator->Play("any");
            RunFrames(1);
            ++played;
        } catch (const std::exception&) {
            ++refused;
        }
    }
    // Both counts must be above zero, or the damage was either too heavy or too light to test
    // anything.
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace engine

/*
 * Draws small scenes into an offscreen window and checks pixels or triangle counts. Most tests
 * place a model, change one thing about it, the camera or the light, and read the colour where a
 * world point falls on the screen. Where culling is the subject, the number of triangles drawn is
 * compared with that of the scene without the object. Reading a pixel through DrawFrame also runs
 * a frame, so time moves on with each look.
 */
#include "drawing/drawing_fixture.h"
#include "drawing/models.h"
#include "engine/assets/gltf_model.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xff0000);
constexpr Color kGreen = Rgb(0x00ff00);
constexpr Color kBackground = Rgb(0x000080);

// The margin allows for rounding and small differences in drawing, and is far smaller than the
// distance between the colours used here.
auto IsColor(Color color) { return IsNear(color, 0.03f); }

/// The camera looks along +z from 10 before the origin, at height 1.
class SceneDrawingTest : public DrawingTest {
protected:
    SceneDrawingTest() { Make("{position: [0, 1, -10], components: {Camera: {background: '#000080'}}}"); }

    // The model is encoded and parsed again before it is placed, so the drawn result covers the
    // file format too.
    static ObjectHandle Place(const art::Model& model, Vec3 position = Vec3(0)) {
        const ObjectHandle object = Instantiate(*ParseModel(AsText(art::EncodeModel(model))));
        object->SetPosition(position);
        return object;
    }

    // The colour sits in the vertices and no light falls on it, so it should arrive on the screen
    // unchanged.
    static art::Model UnlitBox(Vec3 size, Color color) {
        return RigidModel(art::Box(size).Paint(color), {.unlit = true});
    }
    // Each instance has its own material, so a change here affects this object alone.
    static Material& MaterialOf(ObjectHandle object) {
        return *object->GetComponentInChildren<Renderer>()->FirstMaterial();
    }

    /// Draws a frame and reads the pixel where `point` of the world falls.
    Color ColorAt(Vec3 point) {
        const Vec3 place = MainCamera()->WorldToScreen(point);
        // Screen places count y from the bottom and image rows from the top, hence the flip. A
        // point outside the picture has no pixel to read.
        return DrawFrame().At({place.x, ScreenSize().y - place.y});
    }
};

TEST_F(SceneDrawingTest, RightIsRightUpIsUpAndTexturesAreUpright) {
    // The picture's top left is red and the rest green.
    art::Picture picture{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255}};
    // The sign is 4 by 4 and v runs downwards from its top edge, so the top left quarter of the
    // sign shows the red pixel.
    const art::Shape sign =
        art::BoxBetween({2, 2, 0}, {6, 6, 1}).MapUv([](Vec3 p) { return Vec2(p.x - 2, 6 - p.y) / 4.0f; });
    Place(RigidModel(sign, {.texture = std::make_shared<art::Picture>(picture), .unlit = true}));

    // At half scale the captured picture must keep the window's size, as the same pixels are read
    // in both rounds.
    for (const float scale : {1.0f, 0.5f}) {
        MainCamera()->renderScale = scale;
        std::optional<Image> frame;
        CaptureNextFrame([&](Image image) { frame = std::move(image); });
        _engine->Draw();
        // At a distance of 10 one unit covers about 62 pixels. Pixel 827, 110 is therefore 3 to
        // the right and 4 above the eye, which is the point (3, 5) in the red quarter. The last of
        // the four is its mirror image at x = -3, where nothing stands.
        EXPECT_THAT(frame.value().At({827, 110}), IsColor(kRed));
        EXPECT_THAT(frame->At({952, 110}), IsColor(kGreen));
        EXPECT_THAT(frame->At({827, 235}), IsColor(kGreen));
        EXPECT_THAT(frame->At({453, 110}), IsColor(kBackground));
    }
}

TEST_F(SceneDrawingTest, SkyAndBackdropStayBehindDistantThingsWhichFadeIntoTheHaze) {
    // The box is 170 from the eye, far enough for haze to show on it.
    Place(UnlitBox({20, 20, 1}, kRed), {0, 30, 160});
    const Vec3 onBox{0, 30, 160}, high{-80, 80, 160}, low{-80, 3, 160};
    MainCamera()->background = Camera::Background::Sky;
    CurrentAtmosphere() = {.zenithColor = kBlack, .horizonColor = kGreen, .cloudColor = Color(0)};
    // The low point is just above the horizon and takes its green, while the high one is closer to
    // the black zenith.
    EXPECT_GT(ColorAt(low).g, ColorAt(high).g + 0.4f);
    const Color hazed = ColorAt(onBox);
    // The box is pure red, so any green in it comes from the haze, and the red that is left shows
    // it has not vanished altogether.
    EXPECT_GT(glm::min(hazed.r, hazed.g), 0.2f);

    MainCamera()->backdrop = std::make_shared<Texture>(Image{{1, 2}, {255, 255, 255, 255, 0, 0, 0, 255}});
    EXPECT_GT(ColorAt(high).b, 0.7f);
    // The backdrop must replace the sky only, so the box keeps the colour it had before.
    EXPECT_THAT(ColorAt(onBox), IsColor(hazed));
}

// Pictures keep their files until they are drawn, so a fault in the pixels only shows then.
TEST_F(SceneDrawingTest, APictureFileIsReadWhenFirstDrawn) {
    const auto allFull = [](const Image&) { return Texture::Colors::Full; };
    const std::string file = Image{{1, 2}, {255, 255, 255, 255, 0, 0, 0, 255}}.EncodePng();
    // Without its first byte the signature is broken, which is noticed at once and not at the
    // first draw.
    EXPECT_THROW(Texture(file.substr(1), allFull), std::runtime_error);

    const Vec3 high{-80, 80, 160};
    MainCamera()->background = Camera::Background::Sky;
    MainCamera()->backdrop = std::make_shared<Texture>(file, allFull);
    EXPECT_GT(ColorAt(high).b, 0.7f);

    // Half a file still has a readable header, so the size is known and construction succeeds. The
    // missing pixels come to light in the draw, which warns and carries on.
    MainCamera()->backdrop = std::make_shared<Texture>(file.substr(0, file.size() / 2), allFull, "Torn.png");
    DrawFrame();
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Torn.png of 1×2 pixels cannot be read")));
}

// Without a GPU the edges are smoothed after the fact. A slanted edge comes out blended along its length, while flat
// colours stay exactly as they were, up to the very rim of the picture.
TEST_F(SceneDrawingTest, SmoothingBlendsASlantedEdgeOnlyAndLeavesFlatColoursAsTheyWere) {
    // The box is so large and so far to the left that only its right side crosses the view. The
    // turn of 20 degrees makes that side cut through every row, with red to its left and
    // background to its right.
    const ObjectHandle box = Place(UnlitBox({30, 30, 1}, kRed), {-14, 1, 0});
    box->SetRotation(AngleAxis(20, kForward));
    const Image frame = DrawFrame();
    const glm::ivec2 size = ScreenSize();
    const auto isFlat = [&](glm::ivec2 pixel, Color color) {
        return glm::distance(Vec3(frame.At(pixel)), Vec3(color)) < 0.01f;
    };
    // Searches the square of 9 by 9 pixels around the given one, cut off at the rim of the
    // picture.
    const auto hasNear = [&](glm::ivec2 pixel, Color color) {
        for (int y = glm::max(pixel.y - 4, 0); y <= glm::min(pixel.y + 4, size.y - 1); ++y) {
            for (int x = glm::max(pixel.x - 4, 0); x <= glm::min(pixel.x + 4, size.x - 1); ++x) {
                if (isFlat({x, y}, color)) return true;
            }
        }
        return false;
    };

    int blended = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // What is neither pure red nor pure background is a blend, and must have both colours
            // within 4 pixels. A blend anywhere else would mean that a flat area was altered.
            if (isFlat({x, y}, kRed) || isFlat({x, y}, kBackground)) continue;
            ++blended;
            // An assertion stops at the first stray pixel instead of reporting each of them.
            ASSERT_TRUE(hasNear({x, y}, kRed) && hasNear({x, y}, kBackground)) << x << ", " << y;
        }
    }
    // This asks for more than one blended pixel per row on average, so smoothing must really have
    // taken place.
    EXPECT_GT(blended, size.y);
    for (int y = 0; y < size.y; ++y) {
        EXPECT_TRUE(isFlat({0, y}, kRed)) << y;
        EXPECT_TRUE(isFlat({size.x - 1, y}, kBackground)) << y;
    }
}

// Only a level of averages shows stripes one pixel wide as their mix.
TEST_F(SceneDrawingTest, AFarPictureShowsTheAverageOfItsPixelsInEitherDepth) {
    Image stripes = Image::Blank({512, 512});
    for (std::size_t i = 0; i < stripes.pixels.size(); i += Image::kBytesPerPixel) {
        // Even pixels get their red byte set and odd ones their blue. As the width is even, each
        // row starts alike and the stripes run straight down.
        stripes.pixels[i + (i / Image::kBytesPerPixel % 2 == 0 ? 0 : 2)] = 255;
        stripes.pixels[i + 3] = 255;
    }
    // The face is 14.5 from the eye and about 43 pixels wide, so some 12 stripes fall on each
    // screen pixel.
    const ObjectHandle box = Place(UnlitBox(Vec3(1), kWhite), {0, 1, 5});
    for (const Texture::Colors colors : {Texture::Colors::Full, Texture::Colors::Coarse}) {
        // The image is copied because both rounds need it. Half red and half blue must average to
        // (0.5, 0, 0.5) in either depth.
        MaterialOf(box).texture = std::make_shared<Texture>(Image(stripes), colors);
        EXPECT_THAT(ColorAt({0, 1, 4.5f}), IsNear(Color(0.5f, 0, 0.5f, 1), 0.04f));
    }
}

// A crowd coming into view would stall the frame while all its pictures went to the device, so a frame sends only
// so many, and each thing shows once all of its own are there. Whatever comes with a new scene shows at once.
TEST_F(SceneDrawingTest, AThingShowsOnceItsPicturesAreSentWhichTheFirstFrameOfASceneDoesForAll) {
    // Gives each of the four boxes a large red picture of its own, so that none can share what was
    // already sent for another. It returns where the boxes stand.
    const auto placeRow = [](float height) {
        std::vector<Vec3> places;
        for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
            Image picture = Image::Blank({1024, 512});
            for (std::size_t i = 0; i < picture.pixels.size(); i += Image::kBytesPerPixel) {
                picture.pixels[i] = picture.pixels[i + 3] = 255;
            }
            places.emplace_back(x, height, 0);
            MaterialOf(Place(UnlitBox(Vec3(1), kWhite), places.back())).texture =
                std::make_shared<Texture>(std::move(picture));
        }
        return places;
    };
    // Draws exactly one frame and counts the places that are red in it, so successive calls show
    // how the sending proceeds.
    const auto countShown = [this](const std::vector<Vec3>& places) {
        const Image frame = DrawFrame();
        return std::ranges::count_if(places, [&](Vec3 place) {
            const Vec3 pixel = MainCamera()->WorldToScreen(place);
            return glm::distance(Vec3(frame.At({pixel.x, ScreenSize().y - pixel.y})), Vec3(kRed)) < 0.1f;
        });
    };

    const std::vector<Vec3> row = placeRow(0);
    std::vector<long> shown;
    for (int frame = 0; frame < 4; ++frame) shown.push_back(countShown(row));
    // At least one box shows in the first frame but not all of them. The count may never fall
    // afterwards and must reach four by the fourth frame.
    EXPECT_GT(shown.front(), 0);
    EXPECT_LT(shown.front(), 4);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 4);

    const std::vector<Vec3> another = placeRow(2);
    // The start of a scene lifts the limit, so the new row needs a single frame.
    Rendering().BeginScene();
    EXPECT_EQ(countShown(another), 4);
}

TEST_F(SceneDrawingTest, ColourMultipliesThenSaturates) {
    const ObjectHandle box = Place(UnlitBox(Vec3(4), {0.2f, 0.4f, 0.8f, 1}));
    // The painted colour is (0.2, 0.4, 0.8). A tint of 2 makes it (0.4, 0.8, 1.6), and the last
    // part is cut to 1. A negative tint ends at 0. The Flat shader shows the tint itself, as 0.5
    // stays 0.5 and is not multiplied by 0.2.
    const struct {
        Shader shader;
        Color tint, expected;
    } cases[] = {
        {Shader::Standard, kWhite, {0.2f, 0.4f, 0.8f, 1}},
        {Shader::Standard, {2, 2, 2, 1}, {0.4f, 0.8f, 1, 1}},
        {Shader::SilhouetteToon, {100, 100, -1, 1}, {1, 1, 0, 1}},
        {Shader::Flat, {0.5f, 10, 0, 1}, {0.5f, 1, 0, 1}},
    };
    for (const auto& [shader, tint, expected] : cases) {
        // The shader goes to its name and back, so a name that cannot be found throws here.
        MaterialOf(box) = {.shader = FindShader(ShaderName(shader)).value(), .color = tint, .unlit = true};
        EXPECT_THAT(ColorAt(Vec3(0)), IsColor(expected)) << ShaderName(shader);
    }
}

// A shadow is one colour, a statue a figure lit in white, and a glow white all over, whichever way the sun falls.
TEST_F(SceneDrawingTest, OneColourTakesNoLightButATintOfUpToTwiceWhiteIsLitInWhite) {
    const ObjectHandle box = Place(RigidModel(art::Box(Vec3(4)).Paint({0.2f, 0.4f, 0.8f, 1})));
    const auto sun = CreateObject("Sun")->AddComponent<Light>();
    const struct {
        // Only the tint of 2 should react to the sun. Black, grey and 10 should look the same from
        // both sides.
        Color tint;
        bool isLit;
    } cases[] = {{kBlack, false}, {{0.5f, 0.5f, 0.5f, 1}, false}, {{2, 2, 2, 1}, true}, {{10, 10, 10, 1}, false}};
    for (const auto& [tint, isLit] : cases) {
        SCOPED_TRACE(tint.r);
        MaterialOf(box) = {.shader = Shader::Flat, .color = tint};
        // Unturned, the sun shines along +z onto the face that the camera sees. Turned by 180
        // degrees it lights the far side instead.
        sun->Owner().SetEuler({0, 0, 0});
        const Color sunlit = ColorAt(Vec3(0));
        sun->Owner().SetEuler({0, 180, 0});
        const Color shaded = ColorAt(Vec3(0));
        EXPECT_NEAR(sunlit.r, sunlit.b, 0.08f) << "the vertex colours are covered, and only the sun is warm";
        if (isLit) {
            EXPECT_GT(sunlit.r, shaded.r + 0.1f);
        } else {
            // A tint above 1 is cut to white, so 10 is expected as 1.
            EXPECT_THAT(sunlit, IsColor(Color(glm::min(Vec3(tint), 1.0f), 1)));
            EXPECT_THAT(shaded, IsColor(sunlit));
        }
    }
}

TEST_F(SceneDrawingTest, LightFollowsTheSunAndEndsWithTheScene) {
    Place(RigidModel(art::Box(Vec3(4))));
    const auto sun = CreateObject("Sun")->AddComponent<Light>();
    const float sunlit = ColorAt(Vec3(0)).r;
    sun->Owner().SetEuler({0, 180, 0});
    const float shaded = ColorAt(Vec3(0)).r;
    sun->color = {0.3f, 0.5f, 0.8f, 1};
    // The sun still stands behind the box, so the drop against the shaded value does not come from
    // turning it.
    CurrentAtmosphere().ambientIntensity = 0.3f;
    const Color night = ColorAt(Vec3(0));
    EXPECT_GT(sunlit, shaded + 0.1f);
    EXPECT_GT(shaded, night.r + 0.2f);
    EXPECT_GT(night.b, night.r + 0.05f);

    CurrentScene().Clear();
    // Clearing the scene must bring back the default atmosphere, or one scene's night would carry
    // over into the next.
    EXPECT_EQ(CurrentAtmosphere().ambientIntensity, Atmosphere().ambientIntensity);
}

TEST_F(SceneDrawingTest, SkinFollowsItsBonesHoweverTheyAreScaled) {
    const ObjectHandle figure = Place(FigureModel());
    EXPECT_THAT(ColorAt({1.5f, 1, 0}), IsColor(kRed));
    // The turn swings the hand from (1.5, 1) up to (0.5, 2), and its old place must become empty.
    figure->FindChild("Hips/Arm")->SetLocalEuler({0, 0, 90});
    EXPECT_THAT(ColorAt({1.5f, 1, 0}), IsColor(kBackground));
    EXPECT_THAT(ColorAt({0.5f, 2, 0}), IsColor(kRed));

    // Only the swollen hand reaches into view.
    figure->SetPosition({-30, 0, 0});
    figure->FindChild("Hips/Arm")->SetLocalEuler({0, 0, 0});
    // The hand's cube is 0.4 wide, so a scale of 150 makes it 60 wide. Around its centre at x =
    // -28.5 it then reaches to 1.5 and covers the middle of the view. Bounds that ignored the
    // bone's scale would have the figure culled.
    figure->FindChild("Hips/Arm/Hand")->SetLocalScale({150, 5, 1});
    EXPECT_THAT(ColorAt({0, 1, 0}), IsColor(kRed));
}

TEST_F(SceneDrawingTest, ASilhouetteShowsThroughWallsButNotThroughTheFigureOrWhatItWears) {
    const ObjectHandle figure = Place(FigureModel());
    MaterialOf(figure).shader = Shader::SilhouetteToon;
    // The quarter turn brings the arm towards the camera, with hand and hips in one line of sight.
    figure->SetEuler({0, 90, 0});
    EXPECT_THAT(ColorAt(kUp), IsColor(kRed)) << "the hand hides the hips";

    const ObjectHandle cover = Place(UnlitBox({3, 3, 0.2f}, kGreen), {0, 1, -4});
    // Behind the cover the figure shows as a bluish silhouette. The next point has no part of the
    // figure behind it, so the cover keeps its own green there.
    EXPECT_GT(ColorAt(kUp).b, 0.8f);
    EXPECT_THAT(ColorAt({1, 1, 0}), IsColor(kGreen));

    // As a child of the hips the cover counts as something the figure wears, and no silhouette may
    // shine through it.
    cover->SetParent(figure->FindChild("Hips"));
    EXPECT_THAT(ColorAt(kUp), IsColor(kGreen));
}

TEST_F(SceneDrawingTest, AShadowStaysOnTheFloorDuringAJump) {
    art::Model floor = UnlitBox({20, 1, 20}, kWhite);
    floor.nodes[0].components = {{"BoxCollider", R"({"size": [20, 1, 20]})"}};
    // The floor is 1 thick, so its top is at -2, the height of the point examined below.
    Place(floor, {0, -2.5f, 0});
    // Hips and hand lie 1.5 apart, so this x puts their middle at 0. The camera sees the floor
    // point through the gap between the two cubes.
    const ObjectHandle figure = Place(FigureModel(), {-0.75f, -2.8f, 0});
    const Vec3 beneath{0, -2, 0};
    const float standing = ColorAt(beneath).g;
    figure->SetPosition({-0.75f, 1, 0});
    const float jumping = ColorAt(beneath).g;
    // The shadow stays on the floor as the figure rises, only fainter: still darker than the white
    // floor, but lighter than when standing.
    EXPECT_LT(standing, jumping);
    EXPECT_LT(jumping, 0.9f);

    // Out here the figure is too far to the side for its shadow to reach the point.
    figure->SetPosition({4, 1, 0});
    EXPECT_THAT(ColorAt(beneath), IsColor(kWhite));
}

TEST_F(SceneDrawingTest, AWallAlongsideTheEyeHidesTheNextRoomOnlyFromTheSideItFaces) {
    // The count before the room is added is the baseline, so the differences below belong to the
    // room alone.
    const int withoutRoom = _engine->Draw().triangles;
    Place(UnlitBox({4, 3, 30}, kGreen), {3.2f, 1, 0});

    // The eye is on the negative x side of the wall. A wall that faces it hides the room, one
    // without a direction hides from both sides, and one that faces away lets all 12 triangles of
    // the box through.
    for (const auto& [facing, triangles] : {std::pair("[-1, 0, 0]", 0), {"[0, 0, 0]", 0}, {"[1, 0, 0]", 12}}) {
        const ObjectHandle wall =
            Make(std::string("components: {Occluder: {boxes: [[1, -1, -16, 1.1, 3, 16]], facing: ") + facing + "}}");
        EXPECT_EQ(_engine->Draw().triangles - withoutRoom, triangles) << facing;
        // Without this, the walls of earlier rounds would go on hiding the room.
        wall->SetActive(false);
    }
}

TEST_F(SceneDrawingTest, OnlyWhatCanBeSeenIsDrawn) {
    art::Model wall = UnlitBox({8, 8, 0.2f}, kGreen);
    wall.nodes[0].components = {{"Occluder", R"({"boxes": [[-4, -4, -0.1, 4, 4, 0.1]]})"}};
    const auto wallRenderer = Place(wall, kUp)->GetComponent<Renderer>();
    // The wall itself is drawn in each case, so its triangles are taken off.
    const int withoutBall = _engine->Draw().triangles;

    art::Model model = RigidModel(art::Sphere(0.5f, 24));
    // From further away the ball is drawn as a box of 12 triangles, so the count also tells which
    // version was used.
    model.nodes[0].farSurfaces = {{0, art::Box(Vec3(1))}};
    const ObjectHandle ball = Place(model);
    const int near = art::Sphere(0.5f, 24).TriangleCount(), far = 12;
    MainCamera()->cullDistances[29] = 6;

    // Each position leaves one reason for the result. At z = -7 the ball is 3 from the eye, within
    // its layer's limit of 6, and at z = -2 it is 8 away and beyond it. At x = 4.9 it reaches out
    // to 5.4, while the wall covers only about 5.2 at that depth. Sunk in at z = 0.3, its front at
    // -0.2 still pokes out of the wall's face at -0.1.
    const struct {
        const char* what;
        Vec3 position;
        int layer, triangles;
    } cases[] = {
        {"before the wall", {0, 1, -7}, 29, near},  {"behind the wall", {0, 1, 3}, 0, 0},
        {"peeping round it", {4.9f, 1, 3}, 0, far}, {"half sunk into it", {0, 1, 0.3f}, 0, far},
        {"behind the camera", {0, 1, -12}, 0, 0},   {"beyond its layer's distance", {0, 1, -2}, 29, 0},
        {"a mere speck", {90, 1, 150}, 0, 0},
    };
    for (const auto& [what, position, layer, triangles] : cases) {
        ball->SetPosition(position);
        ball->SetLayer(layer);
        EXPECT_EQ(_engine->Draw().triangles - withoutBall, triangles) << what;
    }

    ball->SetPosition({0, 1, 3});
    // The occluder belongs to the wall's object, and must stop hiding things once the wall is no
    // longer drawn.
    wallRenderer->SetEnabled(false);
    EXPECT_GT(ColorAt(kUp).r, 0.5f) << "a hidden wall hides nothing";
    // Everything now lies nearer than the near plane, so only the background is left.
    MainCamera()->nearClip = 9999;
    EXPECT_THAT(ColorAt(kUp), IsColor(kBackground));
}

TEST_F(SceneDrawingTest, ABlastFlaresAndDiesAway) {
    Instantiate("Prefab/Fx_FireBom")->SetLocalScale(Vec3(5));
    // The first look comes during the flare, and the second after the effect has burnt out and
    // left nothing behind.
    RunSec(0.2);
    EXPECT_GT(ColorAt(kUp * 0.3f).r, 0.8f);
    RunSec(2);
    EXPECT_THAT(ColorAt(kUp * 0.3f), IsColor(kBackground));
}

}  // namespace
}  // namespace engine

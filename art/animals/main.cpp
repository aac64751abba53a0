/*
 * Bakes the animals into models, animation clips, icons and contact sheets. Bake builds each
 * species and writes its own output in one parallel job, keeping the finished animals in a shared
 * vector. The lineup sheets come after that loop because they need the whole vector. Portraits and
 * sheets are rendered from the same models that are written out.
 */
#include <fmt/format.h>

#include "animals/species.h"
#include "kit/output.h"
#include "kit/parallel.h"
#include "kit/preview.h"

namespace art::animals {
namespace {

// The species icons, the golden bear and the app icon share this view, so a change here turns them
// all.
constexpr float kIconYawDeg = 32;
constexpr float kIconPitchDeg = 10;

/// The penguin stands for the game on the desktop and on its window, at a size that icon themes list.
constexpr std::string_view kAppIconSpecies = "penguin";
constexpr Shot kAppIconShot{.width = 256, .height = 256};

/// The home scene's preview walks, except the penguin's, which runs.
bool IsPreview(const Clip& clip) { return clip.name.ends_with("_walk") || clip.name == "penguin_run"; }

// Takes the model by value because it repaints it; the caller's animal keeps its colors.
Picture GoldenPortrait(Model model) {
    constexpr Color kGold = Rgb(0xffd23c);
    model.materials[0].texture = nullptr;
    for (Vertex& vertex : model.nodes[model.Find("Skin")].surfaces[0].mesh.vertices) {
        // Red serves as brightness, raised by 1.7 and capped at 1. A red of 0.4 gives 68% gold,
        // and from about 0.59 upward the gold is full.
        vertex.color = Color(Vec3(kGold) * std::min(1.0f, vertex.color.r * 1.7f), 1);
    }
    return Portrait({.model = &model}, kIconYawDeg, kIconPitchDeg);
}

Picture Filmstrips(const Animal& animal, const std::vector<Clip>& clips) {
    constexpr int kFrames = 8;
    constexpr Shot kShot{.width = 200, .height = 160};
    const Exhibit atRest{.model = &animal.model};
    // The camera is framed once on the resting pose, so size and position can be compared across
    // all frames.
    Camera camera = Frame({&atRest, 1}, 70, 5, kShot);
    // A mix factor above 1 goes past the camera's position: a distance of 4 becomes 5.4, leaving
    // room for limbs that swing out.
    camera.position = glm::mix(camera.target, camera.position, 1.35f);
    std::vector<SheetCell> cells;
    for (const Clip& clip : clips) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // A loop is divided by 8, so its last frame stops at 7/8 and does not repeat the
            // first. Other clips are divided by 7 in order to show their final pose.
            const float timeSec = clip.lengthSec * frame / (clip.loops ? kFrames : kFrames - 1);
            const Exhibit posed{.model = &animal.model, .poses = PosesAt(animal.model, animal.model, clip, timeSec)};
            cells.push_back({clip.name, Render({&posed, 1}, camera, kShot)});
        }
    }
    return ContactSheet(cells, kFrames);
}

Picture Lineup(const std::vector<Animal>& animals, float yawDeg, bool far) {
    // Sized beforehand so that each job fills its own slot, without a lock and in species order.
    std::vector<SheetCell> cells(animals.size());
    ParallelFor(animals.size(), [&](std::size_t i) {
        const Model& model = animals[i].model;
        // Relies on node 0 carrying the animal's name and node 1 being the skin.
        const Node& skin = model.nodes[1];
        const std::size_t triangles = (far ? skin.farSurfaces : skin.surfaces).at(0).mesh.indices.size() / 3;
        cells[i] = {fmt::format("{} {}", model.nodes[0].name, triangles),
                    Portrait({.model = &model, .far = far}, yawDeg, 12, {.width = 280, .height = 280})};
    });
    return ContactSheet(cells, 7);
}

void WriteSpecies(const Output& output, const Species& species, const Animal& animal) {
    output.WriteModel("Animal/Prefabs/" + species.key, animal.model);
    const std::vector<Clip> clips = ClipsOf(species, animal);
    for (const Clip& clip : clips) {
        output.WriteClip("Clips/Animal/" + clip.name, animal.model, clip);
        // Preview clips are written twice, under both paths.
        if (IsPreview(clip)) output.WriteClip("Animal/Animations/" + clip.name, animal.model, clip);
    }
    if (!species.icon.empty()) {
        output.WritePicture("Img/Icon" + species.icon, Portrait({.model = &animal.model}, kIconYawDeg, kIconPitchDeg));
    }
    if (species.key == "bear") output.WritePicture("Img/IconGoldenBear", GoldenPortrait(animal.model));
    if (species.key == kAppIconSpecies) {
        output.WritePicture("Img/AppIcon",
                            Portrait({.model = &animal.model}, kIconYawDeg, kIconPitchDeg, kAppIconShot));
    }
    // The callback holds clips and animal by reference, so it is valid only until this function
    // returns.
    if (!clips.empty()) output.WriteSheet("clips_" + species.key, [&] { return Filmstrips(animal, clips); });
}

void Bake(const Output& output) {
    const std::vector<Species>& species = AllSpecies();
    std::vector<Animal> animals(species.size());
    ParallelFor(species.size(), [&](std::size_t i) {
        Making(species[i].key, [&] {
            // Stored before writing, since the lineups below read it again.
            animals[i] = Build(species[i]);
            WriteSpecies(output, species[i], animals[i]);
        });
    });
    output.WriteSheet("animals", [&] { return Lineup(animals, kIconYawDeg, false); });
    output.WriteSheet("animals_behind", [&] { return Lineup(animals, 140, false); });
    output.WriteSheet("animals_far", [&] { return Lineup(animals, 60, true); });
}

}  // namespace
}  // namespace art::animals

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "animals", art::animals::Bake); }

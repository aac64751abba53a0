/*
 * Bakes the motions into clips and contact sheets. main hands Bake to BakerMain; for each group in
 * kGroups, Bake performs the motions on one shared skeleton, and Write sends each finished clip to
 * a folder, to fixed paths or to a download bundle. The same clips then feed Strips, which draws
 * five frames of each for the group's sheet. Clips are worked on in parallel, so the vectors get
 * their full size beforehand and each task fills its own slot.
 */
#include <algorithm>

#include "kit/output.h"
#include "kit/parallel.h"
#include "kit/picture.h"
#include "kit/preview.h"
#include "kit/shapes.h"
#include "motions/repertoire.h"
#include "people/figure/students.h"

namespace art::motions {
namespace {

/// A clip's name, and a further place where the game looks for it.
using Destination = std::pair<std::string_view, std::string_view>;

// clang-format off
constexpr Destination kByPath[] = {
    {"f01_punch_21", "Students/Honoka/Animations Rigform/f01@f01_punch_21"},
    {"f01_punch_22", "Students/Aoi/Animations Rigform/f01@f01_punch_22"},
    {"f02_kick_24",  "Students/Aoi/Animations Rigform/f02@f02_kick_24"},
    {"kiss_00",      "Students/Aoi/Animations Rigform/m01@kiss_00"},
    {"f02_idle_01",  "Students/Aoi/Animations Rigform/f02@f02_idle_01"},
    {"f02_walk_00",  "Students/Aoi/Animations Rigform/f02@f02_walk_00"},
    {"walk_00",      "Students/Satomi/Animations Rigform/f05@walk_00"},
    {"walk_00",      "Students/Taichi/Animations Rigform/m01@walk_00"},
};

/// These are not shipped with the game. It downloads each in a bundle named after it, less the underscores.
constexpr std::string_view kBundled[] = {
    "motion_kumitaisou_piramid", "motionuchiwa", "motionkaraoke", "motionranranru", "motionhandsup",
    "motiondogeza", "motionbow", "motionforwardroll", "motionkyonsea",
};
// clang-format on

struct Group {
    std::string_view sheet;
    std::vector<Motion> (*motions)();
    std::string_view folder;
};

constexpr Group kGroups[] = {
    {"roles", RoleMotions, "Clips/Human/"},           {"extra_roles", ExtraRoleMotions},
    {"everyday", EverydayMotions, "Clips/Motions/"},  {"sports", SportMotions, "Clips/Motions/"},
    {"dances", DanceMotions, "Clips/Motions/"},       {"poses", PoseMotions, "Clips/Motions/"},
    {"pretending", PretendMotions, "Clips/Motions/"},
};

void Write(const Output& output, std::string_view folder, const Model& skeleton, const Clip& clip) {
    if (std::ranges::count(kBundled, clip.name) > 0) {
        std::string bundle = clip.name;
        // "motion_kumitaisou_piramid" goes out in the bundle "motionkumitaisoupiramid"; the clip
        // itself keeps its underscores.
        std::erase(bundle, '_');
        // A bundled clip ends here, so it gets no copy in the group's folder and none by path.
        return output.Downloads().WriteClip(bundle, skeleton, clip);
    }
    // extra_roles has no folder, so its clips are written through kByPath alone.
    if (!folder.empty()) output.WriteClip(std::string(folder) + clip.name, skeleton, clip);
    // The search goes on after a match because a name may have several paths: walk_00 has two.
    for (const auto& [name, path] : kByPath) {
        if (name == clip.name) output.WriteClip(path, skeleton, clip);
    }
}

Model Floor() {
    Model floor;
    floor.Add(Node{
        .surfaces = {{floor.Add(Material{.color = Rgb(0xb4c9a8)}), Cylinder(0.6f, 0.01f, 20).Move({0, -0.01f, 0})}}});
    return floor;
}

/// Frames spread evenly over the clip, side by side.
Picture Strip(const Model& performer, const Model& skeleton, const Clip& clip) {
    constexpr int kFrames = 5;
    constexpr Shot kShot{.width = 128, .height = 170};
    constexpr Camera kCamera{{3.3f, 1.7f, 3.9f}, {0, 0.92f, 0}, 24};
    // Strip runs on several threads at once. A local static is built by the first to arrive, while
    // the others wait.
    static const Model floor = Floor();
    Painter painter(kShot.width * kFrames, kShot.height);
    for (int frame = 0; frame < kFrames; ++frame) {
        // A loop ends as it began, so its frames leave out the end; a clip that plays once leaves
        // out the start and shows its end. For 1 s that is 0 to 0.8 against 0.2 to 1.
        const float timeSec = clip.lengthSec * (clip.loops ? frame : frame + 1) / kFrames;
        const Exhibit stage[] = {{&floor}, {&performer, {}, PosesAt(performer, skeleton, clip, timeSec)}};
        painter.Draw(Render(stage, kCamera, kShot), {frame * kShot.width, 0}, {kShot.width, kShot.height});
    }
    return painter.ToPicture();
}

Picture Strips(const Model& skeleton, const std::vector<Clip>& clips) {
    const Model performers[] = {people::MakeStudent("f02_blazer_000_l"), people::MakeStudent("m01_jersey_00_l")};
    std::vector<SheetCell> cells(clips.size());
    ParallelFor(clips.size(), [&](std::size_t i) {
        // Even clips go to the first performer and odd ones to the second, so neighbours on the
        // sheet differ.
        cells[i] = {clips[i].name, Strip(performers[i % 2], skeleton, clips[i])};
    });
    return ContactSheet(cells, 3);
}

void Bake(const Output& output) {
    const Model skeleton = people::MakeSkeleton("Student", people::Rig::Student);
    for (const Group& group : kGroups) {
        const std::vector<Motion> motions = group.motions();
        std::vector<Clip> clips(motions.size());
        ParallelFor(motions.size(), [&](std::size_t i) {
            clips[i] = Perform(skeleton, motions[i]);
            Write(output, group.folder, skeleton, clips[i]);
        });
        // The sheet is drawn from `clips`, so this has to follow the loop that fills them.
        output.WriteSheet(group.sheet, [&] { return Strips(skeleton, clips); });
    }
}

}  // namespace
}  // namespace art::motions

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "motions", art::motions::Bake); }

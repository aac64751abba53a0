/*
 * Turns a table of named recipes into finished models, and writes each one out with an icon where
 * its entry asks for one. Entries builds the table, reading the poster drawings as it goes; Bake
 * then runs the recipes in parallel, each filling its own slot in a shared vector of models. The
 * contact sheets are made last, because they slice that vector by position. The order of the table
 * therefore matters as well as its contents.
 */
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "kit/output.h"
#include "kit/parallel.h"
#include "kit/preview.h"
#include "props/recipes.h"

namespace art::props {
namespace {

// An entry that leaves `icon` out gets an empty string, which Bake takes to mean that no icon is
// written.
struct Entry {
    std::string name;  ///< Below Prefab/.
    std::function<void(Prop&)> recipe;
    std::string icon;
};

// Takes the whole file in one go through its buffer. A file that can't be opened throws; an empty
// one gives an empty string.
std::string ReadText(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file);
    return (std::ostringstream() << stream.rdbuf()).str();
}

// The vehicles must stay together at the top, since Bake counts them off from the front. Recipes
// that need more than a Prop are wrapped in lambdas which fix the other arguments.
std::vector<Entry> Entries(const Output& output) {
    // clang-format off
    std::vector<Entry> entries{
        {"NormalCar", Car},
        {"PatoCar", PoliceCar},
        {"SchoolBus", Bus},
        {"Ambulance", Ambulance},
        {"Gentuki", Scooter},
        {"TankSensya", Tank},
        {"Helicopter", Helicopter},
        {"SchoolDesk", SchoolDesk, "Desk"},
        {"SchoolChair", SchoolChair, "Chair"},
        {"TeacherDesk", TeacherDesk},
        {"PrincipalDesk", PrincipalDesk},
        {"CafeteriaTable", CafeteriaTable},
        {"SchoolBag_M", [](Prop& prop) { Satchel(prop, Rgb(0x9a623c)); }},
        {"SchoolBag_M_purple", [](Prop& prop) { Satchel(prop, Rgb(0xb060f0)); }},
        {"SchoolBag_F", ToteBag},
        {"Hasigo", Ladder, "Hasigo"},
        {"FireExtinguisher", Extinguisher},
        {"Globe", Globe},
        {"WaterCooler", WaterCooler},
        {"Toilet", Toilet},
        {"SuccerBall", Football},
        {"BasketBall", Basketball},
        {"SmallTire", Tyre},
        {"PingPongTable", PingPongTable},
        {"PommelHorse", PommelHorse},
        {"GymMat", GymMat},
        {"Piano", Piano},
        {"PianoBench", PianoBench},
        {"DrumSet", DrumKit},
        {"Guitar", Guitar},
        {"VendingMachine", VendingMachine},
        {"PostBox", PostBox},
        {"NoticeBoard", NoticeBoard},
        {"HandGameBox", HandGameBox},
        {"SankakuCone", RoadCone},
        {"CardboardBox", CardboardBox},
        {"TakaraBlue", [](Prop& prop) { Chest(prop, kBlue); }},
        {"TakaraGreen", [](Prop& prop) { Chest(prop, kGreen); }},
        {"PresentMyHome", Present},
        {"Steak_Uncooked", Steak},
        {"Tapioca", TapiocaPearl},
        {"Katana", Katana},
        {"LegendSword", LegendSword},
        {"IceCube", IceCube},
        {"CatHero", CatHero},
        {"Whale", [](Prop& prop) { Whale(prop, kBlue, kCream); }},
        {"WhaleWhite", [](Prop& prop) { Whale(prop, kWhite, kBlush); }},
    };
    const std::pair<std::string, std::string> posters[] = {
        {"Snibbet", "frog"}, {"Sablotty", "paint"}, {"TwizBerry", "berry"}, {"Grissolt", "comic"},
        {"Zeppily", "cloud"}, {"Ottleby", "otter"}, {"Fandrel", "castle"},
    };
    // clang-format on
    for (const auto& [title, drawing] : posters) {
        // Read here rather than in the recipe, so a missing drawing stops the bake before any prop
        // is started.
        const std::string svg = ReadText(output.ProjectFile("art/props/posters/" + drawing + ".svg"));
        // The lambda outlives this loop, so it holds its own copies of both strings; Poster gets
        // views into them.
        entries.push_back({"Poster" + title, [svg, title = title](Prop& prop) { Poster(prop, svg, title); }});
    }
    return entries;
}

Picture Lineup(std::span<const Model> models, float yawDeg, int columns, int cellPixels) {
    // Sized up front so that each parallel step writes its own cell and the order of the sheet
    // doesn't depend on timing.
    std::vector<SheetCell> cells(models.size());
    ParallelFor(models.size(), [&](std::size_t i) {
        std::size_t triangles = 0;
        for (const Node& node : models[i].nodes) {
            for (const Surface& surface : node.surfaces) triangles += surface.mesh.indices.size() / 3;
        }
        // Node 0 is the root that Prop's constructor adds, so its name is the prop's.
        cells[i] = {fmt::format("{} {}", models[i].nodes[0].name, triangles),
                    Portrait({.model = &models[i]}, yawDeg, 18, {.width = cellPixels, .height = cellPixels})};
    });
    return ContactSheet(cells, columns);
}

void Bake(const Output& output) {
    const std::vector<Entry> entries = Entries(output);
    std::vector<Model> models(entries.size());
    ParallelFor(entries.size(), [&](std::size_t i) {
        const Entry& entry = entries[i];
        Making(entry.name, [&] {
            Prop prop(entry.name);
            entry.recipe(prop);
            // Finish empties the prop, so the model file and the icon are both made from this
            // slot.
            models[i] = prop.Finish();
            output.WriteModel("Prefab/" + entry.name, models[i]);
            if (!entry.icon.empty())
                output.WritePicture("Img/Icon" + entry.icon, Portrait({.model = &models[i]}, 150, 22));
        });
    });
    // Must equal the number of vehicles that open the table, NormalCar to Helicopter. A vehicle
    // added there without raising this would push the last one onto the props sheet.
    constexpr std::size_t kVehicles = 7;
    output.WriteSheet("vehicles", [&] { return Lineup(std::span(models).first(kVehicles), 50, 4, 420); });
    output.WriteSheet("vehicles_behind", [&] { return Lineup(std::span(models).first(kVehicles), 155, 4, 420); });
    output.WriteSheet("props", [&] { return Lineup(std::span(models).subspan(kVehicles), 30, 8, 200); });
}

}  // namespace
}  // namespace art::props

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "props", art::props::Bake); }

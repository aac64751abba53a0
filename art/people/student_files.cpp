/*
 * Bakes what belongs to the students: models, shop pictures, icons, face textures and contact
 * sheets. BakeStudents takes one student at a time, builds the models through BakeModels and
 * passes them on to the picture steps, which look them up by name. Storable and Gilded work on
 * copies, so the models in memory keep their own colours throughout.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "catalogues/outfits.h"
#include "kit/parallel.h"
#include "people/figure/students.h"
#include "people/groups.h"

namespace art::people {
namespace {

using Eye = Expression::Eye;
using Mouth = Expression::Mouth;

// clang-format off
constexpr std::pair<std::string_view, Expression> kExpressions[] = {
    {"00",  {Eye::Open, Eye::Open, Mouth::Level}},
    {"000", {Eye::Staring, Eye::Staring, Mouth::Gasp, 5}},
    {"010", {}},
    {"020", {Eye::Beaming, Eye::Beaming, Mouth::Laugh, 2, 0.45f}},
    {"030", {Eye::Open, Eye::Open, Mouth::Wobble, 8, 0.65f}},
    {"040", {Eye::Narrowed, Eye::Narrowed, Mouth::Shout, -16}},
    {"050", {Eye::Asleep, Eye::Asleep, Mouth::Level, 3}},
    {"060", {Eye::Open, Eye::Open, Mouth::Frown, 12, 0.3f, true}},
    {"070", {Eye::Open, Eye::Beaming, Mouth::Laugh, 0, 0.45f}},
};

// Ties a student to wardrobe and icon; BakeStudents finds the row by `name`. The wardrobe is held
// by reference and is not copied.
struct StudentFiles {
    std::string_view name;
    const Wardrobe& wardrobe;
    std::string_view icon;
    std::string_view unsoldModel;  ///< One that the game uses and the shop does not list.
};

constexpr StudentFiles kFiles[] = {
    {"Aoi",    kAoiWardrobe,    "Img/IconGirlAoi",    "f02_schoolwear_010_l"},
    {"Honoka", kHonokaWardrobe, "Img/IconGirlHonoka"},
    {"Satomi", kSatomiWardrobe, "Img/IconGirlSatomi", "f05_blazer_000_l"},
    {"Taichi", kTaichiWardrobe, "Img/IconBoy"},
};
// clang-format on

/// A file holds no colour above 1. The game sets the true hair colour itself.
Model Storable(Model model) {
    for (Material& material : model.materials) {
        // Dividing by the largest channel keeps the hue: (1.5, 0.75, 0.3) becomes (1, 0.5, 0.2).
        // The 1 in the list leaves smaller colours as they are and avoids dividing black by zero.
        material.color =
            Color(Vec3(material.color) / std::max({material.color.r, material.color.g, material.color.b, 1.0f}), 1);
    }
    return model;
}

/// As the game's golden coat shows it: only the darkest lines of the textures come through.
Model Gilded(Model model) {
    for (Material& material : model.materials) {
        // A copy, because the texture is held through a shared pointer and other models may show
        // the same one.
        Picture traces = *material.texture;
        for (auto pixel = traces.pixels.begin(); pixel != traces.pixels.end(); pixel += 4) {
            // Grey taken from the green channel, with alpha left alone: 0 gives 76, 100 gives 206,
            // and 138 or more gives 255.
            std::fill_n(pixel, 3, std::min(76 + pixel[1] * 13 / 10, 255));
        }
        material = {.color = Rgb(0xffc933), .texture = std::make_shared<Picture>(std::move(traces))};
    }
    for (Surface& surface : model.nodes[kSkinNode].surfaces) {
        // Imitates light from above: 1.2 where the surface faces up, 0.95 at the sides and 0.7
        // underneath.
        for (Vertex& vertex : surface.mesh.vertices) vertex.color = Color(Vec3(0.95f + 0.25f * vertex.normal.y), 1);
    }
    return model;
}

/// From the crown to just below the knees, since a whole figure would be too small in the shop's cell.
Picture ShopPicture(const Model& model, const Outfit& outfit) {
    // Needs a name of its own, since the exhibit keeps a pointer to it until Render is done.
    const Model worn = outfit.IsGolden() ? Gilded(model) : model;
    Exhibit exhibit = Standing(worn);
    if (!outfit.IsGolden()) {
        // Tints go by name, here the model's name and "_c". Gilded has replaced the materials, so
        // a golden outfit gets none.
        exhibit.tints[std::string(outfit.model) + "_c"] = {outfit.tint[0], outfit.tint[1], outfit.tint[2], 1};
    }
    const Vec3 target(0, 1.07f, 0);
    return Render({&exhibit, 1}, {target + Vec3(1.1f, 0.3f, 3.45f), target, 22});
}

std::vector<Model> BakeModels(const Output& output, const StudentFiles& files) {
    const Wardrobe& wardrobe = files.wardrobe;
    // Several outfits may share a model and differ in tint, and the set has it built once.
    std::set<std::string_view> distinct;
    for (const Outfit& outfit : wardrobe.outfits) distinct.insert(outfit.model);
    if (!files.unsoldModel.empty()) distinct.insert(files.unsoldModel);

    const std::vector<std::string_view> names(distinct.begin(), distinct.end());
    std::vector<Model> models(names.size());
    ParallelFor(names.size(), [&](std::size_t i) {
        models[i] = MakeStudent(names[i]);
        // The file gets the limited colours, while the returned model keeps the full ones for the
        // pictures.
        output.WriteModel(std::string(wardrobe.modelFolder).append(names[i]), Storable(models[i]));
    });
    return models;
}

// The name must belong to one of the models, since the search result is dereferenced at once. The
// reference is good for as long as the vector is.
const Model& Named(const std::vector<Model>& models, std::string_view name) {
    return *std::ranges::find(models, name,
                              [](const Model& model) { return std::string_view(model.nodes.front().name); });
}

void BakeShopPictures(const Output& output, const StudentFiles& files, const std::vector<Model>& models) {
    const std::span<const Outfit> outfits = files.wardrobe.outfits;
    std::vector<SheetCell> cells(outfits.size());
    ParallelFor(outfits.size(), [&](std::size_t row) {
        cells[row] = {std::string(outfits[row].nameEn), ShopPicture(Named(models, outfits[row].model), outfits[row])};
        output.WritePicture(files.wardrobe.PicturePath(row), cells[row].picture);
    });
    // The first outfit stands for the student, so a wardrobe must not be empty.
    output.WritePicture(files.icon, Bust(Standing(Named(models, outfits.front().model))));
    output.WriteSheet(fmt::format("{}_shop", files.name), [&] { return ContactSheet(cells, 12); });
}

// Takes the model by value because it swaps the face texture again and again, while the caller
// still needs the everyday face for the turnaround.
void BakeFaces(const Output& output, const Student& student, Model model, std::vector<SheetCell>& sheet) {
    // Refers into `model`, so each Bust below shows the expression just painted.
    Material& face = *std::ranges::find(model.materials, fmt::format("{}_face_00_l", student.code), &Material::name);
    for (const auto& [number, expression] : kExpressions) {
        face.texture = std::make_shared<Picture>(PaintFace(student.features, expression));
        output.WritePicture(fmt::format("Students/{}/Textures/{}_face_{}_l", student.name, student.code, number),
                            *face.texture);
        if (output.WantsSheets()) sheet.push_back({std::string(number), Bust(Standing(model), {220, 220})});
    }
}

void AddTurnaround(const Model& model, std::vector<SheetCell>& sheet) {
    for (const float yaw : {15, 80, 170}) sheet.push_back({"", Portrait(Standing(model), yaw, 6, {330, 700})});
}

}  // namespace

void BakeStudents(const Output& output) {
    std::vector<SheetCell> faces, turnarounds;
    // Students are taken in sequence, which lets them append to the shared sheets without a lock
    // and in a fixed order. The parallel work is inside the steps.
    for (const Student& student : Students()) {
        const StudentFiles& files = *std::ranges::find(kFiles, student.name, &StudentFiles::name);
        const std::vector<Model> models = BakeModels(output, files);
        const Model& everyday = Named(models, files.wardrobe.outfits.front().model);
        BakeShopPictures(output, files, models);
        BakeFaces(output, student, everyday, faces);
        if (output.WantsSheets()) AddTurnaround(everyday, turnarounds);
        output.WriteSheet(student.name, [&] { return LineUp(models); });
    }
    // One row for each student, as BakeFaces adds one cell for each expression.
    output.WriteSheet("faces", [&] { return ContactSheet(faces, std::size(kExpressions)); });
    output.WriteSheet("students", [&] { return ContactSheet(turnarounds, 6); });
}

}  // namespace art::people

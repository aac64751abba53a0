/*
 * Builds a site, bakes it into one model, writes that model and then draws contact sheets of it
 * from the given viewpoints. BakeSite runs these steps inside BakerMain, and DrawSheet renders one
 * page of pictures from the finished model.
 */
#include "architecture/baker.h"

#include <fmt/core.h>

#include "kit/output.h"
#include "kit/parallel.h"
#include "kit/preview.h"

namespace art {
namespace {

constexpr int kSheetColumns = 3;
constexpr std::size_t kPicturesPerSheet = 12;

Picture DrawSheet(const Model& model, std::span<const Viewpoint> viewpoints) {
    const Exhibit exhibits[] = {{.model = &model}};
    std::vector<SheetCell> cells(viewpoints.size());
    // The cells are sized beforehand and each task writes only its own, so the parallel renders
    // need no lock and keep the order of the viewpoints.
    ParallelFor(cells.size(), [&](std::size_t i) {
        const Viewpoint& view = viewpoints[i];
        const Vec3 ahead = Euler({4, view.yawDeg, 0}) * Vec3(0, 0, 1);
        // The eye is 1.43 above the feet and half a unit back along the view.
        const Vec3 eye = view.feet + Vec3(0, 1.43f, 0) - ahead * 0.5f;
        cells[i] = {view.label, Render(exhibits, {eye, eye + ahead, 60}, {.width = 560, .height = 315, .sky = true})};
    });
    return ContactSheet(cells, kSheetColumns);
}

}  // namespace

int BakeSite(int argc, char** argv, const char* group, const char* rootName,
             const std::function<void(const Builder& world)>& build, std::span<const Viewpoint> viewpoints) {
    return BakerMain(argc, argv, group, [&](const Output& output) {
        Site site(rootName);
        Making(rootName, [&] { build(Builder(site)); });
        const Model model = site.Bake();
        output.WriteModel(fmt::format("World/{}", rootName), model);

        // Thirty viewpoints make pages of 12, 12 and 6, numbered from 1. With none, only the model
        // is written.
        for (std::size_t first = 0; first < viewpoints.size(); first += kPicturesPerSheet) {
            const auto page = viewpoints.subspan(first, std::min(kPicturesPerSheet, viewpoints.size() - first));
            output.WriteSheet(fmt::format("{}-{}", group, first / kPicturesPerSheet + 1),
                              [&] { return DrawSheet(model, page); });
        }
    });
}

}  // namespace art

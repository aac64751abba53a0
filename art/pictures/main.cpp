// Bakes every drawing below assets/pictures to a picture of the drawing's own size, under the same asset path.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "kit/output.h"
#include "kit/parallel.h"
#include "kit/picture.h"

namespace {

namespace fs = std::filesystem;

void BakePictures(const art::Output& output) {
    const fs::path root = output.ProjectFile("assets/pictures");
    std::vector<fs::path> drawings;
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
        if (file.extension() == ".svg") drawings.push_back(file);
    }

    // The list is complete before the work is shared out, because ParallelFor needs the count and
    // each call finds its drawing by index. The calls only read the list.
    art::ParallelFor(drawings.size(), [&](std::size_t i) {
        // The path below the root without its ending: Img/Star.svg under the root is written as
        // Img/Star.
        const std::string asset = drawings[i].lexically_relative(root).replace_extension();
        art::Making(asset, [&] {
            std::ifstream file(drawings[i]);
            output.WritePicture(asset, art::RenderSvg(std::string(std::istreambuf_iterator<char>(file), {})));
        });
    });
}

}  // namespace

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "pictures", BakePictures); }

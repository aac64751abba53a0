/*
 * Builds each student's hair colours for the shop and, in the same pass, the palette for
 * passers-by. `kStudents` joins the parts: it pairs a student's vector with the constexpr rows
 * that fill it, and says how many of those rows also go into the shared `_hairColors`. All five
 * vectors are emptied before they are filled, so BuildHair can run again for another language.
 */
#include <span>

#include "catalogues/avatar_tables.h"
#include "catalogues/data.h"
#include "core/text.h"

namespace Data {
namespace {

struct HairRow {
    // One key may stand for different shades: "red" is {1, 0.5, 0.5} for Satomi but nearly pure
    // red for Taichi.
    const char* key;
    Localized name;
    // Belongs to the row and not to the key: "blue" costs 0 for Aoi and 100 for Honoka.
    int price;
    engine::Vec3 color;  ///< Multiplies grey hair, so white lies far above 1.
};

// clang-format off
constexpr HairRow kAoiHair[] = {
    {"blue", {"Normal(Blue hair)", "ノーマル（青髪）"}, 0, {0.32156864f, 0.69411767f, 0.90588236f}},
    {"lightBlue", {"Light hair", "ライトブルー髪"}, 100, {0.3372549f, 0.972549f, 0.9647059f}},
    {"green", {"Green hair", "緑髪"}, 100, {0.5882353f, 0.9254902f, 0.5882353f}},
    {"yellow", {"Yellow hair", "黄髪"}, 100, {1, 1, 0}},
    {"orange", {"Orange hair", "オレンジ髪"}, 100, {1, 0.8f, 0}},
    {"red", {"Red hair", "赤髪"}, 100, {1, 0.28627452f, 0.23921569f}},
    {"pink", {"Pink hair", "ピンク髪"}, 100, {1, 0.8f, 0.8f}},
    {"purple", {"Purple hair", "紫髪"}, 100, {1, 0, 1}},
    {"brown", {"Brown hair", "茶色髪"}, 100, {0.77254903f, 0.6117647f, 0.18431373f}},
    {"gray", {"Gray hair", "グレー髪"}, 100, {0.8f, 0.8f, 0.8f}},
    {"white", {"White hair", "白髪"}, 100, {2, 2, 2}},
    {"black", {"Black hair", "黒髪"}, 100, {0, 0, 0}},
};

// The same twelve keys as Aoi's in another order, with the free colour first. The order matters,
// since the palette takes rows from the front.
constexpr HairRow kHonokaHair[] = {
    {"red", {"Normal(Red hair)", "ノーマル（赤髪）"}, 0, {0.972549f, 0.2509804f, 0.2509804f}},
    {"blue", {"Blur hair", "青髪"}, 100, {0.078431375f, 0.5568628f, 1}},
    {"green", {"Green hair", "緑髪"}, 100, {0, 1, 0}},
    {"yellow", {"Yellow hair", "黄髪"}, 100, {1.3f, 1.2f, 0}},
    {"orange", {"Orange hair", "オレンジ髪"}, 100, {1.2949219f, 0.8421875f, 0.0625f}},
    {"purple", {"Purple hair", "紫髪"}, 100, {1, 0, 1}},
    {"lightBlue", {"Light blue hair", "ライトブルー髪"}, 100, {0.5f, 1.1f, 1.8f}},
    {"pink", {"Pink hair", "ピンク髪"}, 100, {1, 0.8f, 0.8f}},
    {"brown", {"Brown hair", "茶色髪"}, 100, {0.77254903f, 0.6117647f, 0.18431373f}},
    {"gray", {"Gray hair", "グレー髪"}, 100, {0.8f, 0.8f, 0.8f}},
    {"white", {"White hair", "白髪"}, 100, {2, 2, 2}},
    {"black", {"Black hair", "黒髪"}, 100, {0, 0, 0}},
};

// Has "emerarudoGreen" where Aoi and Honoka have "pink". Keep the key's spelling, as purchases are
// stored under it.
constexpr HairRow kSatomiHair[] = {
    {"orange", {"Normal(Orange hair)", "ノーマル（オレンジ）"}, 0, {1.3882353f, 0.9098039f, 0.14117648f}},
    {"red", {"Red hair", "赤髪"}, 100, {1, 0.5f, 0.5f}},
    {"blue", {"Blur hair", "青髪"}, 100, {0.5f, 0.5f, 1}},
    {"green", {"Green hair", "緑髪"}, 100, {0.5f, 1, 0.5f}},
    {"yellow", {"Yellow hair", "黄髪"}, 100, {1, 1, 0.5f}},
    {"purple", {"Purple hair", "紫髪"}, 100, {1, 0.5f, 1}},
    {"emerarudoGreen", {"Emerald green hair", "エメラルドグリーン髪"}, 100, {0.5f, 1, 1}},
    {"lightBlue", {"Light blue hair", "ライトブルー髪"}, 100, {0, 1, 6}},
    {"brown", {"Brown hair", "茶色髪"}, 100, {0.77254903f, 0.6117647f, 0.18431373f}},
    {"gray", {"Gray hair", "グレー髪"}, 100, {0.8f, 0.8f, 0.8f}},
    {"white", {"White hair", "白髪"}, 100, {100, 100, 100}},
    {"black", {"Black hair", "黒髪"}, 100, {0, 0, 0}},
};

// Has "kogecya" instead of "brown". White is 10 here, against 100 for Satomi and 2 for the other
// two, so a factor cannot be carried over from one student to another.
constexpr HairRow kTaichiHair[] = {
    {"kogecya", {"Normal(Dark brown hair)", "ノーマル（こげ茶髪）"}, 0, {0.5568628f, 0.4509804f, 0.29803923f}},
    {"red", {"Red hair", "赤髪"}, 100, {0.99609375f, 0, 0.078125f}},
    {"blue", {"Blue hair", "青髪"}, 100, {0.49609375f, 0.59375f, 0.9296875f}},
    {"green", {"Green hair", "緑髪"}, 100, {0.046875f, 0.87890625f, 0.1015625f}},
    {"orange", {"Orange hair", "オレンジ髪"}, 100, {1, 0.72156864f, 0.09803922f}},
    {"yellow", {"Yellow hair", "黄髪"}, 100, {1, 0.95686275f, 0}},
    {"purple", {"Purple hair", "紫髪"}, 100, {0.9843137f, 0.2f, 0.7529412f}},
    {"lightBlue", {"Light blue hair", "ライトブルー髪"}, 100, {0.5647059f, 0.9411765f, 1}},
    {"pink", {"Pink hair", "ピンク髪"}, 100, {1, 0.654902f, 0.61960787f}},
    {"gray", {"Gray hair", "グレー髪"}, 100, {0.8f, 0.8f, 0.8f}},
    {"white", {"White hair", "白髪"}, 100, {10, 10, 10}},
    {"black", {"Black hair", "黒髪"}, 100, {0, 0, 0}},
};
// clang-format on

struct StudentHair {
    // Refers to the global vector itself, so filling it through the constant table below fills the
    // shop's. A constexpr object may hold this reference because the vector has static storage.
    std::vector<HairData>& table;
    std::span<const HairRow> rows;
    // Must not exceed the number of rows, as `first` requires. A row inserted or moved within this
    // range changes what passers-by wear.
    std::size_t paletteCount;  ///< So many of the first rows are also worn by passers-by.
};

// Together they give 10 + 9 + 9 + 12 = 40 palette colours. Gray, white and black end each table,
// so a count of 9 leaves out all three, Aoi's 10 lets gray in, and Taichi's 12 takes everything.
constexpr StudentHair kStudents[] = {
    {_hairDataArray_aoi, kAoiHair, 10},
    {_hairDataArray_honoka, kHonokaHair, 9},
    {_hairDataArray_satomi, kSatomiHair, 9},
    {_hairDataArray_taichi, kTaichiHair, 12},
};

}  // namespace

void BuildHair() {
    // Cleared once, ahead of the loop, because all the students add to it; clearing it inside
    // would keep only Taichi's colours.
    _hairColors.clear();
    for (const StudentHair& student : kStudents) {
        student.table.clear();
        for (const HairRow& row : student.rows) {
            student.table.push_back({{row.color, 1}, row.name.Get(), row.price, row.key});
        }
        // Repeats are kept: the same brown comes from Aoi, Honoka and Satomi and so stands in the
        // palette three times, which gives it more weight in an even draw.
        for (const HairRow& row : student.rows.first(student.paletteCount)) _hairColors.emplace_back(row.color, 1);
    }
}

}  // namespace Data

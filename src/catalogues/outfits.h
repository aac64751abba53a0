/*
 * Holds the outfit catalogue as compile-time tables: one array of rows for each student, wrapped
 * together with that student's two folders, and then the four wrappers gathered in one array. A
 * caller picks a wardrobe, then a row number, and asks the wardrobe for the path of the model or
 * the picture. The row itself supplies the price, names and tint. The row number is simply the
 * position in the table, and it also names many of the pictures, so the order of rows is part of
 * the data. Nothing here changes at run time, and the text views and spans point at literals and
 * arrays that live for the whole program.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// Every outfit of the four students. The baker of the shop's pictures reads these rows too, so this header depends on
// the standard library alone.

struct Outfit {
    // Identifies the outfit by text, which stays the same when rows are moved, unlike the row
    // number. Each student's keys begin with that student's own prefix, such as m01 or f05. The
    // ending matters as well, because IsGolden reads it. The spelling doesn't follow the model's
    // name: "m01_cloth_blazor" goes with "m01_blazer_000_l", and "f01_cloth_sator_blue" with
    // "f01_blazer_200_l". Neither can therefore be worked out from the other.
    std::string_view key;
    // Not unique across students: "Blazer:Red" occurs in three of the tables and "Golden suit" in
    // all four, so look a row up by its key instead. The colour usually follows a colon, but many
    // of Aoi's rows use the full-width colon, which is not an ASCII character. Code that splits
    // the name at ':' would leave those names whole.
    std::string_view nameEn;
    // Plain char text, so its size counts bytes and not characters. In UTF-8 "ブレザー" has 4
    // characters but takes 12 bytes. Cutting it at an arbitrary byte can split a character in two.
    std::string_view nameJp;
    // Zero doesn't mark the starting outfit by itself, since each table has a second row at 0:
    // Taichi's "m01_cloth_swimwear", for instance, and the "sukumizu" row of the other three. The
    // starting outfit is known by its position. Prices don't rise along a table either. Taichi's
    // red bathing pants cost 2000 and the golden suit after them 1000, so a search that expects
    // sorted prices would fail.
    int price;

    /// The file name of a whole student model wearing it.
    std::string_view model;

    /// Multiplies the model's cloth material; a channel may exceed 1.
    std::array<float, 3> tint = {1, 1, 1};

    /// The file name of its shop picture. When empty, the picture is named after the row's number.
    std::string_view picture = {};

    // Only the key can tell. A golden row has the same model as the first row of its table and a
    // tint of all ones, so by those two fields it looks like the free blazer. "m01_golden" ends
    // with the suffix and gives true, while "m01_cloth_blazor" gives false. The test doesn't look
    // at the row's position, so any new key with this ending would count as golden too, wherever
    // it stood.
    bool IsGolden() const { return key.ends_with("_golden"); }

    /// Whether the other students may turn up in it.
    bool IsSchoolUniform() const {
        // Drops the student's prefix, so that one test serves all four tables. In
        // "m01_blazer_000_l" the first underscore is at 3, so the text from 4 on is kept:
        // "blazer_000_l". A name without an underscore is kept whole, because find then returns
        // npos, and adding 1 wraps it round to 0. The start can't pass the end of the name, so
        // substr doesn't throw, even for an empty model. The view points into the model's own text
        // and copies nothing.
        const std::string_view cut = model.substr(model.find('_') + 1);
        // The golden suit has to be ruled out first, because its model is a blazer and would pass
        // the second test. That test goes by the model and not by the key or the name. Sweaters
        // therefore count, since "f01_blazer_200_l" leaves "blazer_200_l", and so do the
        // short-sleeved and open jackets, whose models are schoolwear. A swimsuit with "salor" in
        // its key doesn't count, as "f01_swimwear_30_l" leaves "swimwear_30_l". The tint plays no
        // part, so every colour of a uniform passes.
        return !IsGolden() && (cut.starts_with("blazer") || cut.starts_with("schoolwear"));
    }
};

/// One student's outfits. The first is the free one they start in, and the last is the golden suit.
struct Wardrobe {
    // Must end with a slash, because ModelPath puts the file name straight after it. Without the
    // slash, the last folder and the file name would run together into one word. The folder names
    // contain a space, so the path needs quoting wherever spaces separate words.
    std::string_view modelFolder;
    // Needs its closing slash for the same reason, as PicturePath adds no separator. Since
    // pictures may be named by bare numbers, each student has a separate folder. In a shared one,
    // row 1 of Taichi and row 1 of Honoka would both ask for a picture called "1".
    std::string_view pictureFolder;
    // Borrows the rows and doesn't own them, so the array behind it must outlive the wardrobe. The
    // tables below do, being namespace-scope constants. The length is held in the span and isn't
    // part of its type, which lets tables of different lengths share this one struct and sit
    // together in one array. It must not be empty, or there would be no starting outfit and no
    // golden suit to find at its ends.
    std::span<const Outfit> outfits;

    // The row isn't checked, and one at or past outfits.size() is undefined behaviour, so the
    // caller must keep it in range. The folder is turned into a string first and the view appended
    // to it, as the standard library long had no + for a string and a view. Row 0 of Taichi gives
    // "Students/Taichi/Models Rigform/m01_blazer_000_l", without an extension. Rows 1 to 5 and the
    // golden row give the same path, so a path doesn't identify an outfit: the tint must be
    // applied as well, and gold needs IsGolden.
    std::string ModelPath(std::size_t row) const { return std::string(modelFolder).append(outfits[row].model); }

    // Carries the same precondition as ModelPath: row must be below outfits.size(). The result has
    // no extension and is a new string, so it doesn't depend on the wardrobe afterwards. Taichi's
    // row 1 names no picture and gives "Img/ClothTaichi/1", while his golden row 52 gives
    // "Img/ClothTaichi/m01_golden".
    std::string PicturePath(std::size_t row) const {
        // Only a short view of the row's text is taken here. Empty is the field's default, so a
        // row that leaves the picture out is the one that falls back to its number.
        const std::string_view picture = outfits[row].picture;
        // Both branches must give a std::string, since to_string returns one and a conditional
        // needs a common type. That is why the view is converted by hand. The brackets are needed
        // too, because + binds tighter than ?:. The number counts from 0 and isn't padded, so row
        // 7 is "7" and not "07". Putting a new row in the middle of a table raises the number of
        // every row after it, and each of those without a name would then show its neighbour's
        // picture unless the files are renamed as well.
        return std::string(pictureFolder) + (picture.empty() ? std::to_string(row) : std::string(picture));
    }
};

// clang-format off
inline constexpr Outfit kTaichiOutfits[] = {
    {"m01_cloth_blazor", "Blazer", "ブレザー", 0, "m01_blazer_000_l"},
    {"m01_cloth_blazor_red", "Blazer:Red", "ブレザー：赤", 10, "m01_blazer_000_l", {1, 0.4f, 0.4f}},
    {"m01_cloth_blazor_blue", "Blazer:Blue", "ブレザー：青", 50, "m01_blazer_000_l", {0.6f, 0.6f, 1.2f}},
    {"m01_cloth_blazor_green", "Blazer:Green", "ブレザー：緑", 80, "m01_blazer_000_l", {0.6f, 1, 0.6f}},
    {"m01_cloth_blazor_purple", "Blazer:Purple", "ブレザー：紫", 100, "m01_blazer_000_l", {1, 0.6f, 1}},
    {"m01_cloth_blazor_black", "Blazer:Black", "ブレザー：黒", 30, "m01_blazer_000_l", {0.5f, 0.5f, 0.5f}},
    {"m01_cloth_gakuran", "School uniform", "学ラン", 100, "m01_schoolwear_000_l"},
    {"m01_cloth_gakuran_white", "School uniform:White", "学ラン：白", 200, "m01_schoolwear_000_l", {2.3f, 2.3f, 2.3f}},
    {"m01_cloth_gakuran_hansode", "School uniform(short sleeve)", "学ラン（半そで）", 100, "m01_schoolwear_400_l"},
    {"m01_cloth_gakuran_hansode_red", "School uniform(short sleeve):Red", "学ラン（半そで）：赤", 150, "m01_schoolwear_400_l", {1, 0.4f, 0.4f}},
    {"m01_cloth_gakuran_hansode_blue", "School uniform(short sleeve):Blue", "学ラン（半そで）：青", 200, "m01_schoolwear_400_l", {0.6f, 0.6f, 1.2f}},
    {"m01_cloth_gakuran_hansode_green", "School uniform(short sleeve):Green", "学ラン（半そで）：緑", 250, "m01_schoolwear_400_l", {0.6f, 1, 0.6f}},
    {"m01_cloth_gakuran_hansode_yellow", "School uniform(short sleeve):Yellow", "学ラン（半そで）：黄", 300, "m01_schoolwear_400_l", {1, 1, 0.6f}},
    {"m01_cloth_gakuran_hansode_purple", "School uniform(short sleeve):Purple", "学ラン（半そで）：紫", 500, "m01_schoolwear_400_l", {1, 0.6f, 1}},
    {"m01_cloth_gakuran_hansode_black", "School uniform(short sleeve):Black", "学ラン（半そで）：黒", 200, "m01_schoolwear_400_l", {0.5f, 0.5f, 0.5f}},
    {"m01_cloth_gakuran_hansode_hadaka", "School uniform(Open jacket)", "学ラン(前開き)", 200, "m01_schoolwear_420_l"},
    {"m01_cloth_gakuran_hansode_hadaka_white", "School uniform(Open jacket):White", "学ラン(前開き)：白", 500, "m01_schoolwear_420_l", {2.5f, 2.5f, 2.5f}},
    {"m01_cloth_apron", "Apron", "エプロン", 200, "m01_apron_00_l"},
    {"m01_cloth_apron_red", "Apron:Red", "エプロン：赤", 400, "m01_apron_00_l", {1, 0.4f, 0.4f}},
    {"m01_cloth_apron_blue", "Apron:Blue", "エプロン：青", 350, "m01_apron_00_l", {0.6f, 0.6f, 1.2f}},
    {"m01_cloth_apron_green", "Apron:Green", "エプロン：緑", 300, "m01_apron_00_l", {0.6f, 1, 0.6f}},
    {"m01_cloth_apron_yellow", "Apron:Yellow", "エプロン：黄", 250, "m01_apron_00_l", {1, 1, 0.6f}},
    {"m01_cloth_apron_black", "Apron:Black", "エプロン：黒", 333, "m01_apron_00_l", {0.5f, 0.5f, 0.5f}},
    {"m01_cloth_casual1", "Casual wear1", "カジュアルウェア１", 300, "m01_casualwear_00_l"},
    {"m01_cloth_casual1_red", "Casual wear1:Red", "カジュアルウェア１：赤", 600, "m01_casualwear_00_l", {1, 0.4f, 0.4f}},
    {"m01_cloth_casual1_blue", "Casual wear1:Blue", "カジュアルウェア１：青", 500, "m01_casualwear_00_l", {0.6f, 0.6f, 1.2f}},
    {"m01_cloth_casual1_green", "Casual wear1:Green", "カジュアルウェア１：緑", 400, "m01_casualwear_00_l", {0.6f, 1, 0.6f}},
    {"m01_cloth_casual1_purple", "Casual wear1:Purple", "カジュアルウェア１：紫", 900, "m01_casualwear_00_l", {1, 0.6f, 1}},
    {"m01_cloth_casual1_black", "Casual wear1:Black", "カジュアルウェア１：黒", 444, "m01_casualwear_00_l", {0.5f, 0.5f, 0.5f}},
    {"m01_cloth_casual2", "Casual wear2", "カジュアルウェア２", 400, "m01_casualwear_01_l"},
    {"m01_cloth_casual2_red", "Casual wear2:Red", "カジュアルウェア２：赤", 400, "m01_casualwear_01_l", {1, 0.4f, 0.4f}},
    {"m01_cloth_casual2_blue", "Casual wear2:Blue", "カジュアルウェア２：青", 500, "m01_casualwear_01_l", {0.6f, 0.6f, 1.2f}},
    {"m01_cloth_casual2_green", "Casual wear2:Green", "カジュアルウェア２：緑", 600, "m01_casualwear_01_l", {0.6f, 1, 0.6f}},
    {"m01_cloth_casual2_purple", "Casual wear2:Purple", "カジュアルウェア２：紫", 1000, "m01_casualwear_01_l", {1, 0.6f, 1}},
    {"m01_cloth_casual2_black", "Casual wear2:Black", "カジュアルウェア２：黒", 555, "m01_casualwear_01_l", {0.5f, 0.5f, 0.5f}},
    {"m01_cloth_bathtowel", "Bath towel:White", "バスタオル：白", 500, "m01_bathtowel_00_l"},
    {"m01_cloth_bathtowel_red", "Bath towel:Red", "バスタオル：赤", 1000, "m01_bathtowel_00_l", {1, 0.4f, 0.4f}},
    {"m01_cloth_bathtowel_blue", "Bath towel:Blue", "バスタオル：青", 800, "m01_bathtowel_00_l", {0.6f, 0.6f, 1.2f}},
    {"m01_cloth_bathtowel_green", "Bath towel:Green", "バスタオル：緑", 600, "m01_bathtowel_00_l", {0.6f, 1, 0.6f}},
    {"m01_cloth_bathtowel_yellow", "Bath towel:Yellow", "バスタオル：黄", 700, "m01_bathtowel_00_l", {1, 1, 0.6f}},
    {"m01_cloth_bathtowel_black", "Bath towel:Black", "バスタオル：黒", 666, "m01_bathtowel_00_l", {0.4f, 0.4f, 0.4f}},
    {"m01_cloth_jersey", "Jersey", "ジャージ", 600, "m01_jersey_00_l"},
    {"m01_cloth_jersey_red", "Jersey:Red", "ジャージ：赤", 1000, "m01_jersey_00_l", {2, 0.4f, 0.4f}},
    {"m01_cloth_jersey_green", "Jersey:Green", "ジャージ：緑", 700, "m01_jersey_00_l", {2, 2, 0.6f}},
    {"m01_cloth_jersey_lightBlue", "Jersey:LightBlue", "ジャージ：ライトブルー", 1200, "m01_jersey_00_l", {2, 2, 2}},
    {"m01_cloth_jersey_black", "Jersey:Black", "ジャージ：黒", 777, "m01_jersey_00_l", {0.5f, 0.5f, 0.5f}},
    {"m01_cloth_swimwear", "Bathing pants", "海パン", 0, "m01_swimwear_00_l"},
    {"m01_cloth_swimwear_red", "Bathing pants:Red", "海パン：赤", 2000, "m01_swimwear_00_l", {3, 1, 1}},
    {"m01_cloth_swimwear_blue", "Bathing pants:Blue", "海パン：青", 1500, "m01_swimwear_00_l", {1, 1, 1.5f}},
    {"m01_cloth_swimwear_green", "Bathing pants:Green", "海パン：緑", 1000, "m01_swimwear_00_l", {1, 2, 1}},
    {"m01_cloth_swimwear_yellow", "Bathing pants:Yellow", "海パン：黄", 999, "m01_swimwear_00_l", {3, 2.5f, 1}},
    {"m01_cloth_swimwear_white", "Bathing pants:White", "海パン：白", 888, "m01_swimwear_00_l", {3, 3, 3}},
    {"m01_golden", "Golden suit", "ゴールデンスーツ", 1000, "m01_blazer_000_l", {1, 1, 1}, "m01_golden"},
};

// Only the golden row names its picture, so the rest depend on their place: the camisole at row 20
// uses picture "20". The school uniforms aren't in one block here. Rows 0 to 7 are blazers and
// sweaters, and the sailor suits come at 42 to 44, so uniforms have to be found by asking each row
// and not by taking a range. A row that leaves out the tint shows the model in its own colours.
// "f01_cloth_buruma" is such a row, and the gym clothes before it are the same model tinted.
inline constexpr Outfit kHonokaOutfits[] = {
    {"f01_cloth_blazer", "Blazer", "ブレザー", 0, "f01_blazer_000_l"},
    {"f01_cloth_blazer_red", "Blazer:Red", "ブレザー：赤", 100, "f01_blazer_000_l", {1, 0.5f, 0.5f}},
    {"f01_cloth_blazer_blue", "Blazer:Blue", "ブレザー：青", 70, "f01_blazer_000_l", {0.5f, 0.5f, 1}},
    {"f01_cloth_blazer_purple", "Blazer:Purple", "ブレザー：紫", 150, "f01_blazer_000_l", {1, 0.5f, 1}},
    {"f01_cloth_blazer_black", "Blazer:Gothic", "ブレザー：ゴシック", 50, "f01_blazer_000_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_sator_yellow", "Sweater:Yellow", "セーター：黄色", 50, "f01_blazer_200_l"},
    {"f01_cloth_sator_blue", "Sweater:Blue", "セーター：青", 200, "f01_blazer_200_l", {0.5f, 0.5f, 1}},
    {"f01_cloth_sator_black", "Sweater:Gothic", "セーター：ゴシック", 100, "f01_blazer_200_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_apron_pink", "Apron:Pink", "エプロン：ピンク", 100, "f01_apron_00_l"},
    {"f01_cloth_apron_red", "Apron:Red", "エプロン：赤", 500, "f01_apron_00_l", {1, 0.4f, 0.4f}},
    {"f01_cloth_apron_blue", "Apron:Blue", "エプロン：青", 400, "f01_apron_00_l", {0.6f, 0.6f, 1.2f}},
    {"f01_cloth_apron_green", "Apron:Green", "エプロン：緑", 200, "f01_apron_00_l", {0.6f, 1, 0.6f}},
    {"f01_cloth_apron_orange", "Apron:Orange", "エプロン：オレンジ", 150, "f01_apron_00_l", {1, 1, 0.6f}},
    {"f01_cloth_apron_black", "Apron:Black", "エプロン：黒", 111, "f01_apron_00_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_bathtowel", "Bath towel", "バスタオル", 200, "f01_bathtowel_00_l"},
    {"f01_cloth_bathtowel_red", "Bath towel:Red", "バスタオル：赤", 1500, "f01_bathtowel_00_l", {1, 0.4f, 0.4f}},
    {"f01_cloth_bathtowel_blue", "Bath towel:Blue", "バスタオル：青", 1200, "f01_bathtowel_00_l", {0.6f, 0.6f, 1.2f}},
    {"f01_cloth_bathtowel_green", "Bath towel:Green", "バスタオル：緑", 1000, "f01_bathtowel_00_l", {0.6f, 1, 0.6f}},
    {"f01_cloth_bathtowel_yellow", "Bath towel:Yellow", "バスタオル：黄", 800, "f01_bathtowel_00_l", {1, 1, 0.6f}},
    {"f01_cloth_bathtowel_black", "Bath towel:Black", "バスタオル：黒", 777, "f01_bathtowel_00_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_kyami", "Camisole", "キャミソール", 300, "f01_casualwear_00_l"},
    {"f01_cloth_kyami_red", "Camisole:Red", "キャミソール：赤", 1000, "f01_casualwear_00_l", {1, 0.4f, 0.4f}},
    {"f01_cloth_kyami_blue", "Camisole:Blue", "キャミソール：青", 900, "f01_casualwear_00_l", {0.6f, 0.6f, 1}},
    {"f01_cloth_kyami_green", "Camisole:Green", "キャミソール：緑", 800, "f01_casualwear_00_l", {0.6f, 1, 0.6f}},
    {"f01_cloth_kyami_yellow", "Camisole:Yellow", "キャミソール：黄", 700, "f01_casualwear_00_l", {1, 1, 0.6f}},
    {"f01_cloth_kyami_black", "Camisole:Black", "キャミソール：黒", 777, "f01_casualwear_00_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_casual2_simaPink", "Casual shirt:Striped pink", "カジュアルシャツ：しまピンク", 400, "f01_casualwear_10_l"},
    {"f01_cloth_casual2_red", "Casual shirt:Red", "カジュアルシャツ：赤", 1500, "f01_casualwear_10_l", {1, 0.4f, 0.4f}},
    {"f01_cloth_casual2_blue", "Casual shirt:Blue", "カジュアルシャツ：青", 1000, "f01_casualwear_10_l", {0.6f, 0.6f, 1.2f}},
    {"f01_cloth_casual2_purple", "Casual shirt:Purple", "カジュアルシャツ：紫", 2000, "f01_casualwear_10_l", {1, 0.6f, 1}},
    {"f01_cloth_casual2_black", "Casual shirt:Black", "カジュアルシャツ：黒", 700, "f01_casualwear_10_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_leotard_red", "Leotard:Red", "新体操：赤", 1000, "f01_leotard_00_l", {1, 0.4f, 0.4f}},
    {"f01_cloth_leotard_blue", "Leotard:Blue", "新体操：青", 800, "f01_leotard_00_l", {0.6f, 0.6f, 1.2f}},
    {"f01_cloth_leotard_green", "Leotard:Green", "新体操：緑", 700, "f01_leotard_00_l", {0.6f, 1, 0.6f}},
    {"f01_cloth_leotard_yellow", "Leotard:Yellow", "新体操：黄", 600, "f01_leotard_00_l", {1, 1, 0.6f}},
    {"f01_cloth_leotard_black", "Leotard:Black", "新体操：黒", 777, "f01_leotard_00_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_pajama_pink", "Pajamas:Pink", "パジャマ：ピンク", 1111, "f01_pajamas_00_l"},
    {"f01_cloth_pajama_red", "Pajamas:Red", "パジャマ：赤", 2000, "f01_pajamas_00_l", {1, 0.7f, 0.7f}},
    {"f01_cloth_pajama_blue", "Pajamas:Blue", "パジャマ：青", 1500, "f01_pajamas_00_l", {0.7f, 0.7f, 1}},
    {"f01_cloth_pajama_green", "Pajamas:Green", "パジャマ：緑", 1000, "f01_pajamas_00_l", {0.6f, 1, 0.6f}},
    {"f01_cloth_pajama_orange", "Pajamas:Orange", "パジャマ：オレンジ", 1800, "f01_pajamas_00_l", {1, 1, 0.6f}},
    {"f01_cloth_pajama_black", "Pajamas:Black", "パジャマ：黒", 1111, "f01_pajamas_00_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_salor", "Sailor suit", "セーラー服", 1000, "f01_schoolwear_000_l"},
    {"f01_cloth_salor_hansode", "Sailor suit short sleeve:White", "セーラー半そで：白", 1500, "f01_schoolwear_200_l"},
    {"f01_cloth_salor_hansode_blue", "Sailor suit short sleeve:Blue", "セーラー半そで：青", 800, "f01_schoolwear_200_l", {1, 1, 2}},
    {"f01_cloth_swimwear_orange", "Swimwear:Orange", "水着：オレンジ", 1000, "f01_swimwear_00_l"},
    {"f01_cloth_swimwear_purple", "Swimwear:Purple", "水着：紫", 1000, "f01_swimwear_00_l", {1, 1, 1.9f}},
    {"f01_cloth_swimwear_green", "Swimwear:Green", "水着：緑", 3000, "f01_swimwear_00_l", {0.7f, 1.2f, 0.7f}},
    {"f01_cloth_sukumizu", "School swimwear", "スク水", 0, "f01_swimwear_10_l"},
    {"f01_cloth_sukumizu_red", "School swimwear:Red", "スク水：赤", 3000, "f01_swimwear_10_l", {1.2f, 0.6f, 0.6f}},
    {"f01_cloth_sukumizu_blue", "School swimwear:Blue", "スク水：青", 2000, "f01_swimwear_10_l", {0.6f, 0.6f, 1.2f}},
    {"f01_cloth_sukumizu_green", "School swimwear:Green", "スク水：緑", 1500, "f01_swimwear_10_l", {0.6f, 1.2f, 0.6f}},
    {"f01_cloth_sukumizu_kneeso", "School swimwear knee socks", "スク水ニーソ", 4000, "f01_swimwear_20_l"},
    {"f01_cloth_sukumizu_salor", "School swimsuit sailor clothes", "スク水セーラー", 5000, "f01_swimwear_30_l"},
    {"f01_cloth_sukumizu_salor_blue", "School swimsuit sailor clothes:Blue", "スク水セーラー：青", 6666, "f01_swimwear_30_l", {1, 1, 2}},
    {"f01_cloth_taisougi_red", "Gym clothes:Red", "体操着：赤", 1000, "f01_gymclothes_00_l", {1, 0.4f, 0.4f}},
    {"f01_cloth_taisougi_blue", "Gym clothes:Blue", "体操着：青", 500, "f01_gymclothes_00_l", {0.6f, 0.6f, 1.2f}},
    {"f01_cloth_taisougi_black", "Gym clothes:Black", "体操着：黒", 1000, "f01_gymclothes_00_l", {0.5f, 0.5f, 0.5f}},
    {"f01_cloth_buruma", "Bloomers", "ブルマ", 10000, "f01_gymclothes_00_l"},
    {"f01_golden", "Golden suit", "ゴールデンスーツ", 1000, "f01_blazer_000_l", {1, 1, 1}, "f01_golden"},
};

// Here too the golden row alone names its picture, so new rows are least trouble just before it:
// the golden suit stays last, and no numbered picture moves. The first row and the golden one both
// use "f05_blazer_030_l", where the other girls' tables have a 000 blazer, so a model name can't
// be carried over by changing the prefix alone. The uniforms fill rows 0 to 10. Tints are chosen
// row by row, and the same colour word can mean different factors: the red apron has {1, 0.7f,
// 0.7f} and the red bath towel {1, 0.4f, 0.4f}.
inline constexpr Outfit kSatomiOutfits[] = {
    {"f05_cloth_blazor", "Blazer: beige white socks", "ブレザー：べージュ白靴下", 0, "f05_blazer_030_l"},
    {"f05_cloth_blazor_red", "Blazer: beige white socks:Red", "ブレザー：べージュ白靴下：赤", 70, "f05_blazer_030_l", {1, 0.5f, 0.5f}},
    {"f05_cloth_blazor_blue", "Blazer: beige white socks:Blue", "ブレザー：べージュ白靴下：青", 50, "f05_blazer_030_l", {0.5f, 0.5f, 1}},
    {"f05_cloth_blazor_purple", "Blazer: beige white socks:Purple", "ブレザー：べージュ白靴下：紫", 100, "f05_blazer_030_l", {1, 0.5f, 1}},
    {"f05_cloth_blazor_black", "Blazer: beige white socks:Gothic", "ブレザー：べージュ白靴下：ゴシック", 100, "f05_blazer_030_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_sator_yellow", "Sweater white socks:Yellow", "セーター白靴下：黄色", 70, "f05_blazer_230_l"},
    {"f05_cloth_sator_blue", "Sweater white socks:Blue", "セーター白靴下：青", 150, "f05_blazer_230_l", {0.5f, 0.5f, 1}},
    {"f05_cloth_sator_black", "Sweater white socks:Gothic", "セーター白靴下：ゴシック", 500, "f05_blazer_230_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_salor", "Sailor clothes", "セーラー服", 70, "f05_schoolwear_030_l"},
    {"f05_cloth_salor_hansode", "Sailor suit (short sleeve)", "セーラー服（半そで）", 100, "f05_schoolwear_230_l"},
    {"f05_cloth_salor_hansode_blue", "Sailor suit (short sleeve):Blue", "セーラー服（半そで）：青", 150, "f05_schoolwear_230_l", {1, 1, 2}},
    {"f05_cloth_sukumizu_kneeso", "School swimwear knee socks", "スク水ニーソ", 1000, "f05_swimwear_20_l"},
    {"f05_cloth_sukumizu_salor", "School swimsuit sailor clothes", "スク水セーラー", 1500, "f05_swimwear_30_l"},
    {"f05_cloth_sukumizu_salor_blue", "School swimsuit sailor clothes:Blue", "スク水セーラー：青", 2000, "f05_swimwear_30_l", {1, 1, 2}},
    {"f05_cloth_mizugi_pink", "Swimwear:Pink", "水着：ピンク", 1000, "f05_swimwear_00_l"},
    {"f05_cloth_mizugi_red", "Swimwear:Red", "水着：赤", 1000, "f05_swimwear_00_l", {1, 0.6f, 0.6f}},
    {"f05_cloth_mizugi_blue", "Swimwear:Blue", "水着：青", 1000, "f05_swimwear_00_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_mizugi_green", "Swimwear:Green", "水着：緑", 1000, "f05_swimwear_00_l", {0.6f, 1, 0.6f}},
    {"f05_cloth_mizugi_yellow", "Swimwear:Yellow", "水着：黄", 1000, "f05_swimwear_00_l", {1, 1, 0.6f}},
    {"f05_cloth_mizugi_black", "Swimwear:Black", "水着：黒", 1000, "f05_swimwear_00_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_sukumizu", "School swimwear", "スク水", 0, "f05_swimwear_10_l"},
    {"f05_cloth_apron_bezyu", "Apron:Beige", "エプロン：ベージュ", 500, "f05_apron_00_l"},
    {"f05_cloth_apron_red", "Apron:Red", "エプロン：赤", 500, "f05_apron_00_l", {1, 0.7f, 0.7f}},
    {"f05_cloth_apron_green", "Apron:Green", "エプロン：緑", 500, "f05_apron_00_l", {0.6f, 1, 0.6f}},
    {"f05_cloth_apron_black", "Apron:Black", "エプロン：黒", 500, "f05_apron_00_l", {0.4f, 0.4f, 0.4f}},
    {"f05_cloth_bathtowel", "Bath towel", "バスタオル", 900, "f05_bathtowel_00_l"},
    {"f05_cloth_bathtowel_red", "Bath towel:Red", "バスタオル：赤", 900, "f05_bathtowel_00_l", {1, 0.4f, 0.4f}},
    {"f05_cloth_bathtowel_blue", "Bath towel:Blue", "バスタオル：青", 900, "f05_bathtowel_00_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_bathtowel_green", "Bath towel:Green", "バスタオル：緑", 900, "f05_bathtowel_00_l", {0.6f, 1, 0.6f}},
    {"f05_cloth_bathtowel_yellow", "Bath towel:Yellow", "バスタオル：黄", 900, "f05_bathtowel_00_l", {1, 1, 0.6f}},
    {"f05_cloth_bathtowel_black", "Bath towel:Black", "バスタオル：黒", 900, "f05_bathtowel_00_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_casual1_blueGreen", "Casual wear1:BlueGreen", "カジュアルウェア1：青緑", 500, "f05_casualwear_00_l"},
    {"f05_cloth_casual1_red", "Casual wear1:Red", "カジュアルウェア1：赤", 500, "f05_casualwear_00_l", {1, 0.4f, 0.4f}},
    {"f05_cloth_casual1_blue", "Casual wear1:Blue", "カジュアルウェア1：青", 500, "f05_casualwear_00_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_casual1_black", "Casual wear1:Black", "カジュアルウェア1：黒", 500, "f05_casualwear_00_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_casual2_pink", "Casual wear2:Pink", "カジュアルウェア2：ピンク", 600, "f05_casualwear_10_l"},
    {"f05_cloth_casual2_red", "Casual wear2:Red", "カジュアルウェア2：赤", 600, "f05_casualwear_10_l", {1, 0.5f, 0.5f}},
    {"f05_cloth_casual2_blue", "Casual wear2:Blue", "カジュアルウェア2：青", 600, "f05_casualwear_10_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_casual2_green", "Casual wear2:Green", "カジュアルウェア2：緑", 600, "f05_casualwear_10_l", {0.6f, 1, 0.6f}},
    {"f05_cloth_casual2_black", "Casual wear2:Black", "カジュアルウェア2：黒", 600, "f05_casualwear_10_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_buruma", "Bloomers", "ブルマ", 5000, "f05_gymclothes_00_l"},
    {"f05_cloth_taisougi_red", "Gym clothes:Red", "体操着：赤", 400, "f05_gymclothes_00_l", {1, 0.4f, 0.4f}},
    {"f05_cloth_taisougi_blue", "Gym clothes:Blue", "体操着：青", 400, "f05_gymclothes_00_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_taisougi_black", "Gym clothes:Black", "体操着：黒", 400, "f05_gymclothes_00_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_leotard_white", "Leotard:White", "レオタード：白", 1000, "f05_leotard_00_l"},
    {"f05_cloth_leotard_red", "Leotard:Red", "レオタード：赤", 1000, "f05_leotard_00_l", {1, 0.4f, 0.4f}},
    {"f05_cloth_leotard_blue", "Leotard:Blue", "レオタード：青", 1000, "f05_leotard_00_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_leotard_green", "Leotard:Green", "レオタード：緑", 1000, "f05_leotard_00_l", {0.6f, 1, 0.6f}},
    {"f05_cloth_leotard_yellow", "Leotard:Yellow", "レオタード：黄", 1000, "f05_leotard_00_l", {1, 1, 0.6f}},
    {"f05_cloth_leotard_black", "Leotard:Black", "レオタード：黒", 1000, "f05_leotard_00_l", {0.5f, 0.5f, 0.5f}},
    {"f05_cloth_pajama_cream", "Pajamas:Cream", "パジャマ：クリーム", 500, "f05_pajamas_00_l"},
    {"f05_cloth_pajama_red", "Pajamas:Red", "パジャマ：赤", 500, "f05_pajamas_00_l", {0.9f, 0.6f, 0.6f}},
    {"f05_cloth_pajama_blue", "Pajamas:Blue", "パジャマ：青", 500, "f05_pajamas_00_l", {0.6f, 0.6f, 1.2f}},
    {"f05_cloth_pajama_green", "Pajamas:Green", "パジャマ：緑", 500, "f05_pajamas_00_l", {0.6f, 1, 0.6f}},
    {"f05_cloth_pajama_yellow", "Pajamas:Yellow", "パジャマ：黄", 500, "f05_pajamas_00_l", {1, 1, 0.6f}},
    {"f05_cloth_pajama_black", "Pajamas:Black", "パジャマ：黒", 500, "f05_pajamas_00_l", {0.5f, 0.5f, 0.5f}},
    {"f05_golden", "Golden suit", "ゴールデンスーツ", 1000, "f05_blazer_030_l", {1, 1, 1}, "f05_golden"},
};

// Every row names its picture, so these rows can be reordered without renaming files, as long as
// the first and last keep their places. The names follow no rule that would give them from the
// key, so they must be copied exactly. Fields are filled in order and the picture comes after the
// tint, which is why untinted rows still spell out {1, 1, 1}. Some tints contain 0, which removes
// a channel instead of dimming it: with {1, 0, 0}, a cloth colour of (0.8, 0.7, 0.6) becomes (0.8,
// 0, 0), while {1, 0.5f, 0.5f} would leave (0.8, 0.35, 0.3).
inline constexpr Outfit kAoiOutfits[] = {
    {"f02_cloth_blazer_bezu", "Blazer:Beige", "ブレザー：べージュ", 0, "f02_blazer_000_l", {1, 1, 1}, "ClothBlazorAoi_normal"},
    {"f02_cloth_blazer_red", "Blazer:Red", "ブレザー：赤", 100, "f02_blazer_000_l", {1, 0.5f, 0.5f}, "ClothBlazorAoi_red"},
    {"f02_cloth_blazer_blue", "Blazer:Blue", "ブレザー：青", 100, "f02_blazer_000_l", {0.5f, 0.5f, 1}, "ClothBlazorAoi_blue"},
    {"f02_cloth_blazer_purple", "Blazer:Purple", "ブレザー：紫", 100, "f02_blazer_000_l", {1, 0.5f, 1}, "ClothBlazorAoi_purple"},
    {"f02_cloth_blazer_black", "Blazer: Gothic", "ブレザー：ゴシック", 100, "f02_blazer_000_l", {0.5f, 0.5f, 0.5f}, "ClothBlazorAoi_black"},
    {"f02_cloth_sator_yellow", "Sweater: Yellow", "セーター：黄色", 200, "f02_blazer_200_l", {1, 1, 1}, "ClothSatorAoi_normal"},
    {"f02_cloth_sator_blue", "Sweater: Blue", "セーター：青", 200, "f02_blazer_200_l", {0.5f, 0.5f, 1}, "ClothSatorAoi_blue"},
    {"f02_cloth_sator_black", "Sweater: Gothic", "セーター：ゴシック", 200, "f02_blazer_200_l", {0.5f, 0.5f, 0.5f}, "ClothSatorAoi_black"},
    {"f02_cloth_salor", "Sailor suit (long sleeves)", "セーラー服（長袖）", 300, "f02_schoolwear_000_l", {1, 1, 1}, "ClothSalorAoi"},
    {"f02_cloth_salor_white", "Sailor suit (short sleeves): White", "セーラー服（半袖）：白", 250, "f02_schoolwear_200_l", {1, 1, 1}, "ClothSalorHansodeAoi_normal"},
    {"f02_cloth_salor_blue", "Sailor suit (short sleeves): Blue", "セーラー服（半袖）：青", 300, "f02_schoolwear_200_l", {1, 1, 2}, "ClothSalorHansodeAoi_blue"},
    {"f02_cloth_leotard_white", "Leotard:White", "新体操：白", 800, "f02_leotard_00_l", {1, 1, 1}, "jklgere"},
    {"f02_cloth_leotard_red", "Leotard:Red", "新体操：赤", 1000, "f02_leotard_00_l", {1, 0.4f, 0.4f}, "fjewkljfekwl"},
    {"f02_cloth_leotard_blue", "Leotard:Blue", "新体操：青", 1000, "f02_leotard_00_l", {0.6f, 0.6f, 1.2f}, "ewkjfklwefew"},
    {"f02_cloth_leotard_green", "Leotard:Green", "新体操：緑", 1000, "f02_leotard_00_l", {0.6f, 1, 0.6f}, "fjewkljfklew"},
    {"f02_cloth_leotard_yellow", "Leotard:Yellow", "新体操：黄", 1000, "f02_leotard_00_l", {1, 1, 0.6f}, "jfklewjkfew"},
    {"f02_cloth_leotard_black", "Leotard:Black", "新体操：黒", 1000, "f02_leotard_00_l", {0.5f, 0.5f, 0.5f}, "ierwuioperwu"},
    {"f02_cloth_sukumizu", "School swimwear:Nprmal", "スク水：ノーマル", 0, "f02_swimwear_10_l", {1, 1, 1}, "fjewlkjfkewl"},
    {"f02_cloth_sukumizu_red", "School swimwear:Red", "スク水：赤", 1200, "f02_swimwear_10_l", {2.5f, 1, 1}, "fjewkljfewk"},
    {"f02_cloth_sukumizu_blue", "School swimwear:Blue", "スク水：青", 1200, "f02_swimwear_10_l", {1, 1, 1.5f}, "wlekfjewklfew"},
    {"f02_cloth_sukumizu_emerarudoGreen", "School swimwear:Emerald Green", "スク水：エメラルドグリーン", 1200, "f02_swimwear_10_l", {1, 2, 1}, "jweflkewfq"},
    {"f02_cloth_sukumizu_emerarudoBlue", "School swimwear:Emerald Blue", "スク水：エメラルドブルー", 1200, "f02_swimwear_10_l", {2, 2, 2}, "bopbkgf"},
    {"f02_cloth_sukumizuKneeso", "School water Knee socks", "スク水ニーソ", 2000, "f02_swimwear_20_l", {1, 1, 1}, "ImgSukumizuKneeso"},
    {"f02_cloth_salor_hansode_mizugi_white", "Sailor suit short sleeve swimwear:White", "セーラー服半そで水着：白", 1000, "f02_swimwear_30_l", {1, 1, 1}, "ClothSalorBurumaAoi_normal"},
    {"f02_cloth_salor_hansode_mizugi_blue", "Sailor suit short sleeve swimwear:Blue", "セーラー服半そで水着：青", 1500, "f02_swimwear_30_l", {1, 1, 2}, "ClothSalorBurumaAoi_blue"},
    {"f02_cloth_bathtowel_bezu", "Bath towel：Beige", "バスタオル：ベージュ", 800, "f02_bathtowel_00_l", {1, 1, 1}, "ClothTaoruAoi_white"},
    {"f02_cloth_bathtowel_red", "Bath towel：Red", "バスタオル：赤", 1000, "f02_bathtowel_00_l", {1, 0, 0}, "ClothTaoruAoi_red"},
    {"f02_cloth_bathtowel_blue", "Bath towel：Blue", "バスタオル：青", 1000, "f02_bathtowel_00_l", {0, 0, 1}, "ClothTaoruAoi_blue"},
    {"f02_cloth_bathtowel_green", "Bath towel：Green", "バスタオル：緑", 1000, "f02_bathtowel_00_l", {0, 1, 0}, "ClothTaoruAoi_green"},
    {"f02_cloth_bathtowel_yellow", "Bath towel：Yellow", "バスタオル：黄", 1000, "f02_bathtowel_00_l", {1, 1, 0}, "ClothTaoruAoi_yellow"},
    {"f02_cloth_bathtowel_purple", "Bath towel：Purple", "バスタオル：紫", 1000, "f02_bathtowel_00_l", {1, 0, 1}, "ClothTaoruAoi_purple"},
    {"f02_cloth_apron_blue", "Apron：Blue", "エプロン：青", 600, "f02_apron_00_l", {1, 1, 1}, "ClothEpuronAoi_blue"},
    {"f02_cloth_apron_red", "Apron：Red", "エプロン：赤", 600, "f02_apron_00_l", {1, 0, 0}, "ClothEpuronAoi_red"},
    {"f02_cloth_apron_green", "Apron：Green", "エプロン：緑", 600, "f02_apron_00_l", {0, 1, 0}, "ClothEpuronAoi_green"},
    {"f02_cloth_apron_yellow", "Apron：Yellow", "エプロン：黄", 600, "f02_apron_00_l", {1, 1, 0}, "ClothEpuronAoi_yellow"},
    {"f02_cloth_casual_bezu", "Casual wear1：Beige", "カジュアルウェア：ベージュ", 700, "f02_casualwear_00_l", {1, 1, 1}, "ClothCacualAoi"},
    {"f02_cloth_casual_red", "Casual wear1：Red", "カジュアルウェア：赤", 700, "f02_casualwear_00_l", {1, 0.5f, 0.5f}, "ClothCacualAoi_red"},
    {"f02_cloth_casual_blue", "Casual wear1：Blue", "カジュアルウェア：青", 700, "f02_casualwear_00_l", {0.5f, 0.5f, 1}, "ClothCacualAoi_blue"},
    {"f02_cloth_casual_green", "Casual wear1：Green", "カジュアルウェア：緑", 700, "f02_casualwear_00_l", {0.7f, 1, 0.7f}, "ClothCacualAoi_green"},
    {"f02_cloth_casual_yellow", "Casual wear1：Yellow", "カジュアルウェア：黄", 700, "f02_casualwear_00_l", {1, 1, 0.5f}, "ClothCacualAoi_yellow"},
    {"f02_cloth_casual_white", "Casual wear1：White", "カジュアルウェア：白", 700, "f02_casualwear_00_l", {1.2f, 1.2f, 1.2f}, "ClothCacualAoi_white"},
    {"f02_cloth_casual_black", "Casual wear1：Black", "カジュアルウェア：黒", 700, "f02_casualwear_00_l", {0.5f, 0.5f, 0.5f}, "ClothCacualAoi_black"},
    {"f02_cloth_pajama_lightBlue", "Pajama：Light blue", "パジャマ：ライトブルー", 500, "f02_pajamas_00_l", {1, 1, 1}, "ClothPazyamaAoi_lightBlue"},
    {"f02_cloth_pajama_azuki", "Pajama：Red", "パジャマ：あずき", 500, "f02_pajamas_00_l", {1, 0.5f, 0.5f}, "ClothPazyamaAoi_red"},
    {"f02_cloth_pajama_blue", "Pajama：Blue", "パジャマ：青", 500, "f02_pajamas_00_l", {0.7f, 0.7f, 1}, "ClothPazyamaAoi_blue"},
    {"f02_cloth_pajama_green", "Pajama：Green", "パジャマ：緑", 500, "f02_pajamas_00_l", {0.7f, 1, 0.7f}, "ClothPazyamaAoi_green"},
    {"f02_cloth_casual2_gray", "Casual wear2：Gray", "大人っぽい服：グレー", 800, "f02_casualwear_10_l", {1, 1, 1}, "ClothOtonaAoi_gray"},
    {"f02_cloth_casual2_red", "Casual wear2：Red", "大人っぽい服：赤", 800, "f02_casualwear_10_l", {1, 0.5f, 0.5f}, "ClothOtonaAoi_red"},
    {"f02_cloth_casual2_blue", "Casual wear2：Blue", "大人っぽい服：青", 800, "f02_casualwear_10_l", {0.7f, 0.7f, 1}, "ClothOtonaAoi_blue"},
    {"f02_cloth_casual2_green", "Casual wear2：Green", "大人っぽい服：緑", 800, "f02_casualwear_10_l", {0.7f, 1, 0.7f}, "ClothOtonaAoi_green"},
    {"f02_cloth_casual2_yellow", "Casual wear2：Yellow", "大人っぽい服：黄", 800, "f02_casualwear_10_l", {1, 1, 0.5f}, "ClothOtonaAoi_yellow"},
    {"f02_cloth_casual2_white", "Casual wear2：White", "大人っぽい服：白", 800, "f02_casualwear_10_l", {1.2f, 1.2f, 1.2f}, "ClothOtonaAoi_white"},
    {"f02_cloth_casual2_black", "Casual wear2：Black", "大人っぽい服：黒", 800, "f02_casualwear_10_l", {0.5f, 0.5f, 0.5f}, "ClothOtonaAoi_black"},
    {"f02_cloth_taisougi_red", "Gym clothes：Red", "体操着：赤", 500, "f02_gymclothes_00_l", {1, 0.5f, 0.5f}, "ClothTaisougiAoi_red"},
    {"f02_cloth_taisougi_blue", "Gym clothes：Blue", "体操着：青", 500, "f02_gymclothes_00_l", {0.5f, 0.5f, 1}, "ClothTaisougiAoi_blue"},
    {"f02_cloth_taisougi_black", "Gym clothes：Black", "体操着：黒", 500, "f02_gymclothes_00_l", {0.5f, 0.5f, 0.5f}, "ClothTaisougiAoi_black"},
    {"f02_cloth_zyuudougi_white", "Judo clothes：White", "柔道着：白", 800, "f02_uniform_00_l", {1, 1, 1}, "ClothZyuudougiAoi_white"},
    {"f02_cloth_zyuudougi_blue", "Judo clothes：Blue", "柔道着：青", 800, "f02_uniform_00_l", {0.6f, 0.6f, 1}, "ClothZyuudougiAoi_blue"},
    {"f02_cloth_zyuudougi_black", "Judo clothes：Black", "柔道着：黒", 800, "f02_uniform_00_l", {0.5f, 0.5f, 0.5f}, "ClothZyuudougiAoi_black"},
    {"f02_cloth_buruma_red", "Bloomers", "ブルマ：赤", 10000, "f02_gymclothes_00_l", {1, 1, 1}, "ClothBurumaAoi"},
    {"f02_golden", "Golden suit", "ゴールデンスーツ", 1000, "f02_blazer_000_l", {1, 1, 1}, "f02_golden"},
};
// clang-format on

inline constexpr Wardrobe kTaichiWardrobe{"Students/Taichi/Models Rigform/", "Img/ClothTaichi/", kTaichiOutfits};
// The span takes its length from the array, so rows added to the table are picked up without a
// change here. Row 58 gives the picture "Img/ClothHonoka/58", and the golden row after it
// "Img/ClothHonoka/f01_golden".
inline constexpr Wardrobe kHonokaWardrobe{"Students/Honoka/Models Rigform/", "Img/ClothHonoka/", kHonokaOutfits};
// The folders and the table must belong to the same student, and the compiler can't check that.
// With another student's table here, the code would still build, but ModelPath would look for that
// student's models in Satomi's folder.
inline constexpr Wardrobe kSatomiWardrobe{"Students/Satomi/Models Rigform/", "Img/ClothSatomi/", kSatomiOutfits};
// Row 0 gives "Img/ClothAoi/ClothBlazorAoi_normal". A row added without a picture name would still
// work, but it would ask for its number in this folder, where the present rows use none.
inline constexpr Wardrobe kAoiWardrobe{"Students/Aoi/Models Rigform/", "Img/ClothAoi/", kAoiOutfits};

// The position in this array serves as the student's number: Taichi 0, Honoka 1, Satomi 2, Aoi 3.
// Code that indexes it must keep to that order, which isn't the order of the model prefixes, as
// f05 stands before f02. Type and length are deduced, so a fifth wardrobe would only need to be
// added to the list, and adding it at the end leaves the existing numbers alone. The elements are
// copies of the wardrobes above, but their spans still point at the same rows, so no outfit is
// stored twice.
inline constexpr std::array kWardrobes{kTaichiWardrobe, kHonokaWardrobe, kSatomiWardrobe, kAoiWardrobe};

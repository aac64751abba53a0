/*
 * Keeps the students' looks in a fixed table and builds a dressed model from a file name. The
 * name's first part picks the row for skin, face and hair, and the whole name goes on to Dress for
 * the outfit.
 */
#include "people/figure/students.h"

#include <algorithm>
#include <stdexcept>

namespace art::people {
namespace {

// clang-format off
constexpr Student kStudents[] = {
    {"Aoi", "f02", {Rgb(0xffe6d5), Rgb(0x3f8fe8), Rgb(0x4a5f8c), {35, 39}, 3},
     Hairstyle::Ponytail, 0.88f, Rgb(0x52b1e7), Rgb(0xffe066), Rgb(0xb8dcff)},
    {"Honoka", "f01", {Rgb(0xffe2cc), Rgb(0x35b57c), Rgb(0x8c4a44), {35, 38}, 8},
     Hairstyle::Bob, 0.86f, Rgb(0xf84040), Rgb(0xffe066), Rgb(0xffc4d4)},
    {"Satomi", "f05", {Rgb(0xffe9da), Rgb(0xb565d8), Rgb(0xa06a3c), {36, 41}, -4},
     Hairstyle::Pigtails, 0.78f, {1.388f, 0.91f, 0.141f, 1}, Rgb(0xff6f91), Rgb(0xfff5b0)},
    {"Taichi", "m01", {Rgb(0xfbdabd), Rgb(0xb0743a), Rgb(0x4a3528), {33, 33}, 5, false, 7},
     Hairstyle::Tousled, 0.8f, Rgb(0x8e734c), Color(1), Rgb(0xd9e2e6)},
};
// clang-format on

}  // namespace

// Views the static table, so the span stays valid throughout the run.
std::span<const Student> Students() { return kStudents; }

Model MakeStudent(std::string_view file) {
    // "f02_blazer_000_l" gives "f02". Without an underscore the whole name is taken as the code.
    const Student* student = std::ranges::find(kStudents, file.substr(0, file.find('_')), &Student::code);
    if (student == std::end(kStudents)) throw std::out_of_range("no student has a file called " + std::string(file));

    Figure figure(std::string(file), Rig::Student, student->features.skin);
    figure.hairTint = student->hairTint;
    AddHead(figure, student->features);
    // The grey and the tint travel separately: the hair is built in grey.
    AddHair(figure, student->hairstyle, Color(Vec3(student->hairGrey), 1), student->ribbon);
    Dress(figure, *student, file);
    return figure.Finish(student->code);
}

}  // namespace art::people

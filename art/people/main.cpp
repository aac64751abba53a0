/*
 * Bakes the groups one after another into the output that BakerMain hands over.
 */
#include "people/groups.h"

int main(int argc, char** argv) {
    using namespace art::people;
    return art::BakerMain(argc, argv, "people", [](const art::Output& output) {
        for (const auto bake : {BakeStudents, BakeTownsfolk, BakeWearables, BakeHandProps, BakeFood, BakePatterns})
            bake(output);
    });
}

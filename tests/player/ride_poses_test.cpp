/*
 * Checks the pose that FindRidePose picks for an avatar's species and the thing it takes,
 * including which of the two heights it leaves unset.
 */
#include "player/ride_poses.h"

#include <gtest/gtest.h>

namespace {

TEST(RidePoses, GoByTheAvatarsSizeAndSpeciesAndByWhatItTakes) {
    struct Case {
        CharaKind::Flag avatar;
        std::string_view thing;
        bool isHuman;
        std::optional<float> modelY, thingY;
    };
    // clang-format off
    const Case cases[] = {
        {&CharaKind::_isTurtle, "deer",    false, 0.81f, -0.81f},
        {&CharaKind::_isRacoon, "bear",    false, {},    0.5f},
        {&CharaKind::_isGoat,   "chicken", false, {},    0.6f},
        {&CharaKind::_isHorse,  "student", true,  0.0f,  0.4f},
        {&CharaKind::_isHipo,   "zebra",   false, 1.68f, -0.95f},
        {&CharaKind::_isCamel,  "zebra",   false, 1.2f,  -1.2f},
        {&CharaKind::_isBear,   "giraffe", false, {},    {}},
    };
    // clang-format on
    for (const Case& row : cases) {
        SCOPED_TRACE(row.thing);
        Chara avatar;
        // The row holds a pointer to member, so exactly one species flag is raised on an otherwise
        // default avatar.
        avatar.*row.avatar = true;
        avatar._kataY = 0.5f;
        Chara taken;
        taken._isHuman = row.isHuman;
        const std::optional<RidePose> pose = FindRidePose(avatar, row.thing, &taken);
        ASSERT_TRUE(pose);
        // Compared as optionals: the bear with the giraffe must leave both heights unset, and a
        // height of 0 would fail.
        EXPECT_EQ(pose->modelY, row.modelY);
        EXPECT_EQ(pose->thingY, row.thingY);
    }
    EXPECT_FALSE(FindRidePose(Chara(), "horse", nullptr)) << "Humans have no poses";
}

}  // namespace

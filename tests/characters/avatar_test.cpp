/*
 * Changes the previewed character of the home scene by row number and by outfit name, and expects
 * a bad row or name to leave the very same object in place.
 */
#include "characters/avatar.h"

#include "catalogues/data.h"
#include "core/hub.h"
#include "core/save.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "playthroughs/game_fixture.h"

namespace {

using AvatarTest = GameTest;

TEST_F(AvatarTest, ThePreviewChangesOnlyForARowThatExists) {
    EnterHome();
    const ObjectHandle first = Com::_chara;
    const Vec3 place = first->Position();
    Com::ChangeAvatar(-1);
    // The size is one past the last row, the smallest number that is too large.
    Com::ChangeAvatar(static_cast<int>(Data::_clothDataArray_aoi.size()));
    Com::ChangeAvatarFromName("No such outfit");
    ASSERT_EQ(Com::_chara, first);

    const ClothData& row = Data::_clothDataArray_aoi.back();
    Com::ChangeAvatarFromName(row._name);
    // The handle turns false once its object is destroyed, so the figure was replaced and not just
    // dressed anew. Its place had to be copied beforehand.
    EXPECT_FALSE(first);
    EXPECT_EQ(Com::_chara->Position(), place);
    EXPECT_EQ(Com::LoadLocal("clothFbxPath"), row._fbxPath);
    EXPECT_FALSE(Com::_chara->GetComponent<engine::Animator>()) << "Before the first game there are no clips to play";
}

}  // namespace

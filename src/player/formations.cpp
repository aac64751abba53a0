/*
 * Arranges the carried things around the model in one of four patterns. SetFormation turns the
 * model to the world's axes, asks the pattern's place function for one offset after another, and
 * turns the model back; the things are its children by then, so they turn with it. A running sum
 * passes from one call to the next for patterns that depend on the sizes so far.
 */
#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/text.h"
#include "player/player.h"

namespace {

// The values index kFormations, so both must keep the same order.
enum FormationIndex { kVertical, kSide, kBack, kCenter, kFormationCount };

/// Things overlap a little, so that they look joined.
constexpr float kPacking = 0.6f;

struct Formation {
    Localized name;
    std::string_view quest;

    /// The offset of thing `k` from the model, whose right is +x and whose front is +z. `sum` starts at 0.
    Vec3 (*place)(ObjectHandle thing, int k, float& sum);
};

Vec3 Stack(ObjectHandle thing, int k, float& height) {
    height += kPacking * Com::GetH(thing);
    return {0, height, (k + 1) * -0.06f};
}

// Alternates left and right, moving out one rank after each pair. For things 1 wide, k = 0, 1, 2
// gives x = -0.6, 0.6, -1.2.
Vec3 Flank(ObjectHandle thing, int k, float&) {
    const int rank = k / 2 + 1;
    return {rank * kPacking * Com::GetW(thing) * (k % 2 == 0 ? -1 : 1), 0, 0};
}

Vec3 Trail(ObjectHandle thing, int, float& length) {
    length += kPacking * Com::GetZ(thing);
    return {0, 0, -length};
}

Vec3 Gather(ObjectHandle, int, float&) { return Vec3(0); }

constexpr Formation kFormations[kFormationCount] = {
    {{"Vertical", "縦"}, "formationVertical", Stack},
    {{"side", "横"}, "formationSide", Flank},
    {{"Back", "後ろ"}, "formationBack", Trail},
    {{"center", "センター"}, "", Gather},
};

}  // namespace

void Player::SetFormation(int i, bool isRenban) {
    if (isRenban && _formation_i >= kFormationCount) _formation_i = 0;
    // With isRenban the argument i is ignored and the counter decides: after 3 it stands at 4,
    // wraps to 0 and shows "1/4".
    if (isRenban) i = _formation_i;
    ++_formation_i;
    Sound::SndSE("SE_pon");
    if (i < 0 || i >= kFormationCount) return;
    const Formation& formation = kFormations[i];

    // Sizes are measured along the world's axes, so the model faces along them meanwhile.
    DropDestroyed();
    const Quat heading = _fbx_t->LocalRotation();
    _fbx_t->SetRotation(engine::kNoRotation);
    float sum = 0;
    for (int k = 0; const ObjectHandle& thing : _rideList) {
        thing->SetParent(_fbx_t);
        thing->SetPosition(_fbx_t->Position() + formation.place(thing, k++, sum));
    }
    _fbx_t->SetLocalRotation(heading);

    if (!formation.quest.empty()) Quest::SaveQuestData(formation.quest);
    const std::string label =
        Tr("Formation ", "フォーメーション ") + std::to_string(i + 1) + "/4 " + formation.name.Get();
    Com::ShowDialogFade(Sized(17, label), {}, {.showSec = 1.2f, .size = Vec2(250, 50)});
}

void Player::ShowFormation() {
    // Follows the order of the labels below, not of the enum: choice 0 is the center, which is
    // index 3.
    static constexpr FormationIndex kChoices[] = {kCenter, kSide, kVertical, kBack};
    Com::ShowDialog2(Tr("Formation", "ならび方"),
                     {Tr("Center", "まんなか"), Tr("Side", "よこ"), Tr("Vertical", "たて"), Tr("Back", "うしろ")},
                     [this](int choice) { SetFormation(kChoices[choice]); });
}

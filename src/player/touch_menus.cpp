/*
 * Builds the rows of buttons that appear when the player touches an object, a character or a
 * ladder, and carries out what they do. Each Offer function fills a local Menu and hands it over
 * to be shown, and the actions run later, on a tap. They therefore capture handles and values, and
 * check again whatever may have changed by then. Objects and fusion meet through
 * Player::_preGetItem, which names the thing that is currently meant.
 */
#include <algorithm>

#include "catalogues/quest.h"
#include "core/action_buttons.h"
#include "core/motion_names.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/toasts.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/faces.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/layers.h"
#include "game/motions.h"
#include "game/rag_doll.h"
#include "npc/npc.h"
#include "player/player.h"
#include "player/social_motions.h"

namespace {

constexpr Localized kSize{"Size", "サイズ"};
constexpr Localized kFusion{"Fusion", "合体"};
constexpr Localized kThrow{"Throw", "投げる"};

constexpr float kMinScale = 0.01f;
constexpr float kMaxScale = 50;
constexpr float kLadderLength = 4.5f;
// Compared with the vertical scale. With kLadderLength, a scale of 2 is shown as 9 m.
constexpr float kMaxLadderScale = 6;
constexpr float kClimbSec = 1;

/// Motions for two that end by themselves.
constexpr std::string_view kBriefMotions[] = {"kiss", "hug", "handshake", "greet"};

/// A row of action buttons, each with what it does.
class Menu {
public:
    // Label and action go in together, so both lists share one index, and the index of the tapped
    // button finds its action.
    void Add(Localized label, Action action) {
        _labels.push_back(label.Get());
        _actions.push_back(std::move(action));
    }

    /// A tap does nothing once `subject` is gone.
    void Offer(ObjectHandle subject, bool isDelBtn = true) const {
        if (_labels.empty()) return;
        // The actions are copied because the Menu is a local of its caller and is gone by the time
        // of a tap.
        const auto run = [subject, actions = _actions](int index) {
            if (subject) actions.at(index)();
        };
        Com::AddBtn(_labels, run, isDelBtn);
    }

private:
    std::vector<std::string> _labels;
    std::vector<Action> _actions;
};

// Counts as closed when there is no panel at all.
bool IsMiniPanelOpen() { return GameManager::_MiniBtns && GameManager::_MiniBtns->IsActive(); }

void FuseWith(ObjectHandle m) {
    // GetAndThrow is not told which object is meant, so it has to be set beforehand.
    Player::_preGetItem = m;
    Player::GetAndThrow(false);
}

// The layer decides how far away a thing is still drawn.
void Enlarge(ObjectHandle m, Vec3 scale) {
    m->SetLocalScale(scale);
    // Growing from 0.9 to 1.15 moves the thing to kChara, and from 4.9 to 5.15 to kMiddleObject.
    // Below 1 the layer is left as it is, so a tiny thing does not change it with each step.
    if (scale.x >= 1) GameManager::SetLayer(m, scale.x > 5 ? Layer::kMiddleObject : Layer::kChara);
}

void Shrink(ObjectHandle m, Vec3 scale) {
    m->SetLocalScale(scale);
    // The counterpart of Enlarge: from 6 to 4.5 gives kChara, from 0.25 to about 0.19 gives
    // kSmallObject. From 5 upwards nothing changes.
    if (scale.x < 5) GameManager::SetLayer(m, scale.x < 0.2f ? Layer::kSmallObject : Layer::kChara);
}

void ExtendLadder(ObjectHandle ladder) {
    // The limit is tested before the step, so a scale of 5.9 still grows to 6.49 and the next tap
    // is refused.
    if (ladder->LocalScale().y >= kMaxLadderScale) return Com::AddAnimeTxt(White("MAX!"));
    ladder->SetLocalScale(ladder->LocalScale() * Vec3(1, 1.1f, 1));
    Quest::SaveQuestData("extendHasigo");
    const std::string length = Com::GetRound(ladder->LocalScale().y * kLadderLength);
    Com::AddAnimeTxt(White(Tr("Ladder ", "はしごをにしました") + length + "m"));
}

void ReturnToWalking(NPC& npc) {
    npc._anime_force_label.clear();
    npc._now_walk_motion = "walk";
    npc._anime->CrossFade("idle", 0.1f);
}

}  // namespace

void Player::OfferObjectMenu(ObjectHandle m) {
    if (IsMiniPanelOpen()) return;
    Menu menu;
    menu.Add(kSize, [this, m] {
        // The buttons may outlast the touch, so a tap counts only while `m` is still the thing
        // selected.
        if (m == _preGetItem) AddSizeBtn(m);
    });
    if (_rideList.size() <= _maxRideCount) {
        menu.Add(kFusion, [m] {
            if (m == _preGetItem) GetAndThrow(false);
        });
    }
    menu.Offer(m);
}

void Player::OfferCharacterMenu(NPC& npc) {
    if (IsMiniPanelOpen()) return;
    Menu menu;
    // A dead character can only be fused with. If there is no room for that either, the menu stays
    // empty and Offer shows nothing.
    if (!npc._isDead) {
        // Motions for two need a human avatar and a partner that is not an animal. Other pairs can
        // greet.
        if (_isHuman && !npc._isAnimal) {
            menu.Add({"Motion\ntogether", "<size=19>一緒に\nモーション</size>"}, [this, &npc] { MotionTogether(npc); });
        } else {
            menu.Add({"Greet", "あいさつ"}, [&npc] { Btn::MotionGreet(npc); });
        }
        menu.Add(kSize, [this, &npc] { AddSizeBtn(npc._m); });
    }
    if (_rideList.size() < _maxRideCount) menu.Add(kFusion, [&npc] { FuseWith(npc._m); });
    menu.Offer(npc._m);
}

void Player::MotionTogether(NPC& npc) {
    Sound::SndSE("SE_pon");
    npc._nowTween.Kill();
    // The handle is taken before doMotion, because the reference may no longer be valid after it.
    const Handle<NPC> partner = npc;
    GameManager::doMotion(_randomMotionIndex);
    // Wraps round to 1 and not to 0: with ten names the index runs from 1 to 9 and starts over at
    // 1.
    if (++_randomMotionIndex >= std::ssize(Lang::_motionBtnNames)) _randomMotionIndex = 1;

    // Some motions replace every character.
    if (partner) CopyMotionTo(*partner);
}

void Player::CopyMotionTo(NPC& npc) {
    // Read after doMotion, which has run by the time MotionTogether calls this, so the partner
    // gets the motion just chosen.
    const std::string label = _anime_force_label;
    GameManager::RemoveRagDoll(npc);
    Com::LookAt(npc._t->LocalPosition(), _fbx_t);
    npc._anime_force_label = label;
    npc._now_walk_motion = label.empty() ? "walk" : label;
    GameManager::SetFace("Default", npc);
    if (!npc._anime->HasState(label)) npc._anime->AddClip(label, GetAnimationClip(label));

    if (_isRagDoll) return GameManager::SetRagDoll(npc);
    // Asked again because adding the clip may not have given the animator this state.
    if (!npc._anime->HasState(label)) return;
    npc._anime->CrossFade(label, 0.1f);
    // Both timers go before the test for brief motions. A handshake followed by a lasting motion
    // would otherwise end that one too.
    _tmpMotionTween.Kill();
    npc._tmpMotion.Kill();
    if (std::ranges::count(kBriefMotions, label) == 0) return;

    const float lengthSec = npc._anime->LengthSec(label);
    npc._tmpMotion = GameManager::After(lengthSec, [&npc] { ReturnToWalking(npc); }).BindTo(npc);
    // Mirrors ReturnToWalking for the avatar, and also restores the radius that a hug or handshake
    // has changed.
    _tmpMotionTween = After(lengthSec, [this] {
        _anime_force_label.clear();
        _anime->CrossFade("idle", 0.1f);
        ResetRadius(-1);
    });
}

void Player::OfferLadderMenu(ObjectHandle m) {
    Menu menu;
    const auto add = [&menu](Localized label, Action action) {
        menu.Add(label, [action] {
            Sound::SndSE("SE_pon");
            action();
        });
    };
    add({"Move", "移動"}, [this, m] { Climb(m); });
    add({"Extend", "伸ばす"}, [m] { ExtendLadder(m); });
    // Settled when the row is built, so that label and action agree: with empty hands it offers
    // fusion, otherwise throwing. Without room for more, neither appears.
    if (const bool isThrow = !_rideList.empty(); _rideList.size() < _maxRideCount) {
        add(isThrow ? kThrow : kFusion, [m, isThrow] {
            isThrow ? GetAndThrow(true) : FuseWith(m);
            Com::DeleteAddBtn();
        });
    }
    menu.Offer(m, false);
}

void Player::Climb(ObjectHandle ladder) {
    Com::DeleteAddBtn();
    const ObjectHandle top = ladder->FindChild("posTop");
    const ObjectHandle bottom = ladder->FindChild("posBottom");
    if (!top || !bottom) return;

    const auto distanceTo = [this](ObjectHandle end) { return glm::distance(end->Position(), _t->Position()); };
    // The goal is the end farther away. Standing 1 from the bottom and 4 from the top, the avatar
    // climbs to the top.
    const Vec3 goal = (distanceTo(top) < distanceTo(bottom) ? bottom : top)->Position();
    _Hasigo = ladder;
    GlideTo(goal, kClimbSec).OnComplete([this, goal] {
        // The ladder stays set for one more second after arrival. EndHasigo can clear it sooner.
        After(1, [this] { _Hasigo = {}; });
        Com::DeleteAddBtn();
        Warp(goal);
    });
}

void Player::EndHasigo() {
    if (!_Hasigo) return;
    Com::DeleteAddBtn();
    _Hasigo = {};
}

void Player::AddSizeBtn(ObjectHandle m0) {
    if (!m0 || IsMiniPanelOpen()) return;
    Menu menu;
    const auto add = [&](Localized label, Action action) {
        menu.Add(label, [this, m0, action] {
            // The scale is captured when the row is built, so after each tap the row is built anew
            // from the changed scale. Otherwise a second tap would set the same size again.
            action();
            Sound::SndSE("SE_pon");
            AddSizeBtn(m0);
        });
    };
    const Vec3 s = m0->LocalScale();
    // Growing adds 0.25 to each axis, while shrinking multiplies and so keeps the proportions.
    // From 1 the next sizes are 1.25 and 0.75. Beyond a limit just the button back remains.
    if (s.x <= kMaxScale) add({"Larger", "大きく"}, [m0, s] { Enlarge(m0, s + 0.25f); });
    if (s.x >= kMinScale) add({"Smaller", "小さく"}, [m0, s] { Shrink(m0, s * 0.75f); });
    if (!_rideList.empty()) add(kThrow, [] { GetAndThrow(true); });
    menu.Offer(m0);
}

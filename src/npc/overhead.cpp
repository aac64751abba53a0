/*
 * Builds and arranges what floats over a character's head: name, speech bubble and hit point
 * gauge. `InitOverhead` creates them hidden, and `PlaceOverhead` then stacks them, ties their
 * canvases to the head and lets `RiseOverBubbles` move the bubble clear of others. `UpdateBubble`
 * decides by distance and time when the bubble shows; `ShowFukidasi` steers it by changing the
 * start time they share.
 */
#include "characters/overhead.h"

#include <fmt/core.h>

#include "core/hub.h"
#include "core/objects.h"
#include "core/timers.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/npc.h"
#include "npc/serifu.h"
#include "player/player.h"

namespace {

constexpr Color _txtOutlineColor{0, 0, 0, 188 / 255.0f};

// In canvas units: the name stands over the head, and the bubble or the gauge over the name.
constexpr float kNameY = 6;
constexpr float kBubbleY = 24;
constexpr float kGaugeY = 26;
constexpr float kGaugeTop = 36;
constexpr float kGaugeReach = kGaugeTop - kGaugeY;  ///< From its middle to its top, or bottom.

/// The header's buttons take up this much of the top of the screen.
constexpr float kHeaderHeight = 62;
constexpr float kBubbleMargin = 4;

constexpr float kBubbleRange = 3;
constexpr float kForcedBubbleRange = 7;
// Also the amount by which `ShowFukidasi` sets back the bubble's start time, so it has to stay
// above `kBubblePeriodSec`.
constexpr float kForcedBubbleSec = 10;
constexpr float kBubbleShowSec = 3;
constexpr float kBubblePeriodSec = 6;

}  // namespace

void NPC::InitOverhead(float nameHeight) {
    const Com::Gauge gauge = Com::InitGauge("Gauge_" + Owner().Name(), _m);
    _slider = gauge.slider;
    _slider_txt = gauge.label;
    _sliderParent = _slider->Owner().Parent();
    UpdateGauge();
    Com::Hide(_sliderParent);

    _fukidasi = Com::InitFukidasi(NextLine(), _m);
    Com::XY2(_fukidasi, 0, kBubbleY);
    Com::Hide(_fukidasi);

    // The text stays empty until `ShowName` shows the label and fills it in.
    _foverNameText = Com::InitFoverName("", _m, _txtOutlineColor);
    Com::XY2(_foverNameText->Owner(), 0, kNameY);
    ShowName(false);

    _nameHeight = nameHeight;
    PlaceOverhead();
}

void NPC::PlaceOverhead() {
    // While it speaks, the gauge goes over the bubble.
    const Vec2 bubble = _fukidasi->GetComponent<ui::Rect>()->Size();
    const bool isSpeaking = _fukidasi->IsActive();
    // With a bubble 20 high the gauge sits at 24 + 20 + 4 + 10 = 58; in silence it sits at 26.
    const float gaugeY = isSpeaking ? kBubbleY + bubble.y + kBubbleMargin + kGaugeReach : kGaugeY;
    Com::XY2(_slider->Owner(), 0, gaugeY);

    // From close by, a head is at the top of the screen or beyond it. The whole stack then comes down together.
    const bool hasGauge = _sliderParent->IsActive();
    // The highest point in use, in canvas units. For that same bubble it is 68 with a gauge and 44
    // without; with neither it is 36.
    const float top = hasGauge ? gaugeY + kGaugeReach : isSpeaking ? kBubbleY + bubble.y : kGaugeTop;
    const Vec3 head{0, _nameHeight * _t->LocalScale().y, 0};
    for (const ObjectHandle widget : {ObjectHandle(_slider->Owner()), ObjectHandle(_foverNameText->Owner())}) {
        widget->GetComponentInParent<ui::Canvas>()->Follow(_m, head, kHeaderHeight + top);
    }
    // Someone at the side of the view says all of it.
    _fukidasi->GetComponentInParent<ui::Canvas>()->Follow(_m, head, kHeaderHeight + top, bubble.x / 2 + kBubbleMargin);
    // Comes last, since it measures the bubble on the screen after the canvases have been told
    // where to go.
    RiseOverBubbles();
}

void NPC::RiseOverBubbles() {
    // Back to the home position first, or the shift from the previous call would be measured as
    // part of the bubble's place.
    Com::XY2(_fukidasi, 0, kBubbleY);
    const Handle<engine::Camera> camera = engine::MainCamera();
    if (!_fukidasi->IsActiveInHierarchy() || !camera) return;

    // Nearer ones keep their places, so that two bubbles never push each other back and forth.
    const Vec3 eye = camera->Owner().Position();
    // At equal distance the address decides, so of two characters exactly one counts as nearer and
    // only the other gives way.
    const auto isNearer = [&](const NPC& other) {
        const float mine = glm::distance(eye, _t->Position());
        const float theirs = glm::distance(eye, other._t->Position());
        return theirs < mine || (theirs == mine && &other < this);
    };
    std::vector<ui::Box> nearer;
    for (const Handle<NPC>& other : GameManager::_allNPCList) {
        if (!other || other.Get() == this || !other->_fukidasi || !other->_fukidasi->IsActiveInHierarchy()) continue;
        if (isNearer(*other)) nearer.push_back(other->_fukidasi->GetComponent<ui::Rect>()->ScreenBounds());
    }

    const Handle<ui::Rect> rect = _fukidasi->GetComponent<ui::Rect>();
    const ui::Box own = rect->ScreenBounds();
    // Pixels per canvas unit. The boxes are in pixels, so margins are multiplied by it and the
    // final shift is divided by it.
    const float scale = rect->ToScreen().Scale().y;
    // How far, in pixels, the bubble has to go along `way` to leave all of them behind.
    const auto clearing = [&](Vec2 way) {
        float travel = 0;
        // Clearing one box can run into another, so the passes repeat until one changes nothing.
        // At scale 1, a bubble from 100 to 120 going up past a box from 110 to 130 needs 120 - 110
        // + 4 = 14. It then spans 86 to 106 and hits a box from 90 to 108, which raises the
        // distance to 34.
        for (std::size_t pass = 0; pass <= nearer.size(); ++pass) {
            const float before = travel;
            for (const ui::Box& other : nearer) {
                const Vec2 moved = way * travel;
                const bool overlaps = own.min.x + moved.x < other.max.x && other.min.x < own.max.x + moved.x &&
                                      own.min.y + moved.y < other.max.y && other.min.y < own.max.y + moved.y;
                if (!overlaps) continue;
                // Measured from the bubble's unmoved edge, so it replaces the distance so far and
                // is not added to it.
                const float needed = way.x > 0   ? other.max.x - own.min.x
                                     : way.x < 0 ? own.max.x - other.min.x
                                                 : own.max.y - other.min.y;
                travel = needed + kBubbleMargin * scale;
            }
            if (travel == before) break;
        }
        return travel;
    };

    // Upwards, unless that would take it under the header; then to the nearer side that has room.
    Vec2 shift{0, -clearing({0, -1})};
    if (own.min.y + shift.y < kHeaderHeight * scale) {
        const float width = static_cast<float>(engine::ScreenSize().x);
        const float left = clearing({-1, 0});
        const float right = clearing({1, 0});
        const bool leftFits = own.min.x - left >= 0;
        const bool rightFits = own.max.x + right <= width;
        // The shorter way wins and a tie goes left. When neither side has room, the upward shift
        // stays.
        if (leftFits && (!rightFits || left <= right)) {
            shift = {-left, 0};
        } else if (rightFits) {
            shift = {right, 0};
        }
    }
    // Screen y grows downwards and canvas y upwards, hence the minus: 14 pixels up at scale 2
    // turns 24 into 31.
    Com::XY2(_fukidasi, shift.x / scale, kBubbleY - shift.y / scale);
}

std::string NPC::NextLine() const {
    // The Japanese text alone decides whether the line is fixed; an English one without it is not
    // used.
    return _forceSerifu_jp.empty() ? Serifu::GetRandomSerifu(_isAnimal, _isMale) : Tr(_forceSerifu_en, _forceSerifu_jp);
}

void NPC::ResetSerifu(std::string_view jp, std::string_view en) {
    // A line given before the bubble exists is not stored, so call this after the character has
    // been set up.
    if (!_fukidasi) return;
    if (!jp.empty()) _forceSerifu_jp = jp;
    if (!en.empty()) _forceSerifu_en = en;

    const std::string line = NextLine();
    _fukidasi->FindChild("Text")->GetComponent<ui::Text>()->SetText(line);
    Com::UpdateFukidasiSize(line, _fukidasi->FindChild("Panel"));
}

void NPC::ShowFukidasi() {
    if (!_fukidasi) return;
    if (!GameManager::_this->_isHideBubble) Com::Show(_fukidasi);
    // Makes the bubble look ten seconds old, more than the period of six, so the next
    // `UpdateBubble` that lets it speak starts a full showing.
    _fukidasiStartSec = Com::GameTime() - kForcedBubbleSec;
    _isForceFukidasi_tween.Kill();
    // The timeout does nothing when it ends; that it is running is the signal for the longer
    // range. Killing the old one gives a repeated call its full ten seconds.
    _isForceFukidasi_tween = Com::SetTimeout({}, kForcedBubbleSec);
}

void NPC::UpdateBubble() {
    const float ageSec = Com::GameTime() - _fukidasiStartSec;
    const bool isInRange =
        _isHitPlayer || _lastDistance <= (_isForceFukidasi_tween ? kForcedBubbleRange : kBubbleRange);
    // Silent while it is the item the player holds, or while it is in attack mode, except for a
    // boss.
    const bool isSilent = Player::_getItem == _m || (_isAttackMode && !_isBoss);
    const bool maySpeak = isInRange && !isSilent;

    // A cycle shows the bubble for three seconds and hides it until six have passed. The start is
    // noted even if a setting keeps the bubble hidden, so the next try comes a period later.
    if (maySpeak && ageSec > kBubblePeriodSec) {
        _fukidasiStartSec = Com::GameTime();
        Com::SetActive(_fukidasi, !Com::_isCameraMode && !GameManager::_this->_isHideBubble && !_isNoFukidasi);
    } else if (!maySpeak || ageSec > kBubbleShowSec) {
        // Going out of range hides it at once but leaves the start time alone, so coming back
        // early does not bring it up before the period is over.
        Com::Hide(_fukidasi);
    }
}

void NPC::ShowName(bool isShown) {
    if (!_foverNameText) return;
    _foverNameText->Owner().SetActive(isShown);
    if (!isShown || GameManager::_isUI) return;

    const char* color = _isAnimal ? "FFFFFF" : _isMale ? "4488FF" : "FFAAAA";
    // Written anew at each showing, which is how a changed name reaches the label.
    _foverNameText->SetText(fmt::format("<color=#{}>{}</color>", color, _charaName));
}

void NPC::UpdateGauge() {
    if (!_slider) return;
    // Dividing as floats keeps 2 of 3 at about 0.67 where integers would give 0, and the lower
    // limit of 1 prevents a division by zero.
    _slider->SetValue(static_cast<float>(_hp) / static_cast<float>(std::max(_maxHp, 1)));
    _slider_txt->SetText(fmt::format("{}/{}", _hp, _maxHp));
}

#include "characters/overhead.h"

#include <fmt/core.h>

#include "core/hub.h"
#include "core/objects.h"
#include "core/timers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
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

/// The header's buttons take up this much of the top of the screen.
constexpr float kHeaderHeight = 62;
constexpr float kBubbleMargin = 4;

constexpr float kBubbleRange = 3;
constexpr float kForcedBubbleRange = 7;
constexpr float kForcedBubbleSec = 10;
constexpr float kBubbleShowSec = 3;
constexpr float kBubblePeriodSec = 6;

}  // namespace

void NPC::InitOverhead(float nameHeight) {
    const Com::Gauge gauge = Com::InitGauge("Gauge_" + Owner().Name(), _m);
    _slider = gauge.slider;
    _slider_txt = gauge.label;
    _sliderParent = _slider->Owner().Parent();
    Com::XY2(_slider->Owner(), 0, kGaugeY);
    UpdateGauge();
    Com::Hide(_sliderParent);

    _fukidasi = Com::InitFukidasi(NextLine(), _m);
    Com::XY2(_fukidasi, 0, kBubbleY);
    Com::Hide(_fukidasi);

    _foverNameText = Com::InitFoverName("", _m, _txtOutlineColor);
    Com::XY2(_foverNameText->Owner(), 0, kNameY);
    ShowName(false);

    _nameHeight = nameHeight;
    PlaceOverhead();
}

void NPC::PlaceOverhead() {
    // From close by, a head is at the top of the screen or beyond it. The whole stack then comes down together.
    const Vec2 bubble = _fukidasi->GetComponent<ui::Rect>()->Size();
    const float top = _fukidasi->IsActive() ? kBubbleY + bubble.y : kGaugeTop;
    const Vec3 head{0, _nameHeight * _t->LocalScale().y, 0};
    for (const ObjectHandle widget : {ObjectHandle(_slider->Owner()), ObjectHandle(_foverNameText->Owner())}) {
        widget->GetComponentInParent<ui::Canvas>()->Follow(_m, head, kHeaderHeight + top);
    }
    // Someone at the side of the view says all of it.
    _fukidasi->GetComponentInParent<ui::Canvas>()->Follow(_m, head, kHeaderHeight + top, bubble.x / 2 + kBubbleMargin);
}

std::string NPC::NextLine() const {
    return _forceSerifu_jp.empty() ? Serifu::GetRandomSerifu(_isAnimal, _isMale) : Tr(_forceSerifu_en, _forceSerifu_jp);
}

void NPC::ResetSerifu(std::string_view jp, std::string_view en) {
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
    _fukidasiStartSec = Com::GameTime() - kForcedBubbleSec;
    _isForceFukidasi_tween.Kill();
    _isForceFukidasi_tween = Com::SetTimeout({}, kForcedBubbleSec);
}

void NPC::UpdateBubble() {
    const float ageSec = Com::GameTime() - _fukidasiStartSec;
    const bool isInRange =
        _isHitPlayer || _lastDistance <= (_isForceFukidasi_tween ? kForcedBubbleRange : kBubbleRange);
    const bool isSilent = Player::_getItem == _m || (_isAttackMode && !_isBoss) || _sliderParent->IsActive();
    const bool maySpeak = isInRange && !isSilent;

    if (maySpeak && ageSec > kBubblePeriodSec) {
        _fukidasiStartSec = Com::GameTime();
        Com::SetActive(_fukidasi, !Com::_isCameraMode && !GameManager::_this->_isHideBubble && !_isNoFukidasi);
    } else if (!maySpeak || ageSec > kBubbleShowSec) {
        Com::Hide(_fukidasi);
    }
}

void NPC::ShowName(bool isShown) {
    if (!_foverNameText) return;
    _foverNameText->Owner().SetActive(isShown);
    if (!isShown || GameManager::_isUI) return;

    const char* color = _isAnimal ? "FFFFFF" : _isMale ? "4488FF" : "FFAAAA";
    _foverNameText->SetText(fmt::format("<color=#{}>{}</color>", color, _charaName));
}

void NPC::UpdateGauge() {
    if (!_slider) return;
    _slider->SetValue(static_cast<float>(_hp) / static_cast<float>(std::max(_maxHp, 1)));
    _slider_txt->SetText(fmt::format("{}/{}", _hp, _maxHp));
}

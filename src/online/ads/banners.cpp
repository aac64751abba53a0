/*
 * Keeps one slot for each kind of banner, footer, long and rectangle, and shows, hides or replaces
 * what is in it. ShowOrMake shows the banner a slot already has and turns to ShowBanner for an
 * empty one; ShowBanner puts in a new one and loads it. The rectangle can come with a base panel,
 * and closing that brings the footer banner back.
 */
#include <algorithm>

#include "core/buttons.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/timers.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "online/ads/ad_state.h"
#include "platform/device.h"

namespace BannerManager {
namespace {

using platform::BannerAd;

constexpr float kCloseAnywhereDelaySec = 7;
constexpr Vec2 kBottomCenter{0.5f, 0};

// clang-format off
constexpr std::pair<std::string_view, Vec2> kPositions[] = {
    {"center", {0.5f, 0.5f}},
    {"top",    {0.5f, 1}},
    {"tl",     {0, 1}},
    {"tr",     {1, 1}},
    {"bl",     {0, 0}},
    {"br",     {1, 0}},
};
// clang-format on

struct BannerKind {
    std::string_view unitId;
    // Null until the first ShowBanner of this kind. Callers get a raw pointer, which they must not
    // rely on once the slot is refilled.
    std::shared_ptr<BannerAd> view;
};

BannerKind _bannerView{"footer"};
BannerKind _bannerViewLong{"long"};
BannerKind _bannerViewRectangle{"rectangle"};
ObjectHandle _rectangleBannerBase;

BannerKind& KindOf(std::string_view type) {
    // Any other type, an empty one included, means the footer.
    return type == "Rectangle" ? _bannerViewRectangle : type == "Long" ? _bannerViewLong : _bannerView;
}

Vec2 AnchorOf(std::string_view pos) {
    // "TL" becomes "tl" and gives {0, 1}; a name not in the table gives the bottom centre.
    const std::string name = engine::ToLower(pos);
    const auto* row = std::ranges::find_if(kPositions, [&](const auto& position) { return position.first == name; });
    return row == std::end(kPositions) ? kBottomCenter : row->second;
}

BannerAd* ShowOrMake(std::string_view type, std::string_view pos = {}) {
    if (!AreAdsOn()) return nullptr;
    BannerAd* view = KindOf(type).view.get();
    // The position counts only here: a banner that exists already is shown where it was made.
    if (!view) return ShowBanner(type, pos);
    view->Show();
    return view;
}

void ShowRectangleBase(const Action& callBack) {
    engine::Destroy(_rectangleBannerBase);
    const ObjectHandle base = _rectangleBannerBase = Com::AddChild("Prefab/RectangleBannerBase");
    if (!base) return;

    const auto close = [base, callBack] {
        if (!base) return;
        Sound::SE_ok();
        base->DestroyNow();
        if (callBack) callBack();
        // Runs after callBack, so a banner that callBack shows is hidden again before the footer
        // appears.
        HideBanner();
        ShowFooterBanner();
    };
    Com::Btn(base->FindChild("BtnClose"), close, false);
    // BtnCloseAll gets its handler 7 seconds after the panel appears; until then only BtnClose
    // works.
    Com::SetTimeout([=] { Com::Btn(base->FindChild("BtnCloseAll"), close, false); }, kCloseAnywhereDelaySec)
        .BindTo(base);
}

}  // namespace

BannerAd* ShowFooterBanner() {
    static const bool isTablet = engine::Contains(engine::ToLower(platform::DeviceModel()), "ipad");
    return isTablet ? ShowFooterLongBanner() : ShowOrMake({});
}

BannerAd* ShowFooterLongBanner() { return ShowOrMake("Long"); }

bool HasLongBanner() { return _bannerViewLong.view != nullptr; }

void HideBanner() {
    for (const BannerKind* kind : {&_bannerView, &_bannerViewLong, &_bannerViewRectangle}) {
        if (kind->view) kind->view->Hide();
    }
}

BannerAd* ShowBanner(std::string_view type, std::string_view pos, bool isOp) {
    engine::LogInfo("L270 ShowBanner");
    if (!AreAdsOn()) return nullptr;

    // Nothing could hide the one that is replaced.
    BannerKind& kind = KindOf(type);
    if (kind.view) kind.view->Hide();

    // isOp changes the unit id but not the slot, so an opening banner replaces the one of its
    // type.
    kind.view =
        std::make_shared<BannerAd>(AdId(isOp ? "opening" : kind.unitId, "test-banner"), AnchorOf(pos), SharedEvents());
    kind.view->Load();
    engine::LogInfo("L359 type = {} /bannerView = {}", type, kind.view->UnitId());
    return kind.view.get();
}

BannerAd* ShowRectangleBanner(std::string_view pos, Action callBack, bool isShowBase) {
    if (!AreAdsOn()) return nullptr;
    // Has to come first, as it would hide the rectangle too.
    HideBanner();
    BannerAd* view = ShowOrMake("Rectangle", pos);
    if (isShowBase) ShowRectangleBase(callBack);
    return view;
}

}  // namespace BannerManager

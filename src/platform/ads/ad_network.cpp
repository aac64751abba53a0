/*
 * Plays the part of an ad network with overlays made from posters. Loads are queued and answered
 * by the next Update that finds no full-screen ad open. Such an ad lives in _showing from Open to
 * Close, and while it does, Update spends its time on Play alone. Events of loading, opening and
 * closing are raised from Update, so a caller of Load or Show gets its call back before them.
 */
#include "platform/ads/ad_network.h"

#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/overlay.h"

namespace platform {
namespace {

using engine::ObjectHandle;
namespace ui = engine::ui;

constexpr double kVideoSec = 5;
constexpr double kEarlyCloseSec = 1.5;
constexpr double kInterstitialSec = 4;
constexpr double kRewardAmount = 1;
constexpr float kHopsPerSec = 2;
constexpr float kHopUnits = 18;
constexpr float kSwayDeg = 7;

template <class Event, class... Args>
void Raise(Event event, const Args&... args) {
    if (event) engine::RunGuarded([&] { event(args...); });
}

/// The game's clocks and tweens stand still under an ad, so it is posed by hand.
void Animate(const engine::SceneObject& view, double elapsedSec, double lengthSec) {
    // Rounded up, so 4.2 seconds left read "5" and "0" does not appear before the time is up.
    view.FindDescendant("Countdown")
        ->GetComponent<ui::Text>()
        ->SetText(std::to_string(std::lround(std::ceil(lengthSec - elapsedSec))));
    view.FindDescendant("Progress")->SetLocalScale({elapsedSec / lengthSec, 1, 1});

    for (const engine::SceneObject* poster : view.FindDescendant("Posters")->Children()) {
        // The height is |sin|, which repeats every π, so the factor π gives kHopsPerSec whole hops
        // a second. The sway follows cos and takes two hops to repeat.
        float phase = static_cast<float>(elapsedSec) * kHopsPerSec * engine::kPi;
        for (engine::SceneObject* actor : poster->FindChild("Cast")->Children()) {
            actor->SetLocalPosition({actor->LocalPosition().x, kHopUnits * std::abs(std::sin(phase)), 0});
            actor->SetLocalEuler({0, 0, kSwayDeg * std::cos(phase)});
            // Each actor is one radian ahead of the one before, so they do not hop in step.
            phase += 1;
        }
    }
}

}  // namespace

void Ad::Load() {
    _isLoaded = false;
    // Only a weak pointer is queued, so an ad that is dropped before its turn is passed over.
    Ads()._loading.push_back(weak_from_this());
}

void Ad::FinishLoading(bool isFilled) {
    if (!isFilled) return Raise(_events.onFailedToLoad, "No ad to show for " + _unitId);
    _isLoaded = true;
    // Comes before the event, so a wanted banner has had its chance to show when onLoaded runs.
    OnLoaded();
    Raise(_events.onLoaded);
}

void BannerAd::Show() {
    // Noted even when nothing is loaded yet; OnLoaded then makes up for the missed call.
    _isWanted = true;
    if (_view || !IsLoaded()) return;

    _view = Ads().MakeView("AdBanner");
    if (!_view) return;
    const auto strip = _view->FindChild("Strip")->GetComponent<ui::Rect>();
    // Anchors and pivot are the same point, which keeps the strip inside the screen: {0.5, 0} sets
    // its bottom centre on that of the screen.
    strip->SetAnchors(_anchor, _anchor);
    strip->SetPivot(_anchor);
    strip->SetAnchoredPosition({0, 0});
}

void BannerAd::Hide() {
    _isWanted = false;
    if (_view) _view->DestroyNow();
}

void BannerAd::OnLoaded() {
    if (_isWanted) Show();
}

void FullScreenAd::Show() {
    if (!_isLoaded || Ads().IsCoveringGame()) return;
    // Cleared here, so the next Show needs another Load. When another ad is in the way, the loaded
    // one is kept.
    _isLoaded = false;
    Ads().Open(_kind == Kind::RewardedVideo, _events);
}

AdNetwork::AdNetwork(std::string_view mode) : _hasAds(mode != "none"), _closesEarly(mode == "close-early") {}

void AdNetwork::Initialize(std::string_view appId) {
    engine::LogInfo("The stand-in ad network serves {}", appId);
    _isInitialized = true;
}

void AdNetwork::Update(double realDeltaSec) {
    if (_showing) return Play(*_showing, realDeltaSec);

    // The queue is swapped out first. A handler that calls Load again, say after a failure, joins
    // the new queue and is served by a later Update, not in this loop.
    for (const std::weak_ptr<Ad>& loading : std::exchange(_loading, {})) {
        if (const auto ad = loading.lock()) ad->FinishLoading(_hasAds && _isInitialized);
    }
}

void AdNetwork::NotifyLeaving() const {
    if (_showing) Raise(_showing->events.onLeavingApplication);
}

ObjectHandle AdNetwork::MakeView(std::string_view name) {
    const ObjectHandle view = MakeOverlay(name);
    if (!view) return {};
    const auto& posters = view->FindDescendant("Posters")->Children();
    posters[_viewCount++ % posters.size()]->SetActive(true);
    return view;
}

void AdNetwork::Open(bool isVideo, const AdEvents& events) {
    const ObjectHandle view = MakeView("AdScreen");
    _showing = Showing{events, isVideo, view};
    // Without a view the ad still counts as showing and runs its full time with its events.
    if (!view) return;

    view->FindDescendant("RewardHint")->SetActive(isVideo);
    view->FindDescendant("BtnCloseAd")->GetComponent<ui::Button>()->onTap.Add([this] {
        // Only noted here. Play closes the ad later, so the button is not destroyed in the middle
        // of its own tap.
        if (_showing) _showing->isCloseWanted = true;
    });
}

void AdNetwork::Play(Showing& showing, double realDeltaSec) {
    if (!std::exchange(showing.hasOpened, true)) {
        Raise(showing.events.onOpening);
        if (showing.isVideo) Raise(showing.events.onStarted);
    }

    showing.elapsedSec += realDeltaSec;
    const double lengthSec = showing.isVideo ? kVideoSec : kInterstitialSec;
    // Checked before the length, so a close asked for in the last frame earns no reward. `showing`
    // refers into _showing, which Close empties, so nothing may use it afterwards.
    if (showing.isCloseWanted || (_closesEarly && showing.elapsedSec >= kEarlyCloseSec)) return Close(false);
    if (showing.elapsedSec >= lengthSec) return Close(showing.isVideo);
    if (showing.view) Animate(*showing.view, showing.elapsedSec, lengthSec);
}

void AdNetwork::Close(bool isRewarded) {
    // Emptied before the events are raised, so the game is no longer covered and a handler may
    // show the next ad at once. The reward comes before onClosed.
    const Showing shown = *std::exchange(_showing, std::nullopt);
    if (shown.view) shown.view->DestroyNow();
    if (isRewarded) Raise(shown.events.onRewarded, kRewardAmount, std::string("coins"));
    Raise(shown.events.onClosed);
}

}  // namespace platform

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/scene/fwd.h"

namespace platform {

/// Any may be left empty. None is raised inside the call that causes it.
struct AdEvents {
    engine::Action onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;

    // Of full-screen ads.
    engine::Action onOpening;
    engine::Action onLeavingApplication;
    engine::Action onClosed;

    // Of videos.
    engine::Action onStarted;
    std::function<void(double amount, const std::string& type)> onRewarded;
};

/// What the kinds of ad share. Make one with std::make_shared; it raises no more events once it is gone.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    Ad(std::string unitId, AdEvents events) : _unitId(std::move(unitId)), _events(std::move(events)) {}
    virtual ~Ad() = default;

    const std::string& UnitId() const { return _unitId; }
    void Load();
    bool IsLoaded() const { return _isLoaded; }

protected:
    virtual void OnLoaded() {}

private:
    friend class AdNetwork;
    friend class FullScreenAd;

    void FinishLoading(bool isFilled);

    std::string _unitId;
    AdEvents _events;
    bool _isLoaded = false;
};

/// A slim strip that lets taps through. A new one shows as soon as it has loaded.
class BannerAd final : public Ad {
public:
    /// `anchor` is a fraction of the screen, from its bottom left.
    BannerAd(std::string unitId, engine::Vec2 anchor, AdEvents events)
        : Ad(std::move(unitId), std::move(events)), _anchor(anchor) {}

    void Show();
    void Hide();

private:
    void OnLoaded() override;

    engine::Vec2 _anchor;
    bool _isWanted = true;
    engine::ObjectHandle _view;
};

class FullScreenAd final : public Ad {
public:
    enum class Kind { Interstitial, RewardedVideo };

    FullScreenAd(Kind kind, std::string unitId, AdEvents events)
        : Ad(std::move(unitId), std::move(events)), _kind(kind) {}

    /// Uses the loaded ad up. Does nothing while there is none, or another covers the game.
    void Show();

private:
    Kind _kind;
};

/// A stand-in for an ad network. Its ads are the game's own posters, and nothing leaves the machine.
class AdNetwork {
public:
    /// "reward" plays videos to their end, "close-early" closes them before it, and "none" fails every load.
    explicit AdNetwork(std::string_view mode);

    /// Nothing loads before.
    void Initialize(std::string_view appId);

    /// For the host, which must hold the game still meanwhile.
    bool IsCoveringGame() const { return _showing.has_value(); }

    /// For the host, before each frame: raises the events that are due.
    void Update(double realDeltaSec);

    /// For the host: the app is going into the background.
    void NotifyLeaving() const;

private:
    friend class Ad;
    friend class BannerAd;
    friend class FullScreenAd;

    struct Showing {
        AdEvents events;
        bool isVideo;
        engine::ObjectHandle view;
        double elapsedSec = 0;
        bool hasOpened = false;
        bool isCloseWanted = false;
    };

    /// An overlay that shows the next of its posters.
    engine::ObjectHandle MakeView(std::string_view name);

    void Open(bool isVideo, const AdEvents& events);
    void Play(Showing& showing, double realDeltaSec);
    void Close(bool isRewarded);

    bool _hasAds;
    bool _closesEarly;
    bool _isInitialized = false;
    std::size_t _viewCount = 0;
    std::deque<std::weak_ptr<Ad>> _loading;
    std::optional<Showing> _showing;
};

AdNetwork& Ads();

}  // namespace platform

#pragma once

#include <map>

#include "core/types.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace platform {
struct Bundle;
}

/// Downloads the motions and music that do not come with the game. A failure is logged and leaves the piece missing;
/// the next loader to start tries the motions again.
class LoadAssetBundle : public engine::Script {
public:
    /// On a new object of the present scene. Its downloads end with that scene.
    static Handle<LoadAssetBundle> Create();

    /// One after another. Does nothing once they are all here, or while any download is running.
    void LoadAllMotion(Action callBack0 = {});

    /// Each registers the bundle's clips, then calls back.
    void LoadMotion(std::string_view path, Action callBack, int assetVer);
    void LoadBGM(std::string_view path, Action callBack, int assetVer);

    /// `path` lies below the server's download folder.
    void Load(std::string path, std::function<void(const platform::Bundle&)> callBack, Action callBackError,
              int assetVer);

protected:
    void Start() override { LoadAllMotion(); }
    void OnDestroy() override { SetLoading(false); }

private:
    using Component::Load;

    void LoadMotionsFrom(std::size_t index, Action callBack0);
    void SetLoading(bool isLoading);
    engine::Sequence Download(std::string path, std::function<void(const platform::Bundle&)> callBack,
                              Action callBackError, int assetVer);

    static inline bool _isLoadMotion = false;
    static inline int _loadingCount = 0;  ///< Loaders with a download under way.

    bool _isNowLoading = false;
    std::map<std::string, float> _keyTimeMap;  ///< When each path was last asked for.
};

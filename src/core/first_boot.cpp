/*
 * Counts launches in the save store and fills the store with defaults on the first one. Main calls
 * Init at the start of each scene, and a counter kept for the process turns the later calls into
 * no-ops.
 */
#include "core/first_boot.h"

#include "core/device.h"
#include "core/lang.h"
#include "core/random.h"
#include "core/save.h"
#include "core/text.h"
#include "engine/time/clock.h"
#include "platform/device.h"
#include "platform/save_store.h"

namespace FirstBoot {
namespace {

constexpr int kStartingCoins = 500;

// Lives as long as the process, so changing scenes does not count as another launch.
int _accessCount = 0;

// The language is stored first, because DrawPlayerName picks its text with Tr.
void WriteDefaults() {
    platform::SaveStore& store = platform::Store();
    Lang::StoreLanguage(!Lang::IsJpDevice());
    store.SetString("uid", Com::GetUID(10));
    DrawPlayerName();
    store.SetString("firstBootDate", Com::GetDateStr(true));
    store.SetInt("coin", kStartingCoins);
    store.SetInt("gem", 0);
    store.SetInt("totalPlayTime", 1);
    store.SetLong("lastLogoutSec", engine::Time().UnixSec());
    store.SetBool("isNotificationOff", false);
    store.SetInt("inGameDate", 0);
    store.SetInt("quality", DefaultQuality(Com::IsIOS(), platform::SystemMemoryMb()));
    store.SetInt("Volume", 1);
}

}  // namespace

void Init() {
    if (_accessCount > 0) return;
    ++_accessCount;

    // A save that has lost its count to damage still has the identity of its first launch, which must stay.
    platform::SaveStore& store = platform::Store();
    if (!store.HasKey("bootCount") && (store.HasKey("uid") || store.HasKey("firstBootDate")))
        store.SetInt("bootCount", 1);
    // A repaired count of 1 is already past 1 after this step, so the damaged save is not
    // overwritten with defaults.
    const bool isFirstLaunch = Com::AddLocal("bootCount") == 1;
    // WriteDefaults needs no separate load, since StoreLanguage loads what it has stored.
    isFirstLaunch ? WriteDefaults() : Lang::LoadStoredLanguage();
}

void DrawPlayerName() {
    Com::SaveLocal("charaName", Tr("SchoolGirl", "スクールガール") + std::to_string(RandomInt(1, 10000)));
}

// iOS reaches each level with less memory: 2048 MB gives 2 there but 1 on Android.
int DefaultQuality(bool isIOS, int memoryMb) {
    if (memoryMb < (isIOS ? 1600 : 3100)) return 1;
    return memoryMb < (isIOS ? 2100 : 6000) ? 2 : 3;
}

}  // namespace FirstBoot

/*
 * Opens and closes the settings panel, in the home scene and in the game, and answers its buttons
 * and volume sliders. ShowSetting wires the controls on the first opening for the current hub
 * object, and later openings reuse them. Close undoes the opening: it flips the GameSetting toggle
 * back in the game, and elsewhere brings the home buttons back. Choices are written to storage,
 * and the handlers then have the quality, language, notice or sound code take them up.
 */
#include "core/settings_panel.h"

#include "core/buttons.h"
#include "core/dialogs.h"
#include "core/hub.h"
#include "core/lang.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/timers.h"
#include "core/toasts.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/slider.h"
#include "game/game_manager.h"
#include "game/game_setting.h"
#include "game/hud.h"
#include "home/edit_manager.h"
#include "home/name_setting.h"
#include "online/banner_manager.h"
#include "online/grants.h"
#include "online/links.h"
#include "online/pages.h"
#include "online/server_client.h"
#include "platform/build_settings.h"
#include "platform/save_store.h"
#include "player/player.h"

using platform::Store;

namespace Btn {
namespace {

// Indexed by the stored quality level minus 1, so the order here fixes what levels 1 to 3 mean.
constexpr Localized _qualityArray[] = {
    {"Low(High speed)", "低(高速)"},
    {"Middle(Normal speed)", "中(普通)"},
    {"High(Low speed)", "高(低速)"},
};

constexpr float kPreviewDelaySec = 0.1f;

void Close() {
    // GameSetting::OnOff is a toggle that ShowSetting has already flipped once, so in the game a
    // Close must follow an opening, one for one.
    if (Main::_isGame) {
        GameSetting::OnOff();
        Com::Show(GameManager::_UI_Param);
        BannerManager::HideBanner();
    } else if (!Com::_isLoadStart) {
        // Once a load has started the home buttons stay hidden.
        Com::Show(EditManager::_Btns);
    }
    Com::Hide(Com::_Setting);
}

void OnName() {
    Close();
    NameSetting::OnNameSetting();
}

void OnQuality() {
    const int stored = Com::LoadLocalInt("quality", 2);
    engine::LogInfo("q= {}", stored);
    // Steps through 1, 2, 3 and back to 1: a stored 2 gives 3, while 3 or a negative value gives
    // 1. std::ssize keeps the comparison signed, and the result always fits the array once 1 is
    // taken off.
    const int level = stored >= 0 && stored < std::ssize(_qualityArray) ? stored + 1 : 1;
    Com::SaveLocalInt("quality", level);
    // UpdateQuality is given no level, so the new one has to be stored before this call.
    Lang::UpdateQuality();
    if (GameManager::_this) GameManager::UpdateCameraFar();

    const std::string name = Yellow(_qualityArray[level - 1].Get());
    Com::AddAnimeTxt(White(Tr("Image quality set to " + name, "画質を" + name + "にしました！")));
    Close();
}

void OnNoticeButton() {
    onNotice();
    Sound::SndSE("SE_pon");
}

void OnLanguage() {
    Sound::SndSE("SE_pon");
    Lang::StoreLanguage(!Com::_isEn);
    Lang::UpdateLang();
    // Built after the switch, so that Tr gives the message in the newly chosen language.
    Com::AddAnimeTxt(White(Tr("Changed language to English.", "言語を日本語に設定しました")));
    Close();
}

void OnPrivacyPolicy() {
    const std::string& url = platform::Settings().privacyPolicyUrl;
    // Without an address the button does nothing. Japanese is the page's plain address, and
    // English adds the query.
    if (!url.empty()) Com::GetURL(url + Tr("?lang=en", ""));
}

void OnCompensation() {
    const ObjectHandle button = Com::_Setting->FindChild("BtnHoten");
    // Hidden while the request is under way, so that it can't be sent twice by tapping again. The
    // reply or the timeout brings the button back.
    Com::Hide(button);
    const auto restore = [button] { Com::Show(button); };
    Com::LoadHoten(restore);

    // A server that is silent, or answers rubbish, brings no callback.
    Com::SetTimeout(restore, Com::kServerPatienceSec);
}

/// Plays one sample once the slider has come to rest.
void PreviewEffectVolume() {
    // Static, because each slider change must cancel the timer left by the one before. Changes at
    // 0, 0.05 and 0.08 seconds give a single sample at about 0.18.
    static Tween pending;
    static Handle<engine::AudioSource> tAudioSource_ok;
    pending.Kill();
    pending = Com::SetTimeout(
        [] {
            if (tAudioSource_ok) tAudioSource_ok->Stop();
            tAudioSource_ok = Sound::SE_ok();
        },
        kPreviewDelaySec);
}

void BindVolume(std::string_view path, const char* key, float fallback, std::function<void(float)> apply) {
    // The handler keeps `key` as a bare pointer, so callers must pass a string that lives as long
    // as the slider, such as a literal.
    const auto slider = Com::_Setting->FindChild(path)->GetComponent<ui::Slider>();
    // Set silently, or merely showing the stored value would run the handler, write the setting
    // back and play a sample.
    slider->SetValueSilently(Sound::StoredVolume(key, fallback));
    slider->onChange.Add([key, apply = std::move(apply)](float volume) {
        apply(volume);
        Store().SetFloat(key, volume);
        Store().Flush();
    });
}

void InitSettingBtn() {
    // clang-format off
    const std::pair<const char*, Action> buttons[] = {
        {"BtnOK", Close},
        {"BtnNameSetting", OnName},
        {"BtnHelp", Com::ShowHelp},
        {"BtnQuality", OnQuality},
        {"BtnNotice", OnNoticeButton},
        {"BtnTwitter", onTwitter},
        {"BtnYouTube", onYouTube},
        {"BtnInsta", onInsta},
        {"BtnLineAt", onLineAt},
        {"BtnPrivacyPolicy", OnPrivacyPolicy},
        {"BtnRate", onRate},
        {"BtnBugReport", onLineAt},
        {"BtnLang", OnLanguage},
        {"BtnStaffRoll", Com::ShowStaffrollPage},
        {"BtnHoten", OnCompensation},
    };
    // clang-format on
    for (const auto& [name, action] : buttons) Com::Btn(Com::_Setting->FindChild(name), action);
    Com::SetActive(Com::_Setting->FindChild("BtnNameSetting"), !Main::_isGame);

    BindVolume("BtnBGM/SliderBGM", "VolumeBGM", Sound::_BGM_volume_defo, Sound::SetVolumeBMG);
    BindVolume("BtnSE/SliderSE", "VolumeSE", 1, [](float volume) {
        Sound::SetVolumeSE(volume);
        PreviewEffectVolume();
    });
}

}  // namespace

void ShowSetting() {
    if (Main::_isGame) {
        Player::WalkEnd();
        GameSetting::OnOff();
    } else {
        EditManager::ShowSetting();
        Com::Hide(EditManager::_Btns);
    }
    // std::exchange returns the old flag while setting it, so only the first opening wires the
    // controls. A second wiring would add another change handler to each slider.
    if (!std::exchange(Com::_this->_isInitSetting, true)) InitSettingBtn();
}

void onNotice() {
    // The new state, the opposite of the stored one. Both keys get the same value, but only the
    // first decides the next flip.
    const bool isOff = !Store().GetBool("isNoticeOff");
    Store().SetBool("isNoticeOff", isOff);
    Store().SetBool("isNotificationOff", isOff);
    Store().Flush();

    const std::string state = Yellow(isOff ? "OFF" : "ON");
    Com::AddAnimeTxt(Sized(30, White(Tr("Notification turned " + state, "通知機能を" + state + "にしました！"))));
    Lang::UpdateNotice();
}

}  // namespace Btn

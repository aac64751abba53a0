/*
 * Fills labels and images, switches language-dependent children and fits the header to the window.
 * Objects given by name are looked up at the time of the call, not kept. OnOffUI ties a panel to
 * the game's controls, and UpdateUiRate stores the screen ratios before it moves the header.
 */
#include "core/widgets.h"

#include <fmt/core.h>

#include "core/action_buttons.h"
#include "core/hub.h"
#include "core/main.h"
#include "core/objects.h"
#include "core/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud.h"

namespace Com {
namespace {

// The game's buttons are found below `_UI_Param`. Outside the game the names are looked up in the
// whole scene, and include a label and a border.
void MoveHeaderButtons(float y) {
    if (Main::_isGame) {
        for (const char* name :
             {"BtnCoinAdd", "BtnSetting", "BtnRetire", "BtnWarp", "BtnSeiseki", "BtnQuest", "BtnShare"}) {
            PosY(GameManager::_UI_Param->FindChild(name), y);
        }
    } else {
        for (const char* name : {"BtnSetting", "BtnCoinAdd", "TxtName", "BtnSeiseki", "HeaderImageBorder"}) {
            PosY(engine::Find(name), y);
        }
    }
}

}  // namespace

void SetTxt(std::string_view key, std::string_view txt, ObjectHandle parent) {
    const ObjectHandle object = parent ? parent->FindChild(key) : engine::Find(key);
    if (!object) return;
    if (const auto label = object->GetComponentInChildren<ui::Text>(true)) label->SetText(txt);
}

Handle<ui::Image> SetTexture(ObjectHandle m, std::string_view resourceName, Handle<ui::Image> img0) {
    // An image passed in wins, and `m` is then left alone. With neither, nothing is shown and the
    // result is null.
    if (!img0 && m) img0 = m->GetOrAddComponent<ui::Image>();
    if (img0) img0->SetPicture(resourceName);
    return img0;
}

void ShowLanguageChild(ObjectHandle parent, std::string_view stem) {
    if (!parent) return;
    SetActive(parent->FindChild(std::string(stem) + "_en"), _isEn);
    SetActive(parent->FindChild(std::string(stem) + "_jp"), !_isEn);
}

void ShowLoading() { Show(_LoadPanel); }

void OnOffUI(ObjectHandle m, std::string_view showBtnName) {
    DeleteAddBtn();
    // Read before the switch, since the panel's present state decides the direction. `m` must
    // exist.
    const bool opens = !m->IsActive();
    m->SetActive(opens);
    GameManager::HideAllUI(opens);
    if (!opens) {
        GameManager::ShowGameUIBtn();
    } else if (!showBtnName.empty()) {
        GameManager::HideGameUIBtn(showBtnName);
    }
}

void UpdateUiRate() {
    constexpr float kReferenceAspect = 16.0f / 9;
    const Vec2 screen = engine::ScreenSize();
    _screen_rate_diff = screen.x / screen.y / kReferenceAspect;
    _screen_rate_diff2 = 1 / _screen_rate_diff;
    // At 4:3 the ratios are 0.75 and 1.333, so the buttons go to y = 266.7 + 10 = 276.7. At
    // exactly 16:9 the inverse is 1 and nothing moves.
    if (_screen_rate_diff2 > 1) MoveHeaderButtons(200 * _screen_rate_diff2 + 30 * (_screen_rate_diff2 - 1));
}

std::string GetUpdateStr(std::string_view forceLang, int size_en, int size_jp) {
    // Any forced language other than "en" gives the Japanese text; `_isEn` counts only when none
    // is forced.
    if (forceLang.empty() ? _isEn : forceLang == "en") {
        return "<size=24>Recent updates</size><size=10>\n</size>" +
               Sized(size_en,
                     "9/7　Add a pyramid of gymnastics, add quest　"
                     "9/3　Added BearHead, Negi, Dango, Quests. Fixed quest bugs　"
                     "8/28　Fixed all same animal button's bug　"
                     "8/27　Added all same animal button in motion UI, Added quests　");
    }
    return "<size=24>最近のアプデ</size>\n" +
           Sized(size_jp,
                 "<size=10>\n</size>"
                 "9/7　組体操のピラミッドとクエストを追加　"
                 "9/3　クマの頭、ネギ、だんご、クエストを追加。クエストの不具合を修正　"
                 "8/28　全部同じ動物ボタンの不具合を修正　"
                 "8/27　モーションに全部同じ動物ボタンを追加、クエストを追加　"
                 "8/21　制服に桜吹雪と矢絣の柄を追加　"
                 "8/13　浴衣、うちわ、三角コーンを追加　");
}

}  // namespace Com

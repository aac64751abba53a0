/*
 * Settles what follows when a character is beaten: quest marks, the drop check, a notice, the win
 * count and, for three special kinds, a finale. PayDefeat does the common part first and then
 * picks at most one finale. Sounds and the beast master's reward are put off through
 * GameManager::After, so the steps that share the saved "beastMasterLv" run at different times.
 */
#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/dialogs.h"
#include "core/objects.h"
#include "core/save.h"
#include "core/sound.h"
#include "core/toasts.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "game/treasure.h"
#include "npc/npc.h"

namespace {

constexpr int kBeastMasterCoins = 100;
constexpr float kBeastMasterRewardDelaySec = 0.5f;

void PlayVolley(const char* sound, int count, float gapSec, float startSec = 0) {
    for (int i = 0; i < count; ++i) {
        // The timer keeps the pointer, not the text, so `sound` has to outlive it, as a string
        // literal does. Seven sounds 0.4 s apart from 1 s on play at 1.0, 1.4 and so on up to 3.4
        // s.
        GameManager::After(startSec + gapSec * static_cast<float>(i), [sound] { Sound::SndSE(sound); });
    }
}

void AnnounceNextBeastMaster() {
    Com::UpdateCoinTxt();
    Sound::SndSE("SE_regi");
    const int level = Com::LoadLocalInt("beastMasterLv");
    Com::ShowDialog(Tr(fmt::format("You can fight\n\nBeastMaster Lv{}\n\nnext school attendance", level),
                       fmt::format("次の登校から\n\nビーストマスター Lv{}\n\nと戦えます！", level)));
}

void RewardBeastMasterWin() {
    Com::AddLocal("gem", 1);
    // Both texts below spell out the 100 coins, so a new amount has to be written there too.
    Com::AddLocal("coin", kBeastMasterCoins);
    const int level = Com::LoadLocalInt("beastMasterLv", 1);
    Com::ShowDialog(
        Tr(fmt::format("Congratulations!\nBeastMaster Lv{}\ndefeated! Next time will more stronger and attack "
                       "method will change! you get SchoolStone x1,coin x100 any number of times!",
                       level),
           fmt::format("おめでとうございます！\nビーストマスター Lv{}\nを倒しました！\n"
                       "次からは強くなり、攻撃方法も変化します！ 毎回学校石1個と100コインゲット！",
                       level)),
        AnnounceNextBeastMaster);
    // Raised only after the texts above were built, so that they name the level just beaten.
    Com::AddLocal("beastMasterLv");
}

void BeastMasterFinale() {
    Quest::SaveQuestData("defeatBeastMaster");
    // The reward that raises the level is still half a second away, so this is the level just
    // beaten.
    if (Com::LoadLocalInt("beastMasterLv") == 2) Quest::SaveQuestData("defeatBeastMasterLv2");
    PlayVolley("SE_pon", 6, 0.3f);
    GameManager::After(kBeastMasterRewardDelaySec, RewardBeastMasterWin);
    GameManager::EndAllAngry(true);
    Sound::SndBGM("BGM_game");
}

void OchimusyaFinale() {
    Quest::SaveQuestData("OchimusyaGirl_defeat");
    PlayVolley("SE_pon", 6, 0.3f);
}

void YandereFinale() {
    GameManager::_isYandereMode = false;
    Quest::SaveQuestData("Human_yandere_defeat");
    Sound::SndBGM("BGM_game");
    PlayVolley("SE_pon", 12, 0.3f);
    PlayVolley("SE_dodon", 7, 0.4f, 1);
    PlayVolley("SE_fanfare", 5, 0.5f, 2);
    PlayVolley("SE_kira", 5, 0.6f, 3);
    Com::SetSchoolLight(1);
}

}  // namespace

void NPC::PayDefeat() {
    if (_isAnimal) Quest::SaveQuestData("defeat_" + _prefabFileName);
    GameManager::CheckDropItem(*this);
    Com::AddAnimeTxt(fmt::format("<color=#FF8800>{} {}</color>", _charaName, Tr(" is knock down!", "を倒しました！")));

    const int wins = Com::AddLocal("winCount");
    // `wins` must equal a milestone exactly; the 50th win saves "defeat_50".
    if (wins == 10 || wins == 50 || wins == 100 || wins == 255) Quest::SaveQuestData("defeat_" + std::to_string(wins));

    if (_isBeastMaster) {
        BeastMasterFinale();
    } else if (_isOchimusya) {
        OchimusyaFinale();
    } else if (_isYandere) {
        YandereFinale();
    }
}

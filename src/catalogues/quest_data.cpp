/*
 * Answers whether a quest is cleared or claimed by asking the save store on each call, so copies
 * of one quest agree.
 */
#include "catalogues/quest_data.h"

#include "catalogues/quest.h"
#include "core/save.h"

// The fallback reads the member `_label`, since the parameter has been moved from by then.
// `_label` is declared earlier, so it is already set.
QuestData::QuestData(std::string msg, std::string label, int rewardCoin, Localized hint, std::string_view claimKey)
    : _msg(std::move(msg)),
      _label(std::move(label)),
      _rewardCoin(rewardCoin),
      _hint(hint),
      _questRewardSaveKey(std::string("isQuestRewardEnd_").append(claimKey.empty() ? _label : claimKey)) {}

bool QuestData::IsClear() const {
    if (Quest::IsClear(_label)) return true;
    if (_label.starts_with(kSchoolDaysPrefix)) {
        // "toukouCount_100" is clear once the stored day count reaches 100.
        return Com::LoadLocalInt("toukouCount") >= std::stoi(_label.substr(kSchoolDaysPrefix.size()));
    }
    // These two need no report: they count as clear from the start.
    return _label == kFirstPlayKey || _label == kGetAllKey;
}

bool QuestData::IsEndReward() const { return Com::LoadLocalInt(_questRewardSaveKey) == 1; }

void QuestData::SaveEndReward(int count) const { Com::SaveLocalInt(_questRewardSaveKey, count); }

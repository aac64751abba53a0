#pragma once

#include <string>

#include "core/text.h"

/// One quest. It holds no progress: that lives in the save store, so the table can be rebuilt at any time.
struct QuestData {
    static constexpr std::string_view kFirstPlayKey = "firstPlay";
    static constexpr std::string_view kGetAllKey = "getAllNowQuestReward";

    /// Followed by a number of school days. Such a quest is never reported; it clears as the days add up.
    static constexpr std::string_view kSchoolDaysPrefix = "toukouCount_";

    /// Quests that share a `label` are cleared together, and need a `claimKey` each to be claimed apart.
    QuestData(std::string msg, std::string label, int rewardCoin, Localized hint = {}, std::string_view claimKey = {});

    /// "No5 FUSION!".
    std::string NumberedTitle() const { return "No" + std::to_string(_i + 1) + " " + _msg; }

    bool IsClear() const;
    bool HasHint() const { return !_hint.en.empty(); }

    /// Whether the reward has been claimed, which SaveEndReward(1) records.
    bool IsEndReward() const;
    void SaveEndReward(int count) const;

    int _i = 0;          ///< Its place in the table.
    std::string _msg;    ///< The title, in the language the table was built in.
    std::string _label;  ///< The key under which the game reports it.
    int _rewardCoin;
    Localized _hint;
    std::string _questRewardSaveKey;
};

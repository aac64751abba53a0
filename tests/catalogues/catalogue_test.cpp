/*
 * Holds the built quest and shop tables against fixed rows, counts and sums, so a changed key,
 * price or table size has to be changed here as well. The quest test rebuilds the table once per
 * language and compares sampled rows, then walks the whole table, which by then carries the
 * Japanese texts of the last pass. The shop test builds its tables twice and has the game load the
 * models, pictures and clips that the rows name.
 */
#include <algorithm>
#include <set>
#include <span>

#include "catalogues/data.h"
#include "catalogues/quest.h"
#include "playthroughs/game_fixture.h"

namespace {

using CatalogueTest = GameTest;

// Kana and kanji are encoded in UTF-8 with a lead byte of 0xe3 or more, while an accented Latin
// letter starts at 0xc3 and continuation bytes end at 0xbf. The byte must be taken as unsigned: as
// a negative char it would never reach 0xe3. Empty text gives false.
bool HasJapanese(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xe3; });
}

TEST_F(CatalogueTest, QuestsKeepTheirNumbersRewardsAndHints) {
    struct Case {
        int row;
        std::string_view key, english, japanese;
        int coins;
        bool hasHint;
    };
    // The seams between the families, and the rows that break their family's pattern.
    // clang-format off
    constexpr Case kCases[] = {
        {0, "firstPlay", "Thank you for first play!", "初プレイありがとう！", 100, false},
        {181, "touch_bear", "Touch the bear", "クマと触れ合う", 39, true},
        {206, "touch_hipo", "Touch the hippo", "カバと触れ合う", 39, true},
        {208, "touch_giraffe", "Touch the giraffe", "キリンと触れ合う", 39, false},
        {220, "gattai_deer", "Fusion the deer", "シカと合体", 55, true},
        {271, "defeat_bear_golden", "Defeat golden bear", "ゴールデンベアーを倒す", 77, false},
        {301, "throw_toward_panda", "Throw toward the panda", "パンダに向かって投げる", 55, true},
        {360, "play_wild_boar", "Play wild boar", "イノシシでプレイ", 39, true},
        {411, "getTakara_10000", "Get TreasureChest x10000", "宝箱10000個ゲット", 3939, true},
        {422, "toukouCount_10000", "Go to campus 10,000 times", "1万回登校", 10000, true},
        {490, "BtnEveryMotion", "EveryOne motion", "みんなでモーション", 39, false},
        {576, "Piramid100", "MakePiramid100", "100人ピラミッドを作る", 39, false},
    };
    // clang-format on
    for (const bool isEnglish : {true, false}) {
        Com::_isEn = isEnglish;
        Quest::UpdateQuestData();
        // A fatal check, because the rows below are read by index and the highest, 576, is the
        // last of 577.
        ASSERT_EQ(Quest::GetQuestCount(), 577);
        for (const Case& expected : kCases) {
            SCOPED_TRACE(expected.key);
            const QuestData& quest = Quest::_questArray[expected.row];
            EXPECT_EQ(quest._label, expected.key);
            EXPECT_EQ(quest._msg, isEnglish ? expected.english : expected.japanese);
            EXPECT_EQ(quest._rewardCoin, expected.coins);
            EXPECT_EQ(quest.HasHint(), expected.hasHint);
        }
    }

    int coins = 0;
    std::set<std::string> claimKeys;
    for (const QuestData& quest : Quest::_questArray) {
        coins += quest._rewardCoin;
        // A shared claim key would let the claim of one quest mark another as paid; insert reports
        // false for a key already in the set.
        EXPECT_TRUE(claimKeys.insert(quest._questRewardSaveKey).second) << quest._label;
        EXPECT_TRUE(HasJapanese(quest._msg) || quest._label == "Motion_URYYY") << quest._label;
        // The equality works both ways: a hint without Japanese text fails, and so does a Japanese
        // text on a quest that claims to have no hint.
        EXPECT_EQ(HasJapanese(quest._hint.jp), quest.HasHint()) << quest._label;
    }
    // The sum covers the rows that are not sampled above.
    EXPECT_EQ(coins, 79'841);
    EXPECT_EQ(std::ranges::count_if(Quest::_questArray, &QuestData::HasHint), 445);
}

TEST_F(CatalogueTest, EverythingOnSaleHasItsAssetsAfterARebuild) {
    Data::UpdateData();
    // The second build must replace the rows and not append to them, or the first wardrobe would
    // count 106 instead of 53 below.
    Data::UpdateData();
    const auto expectAsset = [&](std::string_view kind, const std::string& path) {
        EXPECT_TRUE(Game().AssetLoads(kind, path)) << path;
    };

    std::vector<std::size_t> wardrobeSizes;
    int uniforms = 0;
    for (const auto* clothes : {&Data::_clothDataArray_man, &Data::_clothDataArray_girl2, &Data::_clothDataArray_girl3,
                                &Data::_clothDataArray_aoi}) {
        wardrobeSizes.push_back(clothes->size());
        for (const ClothData& cloth : *clothes) {
            uniforms += cloth._isSchoolUniform;
            expectAsset("template", cloth._fbxPath);
            expectAsset("image", cloth._imgPath);
        }
    }
    for (const CharaData& chara : Data::_editCharaDataArray) {
        expectAsset("image", chara._iconPath);
        expectAsset("clip", chara._animePath);
    }
    // Row 0 is left out of the asset check; subspan(1) needs a table of at least one row.
    for (const ItemData& item : std::span(Data::_itemDataArray).subspan(1)) {
        expectAsset("template", item._prefabPath);
        expectAsset("image", item._imgPath);
    }
    // The sizes stand in the order of the loop above: man, girl2, girl3, aoi.
    EXPECT_THAT(wardrobeSizes, testing::ElementsAre(53, 60, 57, 61));
    EXPECT_EQ(uniforms, 50);
    EXPECT_EQ(Data::_editCharaDataArray.size(), 40u);
    EXPECT_EQ(Data::_hairColors.size(), 40u);
    EXPECT_EQ(Data::_equipKeyMap.size(), 5u);
}

}  // namespace

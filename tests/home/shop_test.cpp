/*
 * Buys and wears goods by tapping the shop's tabs and rows, then checks the coins, the keys for
 * purchase and choice, and the avatar that results. Balances are written straight into the store
 * before a row is tapped, so each offer meets a known amount. The look is checked on Com::_chara
 * at home and on the player object in the game. The last tests cover the hair swatches and turning
 * the avatar by a drag.
 */
#include "catalogues/data.h"
#include "core/hub.h"
#include "core/scroll.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"
#include "playthroughs/balances.h"
#include "playthroughs/game_fixture.h"

namespace {

using Kind = engine::PointerEvent::Kind;

class ShopTest : public GameTest {
protected:
    void OpenShop() {
        EnterHome();
        Game().Tap("BtnShop");
    }

    // Sets the balance afresh on each call, so prices do not matter here and the coins left say
    // nothing about earlier purchases.
    void Buy(std::string_view tab, int row) {
        Store().SetInt("coin", 10'000);
        Game().Tap(tab);
        TapCell(row);
        Game().Tap("BtnOK");
    }

    /// The colour of the first material below `object` whose name contains `part`.
    static Color ColorOf(ObjectHandle object, std::string_view part) {
        for (const auto& renderer : object->GetComponentsInChildren<engine::Renderer>()) {
            for (const engine::MaterialPtr& material : renderer->Materials()) {
                if (engine::Contains(material->name, part)) return material->color;
            }
        }
        // A missing material ends the test instead of passing some default colour to the
        // comparison.
        throw std::runtime_error("No such material");
    }
};

TEST_F(ShopTest, EachListRefusesSellsAndThenChargesNoMore) {
    // `purchaseKey` records that the goods are owned, `choiceKey` that they are in use. `choice`
    // is a SaveValue because the keys hold an index, a path or a number.
    struct Case {
        std::string_view tab;
        int row;
        int price;
        std::string_view purchaseKey;
        std::string_view choiceKey;
        platform::SaveValue choice;
    };
    // The character comes first: the hair tab shows only for some characters, and row 4 is one of
    // them.
    const Case cases[] = {
        {"BtnCharactor", 4, 200, "purchasedCharahuman_f_honoka", "nowCharaIndex", 4},
        {"BtnEditCloth", 43, 1500, "purchasedClothf01_cloth_salor_hansode", "clothFbxPath",
         Data::_HonokaPrefabP + "f01_schoolwear_200_l"},
        {"BtnEditHair", 3, 100, "purchasedHairyellow", "hairColor_r", 1.3f},
        {"BtnEditItem", 3, 500, "purchasedItem_itemAngelWing_blue", "equipBack", "Prefab/AngelWing_Blue"},
    };
    OpenShop();
    for (const Case& goods : cases) {
        SCOPED_TRACE(goods.tab);
        const auto isChosen = [&] {
            // The key is looked for first, since Find's result is dereferenced.
            return Store().HasKey(goods.choiceKey) && *Store().Find(goods.choiceKey) == goods.choice;
        };
        // One coin short, so 1499 for the clothes, which makes the shortfall in the message 1 for
        // each of the goods.
        Store().SetInt("coin", goods.price - 1);
        Game().Tap(goods.tab);
        TapCell(goods.row);
        EXPECT_TRUE(Shows("Coin is not enough 1.."));
        Game().Tap("BtnCancel");

        // The exact price is enough, but cancelling the offer must neither charge nor choose.
        Store().SetInt("coin", goods.price);
        TapCell(goods.row);
        Game().Tap("BtnCancel");
        EXPECT_FALSE(isChosen());
        EXPECT_EQ(Store().GetInt("coin"), goods.price);

        // Coins spent while the offer is open cannot pay for it.
        TapCell(goods.row);
        Store().SetInt("coin", goods.price - 1);
        Game().Tap("BtnOK");
        EXPECT_EQ(Store().GetInt("coin"), goods.price - 1);
        EXPECT_FALSE(Store().GetBool(goods.purchaseKey));
        EXPECT_TRUE(Shows("Coin is not enough 1.."));
        Game().Tap("BtnCancel");
        Store().SetInt("coin", goods.price);

        TapCell(goods.row);
        Game().Tap("BtnOK");
        EXPECT_TRUE(isChosen());
        EXPECT_TRUE(Store().GetBool(goods.purchaseKey));
        EXPECT_EQ(Store().GetInt("coin"), 0);

        // Row 0 takes the choice away. Tapping the owned row again must bring it back with no
        // coins in hand and no offer to confirm.
        TapCell(0);
        EXPECT_FALSE(isChosen());
        TapCell(goods.row);
        EXPECT_TRUE(isChosen());
        EXPECT_EQ(Store().GetInt("coin"), 0);
    }
    // 200 + 1500 + 100 + 500: each price counted once, and nothing for offers refused or
    // cancelled.
    EXPECT_EQ(Store().GetInt("consumeCoin"), 2300);
}

TEST_F(ShopTest, ThePenguinIsSoldOnlyToABalanceThatPaysForIt) {
    constexpr int kPenguinRow = 1;
    constexpr int kPrice = 100;
    OpenShop();
    Game().Tap("BtnCharactor");
    for (const Balance& balance : BalancesAtTheLimits(kPrice)) {
        SCOPED_TRACE(balance.before);
        Store().SetInt("coin", balance.before);
        // Forgets the purchase of the round before, so that the penguin is for sale again.
        Store().DeleteKey("purchasedCharaanimal_penguin");
        TapCell(kPenguinRow);
        if (balance.isPaid) {
            Game().Tap("BtnOK");
        } else {
            EXPECT_TRUE(Shows("Coin is not enough " + balance.shortfall + ".."));
            Game().Tap("BtnCancel");
        }
        EXPECT_EQ(Store().GetInt("coin"), balance.after);
        EXPECT_EQ(Store().GetBool("purchasedCharaanimal_penguin"), balance.isPaid);
        // Chooses another character, so that the next round does not begin with the penguin in
        // use.
        TapCell(0);
    }
}

TEST_F(ShopTest, EveryCharacterCanBeChosenAndWearWings) {
    PresetReturningPlayer();
    Store().SetInt("nowCharaIndex", 40);
    OpenShop();
    // The wings are bought once, and each character chosen afterwards must wear them.
    Buy("BtnEditItem", 1);
    // Starts below the preset index 40, so every row is a change. Row 39 comes first, and row 38
    // then proves that its isMyGolden key is removed again.
    for (int row = 39; row > 0; --row) {
        SCOPED_TRACE(Data::_editCharaDataArray[row]._key);
        Buy("BtnCharactor", row);
        EXPECT_TRUE(Com::_chara->FindDescendant("equipBack"));
        EXPECT_EQ(Store().HasKey("isMyGolden"), row == 39);
        EXPECT_EQ(Game().Object("BtnEditHair")->IsActive(), row == 2 || row == 4 || row == 6);
    }
}

TEST_F(ShopTest, TheWholeLookSurvivesARestartAndEntersTheGame) {
    // What is bought here has to be read back from the save, as the game is ended before the look
    // is checked.
    PlayAndKill([&] {
        OpenShop();
        Buy("BtnCharactor", 2);
        Buy("BtnEditCloth", 42);
        Buy("BtnEditHair", 3);
        Buy("BtnEditItem", 2);
        EXPECT_FALSE(Game().Object("Header")->IsActive());
        // The tap on the slider sets green to about a half, which is why the look is compared with
        // 0.5 and a small tolerance.
        Game().Tap("SliderGreen");
        Game().Tap("CanvasColorSetting/BtnClose");
        EXPECT_EQ(Store().GetInt("quest_ColorCustomizeCount"), 1);
        Buy("BtnEditItem", 6);
        Game().Tap("BtnTabClose");
    });

    // Used twice, for the avatar at home and for the player in the game, so both must build the
    // same look from the save.
    const auto expectLook = [&](ObjectHandle avatar) {
        EXPECT_EQ(ColorOf(avatar, "m01_jersey_00_l_c"), Color(2, 0.4f, 0.4f, 1));
        EXPECT_EQ(ColorOf(avatar, "_hair_"), Data::_hairDataArray_taichi[3]._color);
        EXPECT_NEAR(ColorOf(avatar->FindDescendant("equipBack"), "").g, 0.5f, 0.02f);
        EXPECT_TRUE(avatar->FindDescendant("equipLeftArm"));
    };
    EnterHome();
    expectLook(Com::_chara);
    EnterGame();
    expectLook(Game().Object("GameRoot/Player"));
}

TEST_F(ShopTest, AHairSwatchShowsItsColourWhetherOrNotItCanBeBought) {
    PresetReturningPlayer();
    Store().SetInt("nowCharaIndex", 6);
    // With no coins nothing can be paid for, yet the swatches must keep their colours.
    Store().SetInt("coin", 0);
    OpenShop();
    Game().Tap("BtnEditHair");
    const auto cells = Scroll::_prebScroll->GetComponent<ui::ScrollView>()->Content()->Owner().Children();
    const auto& rows = Data::_hairDataArray_satomi;
    // Stops here on a mismatch, because the loop uses the row to index the cells as well.
    ASSERT_EQ(cells.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(rows[row]._key);
        EXPECT_EQ(cells[row]->FindChild("Image")->GetComponent<ui::Image>()->GetColor(), rows[row]._color);
    }
}

TEST_F(ShopTest, OnlyADragThatBeginsOnTheLeftTurnsTheAvatar) {
    EnterHome();
    const auto turnOfDrag = [&](float fromX, float toX) {
        const Quat before = Com::_chara->Rotation();
        Game().Pointer(Kind::Down, {fromX, 100});
        Game().Pointer(Kind::Move, {toX, 100});
        // Read before the release, so it holds only the turn made by the move.
        const float yaw = engine::ToEuler(Com::_chara->Rotation() * engine::Inverse(before)).y;
        Game().Pointer(Kind::Up, {toX, 100});
        Game().Wait(0.1);
        // Folds the angle into -180 to 180, so that a slight turn back, read as 359, becomes -1
        // and still counts as near 0.
        return std::remainder(yaw, 360.0f);
    };
    // The avatar also turns a little by itself.
    EXPECT_NEAR(turnOfDrag(460, 300), 90, 2);
    // As long as the drag above, 160 to the left, so only the starting point can make the
    // difference.
    EXPECT_NEAR(turnOfDrag(700, 540), 0, 2);
}

}  // namespace

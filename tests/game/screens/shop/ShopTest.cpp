/*
 * Buys, equips and upgrades through the shop's tabs and checks that price, list, record, hub and
 * model agree. OpenShop enters the hub with a prepared record and stores the view that Listed and
 * TalentText read; a test that changes the price table first does the same steps by hand. Numbers
 * in tap paths such as 1/Select are positions in the list shown, while Listed gives item ids. The
 * preview's state is static in WeaponMananger and so carries over from one visit to the next.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/screens/hub/HubTest.h"
#include "game/screens/shop/UIShoppingView.h"
#include "game/screens/shop/WeaponStaus.h"
#include "game/shooting/ArrowController.h"
#include "playtest/Archer.h"

namespace game {
namespace {

using playtest::Driver;
using testing::ElementsAre;

class ShopTest : public HubTest {
protected:
    void OpenShop(std::function<void(SaveData&)> prepare = {}) {
        Enter(5, {.prepare = std::move(prepare)});
        Tap({"Equip"});
        shop = GetUI<UIShoppingView>();
    }

    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const auto& cell : shop->weaponCon->GetAllInSubtree<WeaponItem>()) ids.push_back(cell->This_id);
        return ids;
    }

    std::string TalentText(int row, std::string_view path) const {
        return shop->Content->Child(row).Child(path).Require<Text>().GetText();
    }

    Ref<UIShoppingView> shop;
};

TEST_F(ShopTest, PriceListsAscendAndTheOwnedListKeepsTheTablesOrder) {
    Enter(5);
    // Four rows with set prices make the order known: bow 3 has no gold price and the lowest
    // diamond price, so it is missing from the gold list and leads the other. Bow 2 has both
    // prices and stands in both.
    Game().bows.resize(4);
    Game().bows[1].BuyGold = 9000;
    Game().bows[2].BuyDiamond = 20;
    Game().bows[3].BuyGold = 0;
    Game().bows[3].BuyDiamond = 10;
    Game().SetWeaponData(1);
    Game().SetWeaponData(2);
    Tap({"Equip"});
    shop = GetUI<UIShoppingView>();
    EXPECT_THAT(Listed(), ElementsAre(2, 1));
    Tap({"ForDiamonds"});
    EXPECT_THAT(Listed(), ElementsAre(3, 2));
    Tap({"Owned"});
    // Bow 111 comes ahead of 1 and 2, which sorting by id would not give.
    EXPECT_THAT(Listed(), ElementsAre(111, 1, 2));
    Tap({"Arrows", "Owned"});
    EXPECT_THAT(Listed(), ElementsAre(1000));

    // Coming back by way of Levels puts the shop on bows for gold again, with the first cell, bow
    // 2, selected.
    Tap({"Talents", "Levels", "Equip"});
    EXPECT_THAT(Listed(), ElementsAre(2, 1));
    EXPECT_EQ(shop->name->GetText(), Game().GetBow(2)->BowName);
    EXPECT_TRUE(Driver::CanTap("Buy"));
}

TEST_F(ShopTest, TheExactPriceBuysAndEquipsOnceHoweverOftenItIsTapped) {
    OpenShop([](SaveData& record) { record.PlayerGold = 1499; });
    Tap({"Buy"});
    EXPECT_TRUE(Toasts("GOLD INADEQUATE"));
    EXPECT_EQ(Game().BowID(), 111);

    Record().PlayerGold = 1500;
    Tap({"Buy"});
    EXPECT_TRUE(Toasts("PURCHASE SUCCESS"));
    EXPECT_TRUE(Toasts("EQUIP SUCCESS"));
    EXPECT_EQ(hub->Gold->GetText(), "0");
    EXPECT_EQ(Record().BowId, 1);
    EXPECT_EQ(Game().PlayerAddData1.ShotSpeed, Game().GetBow(1)->Pounds);

    Record().PlayerGold = 20000;
    // The first Buy takes 8000 of the 20000; the other two find the bow equipped and take nothing.
    Tap({"1/Select", "Buy", "Buy", "Buy"});
    EXPECT_TRUE(Toasts("HAS BEEN EQUIPPED"));
    EXPECT_EQ(Record().PlayerGold, 12000);
    EXPECT_TRUE(Driver::Shows("PURCHASED")) << "the bow that was put aside";

    Tap({"0/Select"});
    EXPECT_EQ(shop->BuyText->GetText(), "EQUIP");
    Tap({"Buy"});
    EXPECT_EQ(Record().BowId, 1);
    EXPECT_EQ(Record().PlayerGold, 12000);
}

TEST_F(ShopTest, ABoughtBowIsInTheHandInTheNextLevel) {
    Enter(1, {.prepare = [](SaveData& record) { record.PlayerGold = 1500; }});
    const float firstDrawSeconds = Game().CameraSpeed;
    Tap({"Equip", "Buy", "Levels"});
    playtest::EnterNewestLevel(*driver);
    driver->WaitUntil("the bow", playtest::Archer::CanDraw);

    const SceneObject& hand = ArrowController::Instance()->Object();
    EXPECT_TRUE(hand.Child("Ranger").IsActive());
    EXPECT_FALSE(hand.Child("Sapling").IsActive());
    EXPECT_LT(Game().CameraSpeed, firstDrawSeconds);
}

TEST_F(ShopTest, DiamondsPayOnlyForWhatHasNoGoldPrice) {
    OpenShop([](SaveData& record) { record.PlayerDiamond = 301, record.PlayerGold = 70; });
    // Of 301 diamonds arrow 1009 takes 300, which leaves 1 and makes the second Buy fail.
    Tap({"Arrows", "ForDiamonds", "Buy", "1/Select", "Buy"});
    EXPECT_TRUE(Toasts("DIAMOND INADEQUATE"));
    EXPECT_EQ(Record().ArrrowId, 1009);
    EXPECT_EQ(shop->Data1Show->GetText(), " - 73 %");

    // With a gold price the same arrow is paid from the gold, 70 - 50 = 20, and the last diamond
    // stays.
    RequireRow(Game().arrowDatas, &ArrowData::ArrowID, 1010).BuyGold = 50;
    Tap({"Buy"});
    EXPECT_EQ(Record().ArrrowId, 1010);
    EXPECT_EQ(Record().PlayerGold, 20);
    EXPECT_EQ(Record().PlayerDiamond, 1);
}

TEST_F(ShopTest, ThePreviewMakesEachModelOnceAndRestsWhileTheShopIsShut) {
    OpenShop();
    const auto cameraX = [] { return WeaponMananger::WeaponCamera->Object().LocalPosition().x; };
    const SceneObject& first = WeaponMananger::m_WeaponStaus->Object();
    Tap({"1/Select"});
    EXPECT_EQ(cameraX(), 167);
    Tap({"0/Select"});
    EXPECT_EQ(cameraX(), 7);
    // Going back to the first item adds no third entry, so its model was kept and used again.
    EXPECT_EQ(WeaponMananger::weaponsatusDic.size(), 2u);
    driver->Wait(1.25f);
    // The model turns by about 72 degrees a second, so 1.25 seconds give 90; the margin of 3
    // allows for a frame or two.
    EXPECT_NEAR(first.LocalAngles().y, 90, 3);
    EXPECT_FLOAT_EQ(first.LocalPosition().z, 84.2f);

    Tap({"0/Select", "Levels"});
    driver->Wait(1);
    EXPECT_EQ(first.LocalAngles().y, 0);
    EXPECT_EQ(first.LocalPosition().z, 0);
    EXPECT_FALSE(WeaponMananger::WeaponCamera->IsEnabled());
}

TEST_F(ShopTest, EveryItemHasAnIconAModelAndOnePriceOnEachVisit) {
    OpenShop();
    Game().LoadScene("Select");
    driver->Wait(0.1f);
    Tap({"Equip"});
    shop = GetUI<UIShoppingView>();
    std::size_t seen = 0;
    for (const char* tab : {"Bows", "Arrows"}) {
        for (const char* list : {"ForGold", "ForDiamonds", "Owned"}) {
            Tap({tab, list});
            for (std::size_t cell = 0; cell < Listed().size(); ++cell, ++seen) {
                Tap({fmt::format("{}/Select", cell)});
                EXPECT_EQ(WeaponMananger::m_WeaponStaus->weaponid, Listed()[cell]);
                EXPECT_TRUE(WeaponMananger::m_WeaponStaus->Object().GetInSubtree<MeshRenderer>());
            }
        }
    }
    // An item missing from the lists, or shown in two of them, would move this sum.
    EXPECT_EQ(seen, Game().bows.size() + Game().arrowDatas.size());
}

// A toast must not stand in the row of tabs, where a short one reads as a tab that has changed its name.
TEST_F(ShopTest, AToastPassesClearOfTheShopsTabs) {
    OpenShop([](SaveData& record) { record.PlayerSkill = 5; });
    Tap({"Talents", "SIGHT"});
    driver->Wait(0.3f);
    SceneObject& root = hub->Object();
    std::vector<Rect> toasts;
    for (const Ref<UIHintMove>& toast : root.GetAllInSubtree<UIHintMove>())
        toasts.push_back(RectLayout::Of(toast->Object().Child("Plate"))->BoundsIn(root));
    ASSERT_EQ(toasts.size(), 1u);
    for (const auto& tab : {shop->bowToggle, shop->ArrowToggle, shop->BowSightToggle}) {
        const Rect bounds = RectLayout::Of(tab->Object())->BoundsIn(root);
        // Two boxes overlap when they cross on both axes; edges that only touch do not count.
        EXPECT_FALSE(bounds.min.x < toasts[0].max.x && toasts[0].min.x < bounds.max.x &&
                     bounds.min.y < toasts[0].max.y && toasts[0].min.y < bounds.max.y)
            << tab->Object().Name();
    }
}

TEST_F(ShopTest, ATalentRisesByOneForItsCostUpToTheHighestLevel) {
    OpenShop([](SaveData& record) { record.Power = 9, record.Force = 1, record.PlayerSkill = 24; });
    // Talents is opened three times before the one tap on SIGHT, which must still raise it by 1
    // and not once for each opening.
    Tap({"Talents", "Bows", "Talents", "Arrows", "Talents", "SIGHT"});
    EXPECT_TRUE(Toasts("LEVEL UP"));
    EXPECT_EQ(Record().Sight, 1);
    EXPECT_EQ(TalentText(0, "LV"), "LV1");

    const float speed = Game().PlayerAddData1.ShotSpeed;
    // Power goes from 9 to 10 and the second tap meets the top level, so speed rises by 1 and not
    // by 2.
    Tap({"POWER", "POWER"});
    EXPECT_TRUE(Toasts("HAVE THE HIGHEST LEVEL"));
    EXPECT_EQ(Game().PlayerAddData1.ShotSpeed, speed + 1);
    EXPECT_EQ(TalentText(3, "POWER/Text"), "Max");
    EXPECT_EQ(TalentText(1, "FORCE/Text"), "2");
    EXPECT_FALSE(shop->Content->Find("Row1/FORCE/Image")->IsActive());
    EXPECT_TRUE(shop->Content->Find("Row2/RESIST/Image")->IsActive());

    // One point is left: too few for FORCE at 2, and taken by RESIST, which brings the count to 0.
    Tap({"FORCE"});
    EXPECT_TRUE(Toasts("POINT NOT ENOUGH"));
    EXPECT_EQ(Record().Force, 1);
    Tap({"RESIST"});
    EXPECT_EQ(Record().Resist, 1);
    EXPECT_EQ(hub->PlayerTalent->GetText(), "0");

    for (const Talent& row : Game().ReadTalentList)
        EXPECT_EQ(row.LagongspeedSpent, row.ArrowspeedSpent) << "the cost shown is the cost charged";
}

}  // namespace
}  // namespace game

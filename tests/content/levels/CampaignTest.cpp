/*
 * Checks the shipped data as a whole: the layouts in the level files, the score thresholds, and
 * the prices and merits of bows and arrows. The layouts are parsed straight from the assets, while
 * the tables are read from the running game, which the fixture starts and brings to its first
 * scene.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "content/levels/Pieces.h"
#include "engine/scene/Resources.h"
#include "game/foundation/save/GameDefines.h"
#include "support/PlayTest.h"

// What the shipped levels and tables must keep to. That each level can be won is proved by `playtest
// campaign`.
namespace playtest {
namespace {

using nlohmann::json;

constexpr int kLevels = GameDefines::kLevelCount;
constexpr int kLevelsOfAPage = 15;
constexpr int kDailyGold = 60000, kDailyDiamonds = 20;

json PiecesOf(int level) {
    return json::parse(Resources::ReadAsset(fmt::format("levels/{}.json", level)).value()).at("pieces");
}

// What a glance takes in: the kinds of piece and of motion.
std::set<std::string> KindsIn(const json& pieces) {
    std::set<std::string> kinds;
    for (const json& entry : pieces) {
        kinds.insert(entry.at("piece").get<std::string>());
        if (entry.contains("motion")) kinds.insert(entry["motion"].at("type").get<std::string>());
    }
    return kinds;
}

// How long the gift box takes to pay for it.
template <class Item>
float DaysToAfford(const Item& item) {
    // Gold and diamonds are gathered side by side in the game but added up here: 90000 gold and 10
    // diamonds count as 1.5 + 0.5 = 2 days. The factor 1.f keeps the division from dropping the
    // fraction.
    return 1.f * item.BuyGold / kDailyGold + 1.f * item.BuyDiamond / kDailyDiamonds;
}

template <class Item>
void ExpectDearerToBeBetter(const std::vector<Item>& items, int Item::*merit) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_GT(DaysToAfford(items[i]), DaysToAfford(items[i - 1])) << "row " << i;
        EXPECT_GT(items[i].*merit, items[i - 1].*merit) << "row " << i;
    }
    // The last row is the dearest once the loop has passed, so this alone keeps the whole table
    // from being bought within two weeks.
    EXPECT_GT(DaysToAfford(items.back()), 14);
}

class CampaignTest : public PlayTest {
protected:
    CampaignTest() { Launch().WaitForScene("StartScene"); }
};

TEST_F(CampaignTest, LevelsDifferAndUseEveryPiece) {
    std::set<json> layouts;
    std::set<std::string> before, used;
    for (int level = 1; level <= kLevels; ++level) {
        const json pieces = PiecesOf(level);
        const std::set<std::string> kinds = KindsIn(pieces);
        EXPECT_TRUE(layouts.insert(pieces).second) << "level " << level << " repeats a layout";
        // `std::exchange` hands back the kinds of the level before and stores these for the next
        // round. Only neighbours are compared, so a set of kinds may return later on.
        EXPECT_NE(std::exchange(before, kinds), kinds) << "level " << level << " looks like the last";
        used.insert(kinds.begin(), kinds.end());
    }
    // That one is the target of the matches.
    used.insert("match_face");
    EXPECT_THAT(content::PieceNames(), testing::IsSubsetOf(used));
}

TEST_F(CampaignTest, EachLevelHasRisingThresholds) {
    ASSERT_EQ(std::ssize(Game().ReadStageList), kLevels);
    for (const Stage& row : Game().ReadStageList)
        EXPECT_TRUE(0 < row.Copper && row.Copper < row.Sliver && row.Sliver < row.Gold)
            << "level " << row.Num;
}

TEST_F(CampaignTest, TheFirstPagePaysForAnUpgradeAndDearerIsBetter) {
    const GameManager& game = Game();
    int earned = 0;
    // Only the copper rewards count, so even the weakest medals on the first 15 levels must pay
    // for the bow in the second row.
    for (int i = 0; i < kLevelsOfAPage; ++i) earned += game.ReadStageRewardList.at(i).Copper;
    EXPECT_GE(earned, game.bows.at(1).BuyGold);

    ExpectDearerToBeBetter(game.bows, &Bow::Pounds);
    ExpectDearerToBeBetter(game.bows, &Bow::DrawSpeed);
    ExpectDearerToBeBetter(game.arrowDatas, &ArrowData::WithstandWind);
}

}  // namespace
}  // namespace playtest

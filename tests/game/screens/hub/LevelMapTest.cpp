/*
 * Checks the scrolling level map: which nodes it shows, where it opens, where medals and the
 * marker lie, and how its list reuses entries. A test writes the newest level and the medals into
 * the record and loads the hub again, which builds the map from them. Positions are compared in
 * the space of the scrolled content, so they do not depend on the scroll. Several tests gather the
 * nodes they met, so that an empty list of faults cannot come from having looked at nothing.
 */
#include <set>

#include "game/foundation/core/Numbers.h"
#include "game/screens/hub/HubTest.h"
#include "game/screens/hub/ScrollList.h"

namespace game {
namespace {

class LevelMap : public HubTest {
protected:
    // Looked up anew at each call, because OpenWithNewest replaces the hub that it hangs from.
    SceneObject& Content() const { return hub->BgScrollView->Child("Viewport/Content"); }

    // Opens the map anew with every level before `level` won in gold.
    void OpenWithNewest(int level) {
        // The record has to be complete before the scene loads. A level of 361 marks all 360 as
        // won, and a level of 1 marks none. The hub is fetched again afterwards, as the old
        // reference belongs to the scene that was left.
        Record().NowLevel = level;
        std::ranges::fill(Record().LevelMedal, kNoMedal);
        std::fill_n(Record().LevelMedal.begin(), level - 1, kGoldMedal);
        Game().LoadScene("Select");
        driver->Wait(0.3f);
        hub = GetUI<UISelectView>();
    }

    // Checks the nodes that can be tapped now, and adds their levels to `seen`.
    void CheckVisibleNodes(std::set<int>& seen) const {
        for (const Ref<Button>& node : Content().GetAllInSubtree<Button>()) {
            const SceneObject& object = node->Object();
            // A node counts only if a press at its middle would reach it, which drops those
            // scrolled out of view or covered.
            if (Pointer::PressTargetAt(object.Position()) != node->Object()) continue;
            const int level = ParseInt(object.Name()).value();
            const int newest = Record().NowLevel;
            // The marker hangs from the newest node alone, so on the others the search may find
            // nothing, and that passes as well as an inactive one.
            const Ref<SceneObject> marker = object.Find("AvatarBg");
            SCOPED_TRACE(level);
            EXPECT_EQ(object.Child("Number").Require<Text>().GetText(), object.Name());
            EXPECT_EQ(node->Face().sprite->Name(), level < newest    ? "NodeComplete"
                                                   : level == newest ? "NodeCurrent"
                                                                     : "NodeUnlock");
            EXPECT_EQ(object.Child("Medal").IsActive(), level < newest);
            EXPECT_EQ(object.Child("Lock").IsActive(), level > newest);
            EXPECT_EQ(marker && marker->IsActive(), level == newest);
            seen.insert(level);
        }
    }
};

TEST_F(LevelMap, ShowsEveryLevelByDragAndByWheel) {
    Enter(200);
    // The map opens near level 200, so it is first taken back to its start.
    hub->BgScrollView->Require<ScrollList>().BackTop();

    std::set<int> dragged, wheeled;
    for (int stroke = 0; stroke < 70; ++stroke) {
        // Checked before each stroke, so that the starting position is covered too. A stroke drags
        // 360 units, from 800 to 440, in steps of 40.
        CheckVisibleNodes(dragged);
        driver->Press({270, 800});
        for (float y = 760; y >= 440; y -= 40) driver->Move({270, y});
        driver->Release();
    }
    // The wheel starts from where the drags ended, and has to pass every level again by itself.
    for (int turn = 0; turn < 80; ++turn) {
        CheckVisibleNodes(wheeled);
        driver->Wheel(2);
        driver->Wait(0.5f);
    }
    EXPECT_EQ(dragged.size(), 360u);
    EXPECT_EQ(wheeled.size(), 360u);
    // The list holds 24 pages of 15 levels, yet only three page objects exist, reused as the map
    // scrolls.
    EXPECT_EQ(Content().ChildCount(), 3);
    EXPECT_FALSE(hub->SurePage->IsActive());
}

TEST_F(LevelMap, OpensWithTheNewestLevelInReach) {
    Enter(1);
    // Expected scroll offsets for a few newest levels: the first ones leave the map at its start,
    // and level 16, the first of the second page, opens it at 1440.
    const std::map<int, float> scrolledTo{{1, 0}, {4, 0}, {15, 1080}, {16, 1440}, {30, 3000}};
    // Levels 16 to 30, added below, try every place on a page. With 361 there is no newest node,
    // so level 360 must be in reach instead.
    std::vector<int> levels{1, 4, 15, 360, 361};
    for (int level = 16; level <= 30; ++level) levels.push_back(level);
    for (const int level : levels) {
        SCOPED_TRACE(level);
        OpenWithNewest(level);

        std::set<int> seen;
        CheckVisibleNodes(seen);
        EXPECT_TRUE(seen.contains(std::min(level, 360)));
        if (scrolledTo.contains(level)) {
            EXPECT_FLOAT_EQ(Content().LocalPosition().y, scrolledTo.at(level));
        }
    }
}

// Whichever node of a page is the newest, the marker bobbing over it leaves every medal in sight.
TEST_F(LevelMap, TheMarkerCoversNoMedalOnAnyNodeOfAPage) {
    Enter(1);
    // Strict comparisons, so two rectangles that merely share an edge do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    for (int level = 16; level <= 30; ++level) {
        SCOPED_TRACE(level);
        OpenWithNewest(level);
        const SceneObject& marker = *hub->AvatarBg;
        ASSERT_TRUE(marker.IsActiveInScene());

        std::set<std::string> seen, covered;
        // Once down and up again.
        for (int frame = 0; frame < 190; ++frame) {
            // The marker bobs, so its bounds are taken afresh in each frame rather than once at
            // rest.
            driver->Step();
            const Rect pin = RectLayout::Of(marker)->BoundsIn(Content());
            for (const Ref<Button>& node : Content().GetAllInSubtree<Button>()) {
                const SceneObject& medal = node->Object().Child("Medal");
                if (!medal.IsActiveInScene()) continue;
                seen.insert(node->Object().Name());
                if (overlap(RectLayout::Of(medal)->BoundsIn(Content()), pin))
                    covered.insert(node->Object().Name());
            }
        }
        // Every won level of the page must have shown its medal, or finding none covered would
        // prove nothing. For level 16 there is none to look for.
        for (int before = 16; before < level; ++before) EXPECT_TRUE(seen.contains(std::to_string(before)));
        EXPECT_THAT(covered, testing::IsEmpty());
    }
}

// A medal is read as the mark of the nearest node, so it must lie plainly nearer its own node than any
// other: not out to one side, half way to a neighbour.
TEST_F(LevelMap, EachMedalLiesBesideItsOwnNodeAlone) {
    Enter(1);
    // With 31 as the newest, the whole page from 16 to 30 has medals.
    OpenWithNewest(31);
    const auto middle = [&](const SceneObject& object) {
        return RectLayout::Of(object)->BoundsIn(Content()).At({0.5f, 0.5f});
    };
    const std::vector<Ref<Button>> nodes = Content().GetAllInSubtree<Button>();
    std::set<std::string> seen, astray;
    for (const Ref<Button>& node : nodes) {
        const SceneObject& medal = node->Object().Child("Medal");
        if (!medal.IsActiveInScene()) continue;
        seen.insert(node->Object().Name());
        const float own = glm::distance(middle(medal), middle(node->Object()));
        for (const Ref<Button>& other : nodes) {
            // Another node must be at least twice as far from the medal as its own: at 40 units
            // from its own, the nearest other may not be closer than 80.
            if (other != node && glm::distance(middle(medal), middle(other->Object())) < 2 * own)
                astray.insert(node->Object().Name());
        }
    }
    EXPECT_GE(seen.size(), 15u);
    EXPECT_THAT(astray, testing::IsEmpty());
}

// The map scrolls up and down under the round buttons at either side of the hub, so no medal may lie in
// their columns, whatever the scroll.
TEST_F(LevelMap, NoMedalLiesUnderTheButtonsAtTheSides) {
    Enter(16);
    const SceneObject& shortcuts = *hub->btn_Mission->Object().Parent();
    std::vector<Rect> columns;
    for (const SceneObject* button : shortcuts.Children()) {
        // The plate is measured besides the button itself, as the two may differ in width. Four
        // shortcuts thus give the eight columns asserted below.
        for (const SceneObject* part : std::array<const SceneObject*, 2>{button, &button->Child("Plate")})
            columns.push_back(RectLayout::Of(*part)->BoundsIn(Content()));
    }
    ASSERT_EQ(columns.size(), 8u);

    std::set<std::string> seen, hidden;
    for (const Ref<Button>& node : Content().GetAllInSubtree<Button>()) {
        const Rect medal = RectLayout::Of(node->Object().Child("Medal"))->BoundsIn(Content());
        seen.insert(node->Object().Name());
        for (const Rect& column : columns) {
            // Only the sideways extent is compared, since scrolling can bring a medal to any
            // height. Medals not yet won are measured too, because they will appear in the same
            // place.
            if (medal.min.x < column.max.x && column.min.x < medal.max.x)
                hidden.insert(node->Object().Name());
        }
    }
    EXPECT_GE(seen.size(), 15u);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

TEST_F(LevelMap, ListKeepsItsWindowWhenEntriesComeAndGo) {
    Enter(1);
    auto& list = hub->BgScrollView->Require<ScrollList>();
    std::vector<int> rendered;
    // Replaces the drawing of entries with a record of which ones the list asks for.
    list.onItemRender = [&](int entry, SceneObject&) { rendered.push_back(entry); };

    list.BackBottom();
    // The exchange empties the record, so the next check sees only what was rendered after this
    // one. Entries count from 0, which makes 23 the last.
    EXPECT_THAT(std::exchange(rendered, {}), testing::ElementsAre(22, 23));
    // The window stood at entries that are now gone, and falls back to the new last one.
    list.SetChildCount(2);
    EXPECT_THAT(std::exchange(rendered, {}), testing::ElementsAre(1));
    // With two entries, index 2 is past the end and a negative addition is no addition, so the
    // count stays at 2.
    list.RemoveChild(2);
    list.AddChild(-1);
    EXPECT_EQ(list.ChildCount(), 2);
    list.SetChildCount(-5);
    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_THAT(Content().GetAllInSubtree<Button>(), testing::IsEmpty());
}

}  // namespace
}  // namespace game

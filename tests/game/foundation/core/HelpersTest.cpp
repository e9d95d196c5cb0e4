/*
 * Tries the scene helpers on a small tree of root, child and leaf: finding components, spreading
 * flags and layers, delayed destruction and world poses. The later tests turn to stored
 * preferences, the frame rate overlay and a widget that moves by itself and logs drags. Frames are
 * run by hand, so delays and movements are checked at chosen moments.
 */
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "game/foundation/core/ComponentExtention.h"
#include "game/foundation/core/DebugAids.h"
#include "support/RuntimeTest.h"

namespace game {
namespace {

namespace Helpers = ComponentExtention;

class HelpersTest : public RuntimeTest {
protected:
    SceneObject& root = SceneObject::Create("Root");
    // Root is unmoved and Leaf has no offset of its own, so both Child and Leaf stand at (1, 2, 3)
    // in the world.
    SceneObject& child = root.AddChild("Child", {1, 2, 3});
    SceneObject& leaf = child.AddChild("Leaf");
};

TEST_F(HelpersTest, ComponentsAreFoundOrMadeOnce) {
    bool wasAdded = false;
    Extend& added = Helpers::EnsureComponent<Extend>(leaf, &wasAdded);
    EXPECT_TRUE(wasAdded);
    EXPECT_EQ(&Helpers::EnsureComponent<Extend>(leaf, &wasAdded), &added);
    EXPECT_FALSE(wasAdded);
    EXPECT_EQ(Helpers::FindFirstComponentInChild(root, "Child/Leaf", typeid(Extend)).Get(), &added);
    EXPECT_FALSE(Helpers::FindFirstComponentInChild<Extend>(root, "Nobody"));

    Ref<Extend> other = Helpers::NewComponent<Extend>();
    EXPECT_EQ(other->Object().Name(), "NewObject_Extend");
    Ref<Extend> empty;
    const auto& searcher = root.Add<NewBattle>();
    EXPECT_TRUE(Helpers::TryFindFirstComponentInChild(searcher, empty));
    // This reference already holds a component, so the search reports success and leaves it alone,
    // while the empty one was filled from leaf.
    EXPECT_TRUE(Helpers::TryFindFirstComponentInChild(searcher, other));
    EXPECT_EQ(empty.Get(), &added);
    EXPECT_NE(other.Get(), &added);
}

TEST_F(HelpersTest, FlagsAndLayersSpreadOnlyAsFarAsAsked) {
    Helpers::SetActive(root, false, true, false);
    EXPECT_FALSE(leaf.IsActive());
    // With the last argument false, switching off reaches the children but switching on does not,
    // so child stays off.
    Helpers::SetActive(root, true, true, false);
    EXPECT_FALSE(child.IsActive());
    Helpers::SetActive(root, true, true, true);
    EXPECT_TRUE(leaf.IsActiveInScene());

    Helpers::SetLayer(root, 3, false);
    // Root is already on layer 3, so nothing spreads and leaf keeps 0; the change to 4 below does
    // spread.
    Helpers::SetLayer(root, 3, true);
    EXPECT_EQ(leaf.Layer(), 0);
    Helpers::SetLayer(root, 4, true);
    EXPECT_EQ(leaf.Layer(), 4);
}

TEST_F(HelpersTest, DestructionWaitsItsDelayEvenWhileInactive) {
    const Ref<SceneObject> late = child, soon = leaf;
    Ref<Extend> component = leaf.Add<Extend>();
    Helpers::DestroySceneObject(component);
    EXPECT_FALSE(component);
    child.SetActive(false);
    Helpers::DestroySelf(late, 1);
    RunSeconds(0.9f);
    EXPECT_TRUE(late && !soon);
    RunSeconds(0.2f);
    EXPECT_FALSE(late);
    // The object is gone by now, and a dead reference must be accepted.
    Helpers::DestroySelf(late, 1);
}

TEST_F(HelpersTest, PosesAreSetInTheWorld) {
    Helpers::ResetParent(leaf, nullptr, true);
    EXPECT_EQ(leaf.Position(), Vec3(1, 2, 3));
    // The argument is a direction, not a point, and its height is dropped: (5, 99, 0) becomes
    // plain +x.
    Helpers::LookAtDir_2D(leaf, {5, 99, 0});
    EXPECT_LT(glm::distance(Helpers::CopyTempTransform(leaf).Forward(), kRight), 1e-4f);
    Helpers::ResetParent(leaf, child, true);
    // Given a parent, leaf goes to the world's origin, which seen from (1, 2, 3) is (-1, -2, -3);
    // with null it had kept its place.
    EXPECT_EQ(leaf.LocalPosition(), Vec3(-1, -2, -3));

    auto& rectangle = SceneObject::Create("Box").Add<RectLayout>().SetAnchoredPosition({7, 8});
    Helpers::WrappedSetParent(rectangle, child);
    // x and y count from the new parent, 7 + 1 and 8 + 2, while z stays at 0 in the world.
    EXPECT_EQ(rectangle.Object().Position(), Vec3(8, 10, 0));
}

TEST_F(HelpersTest, APreferenceKeepsItsFirstDefault) {
    const TemporaryFolder folder;
    DataFolder::Open(folder.Path());
    EXPECT_EQ(Helpers::Prefs_GetString("name", "first"), "first");
    // The first call stored its default, so a later default no longer matters.
    EXPECT_EQ(Helpers::Prefs_GetString("name", "second"), "first");
    Preferences::Set("count", 4);
    EXPECT_EQ(Helpers::Prefs_GetInt("count", 9), 4);
}

TEST_F(HelpersTest, TheOverlayCountsFramesOverItsInterval) {
    auto& overlay = root.Add<example>();
    // This clock moves 1/25 second a frame whatever the machine does. After 10 frames 0.4 seconds
    // have passed, too few for a result; after 40 it is 1.6, and the rate comes out as 25.
    overlay.realTime = [] { return static_cast<double>(Time::Frame()) / 25; };
    RunFrames(10);
    EXPECT_EQ(overlay.Label(), " 0.00");
    RunFrames(30);
    EXPECT_EQ(overlay.Label(), " 25.00");
}

TEST_F(HelpersTest, TheTestWidgetStepsAsideAndBackAndLogsDrags) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<RectLayout>();
    canvas.Add<Canvas>();
    SceneObject& widget = canvas.AddChild("Widget");
    widget.Add<RectLayout>().SetSize({400, 400});
    widget.Add<Image>().takesTouches = true;
    widget.Add<Button>();
    widget.Add<DebugText>();
    RunSeconds(0.5f);
    EXPECT_NEAR(widget.LocalPosition().x, -10, 0.4f);
    RunSeconds(0.6f);
    EXPECT_NEAR(widget.LocalPosition().x, 0, 1e-4f);

    using Kind = InputEvent::Kind;
    for (const auto& [kind, x] : {std::pair(Kind::Press, 0), {Kind::Move, 90}, {Kind::Release, 90}}) {
        Input::Post({kind, Screen::ToWindow(Canvas::ToScreen(Vec2(x, 0)))});
        // One frame for each event, so that press, move and release are not handled together.
        RunFrames(1);
    }
    for (const char* line : {"OnBeginDrag", "OnDrag", "OnEndDrag"}) EXPECT_EQ(Logged(line), 1) << line;
}

}  // namespace
}  // namespace game

/*
 * Plays touches, keys and wheel turns into a sample page and checks what its controls report.
 * Points are given in canvas units and turned into window points, so the events take the route of
 * real input and do not depend on the window size. The page writes each thing a control does as a
 * line into a list, which the tests take and compare after running frames. Event helpers that run
 * frames differ from Post, which only queues and lets several events fall into one frame.
 */
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Layouts.h"
#include "support/RuntimeTest.h"
#include "support/SamplePage.h"
#include "support/Script.h"

namespace engine {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

class ControlsTest : public RuntimeTest {
protected:
    // The position where the control is now, so it has to be asked for again after a scroll or a
    // change of window size.
    static Vec2 Middle(const Component& control) { return control.Object().Position(); }
    static void Post(Kind kind, Vec2 canvasPoint) {
        Input::Post({kind, Screen::ToWindow(Canvas::ToScreen(canvasPoint))});
    }

    void Send(Kind kind, Vec2 canvasPoint) {
        Post(kind, canvasPoint);
        RunFrames(1);
    }

    // Quicker than a frame, as a tap on a slow machine is.
    void Tap(Vec2 point) {
        Post(Kind::Press, point);
        Post(Kind::Release, point);
        // A press and a release posted together are seen in two successive frames, so one frame
        // would leave the release waiting.
        RunFrames(2);
    }

    // Moves in ten steps, one a frame. Frames held before the release let the finger come to rest,
    // so that a list does not glide on after it.
    void Drag(Vec2 from, Vec2 way, int framesHeld = 0) {
        Send(Kind::Press, from);
        for (int step = 1; step <= 10; ++step) Send(Kind::Move, from + way * (step / 10.f));
        RunFrames(framesHeld);
        Send(Kind::Release, from + way);
    }

    void Type(std::string text) {
        Input::Post({.kind = Kind::Text, .text = std::move(text)});
        RunFrames(1);
    }

    void Hit(Key key) {
        Input::Post({.kind = Kind::Key, .key = key});
        RunFrames(1);
    }

    // Takes the lines out, so each comparison covers only what came after the last one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    float Scrolled() const { return page.list->content->AnchoredPosition().y; }
    Vec2 Item(int index) const { return page.list->content->Object().Child(index).Position(); }

    std::vector<std::string> heard;
    SamplePage& page = SamplePage::Build([this](const std::string& line) { heard.push_back(line); });
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    const Vec2 play = Middle(*page.play);
    // The first drag starts on the button and ends off it, the second the other way round. Neither
    // may click, nor may a tap while the button is disabled.
    Drag(play, {0, 600});
    Drag(play + Vec2(0, 600), {0, -600});
    page.play->isInteractable = false;
    Tap(play);
    EXPECT_THAT(Heard(), IsEmpty());

    page.play->isInteractable = true;
    // This drag stays within the button, so it still counts as a click.
    Drag(play, {100, 0});
    EXPECT_THAT(Heard(), ElementsAre("click Play"));

    // The button destroys itself from its own click, after which the second tap finds nothing.
    page.play->onClick.Add(page, [&] { page.play->Object().Destroy(); });
    Tap(play);
    Tap(play);
    EXPECT_THAT(Heard(), ElementsAre("click Play"));
}

// Going to the background cuts the touch off, whether its lift comes later or came with the focus loss.
TEST_F(ControlsTest, ATouchThatTheAppLosesToTheBackgroundClicksNothing) {
    const Vec2 play = Middle(*page.play);
    for (const bool isLiftedFirst : {false, true}) {
        Send(Kind::Press, play);
        // Queued but not yet seen by any frame when the pause comes, so the pause has to cancel it
        // too.
        if (isLiftedFirst) Post(Kind::Release, play);
        runtime->SetPaused(true);
        if (!isLiftedFirst) Post(Kind::Release, play);
        runtime->SetPaused(false);
        RunFrames(2);
        EXPECT_THAT(Heard(), IsEmpty()) << isLiftedFirst;
        EXPECT_FALSE(Input::Held());
    }
    Tap(play);
    EXPECT_THAT(Heard(), ElementsAre("click Play"));
}

TEST_F(ControlsTest, TheFreePointerAndALandingFingerHoverOverAControlAndADragDoesNot) {
    struct Hovered : PointerHandler {
        void OnPointerEnter() override { log->push_back("enter"); }
        void OnPointerExit() override { log->push_back("exit"); }
        std::vector<std::string>* log = nullptr;
    };
    page.play->Object().Add<Hovered>().log = &heard;
    const Vec2 play = Middle(*page.play), away = play + Vec2(0, 600);
    Send(Kind::Move, away);
    Send(Kind::Move, play);
    Send(Kind::Move, away);
    EXPECT_THAT(Heard(), ElementsAre("enter", "exit"));

    // With the finger down, passing over the button tells it nothing. Once it is lifted, the free
    // pointer enters again.
    Send(Kind::Press, away);
    Send(Kind::Move, play);
    Send(Kind::Move, away);
    Send(Kind::Release, away);
    EXPECT_THAT(Heard(), IsEmpty());
    Send(Kind::Move, play);
    EXPECT_THAT(Heard(), ElementsAre("enter"));

    Send(Kind::Move, away);
    Send(Kind::Press, play);
    // Sliding off with the finger down gives no exit, so the enter from the landing stays the last
    // line.
    Send(Kind::Move, away);
    Send(Kind::Release, away);
    EXPECT_THAT(Heard(), ElementsAre("exit", "enter")) << "a finger enters where it lands";
}

TEST_F(ControlsTest, AnchoredControlsStayOnTheScreenAndUnderTheFingerAtAnySize) {
    for (const Size size : {Size(1080, 2340), Size(1920, 1080), Size(360, 840), Size(540, 960)}) {
        Screen::SetWindowSize(size);
        RunFrames(1);
        // Canvas points count from the middle, so half the height is added to get the distance
        // from the bottom edge, which stays 490 at each size.
        EXPECT_NEAR(Middle(*page.play).y + Canvas::ScreenSize().y / 2, 490, 0.01f);
        Tap(Middle(*page.play));
        EXPECT_THAT(Heard(), ElementsAre("click Play")) << size.x << "x" << size.y;
    }
}

// Five pictures in rows of three: the first row fills the width, the two left over sit in the middle.
TEST_F(ControlsTest, AGridCentresItsShortLastRowOnlyWhenAsked) {
    for (const bool centres : {false, true}) {
        SCOPED_TRACE(centres ? "centred" : "shelf");
        SceneObject& canvas = SceneObject::Create("grid page").Add<Canvas>().Object();
        SceneObject& rows = AddRect(canvas, "rows", {}, {700, 0});
        std::vector<SceneObject*> cells;
        cells.reserve(5);
        for (int i = 0; i < 5; ++i) cells.push_back(&AddRect(rows, fmt::format("cell {}", i), {}, {}));
        // Cells of 200 with gaps of 20 lie 220 apart: -220, 0 and 220 around the middle. Two
        // centred cells lie half of that to either side, at -110 and 110.
        rows.Add<GridLayout>(3, Vec2(200), Vec2(20)).centresLastRow = centres;
        RunFrames(1);
        const float middle = rows.Position().x;
        EXPECT_NEAR(cells[0]->Position().x - middle, -220, 0.01f);
        EXPECT_NEAR(cells[2]->Position().x - middle, 220, 0.01f);
        EXPECT_NEAR(cells[3]->Position().x - middle, centres ? -110 : -220, 0.01f);
        EXPECT_NEAR(cells[4]->Position().x - middle, centres ? 110 : 0, 0.01f);
        EXPECT_NEAR(cells[3]->Position().y, cells[4]->Position().y, 0.01f);
        canvas.Destroy();
    }
}

TEST_F(ControlsTest, AHigherCanvasCoversALowerOneWhereItIsOpaque) {
    SceneObject& top = SceneObject::Create("top").Add<Canvas>(Canvas::Space::Screen, 1).Object();
    // The picture is opaque in its left half only and is stretched over the button. A touch at 100
    // to the left stops at the cover; one at 100 to the right falls below the alpha limit and
    // reaches the button.
    Image& cover =
        AddRect(top, "cover", Middle(*page.play), {400, 100})
            .Add<Image>(std::make_shared<Sprite>(
                "LeftHalf",
                R"(<svg width="40" height="10"><rect width="20" height="10" fill="#ffffff"/></svg>)"));
    cover.takesTouches = true;
    cover.touchAlpha = 0.5f;
    Tap(Middle(cover) - Vec2(100, 0));
    EXPECT_THAT(Heard(), IsEmpty());
    Tap(Middle(cover) + Vec2(100, 0));
    EXPECT_THAT(Heard(), ElementsAre("click Play"));
}

TEST_F(ControlsTest, APressSelectsBeforeTheFrameAndAPressElsewhereClears) {
    Ref<SceneObject> seen;
    // Reads the selection from inside the frame step of the press, which shows that it was set
    // before scripts run.
    SceneObject::Create("watcher").Add<Script>([&](Script&, std::string_view step) {
        if (step == "frame" && Input::Pressed()) seen = Pointer::Selected();
    });
    Tap(Middle(*page.play));
    EXPECT_EQ(seen.Get(), &page.play->Object());
    Tap({0, 0});
    EXPECT_FALSE(seen);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    Tap(Middle(*page.hard));
    // Tapping the toggle that is already on neither turns it off nor reports anything.
    Tap(Middle(*page.hard));
    EXPECT_THAT(Heard(), ElementsAre("off Easy", "on Hard"));
    EXPECT_TRUE(page.hard->mark->IsActive());
    EXPECT_FALSE(page.easy->mark->IsActive());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndStopsAtItsEnds) {
    Tap(Middle(*page.slider) + Vec2(120, 0));
    EXPECT_THAT(Heard(), ElementsAre("slider 0.8"));
    EXPECT_NEAR(Middle(*page.slider->handle).x, Middle(*page.slider).x + 120, 0.1f);
    // The finger goes far past the end and off the track; the slider keeps following it and stays
    // at 1.
    Drag(Middle(*page.slider->handle), {500, 300});
    EXPECT_EQ(page.slider->Value(), 1);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
    std::vector<std::string> values;
    page.field->onValueChanged.Add(page, [&](const std::string& text) { values.push_back(text); });
    Type("ignored");
    Tap(Middle(*page.field));
    // The name becomes 7 characters long, and Backspace then takes off a whole one, though it is
    // several bytes. The next text is cut after two characters, at 8: the limit counts characters,
    // not bytes.
    Type("in弓箭");
    Hit(Key::Backspace);
    Type("手 and more");
    Hit(Key::Enter);
    // Enter ended the editing, so this text goes nowhere.
    Type("ignored");
    EXPECT_THAT(values, ElementsAre("Robin弓箭", "Robin弓", "Robin弓手 "));
    EXPECT_THAT(Heard(), ElementsAre("name Robin弓手 "));

    Tap(Middle(*page.field));
    // Two more than the 8 characters there are, so Backspace also meets an empty field.
    for (int i = 0; i < 10; ++i) Hit(Key::Backspace);
    // A press elsewhere ends the editing, and the name is reported before the click.
    Tap(Middle(*page.play));
    EXPECT_THAT(Heard(), ElementsAre("name ", "click Play"));
}

TEST_F(ControlsTest, AFieldLeavesOutWhatNoFontCanDraw) {
    Tap(Middle(*page.field));
    // Emoji and symbols come from a font of their own, a private-use character from none, and a stray
    // byte is no character at all.
    Type("😀\U0010fffd弓★\xff\xe5\xbc\t");
    Hit(Key::Enter);
    // The last two bytes before the tab begin a character of three bytes that never ends. They are
    // dropped without taking the tab along.
    EXPECT_EQ(page.field->GetText(), "Rob😀弓★\t");
    Fonts& fonts = Services::Get<Fonts>();
    EXPECT_TRUE(fonts.Has(U'😀') && fonts.Has(U'弓') && fonts.Has(U'W'));
    EXPECT_FALSE(fonts.Has(0x10fffd));
}

TEST_F(ControlsTest, ADragScrollsInPlaceOfAClickAndAFlickGlidesToTheEnd) {
    // A few units of movement still count as a tap.
    Drag(Item(4), {3, 8});
    EXPECT_THAT(Heard(), ElementsAre("click Item 4"));

    // The finger rests for 30 frames before it lifts, so the list stays at the 200 it was dragged.
    // The 40 sideways are ignored.
    Drag(Item(4), {40, 200}, 30);
    RunSeconds(1);
    EXPECT_NEAR(Scrolled(), 200, 1);
    EXPECT_EQ(page.list->content->AnchoredPosition().x, 0);
    EXPECT_THAT(Heard(), Each("scrolled"));
    // The first item has been scrolled out of the list's window, so a tap at its place must not
    // click it.
    Tap(Item(0) - Vec2(0, 50));
    EXPECT_THAT(Heard(), IsEmpty()) << "what is clipped takes no touches";

    // Lifted while still moving, so the list glides on. It stops where the last of the content
    // meets the lower edge: content height less the list's height.
    Drag(Item(6), {0, 400});
    RunSeconds(3);
    EXPECT_NEAR(Scrolled(), page.list->content->Height() - page.list->Layout().Height(), 0.1f);
    Tap(Item(19));
    EXPECT_THAT(Heard(), Contains("click Item 19"));
}

TEST_F(ControlsTest, TheWheelScrollsTheListUnderThePointer) {
    // Puts the pointer in place first, as the wheel acts on what lies under it, then gives the
    // list 3 seconds to settle.
    const auto turn = [&](Vec2 point, float notches) {
        Send(Kind::Move, point);
        Input::Post({.kind = Kind::Wheel, .wheel = notches});
        RunSeconds(3);
        return Scrolled();
    };
    EXPECT_EQ(turn(Middle(*page.play), -1), 0);
    EXPECT_GT(turn(Middle(*page.list), -1), 100);
    // Five notches back are more than was scrolled, and the list stops at its start.
    EXPECT_NEAR(turn(Middle(*page.list), 5), 0, 0.1f);
}

}  // namespace
}  // namespace engine

/*
 * Launches the game for each test and checks its foundations from outside, through the driver's
 * taps, waits and log counts, and from inside, through the shared state behind Game() and
 * Record(). Whatever a launch has to find, such as a replaced table, a link or a data folder, is
 * set before Launch(). Tests that need the start scene's objects wait for that scene first.
 */
#include "engine/core/Files.h"
#include "engine/platform/Sdks.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/core/Buses.h"
#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/core/ObjectPool.h"
#include "game/foundation/core/ResourcesCache.h"
#include "game/foundation/data/JosnHelp.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/ui/PointerListener.h"
#include "game/foundation/ui/UIHelpers.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/loading/UILoadSceneView.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

// Leaves a letter in trace for each call, so a test can read both which handlers ran and in what
// order.
struct Answerer : SceneSingleton<Answerer> {
    bool Yes() { return trace += 'y', true; }
    bool No() { return trace += 'n', false; }
    void Hear(const std::any& value) { trace += std::any_cast<char>(value); }

    std::string trace;
};

// Its private constructor is what Singleton accepts; Sociable, which anyone can construct, must be
// answered with a Fault.
class Hermit {
    friend class game::Singleton<Hermit>;
    Hermit() = default;
};

struct Sociable {};

using FoundationTest = PlayTest;

TEST_F(FoundationTest, BootTakesAHundredFramesAndPlayLeadsANewPlayerToTheTutorial) {
    Launch().WaitForScene("StartScene");
    EXPECT_THAT(Time::Frame(), testing::AllOf(testing::Ge(100), testing::Le(104)));
    driver->Tap("Play");
    driver->WaitForScene("LoadScene");
    EXPECT_TRUE(std::ranges::any_of(Game().cutscenehintdate, Driver::Shows));
    driver->WaitForScene("工地晴天");
    EXPECT_EQ(driver->Logged("Analytics: fw_open"), 1);
    EXPECT_TRUE(Record().EnterFirst);
}

TEST_F(FoundationTest, ASingletonIsFoundOrMadeAndComplainsOfTwins) {
    Launch();
    Answerer& made = Answerer::Instance();
    EXPECT_EQ(made.Path(), "Answerer");
    made.Object().Destroy();
    // Destruction has taken effect after this step; GetI() then reports null and, unlike
    // Instance(), makes nothing.
    driver->Step();
    EXPECT_FALSE(Answerer::GetI());

    const auto& first = SceneObject::Create("a").Add<Answerer>();
    SceneObject::Create("b").Add<Answerer>();
    EXPECT_EQ(&Answerer::Instance(), &first);
    EXPECT_EQ(&Answerer::Instance(), &first);
    EXPECT_EQ(driver->Logged("Answerer的实例在当前场景不唯一"), 1);
    EXPECT_EQ(&game::Singleton<Hermit>::Instance(), &game::Singleton<Hermit>::Instance());
    EXPECT_THROW(game::Singleton<Sociable>::Instance(), Fault);
}

TEST_F(FoundationTest, ABusRunsEveryHandlerAndGivesTheLastAnswer) {
    Launch();
    Answerer& a = Answerer::Instance();
    EXPECT_FALSE(MessageCentre::SenMessage("key"));
    for (const auto method : {&Answerer::Yes, &Answerer::No, &Answerer::Yes})
        MessageCentre::AddMessage("key", {a, method});
    // SenMessage() returns the joined handlers, and the second pair of parentheses runs them. All
    // three run, adding yny, and the last one's true is the answer.
    EXPECT_TRUE(MessageCentre::SenMessage("key")());
    // Takes away one Yes, the last added: Yes and No are left, so the next call adds yn and
    // answers false. Had the first Yes gone, the answer would be true.
    MessageCentre::DesEvcent("key", {a, &Answerer::Yes});
    EXPECT_FALSE(MessageCentre::SenMessage("key")());
    MessageCentre::DesEvcent("key");
    MessageCentre::PlaySenMessage("key");
    NotifyManager::RegisterNotification("note", {a, &Answerer::Hear});
    NotifyManager::SendNotification("note", '!');
    EXPECT_EQ(a.trace, "ynyyn!");
}

TEST_F(FoundationTest, ThePoolAndTheCacheHandOutWhatIsFreeAndMakeTheRest) {
    Launch().WaitForScene("StartScene");
    ObjectPool& pool = ObjectPool::Instance();
    SceneObject& original = Resources::Template("Prefabs/Arrow/Twig");
    SceneObject& first = pool.CreateObject(original, {}, {});
    // The object stays taken until the half second is over, so the next request gets another one,
    // and the request after the wait gets this one back.
    pool.CloseObjectDelay(first, 0.5f);
    EXPECT_NE(&pool.CreateObject(original, {}, {}), &first);
    driver->Wait(0.6f);
    EXPECT_EQ(&pool.CreateObject(original, {1, 2, 3}, {}), &first);
    EXPECT_EQ(first.Position(), Vec3(1, 2, 3));

    ResourcesCache& cache = ResourcesCache::Get();
    SceneObject& trail = cache.GetEffects("TwigTrail");
    SceneObject& second = cache.GetEffects("TwigTrail");
    cache.AddEffects(trail);
    cache.AddEffects(second);
    EXPECT_NE(&trail, &second);
    // Effects come back out in the order they were put in.
    EXPECT_EQ(&cache.GetEffects("TwigTrail"), &trail);
}

TEST_F(FoundationTest, TablesReadLooselyAndEveryEquipmentRowHasItsModels) {
    // Must come before Launch(), as the tables are already filled when it returns. The sample has
    // an exponent, a sign amid spaces, a blank line and a short last row; two rows must come of
    // it, the first with Num 7, Type 2 and Time 45.
    ReplaceAsset("Datas/StageType.csv", "Time,Type,Num,Extra\r\n4.5e1, +2 ,7,x\r\n\r\n0,1,3\r\n");
    Launch();
    ASSERT_EQ(Game().stageTypes.size(), 2u);
    EXPECT_EQ(std::tuple(Game().stageTypes[0].Num, Game().stageTypes[0].Type, Game().stageTypes[0].Time),
              std::tuple(7, 2, 45.f));
    for (const ArrowData& row : Game().arrowDatas) {
        Game().SetArrowID(row.ArrowID);
        EXPECT_TRUE(Resources::FindTemplate("Prefabs/Arrow/" + row.ArrowName) &&
                    Resources::FindTemplate("effects/" + Game().GetTextureName()));
    }
    EXPECT_EQ(DataList::GetJsonData().at("2"), "duel2");
    EXPECT_THROW(JosnHelp::GetJsonData("Datas/TimeLimitData"), Fault);
}

TEST_F(FoundationTest, EquipmentAndTalentsSetThePaceOfAShot) {
    Launch();
    struct Case {
        int drawSpeed, pounds, talent;
        float laGongSpeed, cameraSpeed;
    };
    // The camera figures of the first two rows fit 1 - Pounds / 400: 100 gives 0.75 and -40 gives
    // 1.1. In the last row 195 alone would give 0.5125; with the talent 0.5 is expected.
    for (const Case& c :
         {Case{250, 100, 0, 1.9f, 0.75f}, {80, -40, 0, 0.8f, 1.1f}, {250, 195, 10, 2, 0.5f}}) {
        Bow& bow = RequireRow(Game().bows, &Bow::WeaponID, Game().BowID());
        // The row is changed in the game's own table, so the new values are in place when
        // PlayerAddDataSetUpReset() works out the two speeds.
        bow.DrawSpeed = c.drawSpeed;
        bow.Pounds = c.pounds;
        Record().Force = Record().Power = c.talent;
        WeaponMananger::PlayerAddDataSetUpReset();
        EXPECT_FLOAT_EQ(Game().LaGongSpeed, c.laGongSpeed);
        EXPECT_FLOAT_EQ(Game().CameraSpeed, c.cameraSpeed);
    }
}

TEST_F(FoundationTest, MissionsCountFromLevelTenAndOnlySixAreLookedAt) {
    Launch();
    const auto progress = [](int id) {
        return FindRow(Record().taskDatas, &TaskData::TaskID, id)->nowProgress;
    };
    // Both levels get the same calls. The 99 calls of SpecificMissions() at a level bring 10013 to
    // 50 and no further, while 10018 and 10019 end at 66 and 125, the last score and the last
    // margin passed in.
    for (const int level : {9, 10}) {
        Record().NowLevel = level;
        TaskMananger::PvpType1 = PvpType::ShotPvP;
        for (int i = 0; i < 99; ++i) TaskMananger::SpecificMissions(10);
        for (const int score : {299, 300, 66}) TaskMananger::GameOverTaskSet(score);
        for (const int margin : {0, 19, 125}) TaskMananger::ConditionOfGame(margin);
    }
    EXPECT_THAT((std::vector{progress(10011), progress(10013), progress(10015), progress(10016),
                             progress(10017), progress(10018), progress(10019)}),
                testing::ElementsAre(0, 50, 0, 300, 1, 66, 125));
    EXPECT_TRUE(TaskMananger::GetIsFinish());
    // Keep this between the two GetIsFinish() calls: it is what turns the answer from true to
    // false.
    EXPECT_EQ(TaskMananger::DataSet(0).Type, "Coin");
    EXPECT_EQ(progress(10002), 9);
    EXPECT_FALSE(TaskMananger::GetIsFinish());
}

TEST_F(FoundationTest, AViewIsMadeOnceAndToastsComeAndGo) {
    Launch().WaitForScene("StartScene");
    Toast("NOWHERE");
    EXPECT_EQ(driver->Logged("获取节点失败"), 1);

    const SceneObject& view = UIManager::Instance().ShowUI("PauseView");
    Game().PauseGame();
    driver->TapWhenReady("Resume");
    EXPECT_FALSE(view.IsActive() || Game().isPause);
    EXPECT_EQ(&UIManager::Instance().ShowUI("PauseView"), &view);

    // Seven toasts at once are more than can show: 5 keeps its place, while 7 is seen and 6 is
    // not. By 1.4 seconds 7 has gone too.
    for (int i = 1; i <= 7; ++i) Toast(fmt::format("TOAST {}", i));
    driver->Wait(0.5f);
    EXPECT_TRUE(Driver::Shows("TOAST 5") && !Driver::Shows("TOAST 6") && Driver::Shows("TOAST 7"));
    driver->Wait(0.9f);
    EXPECT_FALSE(Driver::Shows("TOAST 7"));
}

TEST_F(FoundationTest, ALinkIsReportedOncePerInstallationAndSilencesTheLog) {
    struct Tracker : Analytics {
        void Track(std::string_view, const Parameters& parameters) override { sent += parameters.size(); }
        std::size_t sent = 0;
    };
    setup.game.link = "fletchwind://hello";
    setup.game.dataFolder = folder.Path();
    // Both launches share the data folder, so the second finds the link already reported. Each
    // gets a new Tracker, whose count starts from 0.
    for (const std::size_t expected : {1, 0}) {
        Launch();
        // Has to be set after Launch() and before the wait, within which the link is reported.
        const Analytics& tracker = Services::Set<Analytics>(std::make_unique<Tracker>());
        driver->Wait(0.1f);
        EXPECT_EQ(static_cast<const Tracker&>(tracker).sent, expected);
        EXPECT_FALSE(Log::IsEnabled());
    }
}

TEST_F(FoundationTest, ALinkIsLoggedOnALineOfItsOwnWithItsControlsEscaped) {
    // A raw line feed would start a new log line, \x1b begins a terminal control sequence, and
    // U+202E reverses the text shown after it.
    setup.game.link = "fletchwind://a\nFAULT forged\x1b[2J\u202egnp.exe";
    setup.game.dataFolder = folder.Path();
    Launch();
    driver->Wait(0.1f);
    const std::string log = Files::Read(folder.Path() + "/log.txt").value();
    EXPECT_THAT(log,
                testing::HasSubstr("收到DeepLink回调fletchwind://a\\nFAULT forged\\x1b[2J\\u202egnp.exe\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("\nFAULT")));
}

TEST_F(FoundationTest, ARecyclingListFollowsItsScrollAndAListenerHearsOnlyDragsToTheRight) {
    Launch().WaitForScene("StartScene");
    // Anchors and pivot share one point, so the panel hangs from that point of its parent: {0.5,
    // 1} is the middle of the top edge.
    const auto panel = [](SceneObject& parent, const char* name, Vec2 size, Vec2 anchor) -> RectLayout& {
        auto& rect =
            parent.AddChild(name).Add<RectLayout>().SetAnchors(anchor, anchor).SetPivot(anchor).SetSize(size);
        rect.Object().Add<Image>().takesTouches = true;
        return rect;
    };
    SceneObject& canvas = *Scenes::Find("Canvas");
    SceneObject& view = panel(canvas, "List", {400, 400}, Vec2(0.5f)).Object();
    auto& list = view.Add<ScrollMove>();
    list.scrollView = view.Add<ScrollView>();
    list.scrollView->content = list.gridRect = panel(view, "Rows", {400, 0}, {0.5f, 1});
    list.rowTemplate = panel(canvas, "Row", {400, 100}, {0.5f, 1}).Object();
    panel(*list.rowTemplate, "Text", {400, 100}, Vec2(0.5f)).Object().Add<Text>();
    list.itemCount = 30;
    driver->Move({270, 480});
    for (const auto& [notches, number] : {std::pair(-20.f, "29"), {20.f, "0"}}) {
        driver->Wheel(notches);
        driver->Wait(3);
        EXPECT_TRUE(Driver::Shows(number)) << number;
    }
    // Thirty items are served by five row objects: four rows of 100 fill the view's 400, and one
    // more covers a row cut at the edge.
    EXPECT_EQ(list.gridRect->Object().ChildCount(), 5);

    int drags = 0;
    PointerListener::Get(*list.rowTemplate).onDrag = [&](SceneObject&) { ++drags; };
    driver->Press({270, 25});
    // A move is compared with the one before it, not with the press: 270 to 240 goes left, 240 to
    // 260 goes right and counts although it is still left of 270, and 260 to 250 goes left again.
    for (const float x : {240, 260, 250}) driver->Move({x, 25});
    EXPECT_EQ(drags, 1);
}

}  // namespace
}  // namespace playtest

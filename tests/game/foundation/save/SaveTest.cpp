/*
 * Checks the save file from both sides: the openssl program decrypts what the game wrote, or
 * encrypts a hand-made record for the game to load. A test puts its files in place and sets the
 * clock or time zone, then launches the game and reads the record, the log and the files left on
 * disk. Starting again goes through a new launch, so what is checked afterwards has been through
 * the file. The cases run from a first launch through short, damaged and partly unreadable records
 * to tables that stop the start-up.
 */
#include <filesystem>
#include <fstream>
#include <ranges>

#include "engine/core/Files.h"
#include "engine/platform/BuildSettings.h"
#include "game/foundation/flow/TaskMananger.h"
#include "game/foundation/save/IOHelper.h"
#include "game/foundation/save/SaveManager.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;

class SaveTest : public PlayTest {
protected:
    SaveTest() {
        setup.game.dataFolder = folder.Path();
        // Made here because some tests write a save before any game has run.
        std::filesystem::create_directory(folder.Path() + "/Data");
    }

    // Runs the openssl program with the build's key.
    static void OpenSsl(std::string_view mode, const std::string& in, const std::string& out) {
        // openssl takes the key as hexadecimal, two digits to the byte. The cast keeps a byte
        // above 0x7f from being formatted as a negative number.
        std::string key;
        for (const char c : std::string_view(BuildSettings::kSaveKey))
            key += fmt::format("{:02x}", static_cast<unsigned char>(c));
        // `-a -A` stands for base64 on a single line. A failed assertion leaves just this
        // function; the calling test goes on.
        ASSERT_EQ(std::system(fmt::format("openssl enc {} -aes-256-ecb -a -A -K {} -in {} -out {}", mode, key,
                                          in, out)
                                  .c_str()),
                  0);
    }

    void WriteSave(std::string_view json) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before
        // openssl reads it.
        std::ofstream(plain) << json;
        OpenSsl("-e", plain, file);
    }

    const std::string file = folder.Path() + "/Data/Save";
    const std::string plain = folder.Path() + "/plain.json";
};

TEST_F(SaveTest, AFirstLaunchWritesTheFirstLaunchRecord) {
    setenv("TZ", "Asia/Kolkata", true);
    // The clock counts milliseconds, so this shows as the fraction .12 in LastCupTime. The zone's
    // half hour proves that the minutes of an offset are written too.
    setup.clock += 120;
    Launch();
    OpenSsl("-d", file, plain);
    std::string stages = R"("1":{"V":0,"Isopen":true})";
    for (int stage = 2; stage <= 8; ++stage)
        stages += fmt::format(R"(,"{}":{{"V":0,"Isopen":false}})", stage);
    // The text is compared whole, so the order of the members, the form of the numbers and the
    // absence of spaces all count. A new member of the record has to be added here at its place.
    EXPECT_EQ(
        Files::Read(plain),
        R"({"MuteBgm":false,"MuteEffect":false,"BgmVolume":1.0,"EffectVolume":1.0,"PlayerName":"None",)"
        R"("PlayerIcon":"None","Level":1,"NowLevel":1,"Exp":0.0,"PlayerGold":0,"LevelMedal":[],)"
        R"("HavePassedFirsTutorial":false,"PvpMaxScore":0,"PvpCurveCoefficient":0.0,"OpenPvpLevel":"",)"
        R"("PvpCloseHint":false,"PvpLevelHint":false,"BowId":111,"ArrrowId":1000,"gunSightId":2001,)"
        R"("PlayerDiamond":0,"WaveAwardCount":{)" +
            stages +
            R"(},"SaveRankPersonList":[],"taskDatas":[],"weaponDatas":[],"Sight":0,"Force":0,"Resist":0,)"
            R"("Power":0,"PlayerSkill":0,"OldCoinsAdd":1,"LastCupTime":"2030-01-31T17:30:00.12+05:30",)"
            R"("FreeOneGetTime":"2019-01-01T00:00:00","FreeAllGetTime":"2019-01-01T00:00:00",)"
            R"("DailyGetTime":"2019-01-01T00:00:00","GiftGetTime":"2019-01-01T00:00:00","DailyGet":[],)"
            R"("FreeGet":[],"GetThanksReward":false,"MusicOption":false,"EnterFirst":false,"EndQuan":false,)"
            R"("ClickStart":false,"EnterSelectList":false,"ClickLevelInfo":false,"ClickBox":false,)"
            R"("ClickLevelStart":false,"ClickEnterFirstLevel":false,"HaveGetNewDeep":false,)"
            R"("ShowAdTimes":0,"nowCountry":""})");
}

TEST_F(SaveTest, ALocalTimeKeepsTheOffsetOfItsInstantAcrossDaylightSavingChanges) {
    setenv("TZ", "Europe/Berlin", true);
    // Gives the milliseconds since 1970 that the clock of the setup takes.
    const auto clockAt = [](std::string_view universal) {
        return std::llround(DateTime::Parse(universal)->SecondsSince(DateTime::Of(1970, 1, 1)) * 1000);
    };
    const std::pair<const char*, const char*> cases[] = {
        // The hour that the end of summer time repeats, and either side of the hour that its start skips.
        {"2029-10-28T00:30:00Z", "2029-10-28T02:30:00+02:00"},
        {"2029-10-28T01:30:00Z", "2029-10-28T02:30:00+01:00"},
        {"2029-03-25T00:30:00Z", "2029-03-25T01:30:00+01:00"},
        {"2029-03-25T01:30:00Z", "2029-03-25T03:30:00+02:00"},
    };
    std::vector<DateTime> read;
    for (const auto& [universal, local] : cases) {
        // With both the save and its predecessor gone, the launch writes a new record, whose
        // LastCupTime comes from the clock just set.
        for (const std::string& old : {file, Files::PreviousOf(file)}) std::filesystem::remove(old);
        setup.clock = clockAt(universal);
        Launch();
        OpenSsl("-d", file, plain);
        const std::string json = Files::Read(plain).value();
        // 15 is the length of the text searched for, so `start` is the first character of the time
        // itself.
        const std::size_t start = json.find(R"("LastCupTime":")") + 15;
        EXPECT_EQ(json.substr(start, json.find('"', start) - start), local);
        driver.reset();
        // The second launch reads the time back from the file. In the repeated hour, 02:30 alone
        // would not tell which of the two instants was meant; the offset does.
        Launch();
        read.push_back(Record().LastCupTime);
        EXPECT_EQ(read.back().ToString(), local);
        driver.reset();
    }
    // Both read 02:30 on the wall, an hour apart. SecondsElapsedSince compares the instants and
    // gives 3600, SecondsSince compares the wall clocks and gives 0.
    EXPECT_EQ(std::tuple(read[1].SecondsElapsedSince(read[0]), read[1].SecondsSince(read[0])),
              std::tuple(3600., 0.));
    // From 01:30 to 03:30 the wall clock moves two hours, but one hour passes.
    EXPECT_EQ(read[3].SecondsElapsedSince(read[2]), 3600.);
}

TEST_F(SaveTest, AShortOrOutOfRangeRecordFromAnotherWriterIsCompleted) {
    setenv("TZ", "UTC", true);
    // Member names are matched whatever their case, as NOWCOUNTRY shows, and unknown ones are
    // passed over. The lists are too short on purpose, and several numbers lie outside their
    // range.
    WriteSave(
        R"({"NOWCOUNTRY":"NO","Unknown":[1],"PlayerGold":2147483000,"NowLevel":999,"Force":-3,"Power":44,
        "BgmVolume":0.1,"LevelMedal":[1,9,3],"DailyGet":[1],"BowId":0,"ArrrowId":77,"taskDatas":[{"TaskID":10012,"nowProgress":4}],
        "WaveAwardCount":{"2":{"V":7,"Isopen":true}},"SaveRankPersonList":[{"Num":1}],
        "GiftGetTime":"2029-03-04T05:06:07.25-02:00","DailyGetTime":"2029-03-04T05:06:07Z"})");
    Launch();
    const SaveData& record = Record();
    // NowLevel 999 comes down to 361 and Power 44 to 10, while Force -3 goes up to 0. The two
    // unknown item ids, 0 and 77, give way to 1 and 1001.
    EXPECT_EQ(std::tuple(record.NowLevel, record.Force, record.Power, record.BowId, record.ArrrowId),
              std::tuple(361, 0, 10, 1, 1001));
    // Short lists are filled up to their full length, so code that indexes them by level, day or
    // rank finds an entry.
    EXPECT_EQ(std::tuple(record.LevelMedal.size(), record.DailyGet.size(), record.FreeGet.size(),
                         record.taskDatas.size(), record.WaveAwardCount.size(),
                         record.SaveRankPersonList.size(), record.weaponDatas.size()),
              std::tuple(361, 7, 4, 19, 8, 20, 25));
    // The medal 9 is out of range and becomes 0. The one mission given lands at its own place in
    // the table, index 11, and not at the front.
    EXPECT_EQ(
        std::tuple(record.LevelMedal[1], record.taskDatas[11].nowProgress, record.WaveAwardCount.at(2).V),
        std::tuple(0, 4, 7));
    EXPECT_EQ(record.LastCupTime.Year(), 2030);
    // The file leaves room for 647 more gold below INT_MAX, so the sum has to stop there and not
    // overflow.
    GameManager::SetGetPlayerGold1(60000);
    EXPECT_EQ(record.PlayerGold, INT_MAX);
    // A time with an offset is turned into local time, here 05:06:07.25-02:00 into
    // 07:06:07.25+00:00, while one marked Z keeps its mark. A missing PlayerName is null, unlike
    // the "None" of a first launch.
    EXPECT_THAT(IOHelper::SerializeObject(record),
                testing::AllOf(HasSubstr(R"("BgmVolume":0.1,)"),
                               HasSubstr(R"("PlayerName":null,"PlayerIcon":"None")"),
                               HasSubstr(R"("nowCountry":"NO")"), HasSubstr("2029-03-04T07:06:07.25+00:00"),
                               HasSubstr("2029-03-04T05:06:07Z")));
}

TEST_F(SaveTest, ADamagedFileIsKeptAsideAndThePreviousOneIsUsed) {
    Launch();
    Record().PlayerGold = 123;
    SaveManager::Save();
    driver.reset();
    const std::string good = Files::Read(file).value();

    RandomStream random;
    // Three characters are no whole base64 group. 64 of them decode to 48 bytes, three whole
    // cipher blocks, so that cut cannot be told by the length alone.
    std::vector<std::string> damaged{"", "not base64!", good.substr(0, 3), good.substr(0, 64),
                                     good.substr(0, good.size() - 4)};
    // The lowest character of base64 is '+', code 43, so a code below it cannot belong to the
    // text.
    for (int i = 0; i < 10; ++i)
        damaged.emplace_back(good)[random.Int(0, good.size())] = static_cast<char>(random.Int(0, 43));
    // These decrypt well, but hold an array, a string and an object that breaks off, none of which
    // is a record.
    for (const char* json : {"[]", "\"text\"", "{\"PlayerGold\":"})
        damaged.push_back(IOHelper::RijndaelEncrypt(json, BuildSettings::kSaveKey));
    // The number goes up with the rounds because earlier damaged files stay in the folder and a
    // new one takes the next free name.
    for (int number = 1; const std::string& text : damaged) {
        // Written anew in each round, so that every damaged text meets a good previous save.
        std::ofstream(Files::PreviousOf(file)) << good;
        std::ofstream(file) << text;
        EXPECT_EQ(Launch().Logged("previous save"), 1) << text;
        EXPECT_EQ(Record().PlayerGold, 123);
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged{}", file, number++)), text);
        driver.reset();
    }
}

TEST_F(SaveTest, AMemberOfAnotherKindKeepsItsFirstLaunchValueAndTheRestIsUsed) {
    std::string ranking;
    // Ranks 2 to 20 are sound and follow the faulty first one, to show that one bad score does not
    // cost the others.
    for (int rank = 2; rank <= 20; ++rank)
        ranking += fmt::format(R"(,{{"Num":{0},"Name":"N{0}","Score":{0}}})", rank);
    const std::string json =
        R"({"PlayerGold":"12","MuteBgm":1,"BgmVolume":"loud","PlayerName":"Robin","NowLevel":40,"BowId":true,)"
        R"("OldCoinsAdd":[],"PlayerDiamond":77,"FreeOneGetTime":"04/03/2029 05:06","DailyGetTime":20290304,)"
        R"("GiftGetTime":"2029-03-04T05:06:07Z","LevelMedal":[1,"x",3],"DailyGet":{},)"
        R"("taskDatas":[{"TaskID":10012,"nowProgress":"four","isget":true},{"TaskID":"x"},5,{"nowProgress":2},)"
        R"({"TaskID":10013,"nowProgress":6}],"weaponDatas":[{"id":"bow","IsBuy":true},{"id":111,"IsBuy":"yes"},{"id":1,"IsBuy":true}],)"
        R"("WaveAwardCount":{"x\nFAULT":{"V":1},"2":{"V":"seven","Isopen":true},"3":{"V":9},"4":[]},)"
        R"("SaveRankPersonList":[{"Num":1,"Name":"Ann","Score":"high"})" +
        ranking + "]}";
    IOHelper::Unreadable unreadable;
    IOHelper::DeserializeObject(json, &unreadable);
    // The names come in the order of the record's members, not of the file: PlayerGold is first in
    // the text but third here. A bad score or progress is named by itself, whereas a stage, an
    // item or a mission without a usable TaskID is refused whole.
    EXPECT_THAT(unreadable, testing::ElementsAre(
                                "MuteBgm", "BgmVolume", "PlayerGold", "LevelMedal[1]", "BowId",
                                "WaveAwardCount.x\nFAULT", "WaveAwardCount.2", "WaveAwardCount.4",
                                "SaveRankPersonList[0].Score", "taskDatas[0].nowProgress", "taskDatas[1]",
                                "taskDatas[2]", "taskDatas[3]", "weaponDatas[0]", "weaponDatas[1]",
                                "OldCoinsAdd", "FreeOneGetTime", "DailyGetTime", "DailyGet"));

    WriteSave(json);
    const std::string original = Files::Read(file).value();
    EXPECT_EQ(Launch().Logged("could not be read"), 1);
    // A member's name is the file's own text, and cannot start a line of its own.
    EXPECT_EQ(driver->Logged(R"(WaveAwardCount.x\nFAULT, )"), 1);
    const SaveData& record = Record();
    // No value is converted from another kind: the text "12" gives 0 gold, and the 1 in MuteBgm
    // does not count as true.
    EXPECT_EQ(
        std::tuple(record.PlayerGold, record.MuteBgm, record.BgmVolume, record.BowId, record.OldCoinsAdd,
                   record.FreeOneGetTime, record.DailyGetTime.Year(), record.DailyGet.size()),
        std::tuple(0, false, 1.f, 111, 1, DateTime::Of(2019, 1, 1), 2019, 7));
    EXPECT_EQ(std::tuple(*record.PlayerName, record.NowLevel, record.PlayerDiamond, record.GiftGetTime.Hour(),
                         record.LevelMedal[0], record.LevelMedal[1], record.LevelMedal[2]),
              std::tuple("Robin", 40, 77, 5, 1, 0, 3));
    // Mission 10012 loses its unreadable progress but keeps `isget`, and the refused entries
    // around it do not disturb 10013.
    EXPECT_EQ(std::tuple(record.taskDatas[11].nowProgress, record.taskDatas[11].isget,
                         record.taskDatas[12].nowProgress, record.taskDatas.size()),
              std::tuple(0, true, 6, 19));
    // A stage or an item that does not read whole starts as on a first launch.
    EXPECT_EQ(std::tuple(record.WaveAwardCount.at(2).Isopen, record.WaveAwardCount.at(3).V,
                         record.WaveAwardCount.size()),
              std::tuple(false, 9, 8));
    EXPECT_EQ(std::tuple(record.SaveRankPersonList[0].Name, record.SaveRankPersonList[0].Score,
                         record.SaveRankPersonList[19].Score),
              std::tuple("Ann", 0, 20));
    // Item 111 was refused because of "yes", so its true is the first-launch value; that of item 1
    // comes from the file.
    EXPECT_EQ(std::tuple(GameManager::GetWeaponData(111)->IsBuy, GameManager::GetWeaponData(1)->IsBuy),
              std::tuple(true, true));
    // Kept aside, and in place too until the first save.
    EXPECT_EQ(Files::Read(file + ".damaged1"), original);
    EXPECT_EQ(Files::Read(file), original);
    // Saving writes a whole record over the faulty one, so the next launch has nothing to report,
    // and the copy kept aside is left as it was.
    SaveManager::Save();
    EXPECT_EQ(Files::Read(file + ".damaged1"), original);
    driver.reset();
    EXPECT_EQ(Launch().Logged("could not be read"), 0);
    EXPECT_EQ(Record().PlayerDiamond, 77);
}

TEST_F(SaveTest, MissionsThatTheTableDoesNotKnowArePassedOnAfterItsOwn) {
    WriteSave(
        R"({"NowLevel":30,"taskDatas":[{"TaskID":10019,"nowProgress":25},)"
        R"({"TaskID":20001,"nowProgress":5,"isOpen":true,"Data":"kept","isget":true},)"
        R"({"TaskID":10012,"nowProgress":4},{"TaskID":20001,"nowProgress":1},{"TaskID":7,"nowProgress":2}]})");
    Launch();
    const auto missions = [] {
        std::vector<std::tuple<int, int, bool, std::string, bool>> list;
        for (const TaskData& mission : Record().taskDatas)
            list.emplace_back(mission.TaskID, mission.nowProgress, mission.isOpen, mission.Data,
                              mission.isget);
        return list;
    };
    // The table's 19 missions, then 20001 and 7. The second 20001 is dropped, and the first one's
    // values stand.
    ASSERT_EQ(missions().size(), 21u);
    EXPECT_EQ(missions()[11], std::tuple(10012, 4, false, "", false));
    EXPECT_EQ(missions()[18], std::tuple(10019, 25, false, "", false));
    // A copy, because each call of `missions` builds a new vector and the two iterators below must
    // come from the same one.
    const auto list = missions();
    EXPECT_THAT(
        std::vector(list.begin() + 19, list.end()),
        testing::ElementsAre(std::tuple(20001, 5, true, "kept", true), std::tuple(7, 2, false, "", false)));
    // With this build's own claimed, the hub's red dot looks at the others, and does not offer them.
    for (TaskData& mission : Record().taskDatas | std::views::take(19)) mission.isOpen = true;
    EXPECT_FALSE(TaskMananger::GetIsFinish());
    SaveManager::Save();
    driver.reset();
    Launch();
    // The foreign missions were written out again too, so a save by this build does not lose them.
    EXPECT_EQ(missions().size(), 21u);
    EXPECT_EQ(missions().back(), std::tuple(7, 2, false, "", false));
}

TEST_F(SaveTest, WithNoGoodFileAtAllItStartsAgain) {
    // There is no previous save beside it, which leaves the first-launch record as the last
    // resort.
    std::ofstream(file) << "rubbish";
    EXPECT_EQ(Launch().Logged("first-launch record"), 1);
    EXPECT_EQ(Record().NowLevel, 1);
}

TEST_F(SaveTest, QuittingSavesAndWearsTheStreakDown) {
    for (const auto& [streak, least, most] : {std::tuple(-3, 0, 0), {3, 0, 0}, {12, 5, 7}}) {
        Launch();
        SaveData::SetSaveVictoryData(streak);
        Record().PlayerDiamond = streak;
        // Launching again ends the running game first. Nothing here calls Save, so the diamonds
        // come back only if quitting wrote them.
        Launch();
        EXPECT_EQ(Record().PlayerDiamond, streak);
        // A streak of 12 comes back as 5 to 7, while 3 and -3 both come back as 0.
        EXPECT_THAT(SaveData::SaveVictoryData(), testing::AllOf(testing::Ge(least), testing::Le(most)));
    }
}

TEST_F(SaveTest, ABadTableStopsTheStartUpByNameLineAndColumnAndLeavesTheSaveAlone) {
    std::ofstream(file) << "damaged, and yet not to be touched";
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "Npcname, line 1"},
        {"Num,Name\n0,a\n1.0,b\n", "Npcname, line 3, column Num"},
        {"Num,Name\n0,a,b\n", "Npcname, line 2, column 3"},
        {"Num,Name\n0,a\n\n0,b\n", "Npcname, line 4, column Num"},
        {"Num ,Name\n0,a\n", "Npcname, line 2, column Num"},
        {"Num,Name\n0\n", "Npcname, line 2, column Name"},
        {"Num,Name\n0,a\n1,b\n", "21 rows are needed"},
    };
    for (const auto& [table, message] : cases) {
        ReplaceAsset("Datas/Npcname.csv", table);
        EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // Even a damaged save is neither moved nor replaced, so the tables have to be checked
        // before the save is handled.
        EXPECT_EQ(Files::Read(file), "damaged, and yet not to be touched");
        TakeFaults();
    }
}

}  // namespace
}  // namespace playtest

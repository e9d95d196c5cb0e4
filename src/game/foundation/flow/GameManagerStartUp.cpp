/*
 * Brings the game to a playable state on the first frame. The tables are loaded first, then the
 * save record is mended and completed against them, and the mode, cup points and equipment are
 * taken from the record into the manager. The order matters, because later steps look up rows and
 * entries that earlier ones put there. A bad table ends the start-up, with its message left in
 * `startUpError`.
 */
#include "engine/platform/Device.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/services/AnalyticsEventManager.h"
#include "game/foundation/ui/UIScaleMananger.h"

namespace game {
namespace {

constexpr std::size_t kRankedNpcs = 20;
constexpr std::size_t kSignInDays = 7;
constexpr std::size_t kFreeGifts = 4;

// What a record without equipment is given.
constexpr int kSpareBow = 1;
constexpr int kSpareArrow = 1001;
constexpr int kSpareSight = 2001;

// A table that is too short fails here, at the start-up, instead of later at an index past its
// end.
template <class T>
void RequireRows(const std::vector<T>& rows, std::size_t count) {
    if (rows.size() < count)
        throw TableError(ClassName<T>(), std::ssize(rows) + 2, "1", fmt::format("{} rows are needed", count));
}

// Only lengthens: a list of 5 padded to 7 gains two zeros, and one of 9 keeps its 9 entries.
void PadTo(std::vector<int>& list, std::size_t size) {
    list.resize(std::max(list.size(), size));
}

}  // namespace

void GameManager::OnCreate() {
    SceneSingleton::OnCreate();
    UIScaleMananger::Get().Initialized();
}

void GameManager::OnFirstFrame() {
    NowLevel = 1;
    try {
        // Before the record is read, which may move a damaged file aside.
        LoadTables();
    } catch (const TableError& error) {
        startUpError = error.what();
        // Passed on once the message is stored, so none of the steps below runs on incomplete
        // tables.
        throw;
    }
    SaveData& record = Record();
    record.Mend();
    AnalyticsEventManager::Instance().EventNoPram("open");
    CompleteLists();
    Services::Get<Device>().targetFrameRate = 60;
    Services::Get<Device>().runsInBackground = true;
    StartSocialSdk();

    if (!record.HavePassedFirsTutorial) GamePattern = GamePattern::First;
    PlayerScore = record.PvpMaxScore;
    // A ranking that already has its 20 entries is kept, so the names stay the same from one run
    // to the next.
    if (record.SaveRankPersonList.size() < kRankedNpcs) InitSaveRankPerson();
    OldPlayer();
    DataInfo();
    if (record.LastCupTime.Year() < 2000) record.LastCupTime = DateTime::Now();
    Start(waitToSocialSdkOver());
}

void GameManager::LoadTables() {
    // The fold loads the lists one after another in the order given, so an error leaves those
    // after it unloaded.
    const auto load = [](auto&... lists) { (DataManager::Instance().CreateData(lists), ...); };
    load(ReadStageList, ReadLevelList, ReadConditionList, ReadNpcNameList, ReadPvpStageList,
         ReadRankPersonList, taskRewards, ReadrealTaskRewards, windPowerDatas, bows, arrowDatas, gunSghts,
         ReadStageRewardList, ReadTalentList, stageTypes, arrowEffects, eventDatas, pMDatas);
    // The first name is never drawn.
    RequireRows(ReadNpcNameList, kRankedNpcs + 1);
    // `InitSaveRankPerson` writes to the first 20 places of a copy of this table, so fewer rows
    // would take its index past the end.
    RequireRows(ReadRankPersonList, kRankedNpcs);
}

void GameManager::CompleteLists() const {
    SaveData& record = Record();
    // The mission panel reads table and record by the same index. Missions that the table does not know,
    // kept by another build, follow, so that they come back to that build as they were.
    std::vector<TaskData> missions;
    // With table ids 1, 2, 3 and saved ids 3, 1, 9, the result is 1, 2, 3, 9: saved progress is
    // kept, 2 starts fresh, and 9 follows at the end.
    for (const TaskReward& row : taskRewards) {
        const TaskData* saved = FindRow(record.taskDatas, &TaskData::TaskID, row.TaskID);
        missions.push_back(saved ? *saved : TaskData{row.TaskID});
    }
    for (const TaskData& saved : record.taskDatas) {
        const bool isKnown = FindRow(taskRewards, &TaskReward::TaskID, saved.TaskID) != nullptr;
        // The second test takes an unknown id once, even if the record holds it twice.
        if (!isKnown && !FindRow(missions, &TaskData::TaskID, saved.TaskID)) missions.push_back(saved);
    }
    record.taskDatas = std::move(missions);
    PadTo(record.DailyGet, kSignInDays);
    PadTo(record.FreeGet, kFreeGifts);
    // The extra entry makes 360, the last level number, a valid index.
    PadTo(record.LevelMedal, GameDefines::kLevelCount + 1);
}

// Replaces the whole saved ranking, then draws 20 different names for its first 20 places.
// `drawn.size()` is also the next place to fill, and a repeated row only costs another draw. The
// loop can end because `LoadTables` has made sure of 20 names besides row 0.
void GameManager::InitSaveRankPerson() const {
    std::vector<RankPerson>& ranking = Record().SaveRankPersonList = ReadRankPersonList;
    std::vector<int> drawn;
    while (drawn.size() < kRankedNpcs) {
        const int row = Random::Int(1, std::ssize(ReadNpcNameList));
        if (std::ranges::count(drawn, row) > 0) continue;
        RankPerson& person = ranking[drawn.size()];
        person.Name = ReadNpcNameList[row].Name;
        if (person.Name.find("Player") != std::string::npos) person.NpcIcon = "None";
        drawn.push_back(row);
    }
}

void GameManager::OldPlayer() {
    if (!Record().PlayerIcon) Record().PlayerIcon = "None";
}

void GameManager::DataInfo() {
    // An id that no row has could not be shown on the bow.
    const SaveData& record = Record();
    bowId = GetBow(record.BowId) ? record.BowId : kSpareBow;
    arrowId = GetArrowData(record.ArrrowId) ? record.ArrrowId : kSpareArrow;
    gunSightId = record.gunSightId != 0 ? record.gunSightId : kSpareSight;
    // Copies the choice back, so a spare also replaces the unusable id in the record.
    WeaponDataSynchronization();
    CompleteOwnership();
    WeaponMananger::PlayerAddDataSetUpReset();

    using namespace GameDefines;
    cutscenehintdate = {WINDHINT_UI1, WINDHINT_UI2, WINDHINT_UI3, WINDHINT_UI4, WINDHINT_UI5, WINDHINT_UI6};
}

void GameManager::CompleteOwnership() const {
    const auto add = [](int id, int isLock) {
        // Items that already have an entry are skipped, which keeps earlier purchases. A new
        // entry's flag is true only where `IsLock` is 1.
        if (!GetWeaponData(id)) weaponDatas().push_back({id, isLock == 1});
    };
    for (const Bow& row : bows) add(row.WeaponID, row.IsLock);
    for (const ArrowData& row : arrowDatas) add(row.ArrowID, row.IsLock);
    for (const GunSght& row : gunSghts) add(row.GunSghtID, row.IsLock);
}

}  // namespace game

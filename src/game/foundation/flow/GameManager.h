#pragma once

#include "game/foundation/core/Enumerations.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/foundation/save/SaveData.h"
#include "game/shooting/WeaponMananger.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace game {

enum class RewardVideoKind;

// The state of the whole game: the mode, the running level, the shot flags, the equipment and the tables.
// It lives for the whole run, and its first frame is the start-up.
class GameManager : public SceneSingleton<GameManager> {
public:
    struct AssetRelate {
        // Both log what is missing and give nothing for it.
        static Ref<SceneObject> ResourcesLoadCheckNull(std::string_view name);
        static std::shared_ptr<const Sprite> ResourcesLoadSprite(std::string_view name);
    };

    // The reply of the country lookup.
    struct IpAndCountry {
        std::string ip;
        std::string country;
    };

    // Mode and level

    void SetamePattern(game::GamePattern value) { GamePattern = value; }
    bool IsPvp() const { return GamePattern == GamePattern::Pvp || IsTurnBased(); }
    bool IsTurnBased() const {
        return GamePattern == GamePattern::PvpRace || GamePattern == GamePattern::PvpClassic;
    }
    const StageType* GetWaveType() const { return FindRow(stageTypes, &StageType::Num, NowLevel); }
    const StageType* GetTilptext() const { return GetWaveType(); }
    // Takes `waveType` and the time limit from the row of `NowLevel`.
    void TakeLevelRules();
    // The scene of the level.
    const std::string& GetCondition() const { return ReadConditionList.at(NowLevel - 1).Name; }
    // Whether the level's winds come from the table.
    bool GetLevel() const;
    const WindPowerData* GetLevelData() const {
        return FindRow(windPowerDatas, &WindPowerData::LevelID, NowLevel);
    }
    const std::string& Getcutscenehintdate() const;

    void LoadScene(std::string_view name);
    void PauseGame();
    void StartGame();
    static void RecoverNormalSpeed() { Time::SetScale(1); }

    // Equipment and wallet

    int BowID() const { return bowId; }
    int ArrowID() const { return arrowId; }
    int GunSightID() const { return gunSightId; }
    void SetBowID(int id) { Equip(bowId, id); }
    void SetArrowID(int id) { Equip(arrowId, id); }
    void SetGunSightID(int id) { Equip(gunSightId, id); }
    const Bow* GetBow(int id) const { return FindRow(bows, &Bow::WeaponID, id); }
    const ArrowData* GetArrowData(int ID) const { return FindRow(arrowDatas, &ArrowData::ArrowID, ID); }
    const GunSght* GetGunSght(int id) const { return FindRow(gunSghts, &GunSght::GunSghtID, id); }
    bool GetIsUse(int id) const { return id == bowId || id == arrowId || id == gunSightId; }
    static std::vector<WeaponData>& weaponDatas() { return Record().weaponDatas; }
    static WeaponData* GetWeaponData(int id) { return FindRow(weaponDatas(), &WeaponData::id, id); }
    void SetWeaponData(int id);
    void WeaponDataSynchronization() const;
    // The trail of the equipped arrow.
    const std::string& GetTextureName() const {
        return RequireRow(arrowEffects, &ArrowEffects::ID, arrowId).EffectsID;
    }

    static int SetGetPlayerGold1() { return Record().PlayerGold; }
    // Adds the amount; a negative one pays.
    static void SetGetPlayerGold1(int amount);
    // The cup points.
    int PlayerScore1() const { return PlayerScore; }
    void SetPlayerScore1(int value) { PlayerScore = Record().PvpMaxScore = value; }
    void SavePvpData() const;
    void InitSaveRankPerson() const;

    // Outside services

    // Asks the network clock. `isGet` tells that it has answered, `CanGetTime` that `nowTime` is good.
    void GetNowTime() { Start(GetTime()); }
    static void InitCallback();
    static void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

    void ShowRewardVideo(RewardVideoKind id);
    // Marks where an interstitial would fit; none is shown.
    void ShowInterstitialAds() {}
    static void ShowInterstitial();
    // Counts one ad shown, and reports the revenue at the counts of `ShowTimes`.
    void synchronousIp();

    // Hooks for a funnel that is not collected.
    void logMissionEvent(int /*num*/) {}
    void LogPvpEvent(std::string_view) {}
    void LogReviveEvent(std::string_view) {}
    void LogVideoReward(std::string_view) {}
    void logFreeReward(std::string_view) {}
    void logDailyReward(std::string_view) {}
    void logMissionPass(std::string_view) {}
    void logMusicOption(std::string_view) {}
    void LogEnterFirst() {}
    void LogEndQuan() {}
    void LogClickStart() {}
    void LogEnterLevelList() {}
    void LogClickLevelInfo() {}
    void LogClickBox() {}
    void LogClickStartGame() {}
    void LogEnterFirstLevel() {}

    // Scene objects

    static SceneObject& InstantiateSceneObject(Ref<SceneObject> parent, SceneObject& original);
    static void SetGameObj(SceneObject& go, SceneObject& parent, Vec3 scale, Vec3 pos, Vec3 rotate);
    static void SetParticle(const ParticleSystem& ps, Vec3 pos, Vec3 euler, Vec3 scale, SceneObject& parent,
                            float time);
    static void ShowDebug(std::string_view str) { Log::Error("{}", str); }
    // True while no HUD is shown.
    static bool GetBoolStatus();

    // Empty unless a table was bad, in which case the game cannot go on.
    std::string startUpError;

    game::GamePattern GamePattern = GamePattern::Common;
    WaveType waveType = WaveType::Common;
    // The level being played; the record's `NowLevel` is the highest one unlocked.
    int NowLevel = 0;
    int ThisNowScore = 0;

    // The draw is ready.
    bool CanShot = false;
    // The release or cancel clip is playing.
    bool IsShoting = false;
    // A camera rides the arrow: touches are ignored and movers stand still.
    bool IsCameraChange = false;
    bool isPause = false;
    bool isDown = false;
    // The last arrow is used, so the level may go to its result ("Balance").
    bool CanBanlance = false;
    std::vector<Ref<SceneObject>> ArrowList;
    // What the last aim ray hit: whether it was a target, its tag and its name.
    bool HaveTarget = false;
    std::string NowTargetName;
    std::string NowItemName;
    // The HUD has taken the running shot as a miss, so the arrow reports none.
    bool HaveToChange = false;

    PlayerAddData PlayerAddData1;
    // The seconds of a full draw, which also scale the flight.
    float CameraSpeed = 1;
    // The speed of the draw animation.
    float LaGongSpeed = 1;
    float DistanceIndex = 1;
    float weaponAddition = 0;
    int RandomNum = 0;

    int PvpNowScore = 0;
    // The NPC shot last.
    bool PvpRaceIsRob = false;
    int RobotArrowRandomIndex = 0;
    std::string PvPLevelName;
    bool PvpAds = false;
    bool EnterFirst = false;

    bool CanShowInter = false;
    int WhitchAd = 0;
    std::vector<int> ShowTimes{20, 50, 100};
    bool isRequest = false;
    DateTime nowTime;
    bool isGet = false;
    bool CanGetTime = false;
    std::vector<int> FreeRewards{500, 1000, 1, 3};
    std::vector<int> DailyAward{500, 3, 1000, 5, 1500, 2000, 7};
    std::vector<std::string> cutscenehintdate;

    std::vector<Stage> ReadStageList;
    std::vector<Level> ReadLevelList;
    std::vector<Condition> ReadConditionList;
    std::vector<Npcname> ReadNpcNameList;
    std::vector<PvpStage> ReadPvpStageList;
    std::vector<RankPerson> ReadRankPersonList;
    std::vector<TaskReward> taskRewards;
    std::vector<RealTaskReward> ReadrealTaskRewards;
    std::vector<WindPowerData> windPowerDatas;
    std::vector<Bow> bows;
    std::vector<ArrowData> arrowDatas;
    std::vector<GunSght> gunSghts;
    std::vector<StageReward> ReadStageRewardList;
    std::vector<Talent> ReadTalentList;
    std::vector<StageType> stageTypes;
    std::vector<ArrowEffects> arrowEffects;
    std::vector<EventData> eventDatas;
    std::vector<PMData> pMDatas;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void LoadTables();
    void CompleteLists() const;
    static void StartSocialSdk();
    static void OldPlayer();
    void DataInfo();
    void CompleteOwnership() const;
    void Equip(int& slot, int id);
    Routine GetTime();
    // Looks up the player's country, on which an ad's worth depends.
    Routine synchronousIpTor();
    static Routine waitToSocialSdkOver();

    int bowId = 0;
    int arrowId = 0;
    int gunSightId = 0;
    int PlayerScore = 0;
};

inline GameManager& Game() {
    return GameManager::Instance();
}

// True the first time only: for the record's "has happened once" markers.
inline bool FirstTime(bool& marker) {
    return !std::exchange(marker, true);
}

}  // namespace game

#pragma once

#include <map>
#include <optional>

#include "game/foundation/core/DateTime.h"
#include "game/foundation/data/Records.h"

namespace game {

// A mission's progress. Both flags are set when its reward is claimed.
struct TaskData {
    int TaskID = 0;
    int nowProgress = 0;
    bool isOpen = false;
    std::string Data;
    bool isget = false;

    void Columns(auto&& visit) {
        visit("TaskID", TaskID, "nowProgress", nowProgress, "isOpen", isOpen, "Data", Data, "isget", isget);
    }
};

struct WeaponData {
    int id = 0;
    bool IsBuy = false;

    void Columns(auto&& visit) { visit("id", id, "IsBuy", IsBuy); }
};

// A PvP stage's progress; `V` is the cup points won there.
struct PvPLevelDats {
    int V = 0;
    bool Isopen = false;

    void Columns(auto&& visit) { visit("V", V, "Isopen", Isopen); }
};

// The player record: everything that is kept between runs.
struct SaveData {
    // Read from the save file on first use.
    static SaveData& Instance();
    static SaveData GetDefaultSaveData();
    // The PvP victory streak, which lives in the preference store. From 5 up, a write may lose 1.
    static int SaveVictoryData();
    static void SetSaveVictoryData(int value);

    // Brings what an older or damaged file left out, or out of range, into range.
    void Mend();

    bool MuteBgm = false;
    bool MuteEffect = false;
    float BgmVolume = 0;
    float EffectVolume = 0;
    std::optional<std::string> PlayerName;
    std::optional<std::string> PlayerIcon;
    int Level = 0;
    int NowLevel = 0;  // the highest unlocked level
    float Exp = 0;
    int PlayerGold = 0;
    std::vector<int> LevelMedal;  // of level n at index n - 1
    bool HavePassedFirsTutorial = false;
    int PvpMaxScore = 0;  // cup points
    float PvpCurveCoefficient = 0;
    std::optional<std::string> OpenPvpLevel;
    bool PvpCloseHint = false;
    bool PvpLevelHint = false;
    int BowId = 0;
    int ArrrowId = 0;
    int gunSightId = 0;
    int PlayerDiamond = 0;
    std::map<int, PvPLevelDats> WaveAwardCount;  // by PvP stage
    std::vector<RankPerson> SaveRankPersonList;
    std::vector<TaskData> taskDatas;
    std::vector<WeaponData> weaponDatas;
    int Sight = 0;  // this and the next three are talents
    int Force = 0;
    int Resist = 0;
    int Power = 0;
    int PlayerSkill = 0;  // unspent talent points
    int OldCoinsAdd = 0;
    DateTime LastCupTime;
    DateTime FreeOneGetTime;
    DateTime FreeAllGetTime;
    DateTime DailyGetTime;
    DateTime GiftGetTime;
    std::vector<int> DailyGet;
    std::vector<int> FreeGet;
    bool GetThanksReward = false;
    bool MusicOption = false;  // from here on, what has happened at least once
    bool EnterFirst = false;
    bool EndQuan = false;  // the title was shown
    bool ClickStart = false;
    bool EnterSelectList = false;
    bool ClickLevelInfo = false;
    bool ClickBox = false;
    bool ClickLevelStart = false;
    bool ClickEnterFirstLevel = false;
    bool HaveGetNewDeep = false;
    int ShowAdTimes = 0;
    std::optional<std::string> nowCountry;

    // In the order of the file.
    void Columns(auto&& visit) {
        visit("MuteBgm", MuteBgm, "MuteEffect", MuteEffect, "BgmVolume", BgmVolume);
        visit("EffectVolume", EffectVolume, "PlayerName", PlayerName, "PlayerIcon", PlayerIcon);
        visit("Level", Level, "NowLevel", NowLevel, "Exp", Exp);
        visit("PlayerGold", PlayerGold, "LevelMedal", LevelMedal, "HavePassedFirsTutorial",
              HavePassedFirsTutorial);
        visit("PvpMaxScore", PvpMaxScore, "PvpCurveCoefficient", PvpCurveCoefficient, "OpenPvpLevel",
              OpenPvpLevel);
        visit("PvpCloseHint", PvpCloseHint, "PvpLevelHint", PvpLevelHint, "BowId", BowId);
        visit("ArrrowId", ArrrowId, "gunSightId", gunSightId, "PlayerDiamond", PlayerDiamond);
        visit("WaveAwardCount", WaveAwardCount, "SaveRankPersonList", SaveRankPersonList, "taskDatas",
              taskDatas);
        visit("weaponDatas", weaponDatas, "Sight", Sight, "Force", Force);
        visit("Resist", Resist, "Power", Power, "PlayerSkill", PlayerSkill);
        visit("OldCoinsAdd", OldCoinsAdd, "LastCupTime", LastCupTime, "FreeOneGetTime", FreeOneGetTime);
        visit("FreeAllGetTime", FreeAllGetTime, "DailyGetTime", DailyGetTime, "GiftGetTime", GiftGetTime);
        visit("DailyGet", DailyGet, "FreeGet", FreeGet, "GetThanksReward", GetThanksReward);
        visit("MusicOption", MusicOption, "EnterFirst", EnterFirst, "EndQuan", EndQuan);
        visit("ClickStart", ClickStart, "EnterSelectList", EnterSelectList, "ClickLevelInfo", ClickLevelInfo);
        visit("ClickBox", ClickBox, "ClickLevelStart", ClickLevelStart, "ClickEnterFirstLevel",
              ClickEnterFirstLevel);
        visit("HaveGetNewDeep", HaveGetNewDeep, "ShowAdTimes", ShowAdTimes, "nowCountry", nowCountry);
    }
};

inline SaveData& Record() {
    return SaveData::Instance();
}

}  // namespace game

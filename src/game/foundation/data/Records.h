#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "game/Game.h"

// One record type for each table of the same name. `Columns` hands every column to a reader.
namespace game {

struct DataModel {
    template <class T>
    T Copy() const {
        throw Fault("Copy is not implemented");
    }
};

// The first row with that value in that column, or null.
template <class Rows, class Row, class Value>
auto FindRow(Rows& rows, Value Row::*column, const std::type_identity_t<Value>& value) {
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : &*found;
}

// The same for a row that must be there.
template <class Rows, class Row, class Value>
auto& RequireRow(Rows& rows, Value Row::*column, const std::type_identity_t<Value>& value) {
    const auto row = FindRow(rows, column, value);
    if (!row) throw Fault("There is no {} row for {}", TypeName(typeid(Row)), value);
    return *row;
}

// The scores that earn each medal of a level.
struct Stage : DataModel {
    int Num = 0;
    int Gold = 0;
    int Sliver = 0;
    int Copper = 0;

    void Columns(auto&& read) { read("Num", Num, "Gold", Gold, "Sliver", Sliver, "Copper", Copper); }
};

struct Level : DataModel {
    int Num = 0;
    int NowLevel = 0;
    int Target = 0;

    void Columns(auto&& read) { read("Num", Num, "NowLevel", NowLevel, "Target", Target); }
};

// The scene in which a level is played.
struct Condition : DataModel {
    int Num = 0;
    std::string Name;

    void Columns(auto&& read) { read("Num", Num, "Name", Name); }
};

struct Npcname : DataModel {
    int Num = 0;
    std::string Name;

    void Columns(auto&& read) { read("Num", Num, "Name", Name); }
};

// The names are those of the race, the timed duel and the classic match.
struct PvpStage : DataModel {
    int Num = 0;
    std::string Name1;
    std::string Name2;
    std::string Name3;
    int Reward = 0;
    int Highscore = 0;
    int Unlock = 0;
    int Infee = 0;
    int Win = 0;
    int Lose = 0;
    std::string LevelPrefab;

    void Columns(auto&& read) {
        read("Num", Num, "Name1", Name1, "Name2", Name2, "Name3", Name3, "Reward", Reward, "Highscore",
             Highscore, "Unlock", Unlock, "Infee", Infee, "Win", Win, "Lose", Lose, "LevelPrefab",
             LevelPrefab);
    }
};

// An NPC of the weekly ranking.
struct RankPerson : DataModel {
    int Num = 0;
    std::string Name;
    std::string Country;
    int Score = 0;
    std::string NpcIcon;

    void Columns(auto&& read) {
        read("Num", Num, "Name", Name, "Country", Country, "Score", Score, "NpcIcon", NpcIcon);
    }
};

// A mission; `TaskAwaredID` names its `RealTaskReward`.
struct TaskReward : DataModel {
    int TaskID = 0;
    std::string TaskName;
    int TaskAwaredID = 0;
    int OpenID = 0;
    int TaskTarget = 0;

    void Columns(auto&& read) {
        read("TaskID", TaskID, "TaskName", TaskName, "TaskAwaredID", TaskAwaredID, "OpenID", OpenID,
             "TaskTarget", TaskTarget);
    }
};

struct RealTaskReward : DataModel {
    int ID = 0;
    std::string Type;
    int Num = 0;

    void Columns(auto&& read) { read("ID", ID, "Type", Type, "Num", Num); }
};

// The wind code for each number of arrows left.
struct WindPowerData : DataModel {
    int LevelID = 0;
    std::string Arrow1;
    std::string Arrow2;
    std::string Arrow3;
    std::string Arrow4;
    std::string Arrow5;

    void Columns(auto&& read) {
        read("LevelID", LevelID, "Arrow1", Arrow1, "Arrow2", Arrow2, "Arrow3", Arrow3, "Arrow4", Arrow4,
             "Arrow5", Arrow5);
    }
};

// `IsLock` is 1 for equipment that is owned from the start.
struct Bow : DataModel {
    int WeaponID = 0;
    std::string BowName;
    int BuyGold = 0;
    int BuyDiamond = 0;
    int US_ = 0;
    int Pounds = 0;
    int DrawSpeed = 0;
    int IsLock = 0;
    std::string Prefab;
    std::string Icon;

    void Columns(auto&& read) {
        read("WeaponID", WeaponID, "BowName", BowName, "BuyGold", BuyGold, "BuyDiamond", BuyDiamond, "US_",
             US_, "Pounds", Pounds, "DrawSpeed", DrawSpeed, "IsLock", IsLock, "Prefab", Prefab, "Icon", Icon);
    }
};

struct ArrowData : DataModel {
    int ArrowID = 0;
    std::string ArrowName;
    int BuyGold = 0;
    int BuyDiamond = 0;
    int US_ = 0;
    int WithstandWind = 0;
    int IsLock = 0;
    std::string Prefab;
    std::string Icon;

    void Columns(auto&& read) {
        read("ArrowID", ArrowID, "ArrowName", ArrowName, "BuyGold", BuyGold, "BuyDiamond", BuyDiamond, "US_",
             US_, "WithstandWind", WithstandWind, "IsLock", IsLock, "Prefab", Prefab, "Icon", Icon);
    }
};

// A sight.
struct GunSght : DataModel {
    int GunSghtID = 0;
    std::string GunSghtName;
    int BuyGold = 0;
    int BuyDiamond = 0;
    int Distance = 0;
    int IsLock = 0;

    void Columns(auto&& read) {
        read("GunSghtID", GunSghtID, "GunSghtName", GunSghtName, "BuyGold", BuyGold, "BuyDiamond", BuyDiamond,
             "Distance", Distance, "IsLock", IsLock);
    }
};

// The gold that each medal pays, and the talent points of a first clear.
struct StageReward : DataModel {
    int Num = 0;
    int Copper = 0;
    int Sliver = 0;
    int Gold = 0;
    int Skill = 0;

    void Columns(auto&& read) {
        read("Num", Num, "Copper", Copper, "Sliver", Sliver, "Gold", Gold, "Skill", Skill);
    }
};

// Costs and gains of magnification, draw speed, wind resistance and arrow speed, in that order.
struct Talent : DataModel {
    int Num = 0;
    int FangdaSpent = 0;
    int LagongspeedSpent = 0;
    int ReducefengzuSpent = 0;
    int ArrowspeedSpent = 0;
    float FangdaUp = 0;
    float LagongspeedUp = 0;
    float ReducefengzuUp = 0;
    float ArrowspeedUp = 0;

    void Columns(auto&& read) {
        read("Num", Num, "FangdaSpent", FangdaSpent, "LagongspeedSpent", LagongspeedSpent,
             "ReducefengzuSpent", ReducefengzuSpent, "ArrowspeedSpent", ArrowspeedSpent, "FangdaUp", FangdaUp,
             "LagongspeedUp", LagongspeedUp, "ReducefengzuUp", ReducefengzuUp, "ArrowspeedUp", ArrowspeedUp);
    }
};

// `Type` is 1 for five arrows and 2 for a time limit of `Time` seconds.
struct StageType : DataModel {
    int Num = 0;
    int Type = 0;
    float Time = 0;

    void Columns(auto&& read) { read("Num", Num, "Type", Type, "Time", Time); }
};

// The trail of an arrow.
struct ArrowEffects : DataModel {
    int ID = 0;
    std::string EffectsID;

    void Columns(auto&& read) { read("ID", ID, "EffectsID", EffectsID); }
};

// The analytics token of an event.
struct EventData : DataModel {
    int ID = 0;
    std::string Code;
    std::string Name;

    void Columns(auto&& read) { read("ID", ID, "Code", Code, "Name", Name); }
};

// Dollars for a thousand ad views in a country.
struct PMData : DataModel {
    int ID = 0;
    float CPM0 = 0;
    std::string country_code;
    std::string upper_country_code;

    void Columns(auto&& read) {
        read("ID", ID, "CPM0", CPM0, "country_code", country_code, "upper_country_code", upper_country_code);
    }
};

struct Weapon {
    int ID = 0;
};

}  // namespace game

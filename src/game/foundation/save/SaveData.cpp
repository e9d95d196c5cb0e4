/*
 * Holds the run's single player record and chooses where it comes from. Load tries the save file,
 * then the previous save, then the first-launch values, and sets damaged files aside under fresh
 * names. Instance hands out the shared record by reference, so a change made anywhere shows
 * everywhere. Load does not call Mend, which is a separate step. The victory streak bypasses the
 * record and goes straight to the preference store.
 */
#include "game/foundation/save/SaveData.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/save/IOHelper.h"

namespace game {
namespace {

constexpr int kPvpStageCount = 8;
constexpr int kStreakThatWears = 5;

// An empty file and one that throws both come out as no record, so Load treats them alike.
std::optional<SaveData> TryRead(const std::string& file, IOHelper::Unreadable* unreadable = nullptr) {
    try {
        return IOHelper::GetData(file, unreadable);
    } catch (const std::exception& error) {
        // A damaged file's bytes may be quoted in the error.
        Log::Error("{} is unusable: {}", file, Log::Outside(error.what()));
        return std::nullopt;
    }
}

// Under a name that nothing has, so that whatever could still be rescued from it is never overwritten.
std::string NameAside(const std::string& file) {
    std::string name;
    // The condition assigns the name before testing it, so the loop ends holding the first free
    // one: with .damaged1 taken, it gives .damaged2.
    for (int number = 1; std::filesystem::exists(name = fmt::format("{}.damaged{}", file, number));) ++number;
    return name;
}

void MoveAside(const std::string& file) {
    // A first launch has no file, so it passes here without reporting damage.
    if (!IOHelper::IsFileExists(file)) return;
    const std::string name = NameAside(file);
    std::error_code error;
    std::filesystem::rename(file, name, error);
    Log::Error("The damaged {} is kept as {}: {}", file, name, error.message());
}

// The file stays in place, so that a run that ends before its first save reads it the same way again.
void CopyAside(const std::string& file) {
    const std::string name = NameAside(file);
    std::error_code error;
    std::filesystem::copy_file(file, name, error);
    Log::Error("The original {} is kept as {}: {}", file, name, error.message());
}

SaveData Load() {
    const std::string file = GameDefines::SAVEDATA_FILENAME();
    IOHelper::Unreadable unreadable;
    if (auto record = TryRead(file, &unreadable)) {
        if (!unreadable.empty()) {
            // The names of a map's members are the file's own text.
            Log::Error("In {}, these could not be read and start afresh: {}", file,
                       Log::Outside(fmt::format("{}", fmt::join(unreadable, ", "))));
            // Copied before the record is handed out, as a later save replaces the file and the
            // unread values with it.
            CopyAside(file);
        }
        return *record;
    }
    MoveAside(file);
    const std::optional<SaveData> previous = TryRead(Files::PreviousOf(file));
    if (!previous) MoveAside(Files::PreviousOf(file));
    Log::Error("{}",
               previous ? "Going on from the previous save" : "Starting again with a first-launch record");
    return previous.value_or(SaveData::GetDefaultSaveData());
}

struct HeldRecord : Service {
    SaveData record = Load();
};

// A streak that cannot be written still holds for this run.
void StoreStreak(int streak) {
    Files::TryWriting([=] { Preferences::Set(GameDefines::PvpVictoryCount, streak); });
}

void AddMissingStages(std::map<int, PvPLevelDats>& stages) {
    // Existing entries keep their points and flags. A map holding only stage 2 gains stage 1,
    // open, and stages 3 to 8, closed.
    for (int stage = 1; stage <= kPvpStageCount; ++stage)
        stages.try_emplace(stage, PvPLevelDats{0, stage == 1});
}

}  // namespace

SaveData& SaveData::Instance() {
    return Services::Get<HeldRecord>().record;
}

SaveData SaveData::GetDefaultSaveData() {
    SaveData record;
    record.BgmVolume = record.EffectVolume = 1;
    record.PlayerName = record.PlayerIcon = "None";
    record.OpenPvpLevel = record.nowCountry = "";
    record.Level = record.NowLevel = record.OldCoinsAdd = 1;
    record.BowId = 111;
    record.ArrrowId = 1000;
    record.gunSightId = 2001;
    AddMissingStages(record.WaveAwardCount);
    record.LastCupTime = DateTime::Now();
    record.FreeOneGetTime = record.FreeAllGetTime = record.DailyGetTime = record.GiftGetTime =
        DateTime::Of(2019, 1, 1);
    return record;
}

int SaveData::SaveVictoryData() {
    // The first read also writes, creating the absent key with 0.
    if (!Preferences::Has(GameDefines::PvpVictoryCount)) StoreStreak(0);
    return Preferences::GetInt(GameDefines::PvpVictoryCount);
}

void SaveData::SetSaveVictoryData(int value) {
    // Callers may pass a negative number: quitting with a streak of 3 passes -2, stored as 0.
    // Quitting with 12 passes 7, stored as 7 or 6.
    const int streak = std::max(value, 0);
    StoreStreak(streak >= kStreakThatWears ? streak - Random::Int(0, 2) : streak);
}

void SaveData::Mend() {
    // One past the last level is a legal value and survives the clamp.
    NowLevel = std::clamp(NowLevel, 1, GameDefines::kLevelCount + 1);
    for (int* talent : {&Sight, &Force, &Resist, &Power})
        *talent = std::clamp(*talent, 0, GameDefines::kHighestTalent);
    for (float* volume : {&BgmVolume, &EffectVolume}) *volume = Clamp01(*volume);
    // An unknown medal becomes none instead of the nearest valid one, so a damaged value never
    // earns a medal.
    std::ranges::replace_if(
        LevelMedal, [](int medal) { return medal < kNoMedal || medal > kCopperMedal; }, kNoMedal);
    AddMissingStages(WaveAwardCount);
}

}  // namespace game

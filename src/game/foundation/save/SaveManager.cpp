#include "game/foundation/save/SaveManager.h"

#include "engine/core/Files.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/save/IOHelper.h"

namespace game {
namespace {

constexpr int kStreakLostOnQuit = 5;

}  // namespace

bool SaveManager::Save() {
    return Files::TryWriting([] { IOHelper::SetData(GameDefines::SAVEDATA_FILENAME(), Record()); });
}

void SaveManager::OnCreate() {
    Object().KeepAcrossLoads();
    IOHelper::CreateDirectory(GameDefines::SAVEDATA_DIRECTORY());
    const std::string file = GameDefines::SAVEDATA_FILENAME();
    if (IOHelper::IsFileExists(file)) return;
    // A run that ended just after moving a damaged file aside has left only the previous one.
    IOHelper::SetData(
        file, IOHelper::IsFileExists(Files::PreviousOf(file)) ? Record() : SaveData::GetDefaultSaveData());
}

void SaveManager::OnQuit() {
    Save();
    SaveData::SetSaveVictoryData(SaturatingAdd(SaveData::SaveVictoryData(), -kStreakLostOnQuit));
}

}  // namespace game

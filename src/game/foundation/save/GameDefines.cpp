/*
 * Builds the path of the save file, `/Data/Save` below the platform's data folder.
 */
#include "game/foundation/save/GameDefines.h"

#include "engine/platform/DataFolder.h"

namespace game::GameDefines {

std::string SAVEDATA_DIRECTORY() {
    return DataFolder::Path() + "/Data";
}

std::string SAVEDATA_FILENAME() {
    return SAVEDATA_DIRECTORY() + "/Save";
}

}  // namespace game::GameDefines

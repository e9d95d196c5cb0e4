#pragma once

#include "game/foundation/save/SaveData.h"

// The save file: one line of Base64 over the AES encryption of the record's JSON. Failures throw.
namespace game::IOHelper {

bool IsFileExists(const std::string& fileName);
bool IsDirectoryExists(const std::string& fileName);
void CreateDirectory(const std::string& fileName);
void CreateFile(const std::string& fileName, std::string_view content);

void SetData(const std::string& fileName, const SaveData& pObject);
// Nothing for an empty file.
std::optional<SaveData> GetData(const std::string& fileName);

std::string SerializeObject(SaveData pObject);
// Members match by name, exactly or else in any letter case. A missing one keeps its zero value.
SaveData DeserializeObject(std::string_view pString);
std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey);
std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey);

}  // namespace game::IOHelper

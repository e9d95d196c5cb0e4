#pragma once

#include "game/foundation/save/SaveData.h"

// The save file: one line of Base64 over the AES encryption of the record's JSON. Failures throw.
namespace game::IOHelper {

// The members, by path, that a record's text held in a form that could not be read ("PlayerGold",
// "taskDatas[2].nowProgress", "WaveAwardCount.x").
using Unreadable = std::vector<std::string>;

bool IsFileExists(const std::string& fileName);
bool IsDirectoryExists(const std::string& fileName);
void CreateDirectory(const std::string& fileName);
void CreateFile(const std::string& fileName, std::string_view content);

void SetData(const std::string& fileName, const SaveData& pObject);
// Nothing for an empty file.
std::optional<SaveData> GetData(const std::string& fileName, Unreadable* unreadable = nullptr);

std::string SerializeObject(SaveData pObject);
// Members match by name, exactly or else in any letter case. A missing one keeps its zero value, and one that
// is not of its member's kind its first-launch value. Inside lists, maps and records, what is not of its kind
// keeps the value of a new entry; a mission without a readable id, and an item of equipment or a PvP stage
// that does not read whole, are left out, for the start-up to give afresh. Whatever was not read is listed in
// `unreadable`. Only a text that is not a JSON object throws.
SaveData DeserializeObject(std::string_view pString, Unreadable* unreadable = nullptr);
std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey);
std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey);

}  // namespace game::IOHelper

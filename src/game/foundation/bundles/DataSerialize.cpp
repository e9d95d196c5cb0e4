/*
 * Connects the serializer's four virtual calls to `BinaryFormat`, for files and for byte vectors.
 */
#include "game/foundation/bundles/DataSerialize.h"

#include <filesystem>
#include <fstream>

namespace game {

void BinarySerialize::WriteFile(const std::string& path, const Source& source) const {
    // Encoding comes before opening, which empties the file, so an object that fails to encode
    // leaves the old contents in place.
    const std::string bytes = BinaryFormat::Encode(source);
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a late write error would surface in the destructor, which reports
    // nothing.
    if (!(file << bytes << std::flush)) throw Fault("Cannot write {}", path);
}

DataSerialize::Bytes BinarySerialize::WriteMemory(const Source& source) const {
    const std::string bytes = BinaryFormat::Encode(source);
    return {bytes.begin(), bytes.end()};
}

bool BinarySerialize::ReadFile(const std::string& path, const Target& target) const {
    if (!std::filesystem::exists(path)) return false;
    BinaryFormat::DecodeFile(path, target);
    return true;
}

bool BinarySerialize::ReadMemory(const Bytes& bytes, const Target& target) const {
    BinaryFormat::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, target);
    return true;
}

}  // namespace game

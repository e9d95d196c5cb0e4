/*
 * Writes and reads the signature, type name and fields of one object, with the same size limit
 * both ways. `DecodeFile` loads the bytes and passes them to `Decode`, which checks the header
 * before the target's reader fills the object.
 */
#include "game/foundation/bundles/BinaryFormat.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Files.h"

namespace game {
namespace {

constexpr std::string_view kSignature = "FWB1";

void CheckSize(std::uintmax_t size) {
    if (size > BinaryFormat::kLargestSize)
        throw Fault("The data is too large: {} bytes, of {} allowed", size, BinaryFormat::kLargestSize);
}

}  // namespace

void BoundedInputArchive::Take(void* target, std::size_t size) {
    // Must come before the copy, which would otherwise stop at the end of the data and leave the
    // target partly filled.
    CheckLength(size);
    rest.remove_prefix(rest.copy(static_cast<char*>(target), size));
}

void BoundedInputArchive::CheckLength(cereal::size_type length) const {
    // A container's element count is compared with bytes: a count of 1000 with 10 bytes left
    // faults before anything is allocated for it.
    if (length > rest.size()) throw Fault("The data is cut short or damaged");
}

std::string BinaryFormat::Encode(const Source& source) {
    std::ostringstream bytes;
    bytes << kSignature;
    cereal::BinaryOutputArchive archive(bytes);
    archive(source.type);
    source.write(archive);
    // What could not be read back is not written.
    CheckSize(bytes.view().size());
    return std::move(bytes).str();
}

void BinaryFormat::Decode(std::string_view bytes, const Target& target) {
    CheckSize(bytes.size());
    if (!bytes.starts_with(kSignature)) throw Fault("The data is not a serialized object");
    BoundedInputArchive archive(bytes.substr(kSignature.size()));
    std::string type;
    archive(type);
    if (type != target.type) throw Fault("The data holds a {:.80}, not a {}", type, target.type);
    target.read(archive);
    // By now the object has been filled, so a caller must not use it after a fault.
    if (!archive.IsAtEnd()) throw Fault("The data goes on after its object");
}

void BinaryFormat::DecodeFile(const std::string& path, const Target& target) try {
    // Checked before reading, so that an oversized file is never pulled into memory.
    CheckSize(std::filesystem::file_size(path));
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw Fault("It cannot be opened");
    Decode(*bytes, target);
} catch (const std::exception& error) {
    throw Fault("Cannot read {}: {}", path, error.what());
}

}  // namespace game

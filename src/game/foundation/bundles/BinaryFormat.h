#pragma once

#include <cereal/archives/binary.hpp>
#include <cereal/types/string.hpp>
#include <functional>

#include "engine/core/Fault.h"
#include "game/Game.h"

namespace game {

// Reads what cereal's binary archive wrote, but believes no length that the remaining bytes cannot hold,
// so that a damaged file cannot make it allocate gigabytes.
class BoundedInputArchive : public cereal::InputArchive<BoundedInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit BoundedInputArchive(std::string_view bytes) : InputArchive(this), rest(bytes) {}

    void Take(void* target, std::size_t size);
    void CheckLength(cereal::size_type length) const;
    bool IsAtEnd() const { return rest.empty(); }

private:
    std::string_view rest;
};

template <class T>
requires std::is_arithmetic_v<T>
void load(BoundedInputArchive& archive, T& value) {
    // Not every byte is a valid bool.
    std::conditional_t<std::is_same_v<T, bool>, unsigned char, T> stored{};
    archive.Take(&stored, sizeof stored);
    value = stored;
}

template <class T>
void load(BoundedInputArchive& archive, cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void load(BoundedInputArchive& archive, cereal::SizeTag<T>& tag) {
    archive(tag.size);
    archive.CheckLength(tag.size);
}

template <class T>
void load(BoundedInputArchive& archive, cereal::BinaryData<T>& block) {
    archive.Take(block.data, block.size);
}

// One object as bytes: a signature, the name of its type, then its fields. See docs/bundles.md.
// Whatever is wrong with the bytes is thrown as a `Fault`.
namespace BinaryFormat {

inline constexpr std::size_t kLargestSize = 16 << 20;

// An object of any type that cereal can handle, ready to be written or filled in.
struct Source {
    template <class T>
    static Source Of(const T& object) {
        return {TypeName(typeid(T)), [&object](cereal::BinaryOutputArchive& archive) { archive(object); }};
    }

    std::string type;
    std::function<void(cereal::BinaryOutputArchive&)> write;
};

struct Target {
    template <class T>
    static Target Of(T& object) {
        return {TypeName(typeid(T)), [&object](BoundedInputArchive& archive) { archive(object); }};
    }

    std::string type;
    std::function<void(BoundedInputArchive&)> read;
};

std::string Encode(const Source& source);
void Decode(std::string_view bytes, const Target& target);
// Its faults name the file. It touches nothing else, so any thread may call it.
void DecodeFile(const std::string& path, const Target& target);

}  // namespace BinaryFormat
}  // namespace game

template <>
struct cereal::traits::detail::get_output_from_input<game::BoundedInputArchive> {
    using type = BinaryOutputArchive;
};

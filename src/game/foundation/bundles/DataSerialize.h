#pragma once

#include <optional>

#include "game/foundation/bundles/BinaryFormat.h"

namespace game {

// Puts objects into files or memory and takes them out again. This base keeps nothing and finds nothing.
// An object is anything with a cereal `serialize` function.
class DataSerialize {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~DataSerialize() = default;

    template <class T>
    void Serialize(const std::string& path, const T& object) const {
        WriteFile(path, Source::Of(object));
    }

    template <class T>
    void SerializeToMemory(const T& object, Bytes& bytes) const {
        bytes = WriteMemory(Source::Of(object));
    }

    template <class T>
    std::optional<T> Deserialize(const std::string& path) const {
        T object{};
        return ReadFile(path, Target::Of(object)) ? std::optional(std::move(object)) : std::nullopt;
    }

    template <class T>
    std::optional<T> DeserializeFromMemory(const Bytes& bytes) const {
        T object{};
        return ReadMemory(bytes, Target::Of(object)) ? std::optional(std::move(object)) : std::nullopt;
    }

protected:
    using Source = BinaryFormat::Source;
    using Target = BinaryFormat::Target;

private:
    // Templates cannot be virtual, so these four are what a serializer overrides.
    virtual void WriteFile(const std::string&, const Source&) const {}
    virtual Bytes WriteMemory(const Source&) const { return {}; }
    virtual bool ReadFile(const std::string&, const Target&) const { return false; }
    virtual bool ReadMemory(const Bytes&, const Target&) const { return false; }
};

// Serializes in `BinaryFormat`. A missing file gives nothing; damaged data or another type is a `Fault`.
class BinarySerialize : public DataSerialize {
private:
    void WriteFile(const std::string& path, const Source& source) const override;
    Bytes WriteMemory(const Source& source) const override;
    bool ReadFile(const std::string& path, const Target& target) const override;
    bool ReadMemory(const Bytes& bytes, const Target& target) const override;
};

}  // namespace game

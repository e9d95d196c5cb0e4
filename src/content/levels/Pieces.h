#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "content/Content.h"
#include "engine/scene/SceneObject.h"

// The library from which level files are built. docs/content.md describes the format.
namespace content {

// One JSON object of a level file. A value of the wrong type, or a missing one without a default, is a fault.
class Entry {
public:
    explicit Entry(const nlohmann::json& json) : json(&json) {}

    bool Has(const char* key) const;
    float Number(const char* key, float fallback) const;
    bool Flag(const char* key, bool fallback = false) const;
    std::string Text(const char* key) const;
    std::string Text(const char* key, std::string_view fallback) const;
    // [x, y, z]
    Vec3 Vector(const char* key) const;
    Vec3 Vector(const char* key, Vec3 fallback) const { return Has(key) ? Vector(key) : fallback; }
    std::vector<Vec3> Vectors(const char* key) const;
    Entry Child(const char* key) const;
    std::vector<Entry> Children(const char* key) const;

private:
    const nlohmann::json* json;
};

struct Piece {
    // Fills in `root`, which is placed and scaled, and has a name that nothing else in the level has.
    // The piece faces -z, with its middle at the origin.
    std::function<void(SceneObject& root, const Entry& entry)> build;
    // How far its foot lies below its middle, at size 1.
    float footDepth = 0;
    // What it stands on, unless its entry names another support or a motion.
    std::string support = "none";
};

// Builds what holds a piece whose foot is at `foot`, in the space of `parent`; `width` is the piece's.
using Support = std::function<void(SceneObject& parent, Vec3 foot, float width)>;
// Builds a carrier under `level` for the piece of that entry, and returns the moving object at whose
// origin the piece's middle goes.
using Motion = std::function<SceneObject&(SceneObject& level, const Entry& entry, const Entry& motion)>;
// Ties a motion to its piece, once that has been built.
using Rigging = std::function<void(SceneObject& piece, const Entry& motion)>;

void RegisterPiece(std::string name, Piece piece);
void RegisterSupport(std::string name, Support support);
void RegisterMotion(std::string name, Motion motion, Rigging rigging = {});
const Piece& PieceNamed(std::string_view name);
std::vector<std::string> PieceNames();
// How far the foot of that entry's piece lies below its middle, at its size.
float FootDepthOf(const Entry& entry);

// The piece alone, for set pieces that place targets themselves.
SceneObject& BuildPiece(SceneObject& parent, std::string_view name, const Entry& entry);
SceneObject& BuildPiece(SceneObject& parent, std::string_view name);
// The piece of that entry with its support or its motion.
SceneObject& PlacePiece(SceneObject& level, const Entry& entry);

// Serves "Prefabs/Level/<name>" from "levels/<name>.json".
void RegisterLevels();

}  // namespace content

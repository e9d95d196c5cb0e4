/*
 * Keeps the registered pieces, supports and motions by name and builds levels out of JSON files
 * with them. RegisterLevels hooks BuildLevel to the level folder; BuildLevel wraps each item of
 * "pieces" in an Entry and gives it to PlacePiece, which looks the name up and calls the
 * registered builder. Everything registered sits in one Library service. Names are resolved only
 * when a level is built, so a wrong one shows up then, as a reported fault.
 */
#include "content/levels/Pieces.h"

#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "game/foundation/save/GameDefines.h"

namespace content {
namespace {

using Json = nlohmann::json;

// The transparent comparison lets find take a string_view without building a std::string for it.
template <class T>
using Shelf = std::map<std::string, T, std::less<>>;

struct Library : Service {
    Shelf<Piece> pieces;
    Shelf<Support> supports;
    Shelf<std::pair<Motion, Rigging>> motions;
    // Goes up by one for each piece and is not set back between levels, so the number in an
    // object's name does not repeat while this library lives.
    int piecesBuilt = 0;
};

Library& State() {
    return Services::Get<Library>();
}

// The reference points into the map. Adding other names leaves it valid, but registering the same
// name again changes the value behind it.
template <class T>
const T& Named(const Shelf<T>& shelf, std::string_view name, std::string_view kind) {
    const auto found = shelf.find(name);
    if (found == shelf.end()) throw Fault("There is no {} \"{}\"", kind, name);
    return found->second;
}

// Throws when there are fewer than three numbers; further ones are ignored.
Vec3 VectorOf(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>()};
}

// A bad entry costs the level that one piece.
bool BuildLevel(std::string_view name, SceneObject& root) {
    const std::string file = fmt::format("levels/{}.json", name);
    const std::optional<std::string> text = Resources::ReadAsset(file);
    // False is kept for a file that is absent. A file that exists but does not parse is reported
    // through Faults and still gives true, with an empty level.
    if (!text) return false;
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Faults::Report(fmt::format("{}: {}", file, error.what()));
        }
    };
    // The outer attempt catches what spoils the whole file, such as broken JSON or a missing
    // "pieces" list. The inner one catches a single piece, so the loop goes on with the next.
    attempt([&] {
        // Entries hold only pointers into this value, so it has to outlive the loop.
        const Json json = Json::parse(*text);
        for (const Entry& entry : Entry(json).Children("pieces")) attempt([&] { PlacePiece(root, entry); });
    });
    return true;
}

}  // namespace

bool Entry::Has(const char* key) const {
    return json->contains(key);
}

float Entry::Number(const char* key, float fallback) const {
    return json->value(key, fallback);
}

bool Entry::Flag(const char* key, bool fallback) const {
    return json->value(key, fallback);
}

std::string Entry::Text(const char* key) const {
    return json->at(key);
}

std::string Entry::Text(const char* key, std::string_view fallback) const {
    return json->value(key, std::string(fallback));
}

Vec3 Entry::Vector(const char* key) const {
    return VectorOf(json->at(key));
}

std::vector<Vec3> Entry::Vectors(const char* key) const {
    std::vector<Vec3> vectors;
    // get_ref throws unless the value really is an array. Looping over the JSON value itself would
    // also accept a lone number or an object.
    for (const Json& item : json->at(key).get_ref<const Json::array_t&>()) vectors.push_back(VectorOf(item));
    return vectors;
}

Entry Entry::Child(const char* key) const {
    return Entry(json->at(key));
}

std::vector<Entry> Entry::Children(const char* key) const {
    const auto& items = json->at(key).get_ref<const Json::array_t&>();
    return std::vector<Entry>(items.begin(), items.end());
}

void RegisterPiece(std::string name, Piece piece) {
    // A name registered twice keeps the later piece, with no error. Supports and motions behave
    // the same.
    State().pieces[std::move(name)] = std::move(piece);
}

void RegisterSupport(std::string name, Support support) {
    State().supports[std::move(name)] = std::move(support);
}

void RegisterMotion(std::string name, Motion motion, Rigging rigging) {
    State().motions[std::move(name)] = {std::move(motion), std::move(rigging)};
}

const Piece& PieceNamed(std::string_view name) {
    return Named(State().pieces, name, "piece");
}

std::vector<std::string> PieceNames() {
    std::vector<std::string> names;
    for (const auto& entry : State().pieces) names.push_back(entry.first);
    return names;
}

float FootDepthOf(const Entry& entry) {
    return PieceNamed(entry.Text("piece")).footDepth * entry.Number("size", 1);
}

SceneObject& BuildPiece(SceneObject& parent, std::string_view name, const Entry& entry) {
    // Looked up before the child is added, so that an unknown name leaves no empty object in the
    // level.
    const Piece& piece = PieceNamed(name);
    // The closing mark keeps a name apart from one that a reaction has added a digit to.
    SceneObject& root = parent.AddChild(fmt::format("{}({})", name, ++State().piecesBuilt));
    root.SetLocalPose({}, {0, entry.Number("yaw", 0), 0}, Vec3(entry.Number("size", 1)));
    piece.build(root, entry);
    return root;
}

SceneObject& BuildPiece(SceneObject& parent, std::string_view name) {
    // The empty object is a temporary that dies when this call returns, so a builder must not hold
    // on to its entry. Optional keys fall back to their defaults, and a builder that demands a key
    // throws.
    return BuildPiece(parent, name, Entry(Json::object()));
}

SceneObject& PlacePiece(SceneObject& level, const Entry& entry) {
    const std::string name = entry.Text("piece");
    // A motion takes precedence: on this path neither "at" nor "support" is read here, and placing
    // the piece is left to the carrier.
    if (entry.Has("motion")) {
        const Entry motion = entry.Child("motion");
        const auto& [buildCarrier, rig] = Named(State().motions, motion.Text("type"), "motion");
        SceneObject& root = BuildPiece(buildCarrier(level, entry, motion), name, entry);
        // Static parts are drawn with the scenery, which would leave them behind when the carrier
        // moves. Only the piece's own subtree is changed, so a carrier's fixed parts can stay
        // static.
        for (const Ref<MeshRenderer>& part : root.GetAllInSubtree<MeshRenderer>(true)) part->isStatic = false;
        // Rigging is optional, and calling an empty std::function would throw.
        if (rig) rig(root, motion);
        return root;
    }
    // Read before anything is built, so an entry without a position adds nothing to the level.
    const Vec3 at = entry.Vector("at");
    SceneObject& root = BuildPiece(level, name, entry);
    root.SetLocalPosition(at);
    const std::string support = entry.Text("support", PieceNamed(name).support);
    // A ring face of size 1 at height 12 has a foot depth of 9.2, so its support gets a foot at
    // 2.8 and a width of 18.4.
    if (support != "none")
        Named(State().supports, support, "support")(level, at - kUp * FootDepthOf(entry),
                                                    2 * FootDepthOf(entry));
    return root;
}

void RegisterLevels() {
    Resources::RegisterTemplateFolder(GameDefines::PREFAB_DIRECTORY_LEVEL, BuildLevel);
}

}  // namespace content

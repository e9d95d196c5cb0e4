/*
 * Registers a ring face for matches that carries one marker object per score, handed to
 * PvpShotDotSen.
 */
#include "content/levels/Pieces.h"
#include "content/levels/RingFace.h"
#include "content/pvp/Matches.h"
#include "game/pvp/PvpShotDotSen.h"

namespace content {
namespace {

constexpr int kBullseye = 10;
// Spreads any number of spots evenly round the face.
constexpr float kGoldenAngle = 137.5f;

// Places each spot midway across its ring: worth 10 lies at 0.05 of the face's radius, worth 1 at
// 0.95. `best` is capped at 10 and `worst` raised to at least 1; a `worst` above `best` gives no
// spots.
void AddScoreSpots(SceneObject& face, const Entry& entry) {
    const int best = static_cast<int>(entry.Number("best", kBullseye));
    const int worst = static_cast<int>(entry.Number("worst", 1));
    SceneObject& spots = face.AddChild("ShotDot");
    for (int worth = std::min(best, kBullseye); worth >= std::max(worst, 1); --worth) {
        const float radius = (kBullseye - worth + 0.5f) / kBullseye * kRingFaceRadius;
        spots.AddChild(std::to_string(worth), AngleAxis(worth * kGoldenAngle, kForward) * kUp * radius);
    }
    face.Add<PvpShotDotSen>().ShotDot = spots;
}

}  // namespace

void RegisterMatchFace() {
    Piece piece = PieceNamed("ring_face");
    // The plain face's build function is captured by copy before this assignment replaces it.
    piece.build = [buildFace = piece.build](SceneObject& root, const Entry& entry) {
        buildFace(root, entry);
        AddScoreSpots(root.Child("Face"), entry);
    };
    RegisterPiece("match_face", piece);
}

}  // namespace content

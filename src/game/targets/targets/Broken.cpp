/*
 * Gathers the child pieces with their bodies on the first frame, then on a hit hides the whole
 * model and shows, drops and pushes each piece.
 */
#include "game/targets/targets/Broken.h"

namespace game {
namespace {

const Vec3 kPush{0, 0, 100000};

}  // namespace

void Broken::OnFirstFrame() {
    for (SceneObject* piece : Object().Children()) {
        // AddForeStrength uses the body unchecked, so each child needs a RigidBody.
        xiGuaShotBrokens.push_back({.PieceObject = piece,
                                    .rigidbody = piece->Get<RigidBody>(),
                                    .BoxCollider = piece->Get<BoxCollider>()});
    }
}

void Broken::AddForeStrength() {
    WholeObject->SetActive(false);
    for (const TranCommpot& piece : xiGuaShotBrokens) {
        piece.PieceObject->SetActive(true);
        LetFall(*piece.PieceObject);
        piece.rigidbody->AddForceAt(kPush, piece.PieceObject->Position(), ForceMode::Acceleration);
        ParkPiece(*piece.PieceObject, /*tagsAsMiss=*/false);
    }
}

}  // namespace game

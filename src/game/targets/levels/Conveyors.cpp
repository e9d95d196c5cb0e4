/*
 * Carries a watermelon and a glass ball along a straight line, each by a clock that grows by one
 * for every four seconds. Advance reads the phase from that clock, and at the end of a cycle sets
 * it to zero and makes the target whole again.
 */
#include "game/targets/levels/Conveyors.h"

#include "game/targets/movers/Copies.h"

namespace game {
namespace {

// The phase clocks count runs.
constexpr float kRunSeconds = 4;

}  // namespace

void Level13Controller::SetUp() {
    Belt = Object().Child("传送带");
    startPos = MarkerAt("传送带/StartPos");
    endPos = MarkerAt("传送带/EndPos");
    BeltObj = Belt->Child("Watermelon");
    HoleBeltObj = BeltObj->Child(0);
}

void Level13Controller::Advance() {
    MoveTime += Time::Delta() / kRunSeconds;
    // The fruit travels from 0 to 1 and rests from 1 to 2, so a cycle is four seconds of motion
    // and four of rest.
    if (MoveTime <= 1) {
        BeltObj->SetLocalPosition(Lerp(startPos, endPos, MoveTime));
        HoleBeltObj->Rotate(rotateAngle);
    } else if (MoveTime >= 2) {
        MoveTime = 0;
        MakeFruitWhole();
    }
}

void Level13Controller::MakeFruitWhole() const {
    // An active whole model means there is nothing to mend. Otherwise it is shown again and the
    // fruit's second child is hidden.
    if (HoleBeltObj->IsActive()) return;
    HoleBeltObj->SetActive(true);
    BeltObj->Child(1).SetActive(false);
}

Routine Level13Controller::WaitToMove() {
    MakeFruitWhole();
    BeltObj->SetLocalPosition(startPos);
    // This run takes one second instead of four. The routine does not wait for it and ends after
    // the next frame.
    Animate(BeltObj).LocalPosition(endPos, 1);
    co_await NextFrame();
}

void Level15Controller::SetUp() {
    RealBubble = Object().Child("BubbleShot/Bubble");
    CloneBubble();
    StartPos = RealBubble->LocalPosition();
    EndPos = StartPos + kRight * distance;
}

void Level15Controller::CloneBubble() {
    Bubble = CloneInPlace(*RealBubble);
    NeedShowBubble = Bubble->Child("玻璃球");
    MoveTime = 0;
}

void Level15Controller::Advance() {
    MoveTime += Time::Delta() / kRunSeconds;
    if (MoveTime <= 1) {
        Bubble->SetLocalPosition(Lerp(StartPos, EndPos, MoveTime));
    } else if (MoveTime < 1.1f) {
        Bubble->SetActive(false);
        Bubble->SetLocalPosition(StartPos);
    } else if (MoveTime >= 1.5f) {
        // At 1.5 on the clock, six seconds after the start, the next ball sets out.
        Restart();
    }
}

void Level15Controller::Restart() {
    MoveTime = 0;
    // The pieces of a ball that was shot have left it.
    const bool isWhole = NeedShowBubble->ChildCount() >= 3;
    // A broken copy stays hidden, and CloneBubble puts a new one in its place.
    Bubble->SetActive(isWhole);
    isWhole ? NeedShowBubble->SetActive(true) : CloneBubble();
}

}  // namespace game

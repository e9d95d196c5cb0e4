/*
 * Pictures one match of each type against the computer's player. `InMatch` makes the legs: it
 * prepares the save for a stage, enters the match on that same stage and then calls the walk. The
 * walks use fixed waits where the timing is known and `WaitUntil` where it depends on how the
 * match goes.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/pvp/RobotCameraController.h"
#include "game/screens/level/UIStatusView.h"
#include "playtest/Matches.h"
#include "playtest/Tour.h"

namespace playtest {
namespace {

void WalkDuel(Visit& visit) {
    Driver& driver = visit.driver;
    visit.Picture("duel-intro", 0.25f);
    driver.Wait(5.5f);
    driver.Tap("Emoji");
    visit.Picture("duel-emoji", 0.4f);
    driver.Tap("EmojiCool");
    visit.Picture("duel-rest", 0.4f);
    // Shoots without pictures until three shots are made or the level's HUD is gone; the next shot
    // is the pictured one.
    for (Archer archer(driver); archer.Shots() < 3 && Hud();) archer.ShootBest();
    visit.PictureShot("duel-combo");
}

void WalkRace(Visit& visit) {
    Driver& driver = visit.driver;
    visit.Picture("race-rest", 5.7f);
    Archer(driver).ShootBest();
    visit.Picture("race-hand-over", 1.1f);
    // The point is given in the canvas's units and taken through the screen's to the window's,
    // which `Press` expects.
    driver.Press(Screen::ToWindow(Canvas::ToScreen({400, -300})));
    driver.Release();
    visit.Picture("race-hint", 0.7f);
    visit.Picture("race-npc-draw", 1.7f);
    driver.WaitUntil("the NPC's shot", [] { return RobotCameraController::Instance()->ArrowCount == 1; });
    visit.Picture("race-npc-flight", 0.4f);
    visit.Picture("race-npc-impact", 1.8f);
}

void WalkClassic(Visit& visit) {
    Driver& driver = visit.driver;
    visit.Picture("classic-turn", 6);
    Archer archer(driver);
    archer.ShootBest();
    visit.Picture("classic-npc-turn", 2.4f);
    archer.ShootBest();
    // Either sign ends the wait: the cup flies, or the player may draw again, which covers a round
    // that passes without the cup.
    driver.WaitUntil("the round's end", [] { return Hud()->FlyCup->IsActive() || Archer::CanDraw(); });
    visit.Picture("classic-round", 0.4f);
    visit.Picture("classic-stars", 2.6f);
}

Leg InMatch(const MatchType& type, int stage, void (*walk)(Visit&)) {
    // Copies the match type and the stage into the leg, so nothing refers to the arguments once
    // this returns.
    return {[=](Setup& setup) { PrepareContender(setup, stage); },
            [=](Visit& visit) {
                EnterMatch(visit.driver, type, stage);
                walk(visit);
            }};
}

}  // namespace

std::vector<Leg> MatchLegs() {
    return {InMatch(kDuel, 2, WalkDuel), InMatch(kRace, 3, WalkRace), InMatch(kClassic, 2, WalkClassic)};
}

}  // namespace playtest

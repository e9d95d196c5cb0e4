#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/foundation/flow/GameManager.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/RobotCameraController.h"
#include "game/screens/level/UIStatusView.h"
#include "game/targets/hits/LevelManangr.h"
#include "playtest/Archer.h"

namespace game {

// A test inside a match, entered past the lobby. It fails on any fault and on any unreported shot.
class MatchFixture : public testing::Test {
protected:
    ~MatchFixture() override {
        EXPECT_EQ(archer.Fallbacks(), 0);
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }

    void Enter(GamePattern pattern, int stage = 1) {
        driver.WaitForScene("StartScene");
        Match().PvpStage = Game().ReadPvpStageList.at(stage - 1);
        Match().NpcData = Match().GetPvPNpc(0);
        Game().SetamePattern(pattern);
        Game().PvPLevelName = Match().PvpStage.LevelPrefab;
        Game().LoadScene("LoadScene");
        driver.WaitUntil("the intro's end", [] { return Hud() && Hud()->CameraMoveComp; });
    }

    // Makes that point the only one that the NPC knows.
    static void AimNpcAt(Vec3 point) {
        SceneObject& spot = SceneObject::Create("Spot");
        spot.SetPosition(point);
        LevelManangr::_instance().ScoreList = {{10, spot}};
    }

    void WaitForTheNpc() {
        driver.WaitUntil("the NPC's shot", [] { return !Hud() || playtest::Archer::CanDraw(); });
    }

    static PvpMananger& Match() { return PvpMananger::Get(); }
    static RobotCameraController& Npc() { return *RobotCameraController::Instance(); }

    // The ground ahead, and the sky.
    const Vec3 kGround{-10, 0, 50}, kSky{0, 200, 300};

    playtest::Driver driver{playtest::Setup().Unlocked(1)};
    playtest::Archer archer{driver};
};

}  // namespace game

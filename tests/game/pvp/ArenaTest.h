/*
 * The ground shared by the tests of the lobby, the result screen and the weekly cup: it opens the
 * hub on a prepared save, swipes, and gives the NPCs known scores. EnterWith comes first, since
 * the other helpers work on the running game.
 */
#pragma once

#include "game/foundation/flow/TaskMananger.h"
#include "game/pvp/PvpMananger.h"
#include "game/pvp/lobby/PvpSenMessage.h"
#include "game/screens/hub/HubTest.h"
#include "playtest/Lobby.h"

namespace game {

// A test of the screens around a match. It starts in the hub, far enough in for missions to count.
class ArenaTest : public HubTest {
protected:
    static constexpr int kGold = 5000;

    void EnterWith(int cupPoints, int gold = kGold, playtest::Setup setup = {}) {
        // The caller's own hook is captured before it is replaced, and runs last, so it can
        // override these values.
        setup.prepare = [=, more = setup.prepare](SaveData& record) {
            record.PlayerName = "Robin";
            record.PvpMaxScore = cupPoints;
            record.PlayerGold = gold;
            if (more) more(record);
        };
        Enter(12, setup);
    }

    // Scores the NPCs 200, 190, ... 10.
    static void SpreadRanking() {
        int score = 210;
        // The score drops before it is stored, so the first NPC gets 200 and the twentieth 10.
        for (RankPerson& npc : Record().SaveRankPersonList) npc.Score = score -= 10;
        PvpMananger::RnakRenset();
    }

    void Swipe(Vec2 from, float pixels) {
        driver->Press(from);
        for (const float share : {0.5f, 1.f}) driver->Move(from + Vec2(pixels * share, 0));
        driver->Release();
        driver->Wait(0.6f);
    }

    static PvpMananger& Pvp() { return PvpMananger::Get(); }
    static PvpSenMessage& Lobby() { return *PvpSenMessage::_instance; }
    // Stages count from 1. The row is a reference, so a test can change its fee or prizes.
    static PvpStage& StageRow(int num) { return Game().ReadPvpStageList.at(num - 1); }
    static bool Shows(std::string_view text) { return playtest::Driver::Shows(text); }
};

}  // namespace game

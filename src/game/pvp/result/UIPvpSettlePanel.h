#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/data/Records.h"

namespace game {

// The result of a PvP match: settles it, counts the scores and the prize, and offers a rematch.
class UIPvpSettlePanel : public Component {
public:
    void SetTextShow();
    void TextInitialize() const;
    // Counts the prize over to the winner; `CutObj` is true when that is the player.
    void ScoreTweenAdd(bool CutObj);
    void ButtonAddEvent();
    // The opponent asks for a rematch, and leaves after a while.
    void NpcResetChallengeShow();
    static void PvpDataSave();

    // The rank window: the five places around the player's, who climbs past the next one.
    void ShowRnkPanel();
    void GetRankData();

    // This page, and the one for every other game pattern.
    Ref<SceneObject> pvpPanel, CommonPanel;
    // Back to the lobby, and the rematch.
    Ref<SceneObject> Close, Reset;
    Ref<SceneObject> RankPanel, RankPanelClose, Con;
    Ref<engine::Image> playerIcon, npcIcon;
    Ref<SceneObject> playercrown, Npcrcrown;
    // Cup points, the match's scores, and the shares of the prize.
    Ref<Text> playerscore, NpcScore;
    Ref<Text> playerWaveScore, NpcWaveScore;
    Ref<Text> playerAward, NpcAward;
    Ref<Text> playername, npcname;
    // The entry fee.
    Ref<Text> consumeScore;
    // What the opponent says, and its bubble.
    Ref<Text> NpcDescribeText;
    Ref<SceneObject> NPCDescribe;
    // The victory art, and what replaces it after a loss and after a draw.
    Ref<engine::Image> VirtoryImage;
    SpritePtr Image, dogfall;
    // The score board, which flips in.
    Ref<SceneObject> Score_BgRotate;

    void OnFirstFrame() override;
    void OnDestroy() override { rankList.clear(); }

private:
    void ShowOutcome() const;
    void ShowContenders() const;
    void CountScores();
    Routine OnStartTween();
    void OpenRankPanelLater();
    void OnPress(SceneObject& button, std::function<void()> action);

    // In seconds.
    float RankShowTime = 2;
    float AddAwardTime = 0.7f;
    float AddScoreTime = 0.7f;
    float Score_BgRotateTime = 0.5f;
    float ResetChallengeTime = 4;

    // The two numbers being counted, and where they are shown.
    int AddsScore = 0;
    int DergressScore = 0;
    Ref<Text> AddScoreText, DegressionText;

    // The player's cup points.
    int RawScore = 0;
    std::vector<RankPerson> rankList;
};

}  // namespace game

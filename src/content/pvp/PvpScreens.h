#pragma once

#include "content/ui/UiKit.h"

namespace game {
class ItemStsus;
class PvpSenMessage;
}  // namespace game

// The screens around a PvP match.
namespace content::pvp {

// The lobby, hidden beside the hub, whose top bar it leaves free.
SceneObject& AddLobby(SceneObject& hub);
// The PvP page of the result scene. `levelResult` is shown in its place after any other game.
void AddMatchResult(SceneObject& canvas, SceneObject& levelResult);
// The template "Prefabs/UI/UI_RankingView".
void RegisterWeeklyCup();

// Their pieces

inline constexpr Vec2 kStageCell{780, 1180};

// For row `num` of the stage table, from 1.
void AddStageCard(SceneObject& list, int num);
void AddMatchmaking(SceneObject& parent, PvpSenMessage& lobby);

// One side's banner, blue for the player and red for the opponent, with a place for the face.
struct Banner {
    SceneObject& cloth;
    SceneObject& face;
    Text& name;
    Text& cupPoints;
};

enum class Side { Player, Opponent };
inline constexpr float kBannerFaceSize = 270;

Banner AddBanner(SceneObject& parent, Side side, float y);

// What a row of either ranking shows, on the background "Bg".
struct RankRow {
    SceneObject& object;
    Text& place;
    // Hidden.
    Image& cup;
    Image& portrait;
    Text& name;
    Text& cupPoints;
};

inline constexpr Vec2 kRankRowSize{820, 136};

RankRow AddRankRow(SceneObject& parent, float y = 0);

}  // namespace content::pvp

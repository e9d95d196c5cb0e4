// How a contender is shown: on a banner, and in a ranking.

#include "content/pvp/PvpScreens.h"

namespace content::pvp {

using namespace ui;

// Both sides share one layout, mirrored about the middle: the player's cloth spans x -505 to -65,
// the opponent's 65 to 505. `Face` is left empty for the caller to fill, and the texts start
// blank.
Banner AddBanner(SceneObject& parent, Side side, float y) {
    const bool isPlayer = side == Side::Player;
    SceneObject& cloth =
        AddImage(parent, isPlayer ? "Player" : "Opponent", At(isPlayer ? -285 : 285, y, 440, 680),
                 isPlayer ? "Ui/Arena/BannerBlue" : "Ui/Arena/BannerRed")
            .Object();
    return {cloth, AddGroup(cloth, "Face", Top(0, -220, kBannerFaceSize)),
            AddLabel(cloth, "Name", Top(0, -405, 330, 70), "", Outlined(54)),
            AddPill(cloth, "CupPoints", Top(6, -495, 230, 70), "Cup", "")};
}

RankRow AddRankRow(SceneObject& parent, float y) {
    SceneObject& row = AddGroup(parent, "Row", At(0, y, kRankRowSize.x, kRankRowSize.y));
    AddImage(row, "Bg", Fill(), "Ui/Card");
    // The cup takes the same spot as the place number, so it starts hidden; one should be off
    // while the other shows.
    Image& cup = AddImage(row, "Cup", Left(76, 4, 104), "SetUI/1");
    cup.Object().SetActive(false);
    return {row,
            AddLabel(row, "Place", Left(76, 4, 100, 70), "", Ink(60)),
            cup,
            AddAvatar(row, "Avatar", Left(196, 4, 106)),
            AddLabel(row, "Name", Left(426, 4, 316, 64), "", Ink(48).Left()),
            AddPill(row, "CupPoints", Right(-120, 4, 190, 64), "Cup")};
}

}  // namespace content::pvp

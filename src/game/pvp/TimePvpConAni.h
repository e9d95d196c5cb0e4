#pragma once

#include "engine/ui/Controls.h"
#include "game/Game.h"

namespace game {

// Brings in the HUD's PvP panel piece by piece as a match begins.
class TimePvpConAni : public Component {
public:
    void InitTextColor(Text& text) const { text.SetColor(fadeColor); }
    void InitImageColor(Image& image) const { image.SetColor(fadeColor); }
    void SetTextDoFade(Text& text, float time) { Animate(text).Alpha(1, time); }
    void SetImageDoFade(Image& image, float time) { Animate(image).Alpha(1, time); }

    // The player's bar, the opponent's, and the combo display.
    Ref<SceneObject> Bg1, Bg2, ComboObj;
    Ref<Text> PlayerName, PlayerScoreText, PlayerScore, NpcName, NpcScoreText, NpcScore, StageTimeText;
    Ref<Image> VSImage, TitleBg;
    Ref<Button> emojiButton;
    // Of the classic match, and of the race.
    std::vector<Ref<Image>> starImages, arrowImages;

    void OnFirstFrame() override;

private:
    using Graphics = std::vector<Ref<Graphic>>;

    Graphics Captions() const { return {PlayerName, NpcName, PlayerScoreText, NpcScoreText}; }
    Graphics Scores() const { return {PlayerScore, NpcScore}; }
    Graphics PartsOfTheMatchType() const;
    Routine StartEffect();
    void FadeIn(const Graphics& graphics);

    Vec3 Bg1InitPos, Bg2InitPos, ComboObjInitPos;
    Color fadeColor = kWhite.WithAlpha(0);
};

}  // namespace game

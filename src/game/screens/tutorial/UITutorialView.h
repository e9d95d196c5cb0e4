#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The overlay of the first game: hold, aim, two shots in the wind, and the closing screen.
class UITutorialView : public UIBase {
public:
    // Steps, 1 to 8, only move forward.
    void SetStep(int i);
    void RecoverGame();

    void Continue() const { OnClickContinue(); }
    void Skip() const { OnClickSkip(); }
    void End() const { OnClickEnd(); }

    Ref<SceneObject> Mask1, Mask2, Mask3;
    Ref<SceneObject> HiText, TouchText, AimText, AttentionText, OneMoreText;
    Ref<SceneObject> Complete, text_Congratulation, Finger;
    Ref<Button> btn_Continue, btn_Skip, btn_End;
    OrderCallback OnClickContinue, OnClickSkip, OnClickEnd;

    // The bow ignores touches.
    bool NeedToPause = true;

    void OnFirstFrame() override;

private:
    Routine TeachTheDraw();
    Routine AllowTouches();
    Routine WaveFinger();
    Routine ExplainWind();
    void GoOn();
    void Congratulate();
    Routine FadeOut();

    int step = 0;
};

class TutorialViewHandler : public ViewHandler<UITutorialView> {
public:
    explicit TutorialViewHandler(UIBase& view);

private:
    void Continue();
    void Skip() const;
    void End() const;

    bool once = true;
};

}  // namespace game

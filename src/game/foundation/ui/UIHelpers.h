#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/core/Enumerations.h"

// Small behaviours that content puts on UI elements.
namespace game {

// Slides a panel up to its first sibling, or out to a side, and back.
class ClickMove : public Component {
public:
    void TMove();
    void ResetPos();
    void LMove();
    void ReserLMove();

    game::PvpType PvpType{};

    void OnEnable() override;

private:
    Vec3 Exitpos;
    Vec3 StartPos;
};

// A numbered vertical list that keeps only the rows in view, and one more.
class ScrollMove : public Component {
public:
    Ref<ScrollView> scrollView;
    Ref<RectLayout> gridRect;
    // Has a child "Text".
    Ref<SceneObject> rowTemplate;
    Vec2 spacing;
    int itemCount = 0;

    void OnFirstFrame() override;

private:
    void OnScroll();
    void Place(SceneObject& row, int index) const;
    int RowsScrolled() const;

    std::vector<Ref<SceneObject>> rows;
    int instantiatCount = 0;
    float itemHeight = 0;
    int upIndex = 0;
    int botomIndex = 0;
    int oldMoveIndex = 0;
    float postionY = 0;
    float viewHeight = 0;
};

// Lets touches pass through the clear pixels of a button.
class SetButtonAlpha : public Component {
public:
    void OnFirstFrame() override { Object().Require<Image>().touchAlpha = 0.5f; }
};

// Draws its own pointer in place of the system's.
class ChangeMouseCursor : public Component {
public:
    // Layout units each way, the size of a desktop's own pointer; the picture's top left is the tip.
    static constexpr float kSize = 36;

    SpritePtr mouseTexture;

    void OnFrame() override;
};

}  // namespace game

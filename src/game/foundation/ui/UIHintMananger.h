#pragma once

#include "engine/ui/Text.h"
#include "game/Game.h"

namespace game {

// Shows toasts: short texts that slide in from the right, stay a moment and leave to the left.
class UIHintMananger : public Component {
public:
    static inline Ref<UIHintMananger> _instance;

    void SetShowData(std::string_view text);
    void InstanceHintObj();
    void ResourceRecycle(SceneObject& toast);

    float Scale = 1;

    void OnFirstFrame() override;

private:
    Ref<SceneObject> hintpanelPrefab;
    std::vector<Ref<SceneObject>> hintObjlist;
    Ref<SceneObject> _canvas;
    // Where spares wait, off the right edge.
    Vec3 SatrtMovePos;
    Vec2 StartVec;
};

// Runs one toast and hands it back.
class UIHintMove : public Component {
public:
    // How far above the centre of its parent a toast stands.
    static constexpr float kToastY = 576;

    void SetDataSatrtMove(std::string_view text, Vec3 exit);

    Ref<Text> showText;

private:
    Tween Slide(float x, float alpha);

    float time = 0;
};

inline void Toast(std::string_view text) {
    UIHintMananger::_instance->SetShowData(text);
}

}  // namespace game

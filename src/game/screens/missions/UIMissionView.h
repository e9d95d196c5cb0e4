#pragma once

#include <map>

#include "engine/ui/Controls.h"
#include "game/foundation/save/SaveData.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The side panel that lists up to five missions and pays for the finished ones.
class UIMissionView : public UIBase {
public:
    // The panel's local x while it is shut.
    static constexpr float kClosedX = 1200;

    void Back() const { OnClickBack(); }
    void CloseFunc() const;
    void CloseAnim();
    void BeginDrag();
    void EndDrag();
    static void AddCoin(int count);

    // The dimmed backdrop.
    Ref<Button> btn_Back;
    Ref<Button> btn_Close;
    // The parent of the rows, and their template.
    Ref<SceneObject> Content, Item;
    // The panel that slides.
    Ref<SceneObject> AllBg;
    // The title.
    Ref<engine::Text> Text;
    Ref<SceneObject> ItenmResetButton;

    OrderCallback OnClickBack, OnClickClose;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override { ItemDic.clear(); }

private:
    void TextShowReset() const;
    void InitAnim();
    Tween FadeBackdrop(float alpha, float seconds);
    void TaskPrefabReset();
    void AddNewItem();
    void AddRow(int index);
    // Refreshes a row.
    void ResetEvent(const SceneObject& row, int index);
    // What a row's button does.
    void EeventManager(SceneObject& row, int index);
    void GoTo(const TaskReward& mission);
    void Claim(SceneObject& row, int index);
    bool IsReady(int index) const;

    // Both are in the order of the table.
    std::span<const TaskData> taskDatas;
    std::span<const TaskReward> ReadTask;
    // The panel is sliding in or out, and cannot be closed.
    bool DoClose = true;
    // The rows on show, each with its refresh.
    std::map<SceneObject*, std::function<void()>> ItemDic;
    // Where the drag began, in pixels.
    Vec2 SliderPos;
    Tween backdropFade;
};

// Hands the drags on the panel to its view.
class MissionPanelDrag : public PointerHandler {
public:
    Ref<UIMissionView> view;

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override { view->BeginDrag(); }
    void OnEndDrag() override { view->EndDrag(); }
};

class MissionViewHandler : public ViewHandler<UIMissionView> {
public:
    explicit MissionViewHandler(UIBase& view);

private:
    void Back() const { Close(); }
    void Close() const;
};

}  // namespace game

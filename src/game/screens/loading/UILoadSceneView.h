#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "game/foundation/core/Enumerations.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The way into every level and match: picks the scene for the mode and fills a bar while it loads.
class UILoadSceneView : public UIBase {
public:
    // The level scene that a mode plays in: the matches have scenes of their own, levels that of their row.
    static std::string_view SceneOf(GamePattern pattern);
    void MessageHint() const;
    void ShowProgressBar(int id);
    void SetLoadingPercentage(float progress) const { processBar->SetValue(progress / 100); }
    Routine LoadAssets() const { co_await _async; }

    Ref<Slider> processBar;
    Ref<Text> HintText;

    void OnCreate() override;
    void OnFirstFrame() override { Start("LoadScene", LoadScene()); }
    void OnFrame() override;

private:
    Routine LoadScene();

    SceneLoad _async;
    int nowProcess = 0;
    // How far the bar had crept before the load began.
    float value = 0;
};

class LoadSceneViewHandler : public ViewHandler<UILoadSceneView> {
public:
    using ViewHandler::ViewHandler;
};

// A panel whose close button resumes the game. The HUD pauses with a page of its own.
class UIPauseView : public UIBase {
public:
    void CloseView() const { OnClickClose(); }

    Ref<Button> btn_Close;
    OrderCallback OnClickClose;

    void OnFirstFrame() override {
        btn_Close->onClick.Add(this, [this] { CloseView(); });
    }
};

class PauseViewHandler : public ViewHandler<UIPauseView> {
public:
    explicit PauseViewHandler(UIBase& view) : ViewHandler(view) { View->OnClickClose = CloseView; }

private:
    static void CloseView();
};

}  // namespace game

/*
 * Declares the title view and the handler that fills its play callback.
 */
#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The title screen.
class UIMainView : public UIBase {
public:
    void Play() const { OnClickPlay(); }

    Ref<Image> MoveBg;
    Ref<Button> btn_Play;
    Ref<Image> image_Rotate;
    OrderCallback OnClickPlay;

    void OnFirstFrame() override;
};

class MainViewHandler : public ViewHandler<UIMainView> {
public:
    // ClickPlay is static, so it can be assigned directly, without a lambda that captures the
    // handler.
    explicit MainViewHandler(UIBase& view) : ViewHandler(view) { View->OnClickPlay = ClickPlay; }

private:
    static void ClickPlay();
};

}  // namespace game

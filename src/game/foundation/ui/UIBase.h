#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// What a view's button orders. Its handler fills it in; unset, it does nothing.
class OrderCallback {
public:
    void operator=(std::function<void()> value) { callback = std::move(value); }
    void operator()() const {
        if (callback) callback();
    }

private:
    std::function<void()> callback;
};

// A screen. The view "X" is the class `UIX`, the template "Prefabs/UI/UI_X" and the handler `XHandler`.
class UIBase : public Component {
public:
    virtual void Show();
    virtual void ShowWithParent(int i);
    virtual void Close();
    void ChangeUI(std::string_view name, bool closeSelf);

    std::string ViewName;

    void OnCreate() override;
    void OnDisable() override;

private:
    // The first child, under which toasts appear while this view is on top.
    Ref<SceneObject> UIhintTranNoet;
};

// What a view's buttons do.
class UIHandler {
public:
    explicit UIHandler(UIBase& /*ViewComponent*/) {}
    virtual ~UIHandler() = default;
};

// The base of a handler that keeps its view.
template <class ViewType>
class ViewHandler : public UIHandler {
public:
    explicit ViewHandler(UIBase& view) : UIHandler(view), View(dynamic_cast<ViewType&>(view)) {}

protected:
    Ref<ViewType> View;
};

}  // namespace game

#pragma once

#include <map>

#include "game/foundation/core/SceneSingleton.h"
#include "game/foundation/ui/UIBase.h"

namespace game {

// The views and handlers of the running scene by name, the stack of toast parents, and the hub's open tabs.
class UIManager : public SceneSingleton<UIManager> {
public:
    // The first registration of a name wins.
    void RegisterUI(std::string_view name, UIBase& ui) { UIDic.emplace(name, ui); }
    void RegisterHandler(std::string_view name, std::shared_ptr<UIHandler> handler) {
        HandlerDic.emplace(name, std::move(handler));
    }
    void RemoveHandler(const std::string& name) { HandlerDic.erase(name); }

    Ref<UIBase> Registered(std::string_view name) const;

    template <class T>
    Ref<T> GetUI() const {
        return Registered(std::string_view(ClassName<T>()).substr(2)).template As<T>();
    }

    template <class T>
    T* GetHandler() const {
        const auto found = HandlerDic.find(ClassName<T>().substr(0, ClassName<T>().find("Handler")));
        return found == HandlerDic.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    // A view that is not registered is made from its template, under the canvas or the given parent.
    SceneObject& ShowUI(std::string_view name);
    void ShowUI(std::string_view name, SceneObject& parent) { ViewNamed(name, parent).Show(); }
    SceneObject& ShowUIWithParent(std::string_view name, SceneObject& go, int i);
    void CloseUI(std::string_view name) const;
    void RemoveUI(const std::string& name);
    void RemoveUIDic() { UIDic.clear(); }
    void ShowDicCount() const { Log::Error("当前字典个数为：{}", UIDic.size()); }

    void StickTran(SceneObject& Tran);
    // Only the top, and never the last one.
    void DesTran(SceneObject& tran);
    Ref<SceneObject> GetHintTran() const { return UiHintTran.empty() ? nullptr : UiHintTran.back(); }
    void RemoveAll() { UiHintTran.clear(); }

    // "Main panel": a tab of the hub. A new one replaces and hides any that lies over the hub itself.
    void AddMianPanel(Ref<SceneObject> uIBase);
    void DesMianPnael();
    void MianPanelRemove() { MainPanelSatck.clear(); }

private:
    UIBase& ViewNamed(std::string_view name, Ref<SceneObject> parent) const;

    std::map<std::string, Ref<UIBase>, std::less<>> UIDic;
    std::map<std::string, std::shared_ptr<UIHandler>, std::less<>> HandlerDic;
    std::vector<Ref<SceneObject>> UiHintTran;
    std::vector<Ref<SceneObject>> MainPanelSatck;
};

template <class T>
Ref<T> GetUI() {
    return UIManager::Instance().GetUI<T>();
}

// Sits beside a view and builds its handler by class name.
class HandlerCreator : public Component {
public:
    // Makes the class known under its name.
    template <class Handler>
    static void Declare() {
        Factories()[ClassName<Handler>()] = [](UIBase& view) { return std::make_shared<Handler>(view); };
    }

    std::string HandlerName;
    Ref<UIBase> ViewComponent;

    void OnCreate() override;
    void OnDestroy() override;

private:
    static std::map<std::string, std::function<std::shared_ptr<UIHandler>(UIBase&)>>& Factories();

    std::shared_ptr<UIHandler> handler;
};

}  // namespace game

/*
 * Finds views by name, makes those that are not registered, and keeps two stacks, one of toast
 * parents and one of hub tabs. Showing and closing are left to the view itself. A handler creator
 * looks up a factory by class name, builds the handler for its view and registers it here, then
 * takes the name out again when it is destroyed.
 */
#include "game/foundation/ui/UIManager.h"

#include "engine/core/Services.h"
#include "game/foundation/save/GameDefines.h"

namespace game {
namespace {

void PushOnce(std::vector<Ref<SceneObject>>& stack, Ref<SceneObject> object) {
    // An object already in the stack keeps its old place and is not brought to the top.
    if (object && std::ranges::count(stack, object) == 0) stack.push_back(object);
}

}  // namespace

Ref<UIBase> UIManager::Registered(std::string_view name) const {
    const auto found = UIDic.find(name);
    return found == UIDic.end() ? nullptr : found->second;
}

UIBase& UIManager::ViewNamed(std::string_view name, Ref<SceneObject> parent) const {
    if (const Ref<UIBase> view = Registered(name)) return *view;
    SceneObject& object = Instantiate(fmt::format("{}{}", GameDefines::PREFAB_DIRECTORY_UI, name), parent);
    object.SetName(fmt::format("UI_{}", name));
    // The new view is not entered in UIDic here; a later call finds it only once RegisterUI has
    // run for that name.
    return object.Require<UIBase>();
}

SceneObject& UIManager::ShowUI(std::string_view name) {
    UIBase& view = ViewNamed(name, *Scenes::Find("Canvas"));
    view.Show();
    return view.Object();
}

SceneObject& UIManager::ShowUIWithParent(std::string_view name, SceneObject& go, int i) {
    UIBase& view = ViewNamed(name, go);
    view.ShowWithParent(i);
    return view.Object();
}

void UIManager::CloseUI(std::string_view name) const {
    if (const Ref<UIBase> view = Registered(name)) view->Close();
}

void UIManager::RemoveUI(const std::string& name) {
    if (const Ref<UIBase> view = Registered(name)) view->Object().Destroy();
    UIDic.erase(name);
}

void UIManager::StickTran(SceneObject& Tran) {
    PushOnce(UiHintTran, Tran);
}

void UIManager::DesTran(SceneObject& tran) {
    if (UiHintTran.size() > 1 && UiHintTran.back() == tran) UiHintTran.pop_back();
}

void UIManager::AddMianPanel(Ref<SceneObject> uIBase) {
    // The bottom entry is the hub and stays. With hub and A on the stack, adding B pops and hides
    // A and leaves hub and B.
    if (MainPanelSatck.size() > 1) {
        const Ref<SceneObject> top = MainPanelSatck.back();
        MainPanelSatck.pop_back();
        if (top) top->SetActive(false);
    }
    PushOnce(MainPanelSatck, uIBase);
}

void UIManager::DesMianPnael() {
    if (MainPanelSatck.size() > 1) MainPanelSatck.pop_back();
}

std::map<std::string, std::function<std::shared_ptr<UIHandler>(UIBase&)>>& HandlerCreator::Factories() {
    struct Known : Service {
        // The decltype only takes the return type and calls nothing, so this does not recurse. The
        // one map lives in the service, shared by Declare and OnCreate.
        std::remove_reference_t<decltype(Factories())> factories;
    };
    return Services::Get<Known>().factories;
}

void HandlerCreator::OnCreate() {
    const auto factory = Factories().find(HandlerName + "Handler");
    if (HandlerName.empty() || factory == Factories().end()) return;
    handler = factory->second(*ViewComponent);
    UIManager::Instance().RegisterHandler(HandlerName, handler);
}

void HandlerCreator::OnDestroy() {
    if (const Ref<UIManager> manager = UIManager::GetI()) manager->RemoveHandler(HandlerName);
}

}  // namespace game

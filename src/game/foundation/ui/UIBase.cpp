#include "game/foundation/ui/UIBase.h"

#include <limits>

#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIManager.h"

namespace game {

void UIBase::Show() {
    ShowWithParent(std::numeric_limits<int>::max());
}

void UIBase::ShowWithParent(int i) {
    // The shop is a tab of the hub, whose toast parent it leaves in place.
    if (Object().Name() != "UIShoppingView" && Object().Name() != "UI_ShoppingView") {
        // Taken once: a toast moves its parent to the last place.
        if (!UIhintTranNoet) UIhintTranNoet = Object().Child(0);
        UIManager::Instance().StickTran(*UIhintTranNoet);
    }
    Object().SetActive(true);
    Object().SetSiblingIndex(i);
}

void UIBase::Close() {
    if (UIhintTranNoet) UIManager::Instance().DesTran(*UIhintTranNoet);
    UIManager::Instance().DesMianPnael();
    Object().SetActive(false);
}

void UIBase::ChangeUI(std::string_view name, bool closeSelf) {
    UIManager::Instance().ShowUI(name);
    if (closeSelf) Close();
}

void UIBase::OnCreate() {
    UIManager::Instance().RegisterUI(ViewName, *this);
}

void UIBase::OnDisable() {
    const Ref<UIManager> manager = UIManager::GetI();
    if (!manager) return;
    manager->DesMianPnael();
    MessageCentre::PlaySenMessage(GameDefines::UI_MAINPANREL_BUTTONICONCUT);
    if (UIhintTranNoet) manager->DesTran(*UIhintTranNoet);
}

}  // namespace game

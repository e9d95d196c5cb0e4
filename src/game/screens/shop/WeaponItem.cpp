/*
 * Draws one cell of the shop's list and passes clicks on it to the shop. DataLoad ties the cell to
 * a bow or an arrow, and ResetData then draws it as for sale, bought or equipped from the saved
 * state. Cells are reused for other items, so loading has to overwrite whatever the last item left
 * behind.
 */
#include "game/screens/shop/WeaponItem.h"

#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/shop/UIShoppingView.h"

namespace game {
namespace {

constexpr float kFrameFadeSeconds = 0.1f;

bool Owns(int id) {
    return RequireRow(GameManager::weaponDatas(), &WeaponData::id, id).IsBuy;
}

}  // namespace

void WeaponItem::OnCreate() {
    BGEVENT->Object().Require<Button>().onClick.Add(this, [this] { ChooseCut(); });
}

void WeaponItem::DataLoad(const game::Bow& bow, DealType dealType) {
    Bow = &bow;
    // Clearing the other pointer matters, since the shop tells bows from arrows by whether Bow is
    // null.
    ArrowData = nullptr;
    DataShow(bow.Icon, dealType, bow.WeaponID, PriceIn(dealType, bow), bow.WeaponID);
}

void WeaponItem::DataLoad(const game::ArrowData& arrow, DealType dealType) {
    Bow = nullptr;
    ArrowData = &arrow;
    DataShow(arrow.Icon, dealType, arrow.ArrowID, PriceIn(dealType, arrow), arrow.ArrowID);
}

void WeaponItem::DataShow(std::string_view, DealType dealType, int id, int grldOrDiamond, int ID) {
    This_id = ID;
    icon->sprite = Sprite::Load(fmt::format("UiIcon/WeaponIocn/{}", id));
    grldIocn->sprite = Sprite::Load(dealType == DealType::Diamond ? "UiIcon/Diamond" : "UiIcon/Grld");
    count = grldOrDiamond;
    // The blanks leave room for the currency.
    DataText->style.alignment = 0;
    DataText->SetText(fmt::format("      {}", count));
    ResetData(id);
}

void WeaponItem::ResetData(int id) {
    const bool isEquipped = Game().GetIsUse(id);
    const bool isBought = Owns(id);
    useicon->SetAlpha(isEquipped ? 1 : 0);
    Right->SetActive(isEquipped);
    DataText->Object().SetActive(!isEquipped);
    grldIocn->Object().SetActive(!isEquipped && !isBought);
    BGEVENT->SetColor(isBought ? color_Purchased : color_NotGet);
    if (isBought) {
        // The currency icon is hidden for a bought item, so the text is centred; DataShow sets it
        // back to the left for the next item.
        DataText->style.alignment = 0.5f;
        DataText->SetText(GameDefines::Purchased);
    }
    if (isEquipped) GetUI<UIShoppingView>()->UseWeaponItem = this;
}

void WeaponItem::ResetData() {
    ResetData(This_id);
    // Selecting the cell also refreshes the shop's details and buy button. CutUseIocn skips this,
    // so the cell that loses its equipped mark does not take the selection.
    ChooseCut();
}

void WeaponItem::ChooseShow(bool trueOrfalse) {
    // A new list hides and then shows the first cell's frame in quick succession; without this,
    // both fades would run on the same image.
    frameFade.Kill();
    frameFade = Animate(chooseBg).Tint(kWhite.WithAlpha(trueOrfalse ? 1 : 0), kFrameFadeSeconds);
}

void WeaponItem::ChooseCut() {
    GetUI<UIShoppingView>()->WeaponeCut(*this);
}

bool WeaponItem::IsBought() const {
    return Owns(This_id);
}

}  // namespace game

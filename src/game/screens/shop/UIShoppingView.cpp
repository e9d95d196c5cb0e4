/*
 * Fills the shop's list, tracks the selected cell, and buys and equips items. A tab or currency
 * switch goes through LoadData, which records the choice, marks the toggles and has FillList load
 * the matching table rows into reusable cells. FillList then selects the first cell through
 * WeaponeCut, which updates the details, the buy button and the preview model. BuyWeapon works on
 * that selected cell: it pays if the item is not owned, then equips it, and the cell redraws
 * itself from the saved state. That state must therefore be changed before a cell is reset.
 */
#include "game/screens/shop/UIShoppingView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/PointerListener.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

using namespace GameDefines;

constexpr Vec2 kCoinSize{65, 65};
constexpr float kToastSeconds = 1;

// Charges the gold price if there is one, whichever list the item was found in. False when nothing was paid.
bool Pay(const auto& row) {
    const bool inGold = row.BuyGold != 0;
    const int price = inGold ? row.BuyGold : row.BuyDiamond;
    if (price == 0) return false;
    if ((inGold ? Record().PlayerGold : Record().PlayerDiamond) < price) {
        Toast(inGold ? WEAPON_BuyGRLDFailure_UI : WEAPON_BuyDIAMONDFailure_UI);
        return false;
    }
    // The record is not changed here: the negative amount goes to the hub, which must exist at
    // this point.
    UISelectView& hub = *GetUI<UISelectView>();
    inGold ? hub.FreshCoinsShow(-price, true) : hub.FreshDiamondShow(-price, true);
    return true;
}

}  // namespace

void UIShoppingView::OnEnable() {
    // Makes the early return in LoadData miss, so the list is built anew on each opening.
    // Otherwise a shop left on the bows priced in gold would keep its old cells.
    m_WeaponType = WeaponType::One;
    LoadData(true, WeaponType::Bow, DealType::Grld);
}

void UIShoppingView::OnFirstFrame() {
    Init();
    talents = Game().ReadTalentList;
    BindUpgradeButtons();
}

void UIShoppingView::OnDisable() {
    UIBase::OnDisable();
    WeaponMananger::ExitWeapon();
}

void UIShoppingView::OnDestroy() {
    WeaponMananger::ClesrWeaponDic();
}

void UIShoppingView::Init() {
    // Returns at once if OnEnable has already loaded this same list.
    LoadData(true, WeaponType::Bow, DealType::Grld);
    EventAdd();
}

void UIShoppingView::EventAdd() {
    bowToggle->onValueChanged.Add(this, [this](bool on) { LoadData(on, WeaponType::Bow, DealType::Grld); });
    ArrowToggle->onValueChanged.Add(this,
                                    [this](bool on) { LoadData(on, WeaponType::Arrow, DealType::Grld); });
    BowSightToggle->onValueChanged.Add(this, [this](bool on) { SkillData(on); });
    // The tab is read at the time of the click, so switching the currency keeps the player on bows
    // or arrows.
    PointerListener::Get(*seanaro).onClick = [this](auto&) { LoadData(true, m_WeaponType, DealType::Grld); };
    PointerListener::Get(*premium).onClick = [this](auto&) {
        LoadData(true, m_WeaponType, DealType::Diamond);
    };
    PointerListener::Get(*owned).onClick = [this](auto&) { BuyWeaponShow(m_WeaponType); };
    PointerListener::Get(*BuyButton).onClick = [this](auto&) { BuyWeapon(); };
}

void UIShoppingView::LoadData(bool trueOrFalse, WeaponType weaponType, DealType dealType) {
    // Toggles report going off as well as on, and only going on counts. The comparison also stops
    // a toggle set below from loading the list a second time, which is why both members are stored
    // before the toggles are touched.
    if (!trueOrFalse || (weaponType == m_WeaponType && dealType == m_DealType)) return;
    m_WeaponType = weaponType;
    SwitchList(dealType);
    bowToggle->SetOn(weaponType == WeaponType::Bow);
    ArrowToggle->SetOn(weaponType == WeaponType::Arrow);
    BowSightToggle->SetOn(weaponType == WeaponType::GunSght);
    PlaySound(AudioType::Click);
    if (!ConRectTransform) ConRectTransform = weaponCon->Require<RectLayout>();
    ConRectTransform->SetAnchoredPosition({});
    FillList(weaponType);
}

void UIShoppingView::BuyWeaponShow(WeaponType weaponType) {
    // Must come before FillList, which reads m_DealType to tell the owned list from the priced
    // ones.
    SwitchList(DealType::One);
    FillList(weaponType);
}

void UIShoppingView::SwitchList(DealType dealType) {
    m_DealType = dealType;
    seanaroIocn->SetAlpha(dealType == DealType::Grld ? 1 : 0);
    premiumIocn->SetAlpha(dealType == DealType::Diamond ? 1 : 0);
    ownedIocn->SetAlpha(dealType == DealType::One ? 1 : 0);
}

template <class Row>
void UIShoppingView::FillList(const std::vector<Row>& table, int Row::*id) {
    const bool listsOwned = m_DealType == DealType::One;
    // Owned items have no currency of their own, so their cells are loaded with the gold price.
    const DealType currency = listsOwned ? DealType::Grld : m_DealType;
    std::vector<const Row*> rows;
    for (const Row& row : table) {
        if (listsOwned ? GameManager::GetWeaponData(row.*id)->IsBuy : PriceIn(currency, row) != 0)
            rows.push_back(&row);
    }
    // Equal prices keep the order of the table: 300, 100, 300 becomes 100, then the first 300,
    // then the second. Owned items are not sorted at all.
    if (!listsOwned)
        std::ranges::stable_sort(rows, {}, [&](const Row* row) { return PriceIn(currency, *row); });

    for (std::size_t i = 0; i < rows.size(); ++i) GetPrefab(i).DataLoad(*rows[i], currency);
    // Cells left over from a longer list are hidden and kept. With 8 cells and 5 rows, cells 5 to
    // 7 go dark.
    for (std::size_t i = rows.size(); i < WeaponObj.size(); ++i) WeaponObj[i]->Object().SetActive(false);
    if (!rows.empty()) WeaponeCut(*WeaponObj.front());
}

void UIShoppingView::FillList(WeaponType weaponType) {
    if (weaponType == WeaponType::Bow) FillList(Game().bows, &Bow::WeaponID);
    if (weaponType == WeaponType::Arrow) FillList(Game().arrowDatas, &ArrowData::ArrowID);
}

WeaponItem& UIShoppingView::GetPrefab(std::size_t index) {
    // Grows the pool by one cell at most, so callers must ask for indexes in ascending order
    // without gaps. A reused cell loses its selection frame below.
    if (index == WeaponObj.size()) {
        SceneObject& copy = Instantiate(itemTemplate->Object(), weaponCon);
        copy.SetName(std::to_string(index));
        WeaponObj.emplace_back(copy.Require<WeaponItem>());
    }
    WeaponItem& cell = *WeaponObj[index];
    cell.Object().SetActive(true);
    cell.ChooseShow(false);
    return cell;
}

void UIShoppingView::WeaponeCut(WeaponItem& weaponItem) {
    // The old frame goes first, so selecting the same cell again still ends with its frame shown.
    if (m_WeaponItem) m_WeaponItem->ChooseShow(false);
    m_WeaponItem = weaponItem;
    weaponItem.ChooseShow(true);
    ShowStats(weaponItem);
    ShowOffer(weaponItem);
    WeaponMananger::InsatnceWeapon(weaponItem.This_id);
}

void UIShoppingView::ShowStats(const WeaponItem& item) const {
    data2Obj->SetActive(item.Bow != nullptr);
    if (item.Bow) {
        name->SetText(item.Bow->BowName);
        data1Name->SetText(WEAPON_ArrowSpeed_UI);
        Data1Show->SetText(fmt::format(" + {} %", item.Bow->Pounds));
        data2name->SetText(WEAPON_TheBowSpeed_UI);
        // The table stores draw speed as a percentage of normal: 120 is shown as " + 20 %".
        // Pounds, above, is shown as it stands.
        Data2Show->SetText(fmt::format(" + {} %", item.Bow->DrawSpeed - 100));
    } else {
        name->SetText(item.ArrowData->ArrowName);
        data1Name->SetText(WEAPON_ResistWindPower_UI);
        Data1Show->SetText(fmt::format(" - {} %", item.ArrowData->WithstandWind));
    }
}

void UIShoppingView::ShowOffer(const WeaponItem& item) const {
    const SpritePtr& currency = buyicon->sprite = item.grldIocn->sprite;
    buyicon->Layout().SetSize(currency->Name() == "Grld" ? kCoinSize : currency->NaturalSize());
    buyicon->Object().SetActive(!item.IsBought());
    // Tested before ownership, because an equipped item that is also owned would otherwise be
    // offered for equipping again.
    if (Game().GetIsUse(item.This_id)) return BuyText->SetText(WEAPON_USEWEPAON_UI);
    item.IsBought() ? BuyText->SetText(WEAPON_EQUIP_UI) : BuyText->SetNumber(item.count);
}

void UIShoppingView::BuyWeapon() {
    if (!m_WeaponItem) return;
    WeaponItem& item = *m_WeaponItem;
    if (Game().GetIsUse(item.This_id)) return Toast(WEAPON_HASBEENEQUIPPED_UI);
    if (item.IsBought()) {
        Equip(item);
        Toast(WEAPON_EQUITSUCCESS_UI);
    } else if (Purchase(item)) {
        Equip(item);
        // Shown at once, it would cover the toast of the purchase.
        CallAfter("toast", kToastSeconds, [] { Toast(WEAPON_EQUITSUCCESS_UI); });
    }
}

bool UIShoppingView::Purchase(WeaponItem& item) {
    if (!(item.Bow ? Pay(*item.Bow) : Pay(*item.ArrowData))) return false;
    PlaySound(AudioType::购买);
    PlayEffect("购买");  // "purchase"
    // Has to precede ResetData, which looks up ownership again to recolour the cell and, by
    // selecting it, to refresh the buy button.
    Game().SetWeaponData(item.This_id);
    Toast(WEAPON_BuyHint_UI);
    item.ResetData();
    return true;
}

void UIShoppingView::Equip(WeaponItem& item) {
    // The new id must be set first. Only then does the previous cell, redrawn by CutUseIocn, find
    // itself no longer in use, and the new cell enter itself as UseWeaponItem.
    WeaponMananger::CutWeapon(item);
    if (UseWeaponItem) UseWeaponItem->CutUseIocn();
    item.ResetData();
    PlaySound(AudioType::Click);
    PlayEffect("装备成功");  // "equipped"
}

void UIShoppingView::PlayEffect(std::string_view effect) const {
    const SceneObject& original = Resources::Template(fmt::format("{}{}", PREFAB_DIRECTORY_EFFECT, effect));
    GameManager::SetParticle(original.Require<ParticleSystem>(), {}, {}, Vec3(1), *BuyButton, 0);
}

}  // namespace game

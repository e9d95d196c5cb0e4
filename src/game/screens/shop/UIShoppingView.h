#pragma once

#include <array>
#include <map>

#include "game/foundation/ui/UIBase.h"
#include "game/screens/shop/WeaponItem.h"

namespace game {

// The hub's equipment tab: the lists of bows and arrows, the selected item, and the talent page.
class UIShoppingView : public UIBase {
public:
    void Init();
    // Lists what is sold for that currency, the cheapest first. Does nothing for a toggle that went off.
    void LoadData(bool trueOrFalse, WeaponType weaponType, DealType dealType);
    // Lists what the player owns.
    void BuyWeaponShow(WeaponType weaponType);
    // Selects a cell and shows its details and model.
    void WeaponeCut(WeaponItem& weaponItem);
    void SetWeaponIten(WeaponItem& weaponItem) { WeaponeCut(weaponItem); }
    // Buys the selected item if need be, and equips it.
    void BuyWeapon();

    // Shows or hides the talent page.
    void SkillData(bool trueOrFalse);
    void SetTalentItem();
    // Raises the talent that the pressed button is named after.
    void Upgrade();

    // The parent of the cells.
    Ref<SceneObject> weaponCon;
    Ref<WeaponItem> itemTemplate;
    // The cell of the equipped item, which enters itself here.
    Ref<WeaponItem> UseWeaponItem;
    // The last one opens the talent page.
    Ref<Toggle> bowToggle, ArrowToggle, BowSightToggle;
    // The switches to the gold, the diamond and the owned list, and their indicators.
    Ref<SceneObject> seanaro, premium, owned;
    Ref<GroupAlpha> seanaroIocn, premiumIocn, ownedIocn;

    Ref<Text> name, data1Name, Data1Show, data2name, Data2Show;
    Ref<SceneObject> data2Obj;
    Ref<Image> buyicon;
    Ref<Text> BuyText;
    Ref<SceneObject> BuyButton;

    // The talent page, and the cover that hides the lists behind it.
    Ref<SceneObject> UpgradePage, dowerObj;
    // Has one row for each talent.
    Ref<SceneObject> Content;
    std::array<std::string, 4> talentType{"SIGHT", "FORCE", "RESIST", "POWER"};

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EventAdd();
    void SwitchList(DealType dealType);
    template <class Row>
    void FillList(const std::vector<Row>& table, int Row::*id);
    void FillList(WeaponType weaponType);
    WeaponItem& GetPrefab(std::size_t index);
    void ShowStats(const WeaponItem& item) const;
    void ShowOffer(const WeaponItem& item) const;
    bool Purchase(WeaponItem& item);
    void Equip(WeaponItem& item);
    void PlayEffect(std::string_view effect) const;

    void BindUpgradeButtons();
    void DrawTalent(int row) const;

    Ref<RectLayout> ConRectTransform;
    // Every cell made so far; they are used again for each list.
    std::vector<Ref<WeaponItem>> WeaponObj;
    // The selected cell.
    Ref<WeaponItem> m_WeaponItem;
    WeaponType m_WeaponType = WeaponType::One;
    DealType m_DealType = DealType::One;

    // Row l is the step from level l to the next.
    std::vector<Talent> talents;
    // The level of each talent, by name.
    std::map<std::string, int> whitchFreshDic;
};

class ShoppingViewHandler : public ViewHandler<UIShoppingView> {
public:
    using ViewHandler::ViewHandler;
};

}  // namespace game

#pragma once

#include "engine/ui/Controls.h"
#include "game/foundation/data/Records.h"

namespace game {

// The shop's tabs. "GunSght" is the sight; `One` is none yet.
enum class WeaponType { Bow, Arrow, GunSght, One };
// The shop's lists: priced in gold ("Grld"), priced in diamonds, and owned (`One`).
enum class DealType { Grld, Diamond, One };

// What a row of the bow or the arrow table costs in that currency; 0 where it is not sold for it.
int PriceIn(DealType currency, const auto& row) {
    return currency == DealType::Diamond ? row.BuyDiamond : row.BuyGold;
}

// One cell of the shop's list.
class WeaponItem : public Component {
public:
    void DataLoad(const game::Bow& bow, DealType dealType);
    void DataLoad(const game::ArrowData& arrow, DealType dealType);
    void DataShow(std::string_view iocn, DealType dealType, int id, int grldOrDiamond, int ID);
    // Draws it as for sale, bought or equipped. Without an id it also selects it.
    void ResetData(int id);
    void ResetData();
    void CutUseIocn() { ResetData(This_id); }
    // Shows or hides the selection frame.
    void ChooseShow(bool trueOrfalse);
    // Selects it in the shop.
    void ChooseCut();
    bool IsBought() const;

    // The background, whose button selects the cell.
    Ref<Image> BGEVENT;
    Ref<Image> icon, chooseBg;
    // The currency.
    Ref<Image> grldIocn;
    // The badge and the tick of the equipped item.
    Ref<GroupAlpha> useicon;
    Ref<SceneObject> Right;
    Ref<Text> DataText;

    // One of the two is null.
    const game::Bow* Bow = nullptr;
    const game::ArrowData* ArrowData = nullptr;
    int This_id = 0;
    // The price shown.
    int count = 0;
    Color color_NotGet = Rgb(0x5c5c5c);
    Color color_Purchased = Rgb(0x6aff00);

    void OnCreate() override;

private:
    Tween frameFade;
};

}  // namespace game

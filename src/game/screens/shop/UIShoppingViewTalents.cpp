/*
 * Runs the talent page: it shows a level for each talent and raises one for skill points.
 * SetTalentItem copies the saved levels into a map keyed by talent name and draws the rows from
 * it. Upgrade finds its talent by the pressed button's name, writes the new level to the record,
 * and has the page read everything back. The rows, talentType and kStoredLevels must therefore
 * keep the same order.
 */
#include "game/foundation/flow/AudioManager.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/foundation/ui/UIHintMananger.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"
#include "game/screens/shop/UIShoppingView.h"

namespace game {
namespace {

using namespace GameDefines;

// In the order of the rows.
constexpr std::array kStoredLevels{&SaveData::Sight, &SaveData::Force, &SaveData::Resist, &SaveData::Power};
// The button is found by its position among the row's children, so reordering them breaks both the
// binding and the drawing.
constexpr int kButtonChild = 5;

// The cap lets callers pass level + 1 for a talent already at the top, which still gives 1. The
// cast avoids integer division.
float ShareOfHighest(int level) {
    return static_cast<float>(std::min(level, kHighestTalent)) / kHighestTalent;
}

}  // namespace

void UIShoppingView::BindUpgradeButtons() {
    for (const SceneObject* row : Content->Children())
        row->Child(kButtonChild).Require<Button>().onClick.Add(this, [this] { Upgrade(); });
}

void UIShoppingView::SkillData(bool trueOrFalse) {
    dowerObj->SetActive(trueOrFalse);
    UpgradePage->SetActive(trueOrFalse);
    PlaySound(AudioType::Click);
    if (trueOrFalse) SetTalentItem();
}

void UIShoppingView::SetTalentItem() {
    whitchFreshDic.clear();
    for (int row = 0; row < std::ssize(talentType); ++row) {
        whitchFreshDic[talentType[row]] = Record().*kStoredLevels[row];
        DrawTalent(row);
    }
}

void UIShoppingView::DrawTalent(int row) const {
    const SceneObject& object = Content->Child(row);
    const int level = whitchFreshDic.at(talentType[row]);
    const bool isHighest = level >= kHighestTalent;
    object.Child("Type").Require<Text>().SetText(talentType[row]);
    object.Child("LV").Require<Text>().SetText(fmt::format("LV{}", level));
    object.Child("AddNum").Require<Text>().SetNumber(level);
    object.Child("Slider1").Require<Slider>().SetValue(ShareOfHighest(level + 1));
    object.Child("Slider2").Require<Slider>().SetValue(ShareOfHighest(level));
    // Hidden at both ends of the bar, at level 0 and at the highest level.
    object.Child("Slider2/Image").SetActive(level > 0 && !isHighest);

    const SceneObject& button = object.Child(kButtonChild);
    const int cost = isHighest ? 0 : talents.at(level).LagongspeedSpent;
    button.Child("Text").Require<Text>().SetText(isHighest ? "Max" : std::to_string(cost));
    // Points do not rise while the hub is open, so the marker never has to come back.
    if (isHighest || Record().PlayerSkill < cost) button.Child("Image").SetActive(false);
}

void UIShoppingView::Upgrade() {
    PlaySound(AudioType::Click);
    const std::string& talent = Pointer::Selected()->Name();
    // Throws if the button's name is not in talentType, or if SetTalentItem has not yet filled the
    // map.
    const int level = whitchFreshDic.at(talent);
    if (level >= kHighestTalent) return Toast(UPGRADE_LEVELMAX);
    const int cost = talents.at(level).ArrowspeedSpent;
    if (Record().PlayerSkill < cost) return Toast(UPGRADE_NOTENOUGH);

    Record().PlayerSkill -= cost;
    // The position of the name picks the saved field: "RESIST" is at index 2, which gives
    // SaveData::Resist.
    Record().*kStoredLevels[std::ranges::find(talentType, talent) - talentType.begin()] = level + 1;
    WeaponMananger::PlayerAddDataSetUpReset();
    SetTalentItem();
    Toast(UPGRADE_SUCCESS);
    if (const auto hub = GetUI<UISelectView>()) hub->FreshTalentShow();
}

}  // namespace game

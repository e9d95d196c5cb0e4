#include "game/screens/hub/UISelectView.h"

namespace game {
namespace {

constexpr float kStepSeconds = 0.08f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kMedalDropScale = 2;

}  // namespace

std::vector<std::vector<Ref<Graphic>>> UISelectView::RevealSteps() const {
    return {{GoldLight},
            {SliverLight},
            {CopperLight},
            {GoldImage},
            {SliverImage},
            {CopperImage},
            {GoldBgImage},
            {SliverBgImage},
            {CopperBgImage},
            {text_GoldScore, text_Score1},
            {text_SliverScore, text_Score2},
            {text_CopperScore, text_Score3},
            {AwardPage[0], text_GoldAward, AwardPageCoin[0]},
            {AwardPage[1], text_SliverAward, AwardPageCoin[1]},
            {AwardPage[2], text_CopperAward, AwardPageCoin[2], text_Point, text_AddPoint, TipsText}};
}

bool UISelectView::IsMedal(Ref<Graphic> element) const {
    const Ref<Image> image = element.As<Image>();
    return image == GoldImage || image == SliverImage || image == CopperImage;
}

// Also ends the fades of an earlier reveal, which would bring their elements back too soon.
void UISelectView::HideRevealed() const {
    for (const auto& step : RevealSteps()) {
        for (const Ref<Graphic>& element : step) {
            Tween::KillAllOf(*element);
            element->SetAlpha(0);
            if (!IsMedal(element)) continue;
            Tween::KillAllOf(element->Object());
            element->Object().SetUniformScale(kMedalDropScale);
        }
    }
    Tween::KillAllOf(btn_Play->Face());
    btn_Play->Face().SetColor(kWhite.WithAlpha(0));
    btn_Play->isInteractable = false;
}

Routine UISelectView::InitEffect() {
    auto& background = SurePage->Require<Button>();
    background.isInteractable = false;
    for (const auto& step : RevealSteps()) {
        for (const Ref<Graphic>& element : step) {
            Animate(element).Alpha(1, kFadeSeconds);
            if (IsMedal(element)) Animate(element).Scale(1, kFadeSeconds).SetEase(Ease::OutBounce);
        }
        co_await Seconds(kStepSeconds);
    }
    btn_Play->isInteractable = true;
    Animate(btn_Play->Face()).Alpha(1, kFadeSeconds);
    background.isInteractable = true;
}

}  // namespace game

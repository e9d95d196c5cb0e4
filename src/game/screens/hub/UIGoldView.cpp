#include "game/screens/hub/UIGoldView.h"

#include "engine/particles/ParticleSystem.h"
#include "game/foundation/flow/AudioManager.h"

namespace game {
namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kCounterScale = 1.5f;
constexpr float kHoldSeconds = 1.2f;
constexpr float kShrinkSeconds = 0.6f;
constexpr float kMaskFadeSeconds = 1;
constexpr float kParticleSeconds = 1.3f;

constexpr int kIconCount = 20;
constexpr float kScatter = 30;
// Of the way out, and of the way to the counter.
constexpr float kLegSeconds = 0.8f;
constexpr float kArrivalScale = 0.8f;

void AfterHovering(Tween tween) {
    tween.SetDelay(Random::Float(0.1f, 0.5f)).SetEase(Ease::InCubic);
}

}  // namespace

void UIGoldView::ReadPositions() {
    GoldVector = Gold->LocalPosition();
    DiamondVector = Diamond->LocalPosition();
    GoldFlyVector = GoldFlyObj->LocalPosition();
    DiamondFlyVector = DiamondFlyObj->LocalPosition();
    particleEugler = BoomEffect->LocalAngles();
    particleScale = BoomEffect->LocalScale();
    particleVector = BoomEffect->LocalPosition();
}

void UIGoldView::StartEffect(int num, int type) {
    ReadPositions();
    Type = type;
    PageMask->SetColor(maskColor);
    Start("enumerator", enumerator(num));
    InstantiateGold();
    PlaySound(AudioType::reward);
}

Routine UIGoldView::enumerator(int num) {
    text_Gold->Object().SetActive(true);
    Start("waitToChangeScale", waitToChangeScale());
    for (float seconds = 0; seconds < kCountSeconds && num > 0; seconds += Time::Delta()) {
        text_Gold->SetText(fmt::format("+{:.0f}", num * seconds / kCountSeconds));
        co_await NextFrame();
    }
    text_Gold->SetText(fmt::format("+{}", num));
    Stop("enumerator");
}

Routine UIGoldView::waitToChangeScale() {
    text_Gold->Object().SetUniformScale(kCounterScale);
    co_await Seconds(kHoldSeconds);
    Animate(text_Gold).Scale(1, kShrinkSeconds).OnComplete([this] { text_Gold->Object().SetActive(false); });
    waitToClosePage();
    Stop("waitToChangeScale");
}

void UIGoldView::waitToClosePage() {
    Animate(PageMask).Alpha(0, kMaskFadeSeconds).OnComplete([this] { Object().SetActive(false); });
}

void UIGoldView::InstantiateParticle() {
    SceneObject& boom = Instantiate(BoomEffect, Gparent);
    boom.SetLocalPose(particleVector, particleEugler, particleScale);
    boom.SetActive(true);
    boom.Require<ParticleSystem>().Play();
    // A timer, since a routine would end when an earlier burst hides the view, and leave the copy behind.
    Timer(kParticleSeconds).OnComplete([&boom] { boom.Destroy(); });
}

void UIGoldView::InstantiateGold() {
    InstantiateParticle();
    const Vec3 start = Type == kDiamonds ? DiamondVector : GoldVector;
    for (int i = 0; i < kIconCount; ++i) {
        SceneObject& icon = Instantiate(Type == kDiamonds ? Diamond : Gold, Gparent);
        icon.SetLocalPosition(start);
        SetInitPos(icon,
                   start + Vec3{Random::Float(-kScatter, kScatter), Random::Float(-kScatter, kScatter), 0});
    }
}

void UIGoldView::SetInitPos(SceneObject& icon, Vec3 scatterPoint) {
    const Vec3 counter = Type == kDiamonds ? DiamondFlyVector : GoldFlyVector;
    icon.SetUniformScale(1);
    icon.SetActive(true);
    Animate(icon).Scale(Random::Float(1, 2), kLegSeconds).OnComplete([this, &icon] {
        AfterHovering(Animate(icon).Scale(kArrivalScale, kLegSeconds));
    });
    Animate(icon).LocalPosition(scatterPoint, kLegSeconds).OnComplete([this, &icon, counter] {
        AfterHovering(
            Animate(icon).LocalPosition(counter, kLegSeconds).OnComplete([&icon] { icon.Destroy(); }));
    });
}

}  // namespace game

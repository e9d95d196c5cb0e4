/*
 * Keeps a pool of toast objects and plays each one as a chain of tweens. A request takes the front
 * spare, resets its size and scale, and hands it to its own component, which slides it in, holds
 * it, slides it out and returns it to the pool. The pool exists only after the first frame, which
 * also needs the main view to be registered, since its parent's width sets the waiting place.
 */
#include "game/foundation/ui/UIHintMananger.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Fonts.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/title/UIMainView.h"

namespace game {
namespace {

constexpr std::size_t kSpares = 5;
constexpr float kSlideSeconds = 0.2f;
constexpr float kHoldSeconds = 0.8f;
constexpr std::size_t kLongText = 10;

}  // namespace

void UIHintMananger::OnFirstFrame() {
    _instance = this;
    Object().KeepAcrossLoads();
    hintpanelPrefab = Resources::Template("UI/UIHintPanel");
    StartVec = hintpanelPrefab->Require<RectLayout>().GetSize();
    InstanceHintObj();
    SatrtMovePos = {GetUI<UIMainView>()->Object().Parent()->Require<RectLayout>().Width(), 0, 0};
}

void UIHintMananger::InstanceHintObj() {
    // Five are added to an empty pool. From three spares it stops at six, the most that recycling
    // keeps too.
    for (std::size_t pass = 0; pass < kSpares && hintObjlist.size() <= kSpares; ++pass) {
        hintObjlist.emplace_back(Instantiate(hintpanelPrefab, Object()));
    }
}

void UIHintMananger::SetShowData(std::string_view text) {
    _canvas = UIManager::Instance().GetHintTran();
    if (!_canvas) return Log::Error("获取节点失败");
    _canvas->MoveToLastSibling();
    if (hintObjlist.empty()) return InstanceHintObj();

    SceneObject& toast = *hintObjlist.front();
    hintObjlist.erase(hintObjlist.begin());
    toast.SetParent(_canvas, Keep::LocalPose);
    toast.SetActive(true);
    toast.SetUniformScale(Scale);
    // A long text widened the toast on an earlier use, so the template's size is put back first.
    toast.Require<RectLayout>().SetSize(StartVec);
    toast.Require<UIHintMove>().SetDataSatrtMove(text, SatrtMovePos);
}

void UIHintMananger::ResourceRecycle(SceneObject& toast) {
    if (hintObjlist.size() > kSpares) return toast.Destroy();
    toast.SetParent(Object());
    toast.SetActive(false);
    toast.SetLocalPosition(SatrtMovePos);
    hintObjlist.emplace_back(toast);
}

void UIHintMove::SetDataSatrtMove(std::string_view text, Vec3 exit) {
    Object().MoveToLastSibling();
    Object().SetLocalY(kToastY);
    Object().Require<GroupAlpha>().SetAlpha(0);
    showText->SetText(text);
    auto& rect = Object().Require<RectLayout>();
    if (const std::size_t length = DecodeUtf8(text).size(); length >= kLongText)
        rect.SetSize(rect.GetSize() * Vec2(length / 4, 1));

    const auto finish = [this] {
        time = 0;
        UIHintMananger::_instance->ResourceRecycle(Object());
    };
    Slide(0, 1).OnComplete([=, this] {
        // This tween moves nothing and only measures the hold. The lambdas copy exit and finish
        // because they run after this method has returned.
        TweenValue(time, 1, kHoldSeconds).OnComplete([=, this] { Slide(-exit.x, 0).OnComplete(finish); });
    });
}

Tween UIHintMove::Slide(float x, float alpha) {
    Animate(Object().Require<GroupAlpha>()).Alpha(alpha, kSlideSeconds);
    return Animate().LocalPosition({x, kToastY, 0}, kSlideSeconds);
}

}  // namespace game

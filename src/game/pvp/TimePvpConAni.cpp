/*
 * Plays the entrance of the PvP panel. The first frame moves the bars and the combo display aside
 * and makes texts and images transparent, then StartEffect slides and fades them in with short
 * waits between the groups. The current GamePattern decides which extra parts take part.
 */
#include "game/pvp/TimePvpConAni.h"

#include "game/foundation/flow/GameManager.h"

namespace game {
namespace {

constexpr float kOffScreen = 1000;
constexpr float kSeconds = 0.5f;

// Gives the place from which it was moved.
Vec3 MoveAside(SceneObject& object, float distance) {
    const Vec3 rest = object.LocalPosition();
    // A bar resting at x = 200 and moved by -1000 waits at -800; the returned 200 is where it
    // slides back to.
    object.SetLocalPosition({rest.x + distance, rest.y, 0});
    return rest;
}

}  // namespace

void TimePvpConAni::OnFirstFrame() {
    Bg1InitPos = MoveAside(*Bg1, -kOffScreen);
    Bg2InitPos = MoveAside(*Bg2, kOffScreen);
    ComboObjInitPos = MoveAside(*ComboObj, -kOffScreen);
    for (const Graphics& group :
         {Captions(), Scores(), PartsOfTheMatchType(), Graphics{VSImage, emojiButton->Face()}}) {
        // FadeIn animates only the alpha, so the white set here is the colour that the graphics
        // end up with.
        for (const Ref<Graphic>& graphic : group) graphic->SetColor(fadeColor);
    }
    Start(StartEffect());
}

TimePvpConAni::Graphics TimePvpConAni::PartsOfTheMatchType() const {
    if (Game().GamePattern == GamePattern::Pvp) return {TitleBg, StageTimeText};
    if (Game().GamePattern == GamePattern::PvpClassic) return {starImages.begin(), starImages.end()};
    if (Game().GamePattern != GamePattern::PvpRace) return {};
    Graphics parts(arrowImages.begin(), arrowImages.end());
    parts.emplace_back(TitleBg);
    return parts;
}

Routine TimePvpConAni::StartEffect() {
    Animate(Bg1).LocalX(Bg1InitPos.x, kSeconds);
    Animate(Bg2).LocalX(Bg2InitPos.x, kSeconds).OnComplete([this] { FadeIn({VSImage}); });
    co_await Seconds(0.1f);
    FadeIn(Captions());
    co_await Seconds(0.1f);
    FadeIn(Scores());
    co_await Seconds(0.1f);
    if (Game().GamePattern == GamePattern::PvpClassic) {
        // A star stays dark until its round is won.
        for (const Ref<Image>& star : starImages) Animate(star).Tint(kBlack, kSeconds);
    } else {
        FadeIn(PartsOfTheMatchType());
    }
    co_await Seconds(0.06f);
    // The waits add up to about 0.36 seconds here and 0.42 at the button, so both start before the
    // bars arrive at 0.5.
    Animate(ComboObj).LocalX(ComboObjInitPos.x, kSeconds);
    co_await Seconds(0.06f);
    FadeIn({emojiButton->Face()});
}

void TimePvpConAni::FadeIn(const Graphics& graphics) {
    for (const Ref<Graphic>& graphic : graphics) Animate(graphic).Alpha(1, kSeconds);
}

}  // namespace game

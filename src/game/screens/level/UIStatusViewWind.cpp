/*
 * Shows the current wind in a panel with an arrow, the power and the share that resistance takes
 * off. The wind arrives as text from ArrowController, is parsed into a WindCode, and then either
 * goes to ShowWindPanel or hides the panel. The tutorial has fixed winds of its own and moves to
 * its next step when one is shown. Each showing replaces the animations of the one before, which
 * are kept in windTweens.
 */
#include "game/foundation/flow/GameManager.h"
#include "game/screens/level/UIStatusView.h"
#include "game/screens/tutorial/UITutorialView.h"
#include "game/shooting/ArrowController.h"

namespace game {
namespace {

constexpr int kLastCalmLevel = 10;
// The wind arrow's turn for directions 1 to 4.
constexpr std::array kWindAngles{-90.f, 0.f, 90.f, 180.f};
constexpr WindCode kTutorialWinds[] = {{0, 0}, {2, 1.5f}, {3, 3}};

bool CanBeShown(const WindCode& wind) {
    return wind.direction >= 1 && wind.direction <= std::ssize(kWindAngles);
}

}  // namespace

void UIStatusView::ShowCurrentWind() {
    SetWindPowerShowData(ArrowController::Instance()->GetDirectionData());
}

void UIStatusView::SetTutorialWind() {
    // The two flags add up to the index, so with just one set it is entry 1: direction 2, drawn at
    // angle 0, with power 1.5.
    const auto [direction, power] = kTutorialWinds[FirstEnterArrow[0] + FirstEnterArrow[1]];
    ArrowController::Instance()->SetGameWindDirection(power, direction);
    SetWindPowerShowData(ArrowController::GetDirectionData(power, direction));
}

void UIStatusView::SetWindPowerShowData(std::string_view text) {
    const WindCode wind = WindCode::Parse(text).value_or(WindCode{});
    const bool isTutorial = Game().GamePattern == GamePattern::First;
    // Outside this stretch of the tutorial the panel is left exactly as it is.
    if (isTutorial && (!FirstEnterArrow[0] || FirstEnterArrow[2])) return;
    // A power such as 0.004 would print as 0.00, so it counts as calm.
    const bool isCalm = (Game().GamePattern == GamePattern::Common && Game().NowLevel <= kLastCalmLevel) ||
                        std::abs(wind.power) < 0.005f;
    if (!CanBeShown(wind) || isCalm) return m_windPowerUi->SetActive(false);

    ShowWindPanel(wind.direction, wind.power, isTutorial);
    if (isTutorial) GetUI<UITutorialView>()->SetStep(FirstEnterArrow[1] ? 5 : 3);
}

// Large in the middle for a second, then small in its corner.
void UIStatusView::ShowWindPanel(int direction, float power, bool unscaled) {
    const float resistance = Game().PlayerAddData1.ResistWindPower;
    // Resistance is a percentage: 20 against a power of 1.5 shows "- 0.30".
    text_windConsume->SetText(resistance > 0 ? fmt::format("- {:.2f}", resistance / 100 * power) : "");
    m_windPoweSize->SetText(fmt::format("{:.2f}", power));
    m_windPoweImage->Object().SetLocalPose({}, {0, 0, kWindAngles[direction - 1]});
    m_windPowerUi->SetActive(true);
    m_windPowerUi->SetLocalPosition(Vec3(1));
    m_windpowerCanvasGroup->SetAlpha(0);

    const auto retire = [this] {
        windTweens = {Animate(m_windPowerUi).Scale({0.7f, 0.7f, 0}, 0.5f),
                      Animate(m_windPowerUi).LocalPosition(windPosVec(), 0.5f)};
    };
    // The old timer must go first, or its retire would shrink the panel while the new wind is
    // still large.
    for (const Tween& tween : windTweens) tween.Kill();
    stopTime = 0;
    windTweens = {Animate(m_windPowerUi).Scale(1, 0.5f).SetUnscaled(unscaled),
                  Animate(m_windpowerCanvasGroup).Alpha(1, 0.1f).SetUnscaled(unscaled),
                  TweenValue(stopTime, 1, 1).OnComplete(retire)};
}

void UIStatusView::SetWindPowerUi() const {
    // Before the intro has ended the panel has no wind in it yet.
    const auto wind = WindCode::Parse(ArrowController::Instance()->GetDirectionData());
    if (wind && CanBeShown(*wind) && CameraMoveComp) m_windPowerUi->SetActive(true);
}

Routine UIStatusView::waitToShowWind() {
    co_await Until([this] { return CanShowWind; });
    // CannotGoon also skips the wait for the turns below, while timeGameOver skips just the wind.
    if (CannotGoon) co_return;
    if (!timeGameOver) ShowCurrentWind();
    if (Game().GamePattern == GamePattern::PvpClassic) co_await waitToShowTurns();
}

}  // namespace game

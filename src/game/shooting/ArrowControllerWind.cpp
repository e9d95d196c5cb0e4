/*
 * The wind is kept in two forms: direction and windPower for display, and windPowerVector3 with
 * num for the push on the aim. StartGameRandomWinDirection fills both, from the level table or at
 * random, and WindDeflection turns the second into an offset when a shot leaves. The power must be
 * set before the direction, because a direction of 0 wipes out num.
 */
#include "game/foundation/core/MessageCentre.h"
#include "game/foundation/core/Numbers.h"
#include "game/foundation/flow/GameManager.h"
#include "game/foundation/save/GameDefines.h"
#include "game/screens/level/UIStatusView.h"
#include "game/shooting/ArrowController.h"

namespace game {
namespace {

constexpr int kLastCalmLevel = 10;
constexpr float kPush = 0.02f;

}  // namespace

std::optional<WindCode> WindCode::Parse(std::string_view text) {
    const auto parts = Split(text, '/');
    if (parts.size() < 2) return std::nullopt;
    const auto direction = ParseInt(parts[0]);
    const auto power = ParseFloat(parts[1]);
    return direction && power ? std::optional(WindCode{*direction, *power}) : std::nullopt;
}

bool ArrowController::IsCalmLevel() {
    return Game().GamePattern == GamePattern::Common && Game().NowLevel <= kLastCalmLevel;
}

void ArrowController::StartGameRandomWinDirection() {
    const bool isCommon = Game().GamePattern == GamePattern::Common;
    if (Game().GamePattern == GamePattern::First || (isCommon && Hud()->ArrowCount() < 1)) return;
    if (isCommon && Game().GetLevel()) {
        DrawTableWind();
    } else {
        SetWindPower(Random::Float(0, 3) * 0.5f);
        GetVector3(0);
    }
    // Comes last to override the draw. Only the direction and the push become 0; windPower stays,
    // so a drawn 0.75 reads "0/0.75".
    if (IsCalmLevel()) SetVector3(0);
}

// Where the table has no usable code there is no wind.
void ArrowController::DrawTableWind() {
    constexpr std::array kColumns{&WindPowerData::Arrow1, &WindPowerData::Arrow2, &WindPowerData::Arrow3,
                                  &WindPowerData::Arrow4, &WindPowerData::Arrow5};
    const WindPowerData* row = Game().GetLevelData();
    const int arrowsLeft = Hud()->ArrowCount();
    // With 3 arrows left the code comes from Arrow3. The caller has already turned away counts
    // below 1, so the index cannot be negative; with more than 5 left there is no column and hence
    // no wind.
    const auto code = row && arrowsLeft <= std::ssize(kColumns)
                          ? WindCode::Parse(row->*kColumns[arrowsLeft - 1])
                          : std::nullopt;
    if (!code) return SetGameWindDirection(0, 0);
    // The table's power is halved: "3/1.5" gives a windPower of 0.75 and a num of 0.25, pushing
    // left and down. SetGameWindDirection, in contrast, takes its power as it is.
    SetWindPower(code->power * 0.5f);
    GetVector3(code->direction);
}

void ArrowController::SetWindPower(float power) {
    windPower = power;
    num = power == 2 ? 0.5f : power / 3;
}

void ArrowController::GetVector3(int index) {
    // A 0 in a table code also lands here and draws a direction. The draw can itself be 0, which
    // means calm.
    SetVector3(index == 0 ? Random::Int(0, 5) : index);
    if (direction < 0) num = 0;
}

void ArrowController::SetVector3(int ShootingDirection) {
    direction = ShootingDirection;
    windPowerVector3 = {direction == 2 || direction == 3 ? -kPush : kPush,
                        direction == 3 || direction == 4 ? -kPush : kPush, 0};
    if (direction == 0) num = 0;
}

void ArrowController::SetGameWindDirection(float wind, int windDirection) {
    SetWindPower(wind);
    SetVector3(windDirection);
}

// A PvP combo halves the wind.
float ArrowController::WindDivisor() const {
    return num > 0 && direction != 0 && MessageCentre::SenMessage(GameDefines::SliderEventKey)() ? 2 : 1;
}

Vec3 ArrowController::WindDeflection() const {
    if (IsCalmLevel()) return {};
    // At a ResistWindPower of 100 nothing of the wind is left. The result is added to the aim's
    // direction, not to a position, so it shifts the hit further the more distant the target.
    return windPowerVector3 * (num / WindDivisor() * (1 - Game().PlayerAddData1.ResistWindPower / 100));
}

std::string ArrowController::GetDirectionData() const {
    return Game().GamePattern == GamePattern::First ? "0/0" : WindCode{direction, windPower}.ToString();
}

std::string ArrowController::GetDirectionData(float wind, int direc) {
    return Game().GamePattern == GamePattern::Pvp ? "0/0" : WindCode{direc, wind}.ToString();
}

}  // namespace game

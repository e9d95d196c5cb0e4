#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/Game.h"

namespace game {

// Whether a mover's motion is its one tween or its list of them.
enum class SaveType { One, List };

// The base of everything that moves by tweens and must stand still while an arrow flies.
class TweenStateBasic : public Component {
public:
    // "Tween play": goes on from where it stood.
    void TweenPaly() const { ForEachTween(&Tween::Play); }
    void StopTween() {
        ForEachTween(&Tween::Pause);
        if (IsRunning()) TakePose();
    }

    SaveType saveType = SaveType::One;

    void OnDestroy() override;

protected:
    // For a mover whose tweens drive numbers: puts its object where they say. The object lags a step behind
    // them, and must catch up before a shot's ray is cast, or it would slip away from the arrow afterwards.
    virtual void TakePose() {}
    // Makes the tween the running step, and goes on with `next` when it completes.
    void Step(Tween tween, std::function<void()> next) { m_Tween = tween.OnComplete(std::move(next)); }
    // A step in which nothing moves; the member `clock` counts its seconds.
    void Rest(float& clock, float seconds, std::function<void()> next) {
        clock = 0;
        Step(TweenValue(clock, seconds, seconds).SetEase(Ease::Linear), std::move(next));
    }

    // A mover that chains steps puts each one here as it starts.
    Tween m_Tween;
    std::vector<Tween> tweens;

private:
    void ForEachTween(void (Tween::*action)() const) const;
};

// The movers of the level, paused and resumed all at once.
class TweenMananger {
public:
    static void InstanceThis();
    static void AddTwensEvent(TweenStateBasic& tween);
    static void AddTwensEvent(Tween tween);
    static void DesTween(TweenStateBasic& tween);
    // Leaves the loose tweens.
    static void RemoveAll() { Tweens.reset(); }
    static void StopTween();
    static void PlayTween();

private:
    static void DropDead();

    static inline std::optional<std::vector<Ref<TweenStateBasic>>> Tweens{std::in_place};
    static inline std::vector<Tween> tweens;
};

}  // namespace game

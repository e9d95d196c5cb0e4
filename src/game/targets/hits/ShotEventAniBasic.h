#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/core/Enumerations.h"

namespace game {

enum class AniType { Rotate, Move };

// One step of a turn.
struct AniLocusDasta {
    float angle = 0;
    float movetime = 0;
    Ease m_Ease = Ease::OutQuad;
};

struct MoveAni {
    Ref<SceneObject> pos;
    float MoveTime = 0;
    engine::Ease Ease = Ease::OutQuad;
};

// A prop that a reaction sets off. Each run turns it through all its steps, or moves it by one.
class ShotEventAniBasic : public Component {
public:
    void OpenEvent();

    RotateType rotateType = RotateType::X;
    AniType anitype = AniType::Rotate;
    std::vector<AniLocusDasta> Ani;
    std::vector<MoveAni> moveAnis;

    void OnFirstFrame() override;

private:
    void EventAdd(std::function<void()> action);
    void MoveRotateEvent();
    // False after the last step.
    bool NextStep(std::size_t count);
    void SetVertor();
    Routine EventDrive();

    Vec3 moveVector;
    bool isPlayFinish = false;
    std::size_t index = 0;
    float angle = 0;
};

}  // namespace game

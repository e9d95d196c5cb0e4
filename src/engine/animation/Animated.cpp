#include "engine/animation/Animated.h"

#include "engine/core/Services.h"

namespace engine {
namespace {

struct AnimatedPass : Service {
    void OnPhase(Phase phase) override {
        if (phase != Phase::Animate || Time::Delta() == 0) return;
        // Clip events enable and disable others; nothing is freed before the end of the frame.
        for (Animated* member : std::vector(members)) {
            if (member->IsRunning()) Guard(member, [member] { member->Advance(Time::Delta()); });
        }
    }

    std::vector<Animated*> members;
};

}  // namespace

void Animated::OnEnable() {
    Services::Get<AnimatedPass>().members.push_back(this);
}

void Animated::OnDisable() {
    std::erase(Services::Get<AnimatedPass>().members, this);
}

}  // namespace engine

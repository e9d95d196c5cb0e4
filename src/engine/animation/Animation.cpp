/*
 * Holds clips, each with its own time and speed, and steps the one that `playing` points to.
 * Starting goes through PlayIndex; a clip that ends and one that is replaced both go through Stop,
 * which rewinds them.
 */
#include "engine/animation/Animation.h"

namespace engine {

Animation& Animation::Add(Clip clip) {
    states.push_back({std::make_shared<const Clip>(std::move(clip))});
    return *this;
}

Animation::State& Animation::Current() {
    if (states.empty()) throw Fault("\"{}\" has no clip", Path());
    return states[current];
}

void Animation::Stop() {
    if (IsPlaying()) states[playing].time = 0;
    playing = kNone;
}

void Animation::OnEnable() {
    Animated::OnEnable();
    if (playsOnEnable) Play();
}

void Animation::Advance(float seconds) {
    if (!IsPlaying()) return;
    const int index = playing;
    State& state = states[index];
    // With a negative speed the clip runs backwards. From time 0 that ends at once unless the clip
    // loops.
    const bool goesOn = state.clip->Advance(Object(), state.time, seconds * state.speed);
    // An event may have started another clip.
    if (!goesOn && playing == index) Stop();
}

int Animation::IndexOf(std::string_view name) const {
    const auto found =
        std::ranges::find_if(states, [&](const State& state) { return state.clip->Name() == name; });
    if (found == states.end()) throw Fault("\"{}\" has no clip \"{}\"", Path(), name);
    return static_cast<int>(found - states.begin());
}

void Animation::PlayIndex(int index) {
    if (states.empty()) throw Fault("\"{}\" has no clip", Path());
    // Playing the same clip again doesn't rewind it.
    if (playing != index) Stop();
    playing = index;
}

}  // namespace engine

/*
 * Poses objects from tracks and fires timed events. A clip keeps no playing time of its own:
 * Advance is handed the time, moves it, poses through Apply and then calls FireEvents, so several
 * players can share one clip, each at its own time.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Time.h"

namespace engine {

Clip& Clip::Looping() {
    isLooping = true;
    return *this;
}

Clip& Clip::Move(std::string path, Keys keys) {
    tracks.push_back({std::move(path), Property::Position, {std::move(keys)}});
    return *this;
}

Clip& Clip::Turn(std::string path, Keys keys) {
    tracks.push_back({std::move(path), Property::Angles, {std::move(keys)}});
    return *this;
}

Clip& Clip::Scale(std::string path, Keys keys) {
    tracks.push_back({std::move(path), Property::Scale, {std::move(keys)}});
    return *this;
}

Clip& Clip::At(float time, Action action) {
    events.emplace_back(time, std::move(action));
    return *this;
}

void Clip::Apply(SceneObject& player, float time, float weight) const {
    for (const Track& track : tracks) {
        // A part may have been shot off and moved away.
        SceneObject* part = track.path.empty() ? &player : player.Find(track.path).Get();
        if (!part) continue;
        const Vec3 value = track.curve.At(time);
        switch (track.property) {
            case Property::Position:
                part->SetLocalPosition(Lerp(part->LocalPosition(), value, weight));
                break;
            case Property::Angles:
                part->SetLocalRotation(Slerp(part->LocalRotation(), FromEuler(value), weight));
                break;
            case Property::Scale: part->SetLocalScale(Lerp(part->LocalScale(), value, weight)); break;
        }
    }
}

bool Clip::Advance(SceneObject& player, float& time, float seconds, float weight) const {
    const float from = time;
    const float to = std::clamp(from + seconds, 0.f, length);
    // Rounding may leave the time a hair short of an end, so within the slack counts as there. A
    // step of 0 reaches no end.
    const bool reachesEnd = seconds > 0 ? to >= length - Time::kSlack : seconds < 0 && to <= Time::kSlack;
    const float end = seconds > 0 ? length : 0;
    const float restart = length - end;
    const bool wraps = reachesEnd && isLooping && length > 0;
    const float reached = reachesEnd ? end : to;
    // With length 2, a step of 0.5 from 1.75 gives 0 + fmod(0.25, 2) = 0.25; the same step
    // backwards from 0.25 gives 2 + fmod(-0.25, 2) = 1.75.
    const float wrapped = restart + std::fmod(from + seconds - end, std::max(length, 1e-6f));
    const float now = wraps ? std::clamp(wrapped, 0.f, length) : reached;

    // Stored before the events fire, so that an action which rewinds the time isn't overwritten.
    time = now;
    Apply(player, now, weight);
    FireEvents(player, from, reached, reachesEnd);
    if (wraps) FireEvents(player, restart, now, false);
    return !reachesEnd || wraps;
}

// An event fires when the time leaves it, so one at the very start fires too.
void Clip::FireEvents(SceneObject& player, float from, float to, bool includeEnd) const {
    for (const auto& [at, action] : events) {
        // An event exactly at `to` waits for the next step, except at an end, where includeEnd
        // fires it now.
        const bool isPassed = (from <= at && at < to) || (to < at && at <= from) || (includeEnd && at == to);
        if (isPassed) Guard(&player, [&, &action = action] { action(player); });
    }
}

}  // namespace engine

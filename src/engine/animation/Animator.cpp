/*
 * Blends a base clip and then the overlays onto one object, in the order they were added. Advance
 * first asks Wanted which clip the base should play, then steps base and overlays through Play.
 */
#include "engine/animation/Animator.h"

namespace engine {

Animator& Animator::AddLayer(Clip clip) {
    ClipPtr shared = std::make_shared<const Clip>(std::move(clip));
    if (idle) {
        overlays.push_back({shared});
    } else {
        idle = shared;
        base = {shared, 1};
    }
    return *this;
}

Animator& Animator::AddParameter(std::string name, Clip clip) {
    parameters.push_back({std::move(name), std::make_shared<const Clip>(std::move(clip))});
    return *this;
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) throw Fault("\"{}\" has no parameter \"{}\"", Path(), name);
    found->value = value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is the base, so with two overlays the numbers 0 to 2 are valid.
    if (layer < 0 || layer > std::ssize(overlays)) throw Fault("\"{}\" has no layer {}", Path(), layer);
    (layer == 0 ? base : overlays[layer - 1]).weight = weight;
}

void Animator::Advance(float seconds) {
    if (speed == 0) return;
    // A change of clip starts at time 0 with isOver cleared; only the weight is carried over.
    if (Wanted() != base.clip) base = {Wanted(), base.weight};
    Play(base, seconds);
    if (base.clip != idle) return;
    for (Layer& layer : overlays) Play(layer, seconds);
}

const ClipPtr& Animator::Wanted() const {
    const auto set =
        std::find_if(parameters.rbegin(), parameters.rend(), [](const Parameter& p) { return p.value; });
    return set == parameters.rend() ? idle : set->clip;
}

void Animator::Play(Layer& layer, float seconds) {
    // A layer at weight 0 keeps its time, and a finished one no longer writes its pose.
    if (!layer.clip || layer.isOver || layer.weight <= 0) return;
    layer.isOver = !layer.clip->Advance(Object(), layer.time, seconds * speed, layer.weight);
}

}  // namespace engine

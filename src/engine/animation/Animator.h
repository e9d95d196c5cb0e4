#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Clip.h"

namespace engine {

// Plays clips in layers, each blended over those before it by its weight. On layer 0 a bool parameter
// that is set replaces the idle clip with its own and silences the other layers.
class Animator : public Animated {
public:
    float speed = 1;

    // The first is layer 0, with weight 1; later ones start with weight 0.
    Animator& AddLayer(Clip clip);
    // Of several parameters that are set, the last one added wins.
    Animator& AddParameter(std::string name, Clip clip);
    void SetBool(std::string_view name, bool value);
    void SetLayerWeight(int layer, float weight);
    // What layer 0 plays, and what it will change to at its next update; null for nothing.
    const Clip* CurrentClip() const { return base.clip.get(); }
    const Clip* NextClip() const { return Wanted() == base.clip ? nullptr : Wanted().get(); }

    void Advance(float seconds) override;

private:
    struct Layer {
        ClipPtr clip;
        float weight = 0;
        float time = 0;
        bool isOver = false;
    };

    struct Parameter {
        std::string name;
        ClipPtr clip;
        bool value = false;
    };

    const ClipPtr& Wanted() const;
    void Play(Layer& layer, float seconds);

    ClipPtr idle;
    Layer base;
    std::vector<Layer> overlays;
    std::vector<Parameter> parameters;
};

}  // namespace engine

#pragma once

#include <map>

#include "game/targets/movers/TweenMananger.h"

// Components to place while a scene is being built. No shipped screen has one.
namespace game {

// The frame-rate overlay. Game time always runs at 60 frames a second, so it reads the machine's clock.
class example : public Component {
public:
    std::string Label() const;

    float updateInterval = 0.5f;
    // Seconds since any fixed moment.
    std::function<double()> realTime = MachineSeconds;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    static double MachineSeconds();

    double lastInterval = 0;
    int frames = 0;
    float fps = 0;
};

struct IintScort {};

// A test widget on a button: it steps left and back, and logs the drags on it.
class DebugText : public TweenStateBasic {
public:
    template <class Value>
    using TDic = std::map<int, Value>;

    std::vector<IintScort> iintScorts;
    Ref<SceneObject> tar1, tar2, Show1, Icon;
    bool isopen = false;
    float z = 0;
    std::string text = "90";
    int index = 2;

    void OnFirstFrame() override;

private:
    Tween JumpBy(float x);
};

// "Look at target": turns its object toward `targte`.
class LokkAtTarGet : public Component {
public:
    void OnDrawGizmos() const;

    Ref<SceneObject> targte;
};

// Three holders of values, which do nothing.

class MakeSureParent : public Component {
public:
    Ref<SceneObject> TheParent;
};

class NewBattle : public Component {
public:
    // The level's number.
    int 关卡数 = 0;
    Ref<SceneObject> ss;
};

class Extend : public Component {};

}  // namespace game

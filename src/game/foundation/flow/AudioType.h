#pragma once

#include <cstdint>
#include <string_view>

#include "game/Game.h"

namespace game {

// Every sound of the game. A member's clip is "Audio/" and its name.
enum class AudioType : std::int32_t {
    Bgm1,
    Bomb,
    Bottle1,
    Bottle2,
    Bulb1,
    Glass,
    Glass1,
    HitRuan,  // soft hit
    HitTie,   // iron hit
    LaGong,   // the draw
    LaGong2,
    Medal,
    Metal,
    Pan,  // a dish
    Ready,
    Shot,
    Shot2,
    Target,
    Wooden,
    MainBgm,
    Click,
    Goal,
    LiWu,      // a gift
    玻璃杯子,  // a drinking glass
    风吹树叶,  // wind in leaves
    盒子破,    // a box breaks
    环境下雨,  // rain
    环境夜晚,  // evening music
    击中木头,  // a hit on wood
    击中木头2,
    酒瓶,            // a bottle
    拉弓2,           // another draw
    木头击碎,        // wood shatters
    气球破,          // a balloon pops
    射击铁皮,        // a hit on sheet iron
    射箭出去,        // an arrow leaves
    射中靶子,        // a hit on a target
    西瓜碎,          // a melon bursts
    易拉罐金属打击,  // a hit on a can
    newVO_1POINT,
    newVO_2POINT,
    newVO_3POINT,
    newVO_4POINT,
    newVO_5POINT,
    newVO_6POINT,
    newVO_7POINT,
    newVO_8POINT,
    newVO_9POINT,
    newVO_10POINT,
    newVO_12POINT,
    new主界面音乐,  // hub music
    new击中板子,    // a hit on a board
    new胜利,        // victory
    FanYe,          // a page turns
    PiPei,          // matchmaking
    PiPeiJieShu,    // a match is over
    newExcellent,
    newGreat,
    newPerfect,
    Miss,
    购买,        // a purchase
    拉弓不松手,  // a held draw
    新关卡点,    // a medal is passed
    Qiang,       // a hit on a wall
    reward,
    kongtou,  // the airdrop
    timecount,
    end,
};

inline constexpr int kAudioTypeCount = static_cast<int>(AudioType::end) + 1;

std::string_view NameOf(AudioType type);

}  // namespace game

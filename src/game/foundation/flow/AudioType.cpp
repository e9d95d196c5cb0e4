/*
 * Finds a sound's name by using its enum value as an index into a list that is split once, on the
 * first call.
 */
#include "game/foundation/flow/AudioType.h"

#include "game/foundation/core/Numbers.h"

namespace game {

std::string_view NameOf(AudioType type) {
    // The words must follow the enum's order exactly; one missing or extra word would shift every
    // name after it.
    static const auto kNames = Split(
        "Bgm1 Bomb Bottle1 Bottle2 Bulb1 Glass Glass1 HitRuan HitTie LaGong LaGong2 Medal Metal Pan Ready "
        "Shot Shot2 Target Wooden MainBgm Click Goal LiWu 玻璃杯子 风吹树叶 盒子破 环境下雨 环境夜晚 "
        "击中木头 击中木头2 酒瓶 拉弓2 木头击碎 气球破 射击铁皮 射箭出去 射中靶子 西瓜碎 易拉罐金属打击 "
        "newVO_1POINT newVO_2POINT newVO_3POINT newVO_4POINT newVO_5POINT newVO_6POINT newVO_7POINT "
        "newVO_8POINT newVO_9POINT newVO_10POINT newVO_12POINT new主界面音乐 new击中板子 new胜利 FanYe PiPei "
        "PiPeiJieShu newExcellent newGreat newPerfect Miss 购买 拉弓不松手 新关卡点 Qiang reward kongtou "
        "timecount end",
        ' ');
    return kNames.at(static_cast<int>(type));
}

}  // namespace game

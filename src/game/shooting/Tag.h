#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "game/Game.h"

namespace game {

inline constexpr std::string_view kArrowLayer = "Arrow";
inline constexpr std::string_view kDebrisLayer = "BottleLayer";

// The collider tags that tell the bow and the arrow what has been hit.
namespace Tag {

// The arrow sticks; a "Doll" is named by its points.
inline constexpr std::string_view Wooden = "Wooden", Doll = "Doll";
// The arrow is destroyed.
inline constexpr std::string_view Broken = "Broken";
// The arrow drops away from fruit (after "Add" it may score again), a balloon or cans.
inline constexpr std::string_view XiGua = "XiGua", XiGuaAdd = "XiGuaAdd", Balloon = "Balloon",
                                  Daiup = "Daiup";
// Scenery: the backdrop, metal, and soil or wood.
inline constexpr std::string_view Far = "Far", Tie = "Tie", Tu = "Tu";
inline constexpr std::string_view kongtou = "Paradrop";
// The arrow passes through; the first lets it score again.
inline constexpr std::string_view SpecialLabel = "SpecialLabel", Wing = "Wing", Bro = "Bro";
inline constexpr std::string_view Arrow = "Arrow", BrokenAdd = "BrokenAdd";

inline bool IsOneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

inline bool IsTarget(std::string_view tag) {
    return IsOneOf(tag, {"Target", Wooden, Doll, "Chicken", "Duck", "Craft", "HumanTarget", "Bomb"});
}

// Whether the arrow has a rule of its own for the tag.
inline bool IsListed(std::string_view tag) {
    return IsTarget(tag) || IsOneOf(tag, {Broken, XiGua, XiGuaAdd, Balloon, Daiup, Far, Tie, Tu, kongtou,
                                          SpecialLabel, Wing, Bro, Arrow, BrokenAdd});
}

}  // namespace Tag
}  // namespace game

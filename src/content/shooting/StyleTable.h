#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/meshkit/Shape.h"
#include "engine/scene/Resources.h"

// What the tables of bow and of arrow styles share: each row has a `name`, and the model of a row is made
// once, on first use.
namespace content {

template <class Style, std::size_t N>
std::vector<std::string_view> NamesOf(const Style (&styles)[N]) {
    std::vector<std::string_view> names;
    names.reserve(N);
    std::ranges::transform(styles, std::back_inserter(names), &Style::name);
    return names;
}

// The model that `shape` makes of the style with that name. `noun` says what it is, for the fault that an
// unknown name is.
template <class Style, std::size_t N, class MakeShape>
const MeshPtr& ModelOf(const Style (&styles)[N], std::string_view noun, std::string_view name,
                       MakeShape shape) {
    const auto style = std::ranges::find(styles, name, &Style::name);
    if (style == std::end(styles)) throw Fault("There is no model of the {} \"{}\"", noun, name);
    return Resources::Cached(fmt::format("{}/{}", noun, name), [&] { return shape(*style).Finish(); });
}

}  // namespace content

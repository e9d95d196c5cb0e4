#pragma once

#include "game/Game.h"

namespace game {

// Calls `visit(name, field)` for each column of a record.
template <class Row, class Visit>
void ForEachColumn(Row& row, Visit&& visit) {
    const auto pairwise = [&](const auto& self, const char* name, auto& field, auto&... rest) -> void {
        visit(name, field);
        if constexpr (sizeof...(rest) > 0) self(self, rest...);
    };
    row.Columns([&](auto&... namesAndFields) { pairwise(pairwise, namesAndFields...); });
}

}  // namespace game

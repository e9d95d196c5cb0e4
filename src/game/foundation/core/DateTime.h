#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Game.h"

namespace game {

// A reading of a clock. Differences are differences of the readings, whatever their zones.
struct DateTime {
    enum class Zone { None, Local, Universal };

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    static DateTime Of(int year, int month, int day);
    static DateTime Now();
    // The local reading at that many milliseconds since 1970; nothing outside the years 1 to 9999.
    static std::optional<DateTime> FromUnixMilliseconds(std::int64_t milliseconds);
    // "2019-01-01T00:00:00", with a fraction and a zone where it has them.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }
    bool operator==(const DateTime&) const = default;

    // Since the year 1 began.
    std::int64_t ticks = 0;
    Zone zone = Zone::None;
};

}  // namespace game

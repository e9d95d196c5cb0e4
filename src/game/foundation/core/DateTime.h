#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Game.h"

namespace game {

// A reading of a clock. `SecondsSince` is the difference of the readings, whatever their zones; a local
// reading also keeps its offset from universal time, as it was at that instant, so that it is written
// and measured the same in an hour that a daylight-saving change repeats.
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
    // The time that passed between the two instants. A reading without a zone is taken in the other's.
    double SecondsElapsedSince(DateTime earlier) const;
    bool operator==(const DateTime&) const = default;

    // Since the year 1 began.
    std::int64_t ticks = 0;
    Zone zone = Zone::None;
    // Of a local reading: how far its clock was ahead of universal time at that instant.
    std::int32_t offsetSeconds = 0;
};

}  // namespace game

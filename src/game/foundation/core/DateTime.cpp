/*
 * Converts clock readings, held as ticks since the year 1, to and from calendar fields, Unix
 * milliseconds and text. `TicksOf` and `Calendar` use the C library's UTC calls, so a reading's
 * own fields come back unshifted. `LocalAt` takes universal ticks and stores them shifted,
 * together with the offset used; `UniversalTicks` undoes that shift when elapsed time is measured.
 */
#include "game/foundation/core/DateTime.h"

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Time.h"

namespace game {
namespace {

constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kSecondsBefore10000 = 315'537'897'600;
constexpr std::int64_t kTicks = DateTime::kTicksPerSecond;

std::tm Calendar(const DateTime& date) {
    const std::time_t seconds = date.ticks / kTicks - kSecondsBefore1970;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

// `timegm` carries over fields that are out of range, so 30 February 2019 becomes 2 March.
std::int64_t TicksOf(std::tm fields) {
    return (timegm(&fields) + kSecondsBefore1970) * kTicks;
}

std::optional<DateTime> Checked(std::int64_t ticks, DateTime::Zone zone) {
    return ticks >= 0 && ticks < kSecondsBefore10000 * kTicks ? std::optional(DateTime{ticks, zone})
                                                              : std::nullopt;
}

std::optional<DateTime> LocalAt(std::int64_t universalTicks) {
    const std::time_t seconds = universalTicks / kTicks - kSecondsBefore1970;
    std::tm fields{};
    // `localtime_r` need not read the zone setting by itself, so `tzset` comes first.
    tzset();
    localtime_r(&seconds, &fields);
    // Checked after the shift, because the offset can carry a reading near either end out of
    // range.
    std::optional<DateTime> date = Checked(universalTicks + fields.tm_gmtoff * kTicks, DateTime::Zone::Local);
    if (date) date->offsetSeconds = static_cast<std::int32_t>(fields.tm_gmtoff);
    return date;
}

std::string ZoneText(const DateTime& date) {
    if (date.zone != DateTime::Zone::Local) return date.zone == DateTime::Zone::Universal ? "Z" : "";
    const int minutes = std::abs(date.offsetSeconds) / 60;
    return fmt::format("{}{:02}:{:02}", date.offsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::int64_t UniversalTicks(const DateTime& date) {
    return date.ticks - std::int64_t{date.offsetSeconds} * kTicks;
}

}  // namespace

DateTime DateTime::Of(int year, int month, int day) {
    return {TicksOf({.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900})};
}

DateTime DateTime::Now() {
    return FromUnixMilliseconds(WallClock::Now()).value_or(DateTime{});
}

std::optional<DateTime> DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // A coarse check that keeps the multiplication below from overflowing; `LocalAt` makes the
    // exact one.
    if (milliseconds / 1000 > kSecondsBefore10000 || milliseconds / 1000 < -kSecondsBefore1970)
        return std::nullopt;
    return LocalAt(kSecondsBefore1970 * kTicks + milliseconds * (kTicks / 1000));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (!rest) return std::nullopt;
    std::int64_t ticks = TicksOf(fields);
    if (*rest == '.') {
        // ".25" adds 2 * 1,000,000 and then 5 * 100,000 ticks. After the seventh digit `unit` is
        // 0, so further digits are consumed but add nothing.
        for (std::int64_t unit = kTicks / 10; std::isdigit(*++rest & 0xff); unit /= 10)
            ticks += (*rest - '0') * unit;
    }
    if (*rest == '\0') return Checked(ticks, Zone::None);
    if (rest == std::string_view("Z")) return Checked(ticks, Zone::Universal);
    rest = strptime(rest, "%z", &fields);
    // "12:00:00+02:00" becomes 10:00 universal and then a reading in this machine's zone; the
    // offset in the text is not kept.
    return rest && *rest == '\0' ? LocalAt(ticks - fields.tm_gmtoff * kTicks) : std::nullopt;
}

std::string DateTime::ToString() const {
    std::string fraction = fmt::format(".{:07}", ticks % kTicks);
    // ".2500000" becomes ".25". For ".0000000" the search gives `npos`, and adding 1 wraps to 0,
    // so the whole fraction goes.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", Year(), Month(), Day(), Hour(),
                       Calendar(*this).tm_min, Second(), fraction, ZoneText(*this));
}

double DateTime::SecondsElapsedSince(DateTime earlier) const {
    if (zone == Zone::None || earlier.zone == Zone::None) return SecondsSince(earlier);
    // 01:30 at +01:00 is 3600 seconds after 01:30 at +02:00, though the readings are equal.
    return static_cast<double>(UniversalTicks(*this) - UniversalTicks(earlier)) / kTicks;
}

int DateTime::Year() const {
    return Calendar(*this).tm_year + 1900;
}

int DateTime::Month() const {
    return Calendar(*this).tm_mon + 1;
}

int DateTime::Day() const {
    return Calendar(*this).tm_mday;
}

int DateTime::DayOfYear() const {
    return Calendar(*this).tm_yday + 1;
}

}  // namespace game

/*
 * Asks the time page for the date once and keeps it as month and day. A blank reply falls back on
 * the device's clock, while a garbled one leaves monthAndDay as it was.
 */
#include "game/foundation/services/NetWorkTime.h"

#include <charconv>

namespace game {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

HttpReplyPtr TimePage::Request(Web::Scheme scheme) {
    return Services::Get<Web>().GetTimePage(scheme, "/cgi-bin/gts/time5a.pr?a=1");
}

bool TimePage::IsBlank(std::string_view body) {
    return body.find_first_not_of(kBlanks) == body.npos;
}

std::optional<DateTime> TimePage::Read(std::string_view body) {
    // Skips the two leading characters and any blanks after them. For a body too short, the
    // minimum turns npos into the size, giving an empty view where substr would throw.
    const std::string_view digits = body.substr(std::min(body.find_first_not_of(kBlanks, 2), body.size()));
    double milliseconds = 0;
    const auto [stop, error] = std::from_chars(digits.begin(), digits.end(), milliseconds);
    // Trailing blanks pass, but "12ab" does not. The bound also rejects NaN and infinity, which
    // from_chars accepts and llround cannot convert.
    const bool isNumber =
        error == std::errc() && IsBlank({stop, digits.end()}) && std::abs(milliseconds) < 1e15;
    const auto time = isNumber ? DateTime::FromUnixMilliseconds(std::llround(milliseconds)) : std::nullopt;
    if (!time) Log::Error("The time page's reply is garbled");
    return time;
}

Routine NetWorkTime::Fetch() {
    const HttpReplyPtr reply = TimePage::Request(Web::Scheme::Http);
    co_await Until([&reply] { return reply->isDone; });
    const auto date = TimePage::IsBlank(reply->body) ? DateTime::Now() : TimePage::Read(reply->body);
    if (date) monthAndDay = fmt::format("{}_{}", date->Month(), date->Day());
}

}  // namespace game

/*
 * Reads one of the process's own memory figures from Linux's status file, 0 if it is not there,
 * and rounds numbers to three decimals.
 */
#include "engine/core/Files.h"
#include "playtest/Commands.h"

namespace playtest {

double MemoryMib(std::string_view figure) {
    const std::string status = Files::Read("/proc/self/status").value_or("");
    const std::size_t at = status.find(fmt::format("{}:", figure));
    // The file gives kB after the name and colon, so 2048 becomes 2.
    return at == status.npos ? 0 : Rounded(std::stod(status.substr(at + figure.size() + 1)) / 1024);
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace playtest

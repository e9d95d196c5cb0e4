/*
 * Starts a runtime for each test, advances it by frames, and gathers its log and faults.
 */
#include "support/RuntimeTest.h"

namespace engine {

RuntimeTest::RuntimeTest() {
    Log::SetEnabled(true);
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    runtime.emplace();
}

RuntimeTest::~RuntimeTest() {
    runtime.reset();
    // The sink writes to a member of this object, so it must go before the log does, but after the
    // runtime, whose last lines are still caught.
    Log::SetSink({});
    EXPECT_EQ(TakeFaults(), "");
}

void RuntimeTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime->RunFrame();
}

void RuntimeTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFrameRate)));
}

bool RuntimeTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    const double deadline = Time::Real() + timeoutSeconds;
    // The condition is tested before the first frame, so one that already holds costs no time.
    while (!condition()) {
        if (Time::Real() >= deadline) return false;
        runtime->RunFrame();
    }
    return true;
}

std::string RuntimeTest::TakeFaults() {
    std::string lines;
    for (const std::string& fault : Faults::Take()) lines += fault + "\n";
    return lines;
}

int RuntimeTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace engine

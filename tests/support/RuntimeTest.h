#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/scene/Component.h"

namespace engine {

// A test with a running runtime. It fails on any fault that it has not taken.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    void RunFrames(int count);
    void RunSeconds(float seconds);
    // False when the condition does not hold within that much game time.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);
    // The faults so far, one a line; they no longer fail the test.
    static std::string TakeFaults();
    // How many lines of the log contain `text`.
    int Logged(std::string_view text) const;

    std::optional<Runtime> runtime;

private:
    std::vector<std::string> log;
};

}  // namespace engine

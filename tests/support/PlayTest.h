#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/foundation/flow/GameManager.h"
#include "playtest/Archer.h"

namespace playtest {

// A test that plays the whole game. It fails on any fault that it has not taken.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override;

    // Quits a game that is running first.
    Driver& Launch();
    Archer& EnterLevel(int level);
    // Plays that level with the given text in place of its file.
    Archer& EnterLevel(int level, std::string_view layout);
    // From the next launch on the game reads this text for that asset; with none, the asset is missing.
    void ReplaceAsset(const std::string& path, std::optional<std::string> text);
    static std::string TakeFaults();

    playtest::Setup setup;
    TemporaryFolder folder;
    std::optional<Driver> driver;
    std::optional<Archer> archer;
};

}  // namespace playtest

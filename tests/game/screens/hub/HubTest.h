#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/foundation/flow/GameManager.h"
#include "game/foundation/ui/UIManager.h"
#include "game/screens/hub/UISelectView.h"
#include "playtest/Driver.h"

namespace game {

// A test that reaches the hub from the title screen. It fails on any fault.
class HubTest : public testing::Test {
protected:
    ~HubTest() override {
        driver.reset();
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }

    void Enter(int newestLevel, playtest::Setup setup = {}) {
        driver.emplace(setup.Unlocked(newestLevel));
        driver->WaitForScene("StartScene");
        driver->Tap("Play");
        driver->WaitForScene("Select");
        hub = GetUI<UISelectView>();
    }

    std::optional<playtest::Driver> driver;
    Ref<UISelectView> hub;
};

}  // namespace game

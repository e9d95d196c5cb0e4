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

    // Taps one after the other, each as soon as nothing covers it.
    void Tap(std::initializer_list<std::string_view> pathEnds) {
        for (const std::string_view pathEnd : pathEnds) driver->TapWhenReady(pathEnd);
    }

    // Whether that text comes up, after which all toasts are left to pass.
    bool Toasts(std::string_view text) {
        driver->Wait(0.4f);
        const bool isShown = playtest::Driver::Shows(text);
        driver->Wait(1);
        return isShown;
    }

    std::optional<playtest::Driver> driver;
    Ref<UISelectView> hub;
};

}  // namespace game

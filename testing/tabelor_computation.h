#pragma once
// Test fixture for the table computation: tabelor's toolbox profile and the
// toolbox as at start-up, output kept quiet, and an unexpected question ending the test instead of the process.

#include "common/console/scripted_console.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/profile.h"
#include "tabelor/model/state.h"

#include <gtest/gtest.h>

namespace tabelor::testing {

class QuietComputation : public ::testing::Test {
protected:
    ScriptedConsole console{""};
    void SetUp() override {
        installToolboxProfile(toolboxProfile());
        setDefaultToolboxSettings();
        abortFlag = false;
    }
};

}  // namespace tabelor::testing

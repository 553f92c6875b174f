#pragma once
// A program's toolbox profile seen through the toolbox's own operations: the
// words of its solver, listings, polynomial reader and frequency normalization.

#include "common/console/scripted_console.h"
#include "common/poly/linsolve.h"
#include "common/poly/normalize.h"
#include "common/poly/polyfile.h"
#include "common/poly/roots.h"
#include "testing/toolbox.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

/// What a program writes, as a transcript shows it (no brackets).
struct ProfileWording {
    std::string singularSystem;    ///< the solver's line for a singular system
    std::string constantLine;      ///< the listing of the constant 2.5
    std::string firstRootLine;     ///< the root list's line for the root 1 of x² − 3x + 2
    std::string constantPrompt;    ///< the prompt of a typed polynomial's constant
    std::string normalizationLabel;  ///< before each estimate of the passband edge
    std::string normalizationDone;   ///< the line after the normalization
};

inline void expectProfileWording(const ToolboxProfile& profile, const ProfileWording& expected) {
    resetToolbox();
    ProgramScope program(profile);
    {
        ScriptedConsole console("");
        LinearSystem s;
        s.m[1][1] = 1, s.m[1][2] = 2, s.m[1][3] = 3;
        s.m[2][1] = 2, s.m[2][2] = 4, s.m[2][3] = 6;
        EXPECT_FALSE(solveLinearSystem(s, 2));
        EXPECT_EQ(console.output(), expected.singularSystem + "\n");
    }
    {
        ScriptedConsole console("\r");
        listPolynomial(poly({3}, 2.5L));
        EXPECT_NE(console.output().find(expected.constantLine + "\n"), std::string::npos) << console.output();
    }
    {
        ScriptedConsole console("");
        regX = poly({2, -3, 1});
        EXPECT_EQ(findRootsBairstow(), RootFinding::found);
        listRootList();
        EXPECT_EQ(console.output().substr(0, expected.firstRootLine.size()), expected.firstRootLine) << console.output();
    }
    {
        ScriptedConsole console("\r0\r5\r2\r");
        EXPECT_TRUE(readPolynomial());
        EXPECT_NE(console.output().find(expected.constantPrompt + "2\n"), std::string::npos) << console.output();
    }
    {
        ScriptedConsole console("");
        regX = poly({0, 0, 2});
        regY = poly({1});
        EXPECT_TRUE(normalizeFrequency());
        const std::string out = console.output();
        // Without a terminal the last estimate stands for the line rewritten in place.
        const std::string lastEstimate = expected.normalizationLabel + "      0.707106781186547524\r";
        EXPECT_EQ(out.substr(0, lastEstimate.size()), lastEstimate) << out;
        EXPECT_EQ(out.substr(out.rfind("\r\n") + 2), expected.normalizationDone + "\n") << out;
    }
}

}  // namespace testing_support

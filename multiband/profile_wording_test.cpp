// multiband's words in the toolbox's listings and messages.

#include "multiband/profile.h"

#include "testing/profile_wording.h"

namespace {

// Hands the multiband profile to the shared wording check with the lines it must produce; the
// profile's "[*]" and "[-]" marks are expected as plain "*" and "-".
TEST(ProfileWording, TheToolboxSpeaksAsTheProgram) {
    testing_support::expectProfileWording(multiband::toolboxProfile(), {
        .singularSystem = "* Sistema de equaçöes singular *",
        .constantLine = "- Cte:         2.500000000000000000",
        .firstRootLine = "- w( 1)=      1.000000000000000000",
        .constantPrompt = "Cte: ",
        .normalizationLabel = "wp=",
        .normalizationDone = "* K(jw)/ε escalado *",
    });
}

}  // namespace

// sym's words in the toolbox's listings and messages.

#include "sym/profile.h"

#include "testing/profile_wording.h"

namespace {

TEST(ProfileWording, TheToolboxSpeaksAsTheProgram) {
    // The texts are expected as shown on screen, without the brackets that switch colours: "[-]
    // Cte: " in the profile comes out as "- Cte:" before its value.
    testing_support::expectProfileWording(sym::toolboxProfile(), {
        .singularSystem = "* Sistema insolúvel *",
        .constantLine = "- Cte:       2.500000000000000000",
        .firstRootLine = "- x( 1)=      1.000000000000000000",
        .constantPrompt = "Cte (α): ",
        .normalizationLabel = "wp=",
        .normalizationDone = "* K(jw)/ε escalado *",
    });
}

}  // namespace

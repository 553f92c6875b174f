#pragma once
// What the toolbox does differently from one program to another, given once at
// start-up: the texts of some listings and messages, the reaction of the
// Bairstow root finder to a factor that does not converge, and which tolerance
// that root finder compares with. The toolbox itself knows no program.

#include "common/numeric/real.h"

/// What a Bairstow failure reaction sees and may change.
struct BairstowStall {
    Real error;        ///< |Δu| + |Δv| of the last iteration
    Real& u;           ///< the factor x² + u·x + v: the reaction may give a new start
    Real& v;
    Real& tolerance;   ///< the tolerance the iteration compares with
};

enum class StallAnswer { retry, giveUp };

/// Called after every 150 iterations on one quadratic factor without convergence.
using BairstowReaction = StallAnswer (*)(BairstowStall& stall);

/// Where each Bairstow root finding takes its starting tolerance from. A
/// tolerance the failure reaction raises lasts for that root finding only,
/// whatever the source: the setting it started from is left as it was.
enum class BairstowToleranceSource {
    workingTolerance,  ///< workingRootTolerance, which the caller sets (per table item)
    callCopy,          ///< rootTolerance (the name of the per-call copy, which every source now is)
    rootTolerance,     ///< the rootTolerance setting
};

/// The frequency normalization's texts.
struct NormalizationTexts {
    const char* progressLabel;   ///< before each estimate of the passband edge
    const char* failureSuffix;   ///< after "[*] Normalizaçäo interrompida: reason"
    const char* doneLine;        ///< the line after a normalization that succeeded
};

struct ToolboxProfile {
    const char* singularSystemMessage = "[*] Sistema de equaçöes singular";
    const char* constantLabel = "[-] Cte:   ";   ///< the last line of a polynomial listing
    const char* constantPrompt = "Cte: ";        ///< the constant of a polynomial typed in
    const char* rootLabel = "[-] w([";           ///< each line of the root-list listing
    NormalizationTexts normalization{"  wp:", "", "[-] K(jw)/ε normalizado"};
    BairstowReaction bairstowReaction = nullptr;  ///< nullptr: the root finding gives up
    BairstowToleranceSource bairstowTolerance = BairstowToleranceSource::rootTolerance;
};

/// Installed at start-up (tests install their own); until then the default profile above.
void installToolboxProfile(const ToolboxProfile& profile);
const ToolboxProfile& toolboxProfile();

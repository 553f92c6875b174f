#pragma once
// The one way a design goes on where the coefficient form cannot finish it.
//
// The coefficient form runs first, its root finder giving up where it would
// ask for help; a result it settles on is checked against the targets. Where
// it meets them (or a key interrupted it) that is the design. Otherwise
// "[*] Continuando pela forma fatorada" and the product form from the same
// start; where that fails too (it names its own reason), the coefficient form
// once more with the root finder's dialog, when that was what stopped it, or
// the program gives the design up. Every program runs this cascade with its
// own steps and texts; each step answers in the one outcome type.

#include <functional>

namespace approx {

/// The line of a design a key ended before it met its targets: the design is
/// kept as the optimization left it (tabelor completes the item from it).
inline constexpr const char* interruptedLine = "[*] Otimizaçäo interrompida: alvos näo atingidos";

/// How an attempt at a design ended.
enum class DesignOutcome {
    met,           ///< a result that meets its targets
    interrupted,   ///< a waiting key ended it (the key stays for the menu); what it reached is kept
    missed,        ///< a result that misses a target, or did not settle
    failed,        ///< the form could not go on to a result
    dialogNeeded,  ///< the root finder gave up where its dialog could have gone on
};

/// How a coefficient-form attempt ended, as the cascade needs to know it.
struct CoefficientEnding {
    bool met = false;          ///< its result passed the design check
    bool interrupted = false;  ///< a waiting key ended it
    bool dialogCouldGoOn = false;  ///< its root finder gave up where the dialog could have gone on
    bool settled = false;      ///< its frequencies settled (on a result that may still miss)
};

/// met, interrupted, dialogNeeded, missed (settled) or failed, in that order.
DesignOutcome coefficientOutcome(const CoefficientEnding& ending);

/// Which form gave the outcome.
enum class DesignForm { coefficients, product };

struct FallbackSteps {
    /// The coefficient form, its root finder giving up where it would ask.
    std::function<DesignOutcome()> coefficientForm;
    /// Before the line that announces the product form (by default: an open line ended).
    std::function<void()> closeProgressLine;
    const char* continuing = "[*] Continuando pela forma fatorada";
    /// The product form from the coefficient form's start; it writes its own
    /// reason when it fails.
    std::function<DesignOutcome()> productForm;
    /// After dialogNeeded and a failed product form: the coefficient form
    /// again with the dialog (empty: none, and the design is given up).
    std::function<DesignOutcome()> coefficientFormWithDialog;
    /// After a failed product form without a dialog to go back to, with the
    /// coefficient form's outcome: the program keeps or abandons that result.
    std::function<void(DesignOutcome coefficientOutcome)> giveUp;
};

struct FallbackResult {
    DesignOutcome outcome = DesignOutcome::failed;
    DesignForm form = DesignForm::coefficients;
};

FallbackResult designWithFallback(const FallbackSteps& steps);

}  // namespace approx

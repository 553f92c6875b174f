#pragma once
// The one way a design goes on where the coefficient form cannot finish it,
// and on to the digits 80 bits carry where it can.
//
// Where the targets and zero counts have a closed form, the coefficient form
// starts from it. The coefficient form runs, its root finder giving up where
// it would ask for help; a result it settles on is checked against the
// targets. From a closed-form start its moves are its own rounding noise: the
// closed form is the design where the check accepts it (else the product form
// from it), and the coefficient form is never iterated at that noise. A
// classical result that meets the targets is polished: the product form from
// that design to stagnation. Where the polish does not stand, the classical
// result does; a key that interrupted the coefficient form ends the cascade.
// Otherwise "[*] Continuando pela forma fatorada" and the product form from
// the classical start; where that fails too (it names its own reason), the
// coefficient form once more with the root finder's dialog, when that was
// what stopped it, or the program gives the design up. Every program runs
// this cascade with its own steps and texts; each step answers in the one
// outcome type.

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
enum class DesignForm {
    coefficients,  ///< the classical result as it stands
    polished,      ///< the classical result polished by the product form
    closedForm,    ///< the closed form the coefficient form started from (or the product form from it)
    product,       ///< the product form from the classical start
};

/// Whether the design is held by its zeros (every form but the classical result).
inline bool heldByZeros(DesignForm form) { return form != DesignForm::coefficients; }

struct FallbackSteps {
    /// Where a closed form covers the design asked for: the coefficient form's
    /// start becomes it (true). Empty, or false: the classical start.
    std::function<bool()> startFromClosedForm;
    /// The coefficient form, its root finder giving up where it would ask.
    std::function<DesignOutcome()> coefficientForm;
    /// After a closed-form start and the coefficient form that ran from it
    /// (settled, or at its noise floor): met where the closed form (or the
    /// product form from it) is accepted and the design held.
    std::function<DesignOutcome()> acceptClosedForm;
    /// After a classical result that met its targets: met where the product
    /// form from it reached stagnation and the design, polished, is held; the
    /// classical result stands otherwise.
    std::function<DesignOutcome()> polish;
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

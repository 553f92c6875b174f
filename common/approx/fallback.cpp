/*
 * Runs the steps of a design in a fixed order until an outcome can stand, and returns it with the
 * form that gave it. The steps coefficientForm and productForm are called without a test, so both
 * must be set; the others are skipped when empty.
 */
#include "common/approx/fallback.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"

namespace approx {

// The order decides when several flags are set: met together with interrupted gives met.
DesignOutcome coefficientOutcome(const CoefficientEnding& ending) {
    if (ending.met) return DesignOutcome::met;
    if (ending.interrupted) return DesignOutcome::interrupted;
    if (ending.dialogCouldGoOn) return DesignOutcome::dialogNeeded;
    return ending.settled ? DesignOutcome::missed : DesignOutcome::failed;
}

FallbackResult designWithFallback(const FallbackSteps& steps) {
    const bool fromClosedForm = steps.startFromClosedForm && steps.startFromClosedForm();
    const DesignOutcome coefficients = steps.coefficientForm();
    if (coefficients == DesignOutcome::interrupted) return {coefficients, DesignForm::coefficients};
    // Reached after a missed or failed coefficient form too; an answer other than met falls
    // through to the steps below.
    if (fromClosedForm && steps.acceptClosedForm && steps.acceptClosedForm() == DesignOutcome::met)
        return {DesignOutcome::met, DesignForm::closedForm};
    if (coefficients == DesignOutcome::met) {
        if (steps.polish && steps.polish() == DesignOutcome::met) return {DesignOutcome::met, DesignForm::polished};
        return {coefficients, DesignForm::coefficients};
    }
    if (steps.closeProgressLine) {
        steps.closeProgressLine();
    } else if (whereX() > 1) {
        // A root finding given up leaves its progress line open.
        highlightOut.endLine();
    }
    writeLine(steps.continuing);
    const DesignOutcome product = steps.productForm();
    // Only failed goes on from here: a missed or interrupted product form is returned as it is.
    if (product != DesignOutcome::failed) return {product, DesignForm::product};
    if (coefficients == DesignOutcome::dialogNeeded && steps.coefficientFormWithDialog)
        return {steps.coefficientFormWithDialog(), DesignForm::coefficients};
    // The caller gets the coefficient form's outcome, say missed, not the product form's failed.
    if (steps.giveUp) steps.giveUp(coefficients);
    return {coefficients, DesignForm::coefficients};
}

}  // namespace approx

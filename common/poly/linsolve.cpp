/*
 * Reduces an augmented matrix in place, clearing each pivot column's effect from the rows above as
 * well as below, so no back substitution follows. The three-argument solver takes tolerance and
 * message from its caller and leaves abortFlag alone; the two-argument form supplies the toolbox's
 * values and mirrors the result in abortFlag. After a false return the matrix is partly reduced
 * and its rows may be exchanged.
 */
#include "common/poly/linsolve.h"

#include "common/console/output_channel.h"
#include "common/console/termination.h"
#include "common/poly/program_profile.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int maxEquations = 20;

}  // namespace

bool solveLinearSystem(LinearSystem& system, int k, const LinearSolverSettings& settings) {
    if (k > maxEquations) {
        internalError("solveLinearSystem: " + std::to_string(k) + " equaçöes, no máximo " +
                      std::to_string(maxEquations));
    }
    auto& m = system.m;
    for (int c = 1; c <= k; ++c) {
        // Partial pivoting: the first row of largest magnitude in column c.
        Real p = 0;
        int r = c;
        for (int i = c; i <= k; ++i) {
            if (std::fabs(m[i][c]) > std::fabs(p)) {
                p = m[i][c];
                r = i;
            }
        }
        if (r != c) {
            for (int j = 1; j <= k + 1; ++j) std::swap(m[c][j], m[r][j]);
        }
        // The tolerance must be positive: with 0, an all-zero column would pass this test and be
        // divided by.
        if (std::fabs(p) < settings.pivotTolerance) {
            if (settings.singularMessage != nullptr) {
                highlightOut << settings.singularMessage;
                highlightOut.endLine();
            }
            return false;
        }
        // Right to left, so that column c keeps the multipliers of every row
        // until the last column of this step has used them.
        for (int j = k + 1; j >= c + 1; --j) {
            // For rows (2 1 3) and (1 3 5), step 1 leaves 1.5 and 3.5 on the right; step 2 gives
            // 3.5/2.5 = 1.4, then 1.5 − 0.5·1.4 = 0.8.
            m[c][j] = m[c][j] / p;
            const Real f = m[c][j];
            for (int i = 1; i <= k; ++i) {
                if (i != c) m[i][j] = m[i][j] - m[i][c] * f;
            }
        }
    }
    return true;
}

LinearSolverSettings toolboxSolverSettings() {
    return {toolboxSettings.pivotTolerance, toolboxProfile().singularSystemMessage};
}

bool solveLinearSystem(LinearSystem& system, int k) {
    abortFlag = false;
    const bool solved = solveLinearSystem(system, k, toolboxSolverSettings());
    if (!solved) abortFlag = true;
    return solved;
}

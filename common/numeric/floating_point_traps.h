#pragma once
// The floating-point traps: every program runs with overflow, division by
// zero and invalid operations trapped (the termination handler reports them);
// a computation that may overflow by design and tests its result itself
// suspends them while it runs.

#include <cfenv>

/// Suspends the floating-point traps while it lives and drops the flags raised
/// meanwhile: for third-party code (image scaling) and for computations that
/// may overflow by design and test the result themselves. Only the outermost
/// of nested suspensions saves and restores the environment (each costs about
/// as much as a root search's step), so that a search that suspends them inside
/// an iteration that already has costs nothing.
class FloatingPointTrapsSuspended {
public:
    FloatingPointTrapsSuspended() {
        if (depth()++ == 0) feholdexcept(&saved_);
    }
    ~FloatingPointTrapsSuspended() {
        if (--depth() == 0) fesetenv(&saved_);
    }
    FloatingPointTrapsSuspended(const FloatingPointTrapsSuspended&) = delete;
    FloatingPointTrapsSuspended& operator=(const FloatingPointTrapsSuspended&) = delete;

private:
    static int& depth() {
        thread_local int suspensions = 0;
        return suspensions;
    }
    fenv_t saved_;
};

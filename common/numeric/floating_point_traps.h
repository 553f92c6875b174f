#pragma once
// The floating-point traps: every program runs with overflow, division by
// zero and invalid operations trapped (the termination handler reports them);
// a computation that may overflow by design and tests its result itself
// suspends them while it runs.

#include <cfenv>

/// Suspends the floating-point traps while it lives and drops the flags raised
/// meanwhile: for third-party code (image scaling) and for computations that
/// may overflow by design and test the result themselves.
class FloatingPointTrapsSuspended {
public:
    FloatingPointTrapsSuspended() { feholdexcept(&saved_); }
    ~FloatingPointTrapsSuspended() { fesetenv(&saved_); }
    FloatingPointTrapsSuspended(const FloatingPointTrapsSuspended&) = delete;
    FloatingPointTrapsSuspended& operator=(const FloatingPointTrapsSuspended&) = delete;

private:
    fenv_t saved_;
};

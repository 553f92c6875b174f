#pragma once
// Numbers are read and written in the C locale whatever the user's locale.

#include "common/numeric/floating_point_traps.h"

#include <locale.h>

namespace numbers {

/// The C locale as an object for the *_l functions and uselocale.
locale_t cLocale();

/// Makes the C locale current for this thread while it lives.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

/// Parsing huge or tiny values raises overflow and underflow flags that must
/// not end the program.
using QuietFloatingPoint = FloatingPointTrapsSuspended;

}  // namespace numbers

#pragma once
// The programs' floating-point traps (consoleInit enables them) held in a
// benchmark only while its own code runs. Between the runs the benchmark
// library computes its statistics over repetitions, a coefficient of variation
// among them: 0/0 for a counter that is 0 in every repetition, which the traps
// would end as an invalid operation ("Operaçäo numérica inválida").

#include <cfenv>

namespace bench_support {

inline fenv_t& programEnvironment() {
    static fenv_t environment;
    return environment;
}

/// After consoleInit: keeps its floating-point environment for ProgramTraps
/// and leaves the library's own arithmetic untrapped.
inline void trapOnlyInsideTheRuns() {
    fegetenv(&programEnvironment());
    fedisableexcept(FE_ALL_EXCEPT);
}

/// The programs' traps while it lives, as consoleInit left them.
class ProgramTraps {
public:
    ProgramTraps() { fesetenv(&programEnvironment()); }
    ~ProgramTraps() {
        fedisableexcept(FE_ALL_EXCEPT);
        feclearexcept(FE_ALL_EXCEPT);
    }
    ProgramTraps(const ProgramTraps&) = delete;
    ProgramTraps& operator=(const ProgramTraps&) = delete;
};

}  // namespace bench_support

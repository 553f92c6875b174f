#include "shell/specfile.h"

// Placeholder until the specification reader lands.
namespace tabelor {
SpecReadResult readSpecificationFile(const std::string&) { return SpecReadResult::missing; }
}  // namespace tabelor

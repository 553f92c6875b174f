#include "shell/batch.h"

// Placeholder until batch mode lands.
namespace tabelor {
void runBatch(const std::vector<std::string>&) {}
}  // namespace tabelor

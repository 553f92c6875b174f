#include "approx/response_graph.h"

// Placeholder until the graphs land.
namespace tabelor {
void responseGraph(int, Real&, Real&, Real&, Real&, bool&) {}
}  // namespace tabelor

#pragma once
// Key P: the 23 program parameters, each asked with its value as default.

namespace tabelor {

void editParameters();

}  // namespace tabelor

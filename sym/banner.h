#pragma once
// The start-up banner of sym-approx.

namespace sym {

void writeBanner();

}  // namespace sym

#pragma once

namespace asym {

/// The program title, its credits and version line and the degree limit.
void writeBanner();

}  // namespace asym

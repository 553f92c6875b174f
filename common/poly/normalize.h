#pragma once
// Frequency normalization: N(w)/D(w) = 1 moved to w = 1.

/// regX = N, regY = D on entry and on return (scaled). Returns false, with both
/// registers as they were and a "[*] " line, when the arithmetic cannot go on
/// (a zero derivative or an iterate at or below zero).
[[nodiscard]] bool normalizeFrequency();

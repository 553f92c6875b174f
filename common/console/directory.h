#pragma once
// The directory listing.

/// Asks "Máscara para diretório: " (default "*.*") and lists the matching names,
/// sorted, in columns as wide as the longest name; folders end in '/'.
void listDirectory();

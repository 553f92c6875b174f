#pragma once
// The directory listing.

/// Asks "Máscara para diretório: " (default "*.*") and lists the matching names
/// in three columns of 8+3, sorted by name.
void listDirectory();

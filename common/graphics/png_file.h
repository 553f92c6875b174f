#pragma once
// Pictures as indexed-colour PNG files (libpng): written at the mode's
// resolution with its palette, and read back by tests and tools.

#include "common/graphics/framebuffer.h"
#include "common/graphics/palette.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace graphics {

/// The picture as the bytes of an 8-bit palette PNG.
std::string encodePng(const Framebuffer& picture, std::span<const Rgb> palette);

/// Writes the picture as an 8-bit palette PNG. Returns 0, or the system's error
/// number when the file cannot be created or written (EIO if libpng fails).
int writePng(const std::string& path, const Framebuffer& picture, std::span<const Rgb> palette);

struct PngPicture {
    Framebuffer picture;
    std::vector<Rgb> palette;
};

/// Reads a palette PNG written by writePng; nothing if it is not one.
std::optional<PngPicture> readPng(const std::string& path);

/// Makes the folder (and its parents) when missing and checks that pictures can
/// be written there; empty when they can, else the reason as shown ("acesso
/// negado", "näo é uma pasta", ...).
std::string preparePngFolder(const std::string& folder);

/// The name of the n-th picture of a run in a folder: folder/0001.png, ...
std::string numberedPngPath(const std::string& folder, int number);

}  // namespace graphics

/*
 * Turns pictures into indexed-colour PNG data and back, and prepares the folder and names of the
 * saved files. encodePng builds the whole file in memory, and writePng stores those bytes and
 * reports failures as system error numbers. readPng does the reverse for tests and tools. libpng
 * leaves its functions by longjmp on an error, which decides where objects are created in both
 * directions.
 */
#include "common/graphics/png_file.h"

#include "common/console/file_reading.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <unistd.h>

namespace graphics {
namespace {

// unique_ptr does not call this for a null pointer, so a failed fopen needs no care. The result of
// fclose is dropped here, which is why writePng closes its file itself.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string encodePng(const Framebuffer& picture, std::span<const Rgb> palette) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info stays null when png could not be created.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::bad_alloc();
    }
    // libpng reports its failures by longjmp, so everything that needs freeing
    // exists before the jump target and is not reassigned after it. Writing to
    // memory fails only when memory runs out.
    std::string bytes;
    std::vector<png_color> colors;
    for (const Rgb& rgb : palette) colors.push_back({rgb.red, rgb.green, rgb.blue});
    // Returns 0 when called directly and nonzero when libpng jumps back here after an error; the
    // structures are then freed before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::bad_alloc();
    }
    // libpng hands over its output in pieces, and each is appended to bytes through the io
    // pointer. Nothing is buffered in between, so the flush function is empty.
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
        },
        [](png_structp) {});
    // Eight bits per pixel even for two colours: a colour number then fills one byte, as in the
    // framebuffer, and its rows pass unchanged.
    png_set_IHDR(png, info, picture.width(), picture.height(), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before png_write_info, which writes it ahead of the pixels.
    png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
    png_write_info(png, info);
    // The rows lie one after another without padding, so the next one starts width bytes further
    // on.
    const std::uint8_t* row = picture.pixels().data();
    for (int y = 0; y < picture.height(); ++y, row += picture.width())
        png_write_row(png, const_cast<png_bytep>(row));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

int writePng(const std::string& path, const Framebuffer& picture, std::span<const Rgb> palette) {
    // Encoding comes before the file is opened, so running out of memory does not leave an empty
    // or truncated file.
    const std::string bytes = encodePng(picture, palette);
    // Cleared so that an older error is not reported as this one; EIO stands in when a failing
    // call sets no number.
    errno = 0;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return errno != 0 ? errno : EIO;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // fclose writes out what is still buffered, so a full disk may show only here. It comes first
    // in the condition so that the file is closed after a short write too, and release() keeps the
    // deleter from closing it again.
    if (std::fclose(file.release()) != 0 || !written) return errno != 0 ? errno : EIO;
    return 0;
}

std::optional<PngPicture> readPng(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    // As in writePng: the result and the row buffer live on the heap, owned by a
    // pointer that is set before the jump target.
    struct Reading {
        PngPicture result;
        std::vector<png_byte> row;
        // Stays false for a PNG of another colour type or depth, which then reads as nothing.
        bool complete = false;
    };
    const auto reading = std::make_unique<Reading>();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8) {
        const int width = static_cast<int>(png_get_image_width(png, info));
        const int height = static_cast<int>(png_get_image_height(png, info));
        png_colorp colors = nullptr;
        int count = 0;
        // The colours belong to libpng's info structure, so they are copied before it is
        // destroyed.
        png_get_PLTE(png, info, &colors, &count);
        PngPicture& result = reading->result;
        for (int i = 0; i < count; ++i) result.palette.push_back({colors[i].red, colors[i].green, colors[i].blue});
        result.picture = Framebuffer(width, height);
        // At eight bits a pixel is one byte, so width bytes hold a row.
        reading->row.resize(width);
        for (int y = 0; y < height; ++y) {
            png_read_row(png, reading->row.data(), nullptr);
            for (int x = 0; x < width; ++x) result.picture.setPixel(x, y, reading->row[x]);
        }
        reading->complete = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!reading->complete) return std::nullopt;
    return std::move(reading->result);
}

std::string preparePngFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path(folder);
    // Asked first to give a file in the folder's place its own reason.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error)) return "näo é uma pasta";
    // An existing folder is no error here, so this serves both the first run and later ones.
    std::filesystem::create_directories(path, error);
    if (error) return fileErrorReason(error.value());
    // Creating a file in a folder needs the right to write and to search it, so both are asked
    // for. An existing folder may lack them.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return fileErrorReason(errno);
    return {};
}

std::string numberedPngPath(const std::string& folder, int number) {
    char name[32];
    // Four digits are a minimum: 7 gives 0007.png and 12345 gives 12345.png, so names sort in
    // number order up to 9999.
    std::snprintf(name, sizeof name, "%04d.png", number);
    return (folder.empty() ? std::string(".") : folder) + "/" + name;
}

}  // namespace graphics

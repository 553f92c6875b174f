/*
 * Builds, as strings, the escape sequences that draw an indexed-colour framebuffer in a terminal,
 * and leaves writing them out to the caller. A render first fits a 4:3 area of cells to the
 * terminal, then takes one of two routes: kitty and iTerm2 get the framebuffer as a base64 PNG
 * which the terminal scales, while sixels and symbols are resampled here and drawn on a chafa
 * canvas. That canvas is the state kept between renders, so it has to be prepared for the current
 * kind and geometry before it is drawn on. Switching to the picture screen and back is separate
 * from rendering.
 */
#include "common/graphics/terminal_picture.h"

#include "common/console/raw_terminal.h"
#include "common/graphics/png_file.h"

#include <chafa.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace graphics {
namespace {

// A character cell is about twice as tall as wide when the terminal does not
// report its pixel size; pixel images then assume cells of 10×20 pixels.
constexpr int assumedCellWidth = 10;
constexpr int assumedCellHeight = 20;
// Braille symbols have two columns and four rows of dots; chafa works on
// cells of 8×8 pixels, so each dot is a block of 4×2 of its pixels.
constexpr int dotColumnsPerCell = 2;
constexpr int dotRowsPerCell = 4;
// Has to stay a multiple of both dot counts: render divides by them to get the block size, and a
// remainder would make its pixel loop index past the last dot.
constexpr int chafaCellPixels = 8;

// Takes 0-based cells, while the terminal counts from 1: row 0, column 8 becomes CSI 1;9H.
std::string cursorTo(int row, int column) {
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// Decided from the environment alone; a terminal that leaves COLORTERM unset gets symbols in 256
// colours.
bool truecolorTerminal() {
    const char* colorterm = std::getenv("COLORTERM");
    return colorterm != nullptr && (std::strstr(colorterm, "truecolor") || std::strstr(colorterm, "24bit"));
}

// For each target index, the first source index and one past the last that it covers.
std::vector<std::pair<int, int>> coverage(int sourceSize, int targetSize) {
    std::vector<std::pair<int, int>> ranges(targetSize);
    for (int t = 0; t < targetSize; ++t) {
        // Multiplying in long long before dividing avoids overflow and makes neighbouring ranges
        // meet without gaps when shrinking: 480 rows to 48 gives target 24 the source rows 240 up
        // to, not including, 250.
        const int first = static_cast<int>(static_cast<long long>(t) * sourceSize / targetSize);
        const int last = static_cast<int>(static_cast<long long>(t + 1) * sourceSize / targetSize);
        // When enlarging, both bounds can be equal; the range is widened to one source index,
        // since an empty one would leave the target pixel at colour 0. For 200 rows to 460, target
        // 1 computes 0 and 0 and becomes 0 to 1.
        ranges[t] = {first, std::max(last, first + 1)};
    }
    return ranges;
}

std::string base64(std::string_view bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        // Missing bytes of the last group count as zero bits. The cast to unsigned char keeps
        // bytes from 0x80 up from being sign-extended over those already in the group.
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
        // n input bytes yield n + 1 digits, and the rest is padding: the single byte 0x41 makes
        // the group 0x410000 and comes out as QQ==.
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// The kitty graphics protocol: the PNG in base64 chunks of at most 4096, the
// cell size of the area so that kitty scales the picture to it; q=2 keeps the
// terminal from answering on our keyboard input.
std::string kittyImage(const std::string& png, const PictureArea& area) {
    const std::string data = base64(png);
    // A multiple of 4, so no base64 group is split between two chunks.
    constexpr std::size_t chunk = 4096;
    std::string out = "\x1b_Ga=d,q=2\x1b\\";
    // The test for i == 0 sends one command even for empty data. 10000 characters go out as 4096,
    // 4096 and 1808, with m=1, m=1 and m=0.
    for (std::size_t i = 0; i < data.size() || i == 0; i += chunk) {
        const bool more = i + chunk < data.size();
        out += "\x1b_G";
        // The picture's keys belong to the first chunk; later ones carry just the m flag. C=1
        // keeps the cursor from moving past the image.
        if (i == 0)
            out += "a=T,f=100,q=2,C=1,c=" + std::to_string(area.columns) + ",r=" + std::to_string(area.rows) + ",";
        out += more ? "m=1;" : "m=0;";
        out += std::string_view(data).substr(i, chunk);
        out += "\x1b\\";
    }
    return out;
}

// The size is that of the PNG before base64, and width and height without a unit are cells. Aspect
// ratio is not preserved because the area already has the wanted shape, which the framebuffer's
// own, such as 640×200, may not match.
std::string itermImage(const std::string& png, const PictureArea& area) {
    return "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=" + std::to_string(area.columns) +
           ";height=" + std::to_string(area.rows) + ";preserveAspectRatio=0:" + base64(png) + "\a";
}

}  // namespace

PictureArea fitPicture(const TerminalGeometry& terminal, bool pixelImage) {
    const double cellWidth = terminal.cellWidth > 0 ? terminal.cellWidth : assumedCellWidth;
    const double cellHeight = terminal.cellHeight > 0 ? terminal.cellHeight : assumedCellHeight;
    const int usableRows = std::max(1, terminal.rows - (pixelImage ? 1 : 0));
    const int usableColumns = std::max(1, terminal.columns);
    PictureArea area;
    area.rows = usableRows;
    // Full height is tried first: 30 rows of 20 pixels are 600 high, so 800 wide, which is 80
    // columns of 10.
    area.columns = static_cast<int>(std::lround(4.0 / 3.0 * usableRows * cellHeight / cellWidth));
    // Too wide, so the width decides instead. The rows found this way cannot exceed usableRows, as
    // the full height needed more columns than there are.
    if (area.columns > usableColumns) {
        area.columns = usableColumns;
        area.rows = std::max(1, static_cast<int>(std::lround(3.0 / 4.0 * usableColumns * cellWidth / cellHeight)));
    }
    area.columns = std::max(1, area.columns);
    // Integer division puts an odd spare cell on the right or at the bottom: 61 of 80 columns
    // start at column 9.
    area.left = (usableColumns - area.columns) / 2;
    area.top = (usableRows - area.rows) / 2;
    return area;
}

TerminalGeometry queryTerminalGeometry() {
    TerminalGeometry geometry;
    geometry.columns = terminalColumns();
    geometry.rows = terminalRows();
    winsize size{};
    // The column and row checks guard the divisions below. A terminal that reports zero pixels
    // yields cell sizes of 0, which fitPicture and render replace by the assumed ones.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        geometry.cellWidth = size.ws_xpixel / size.ws_col;
        geometry.cellHeight = size.ws_ypixel / size.ws_row;
    }
    return geometry;
}

std::vector<std::uint8_t> resampleRgba(const Framebuffer& picture, std::span<const Rgb> palette, int width,
                                       int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const auto columns = coverage(picture.width(), width);
    const auto rows = coverage(picture.height(), height);
    const std::uint8_t* pixels = picture.pixels().data();
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int color = 0;
            for (int sy = rows[y].first; sy < rows[y].second; ++sy) {
                const std::uint8_t* row = pixels + static_cast<std::size_t>(sy) * picture.width();
                // The highest number wins whatever its brightness, so where lines cross in one
                // target pixel the higher colour number covers the other.
                for (int sx = columns[x].first; sx < columns[x].second; ++sx) color = std::max<int>(color, row[sx]);
            }
            // A colour number beyond the palette gets a default Rgb instead of reading past its
            // end.
            const Rgb rgb = static_cast<std::size_t>(color) < palette.size() ? palette[color] : Rgb{};
            *out++ = rgb.red;
            *out++ = rgb.green;
            *out++ = rgb.blue;
            *out++ = 0xFF;
        }
    }
    return rgba;
}

// The clear follows the switch so that it falls on the alternate screen and not on the user's
// text.
std::string enterPictureScreen() { return "\x1b[?1049h\x1b[2J\x1b[?25l"; }

std::string leavePictureScreen() { return "\x1b[?1049l\x1b[2J\x1b[H\x1b[?25h"; }

// The chafa objects of the last geometry, kept while the geometry stays.
struct TerminalPresenter::Chafa {
    ChafaTermInfo* termInfo = nullptr;
    ChafaCanvas* canvas = nullptr;
    // Together with the four sizes below, the key the current canvas was built for.
    TerminalPicture kind = TerminalPicture::none;
    int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;

    // Both pointers stay null if only kitty or iTerm2 pictures were rendered, since those do not
    // call prepare.
    ~Chafa() {
        if (canvas) chafa_canvas_unref(canvas);
        if (termInfo) chafa_term_info_unref(termInfo);
    }

    void prepare(TerminalPicture wanted, int wantedColumns, int wantedRows, int wantedCellWidth,
                 int wantedCellHeight) {
        if (!termInfo) {
            // The detected terminal, completed by chafa's fallback so that a picture
            // kind forced by FILTER_GRAPHICS has its sequences.
            termInfo = chafa_term_db_detect(chafa_term_db_get_default(), environ);
            ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
            chafa_term_info_supplement(termInfo, fallback);
            chafa_term_info_unref(fallback);
        }
        if (canvas && kind == wanted && columns == wantedColumns && rows == wantedRows &&
            cellWidth == wantedCellWidth && cellHeight == wantedCellHeight)
            return;
        // A canvas keeps the configuration it was created with, so a change of kind or size needs
        // a new one.
        if (canvas) chafa_canvas_unref(canvas);
        kind = wanted;
        columns = wantedColumns;
        rows = wantedRows;
        cellWidth = wantedCellWidth;
        cellHeight = wantedCellHeight;

        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_geometry(config, columns, rows);
        chafa_canvas_config_set_cell_geometry(config, cellWidth, cellHeight);
        chafa_canvas_config_set_canvas_mode(
            config, truecolorTerminal() || kind != TerminalPicture::symbols ? CHAFA_CANVAS_MODE_TRUECOLOR
                                                                           : CHAFA_CANVAS_MODE_INDEXED_256);
        if (kind == TerminalPicture::sixels) {
            chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SIXELS);
        } else {
            chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
            ChafaSymbolMap* symbols = chafa_symbol_map_new();
            chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(
                                                      CHAFA_SYMBOL_TAG_BRAILLE | CHAFA_SYMBOL_TAG_BLOCK |
                                                      CHAFA_SYMBOL_TAG_SPACE));
            chafa_canvas_config_set_symbol_map(config, symbols);
            chafa_symbol_map_unref(symbols);
            // A picture of a few flat colours: no dithering, no colour smoothing.
            chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
            chafa_canvas_config_set_preprocessing_enabled(config, FALSE);
        }
        // The canvas makes its own copy of the configuration, which can then be released.
        canvas = chafa_canvas_new(config);
        chafa_canvas_config_unref(config);
    }
};

TerminalPresenter::TerminalPresenter() : chafa_(std::make_unique<Chafa>()) {}
// Defined here because unique_ptr needs the complete Chafa type to delete it.
TerminalPresenter::~TerminalPresenter() = default;

std::string TerminalPresenter::render(const Framebuffer& picture, std::span<const Rgb> palette,
                                      TerminalPicture kind, const TerminalGeometry& terminal) {
    if (kind == TerminalPicture::none) return {};
    const bool pixelImage = kind != TerminalPicture::symbols;
    const PictureArea area = fitPicture(terminal, pixelImage);
    if (kind == TerminalPicture::kitty || kind == TerminalPicture::iterm) {
        const std::string png = encodePng(picture, palette);
        return cursorTo(area.top, area.left) +
               (kind == TerminalPicture::kitty ? kittyImage(png, area) : itermImage(png, area));
    }
    const int cellWidth = terminal.cellWidth > 0 ? terminal.cellWidth : assumedCellWidth;
    const int cellHeight = terminal.cellHeight > 0 ? terminal.cellHeight : assumedCellHeight;
    chafa_->prepare(kind, area.columns, area.rows, cellWidth, cellHeight);

    // The image handed to chafa already has the size chafa works at, so its own
    // (smoothing) scaler changes nothing and thin lines stay sharp.
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    if (pixelImage) {
        width = area.columns * cellWidth;
        height = area.rows * cellHeight;
        rgba = resampleRgba(picture, palette, width, height);
    } else {
        // An area of 64×24 cells gives 128×96 dots, enlarged below to 512×192 pixels in blocks of
        // 4×2; pixel (5, 3) copies dot (1, 1).
        const int dotsWide = area.columns * dotColumnsPerCell, dotsHigh = area.rows * dotRowsPerCell;
        const std::vector<std::uint8_t> dots = resampleRgba(picture, palette, dotsWide, dotsHigh);
        width = area.columns * chafaCellPixels;
        height = area.rows * chafaCellPixels;
        rgba.resize(static_cast<std::size_t>(width) * height * 4);
        const int dotWidth = chafaCellPixels / dotColumnsPerCell, dotHeight = chafaCellPixels / dotRowsPerCell;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                std::memcpy(&rgba[(static_cast<std::size_t>(y) * width + x) * 4],
                            &dots[(static_cast<std::size_t>(y / dotHeight) * dotsWide + x / dotWidth) * 4], 4);
    }
    chafa_canvas_draw_all_pixels(chafa_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), width, height,
                                 width * 4);
    GString* printed = chafa_canvas_print(chafa_->canvas, chafa_->termInfo);
    // A view into the GString, valid until that is freed at the end.
    const std::string_view image(printed->str, printed->len);

    std::string out;
    out.reserve(image.size() + 16 * static_cast<std::size_t>(area.rows) + 32);
    if (pixelImage) {
        out += cursorTo(area.top, area.left);
        out += image;
    } else {
        // chafa separates the rows by line feeds; each row is placed instead, so
        // that nothing depends on where a line feed takes the cursor.
        std::size_t start = 0;
        // A last row without a line feed sets start past the end and stops the loop; the row limit
        // keeps a trailing line feed from placing an extra row below the area.
        for (int row = 0; start <= image.size() && row < area.rows; ++row) {
            std::size_t end = image.find('\n', start);
            if (end == std::string_view::npos) end = image.size();
            out += cursorTo(area.top + row, area.left);
            out += image.substr(start, end - start);
            start = end + 1;
        }
    }
    // Resets colours so that text written later does not inherit those of the picture.
    out += "\x1b[0m";
    g_string_free(printed, TRUE);
    return out;
}

}  // namespace graphics

#include "common/graphics/graphics.h"

#include "common/console/file_saving.h"
#include "common/console/output_channel.h"
#include "common/console/picture_hooks.h"
#include "common/console/raw_terminal.h"
#include "common/console/screen.h"
#include "common/console/termination.h"
#include "common/graphics/framebuffer.h"
#include "common/graphics/modes.h"
#include "common/graphics/output_choice.h"
#include "common/graphics/png_file.h"
#include "common/graphics/terminal_picture.h"
#include "common/graphics/text.h"
#include "common/numeric/floating_point_traps.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace graphics {
namespace {

using Clock = std::chrono::steady_clock;

// A slow drawing is shown again at most this often.
constexpr auto progressInterval = std::chrono::milliseconds(100);

std::string_view environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool sameSize(const TerminalGeometry& a, const TerminalGeometry& b) {
    return a.columns == b.columns && a.rows == b.rows && a.cellWidth == b.cellWidth && a.cellHeight == b.cellHeight;
}

/// A path from the current folder, as the folder's full path and the name.
std::string absolutePath(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) return path;
    const std::string_view name = std::string_view(path).starts_with("./") ? std::string_view(path).substr(2) : path;
    return std::string(folder) + "/" + std::string(name);
}

// The one graphics system of the program.
struct Layer {
    bool opened = false;  // initGraph found the driver and mode
    ModeInfo mode;
    std::string driverPath;
    OutputChoice output;

    bool graphicsMode = false;
    Framebuffer picture;
    int color = 0;
    std::uint16_t pattern = solidPattern;
    HorizontalJustify horizontal = HorizontalJustify::left;
    VerticalJustify vertical = VerticalJustify::top;

    // What has not been shown yet, and when the terminal was last drawn.
    bool terminalStale = false;
    bool pngStale = false;
    Clock::time_point lastShown;
    TerminalGeometry shownGeometry;
    int pngCount = 0;
    std::unique_ptr<TerminalPresenter> presenter;
    // FILTER_PNG_DIR that could not be used (told at start-up), and a picture
    // that could not be saved (told once text mode is back).
    std::string unusableFolder, unusableFolderReason;
    std::string unsavedPicture, unsavedPictureReason;
    // What the keys of the picture drawn now do, for the line that tells a PNG written.
    std::string pictureKeys;

    void changed() { terminalStale = pngStale = true; }

    void resetDrawingState() {
        color = mode.maxColor();
        pattern = solidPattern;
        horizontal = HorizontalJustify::left;
        vertical = VerticalJustify::top;
    }

    void showOnTerminal() {
        if (output.terminal == TerminalPicture::none) return;
        // chafa's scaling and colour code is not written for trapping arithmetic.
        FloatingPointTrapsSuspended quietArithmetic;
        if (!presenter) presenter = std::make_unique<TerminalPresenter>();
        const TerminalGeometry geometry = queryTerminalGeometry();
        // After a resize the picture moves: what the old one covered is cleared first.
        const std::string clearFirst = sameSize(geometry, shownGeometry) ? "" : "\x1b[2J";
        shownGeometry = geometry;
        terminalWriteRaw(clearFirst + presenter->render(picture, mode.palette, output.terminal, shownGeometry));
        terminalStale = false;
        lastShown = Clock::now();
    }

    void saveAsPng() {
        pngStale = false;
        if (!output.writePng) return;
        // A picture that cannot be saved ends nothing: the reason is told once
        // text mode is back (at once where no picture covers the text), and
        // the next picture tries again under the same number.
        const std::string path = numberedPngPath(output.pngFolder, pngCount + 1);
        const bool headless = output.terminal == TerminalPicture::none;
        if (const int error = writePng(path, picture, mode.palette)) {
            if (headless) {
                reportSaveFailure(path, fileErrorReason(error));
                tellPicture("[-] Gráfico näo salvo", "");
            } else if (unsavedPicture.empty()) {
                unsavedPicture = path;
                unsavedPictureReason = fileErrorReason(error);
            }
            return;
        }
        ++pngCount;
        // Nothing on the terminal shows that a graph is up: the text screen says it.
        if (headless) tellPicture("[-] Gráfico salvo: ", shownPngName(path));
    }

    /// The line that tells a graph whose picture is not on the terminal: what
    /// became of it, the file, and the keys that leave it and act on it. The
    /// name goes to plainOut: brackets in it are characters, not colour switches.
    void tellPicture(std::string_view what, const std::string& file) const {
        if (whereX() > 1) plainOut.endLine();
        highlightOut << what;
        plainOut << file;
        if (!pictureKeys.empty()) highlightOut << "; " << pictureKeys;
        plainOut.endLine();
    }

    /// A PNG's name as the line shows it: in the current folder without "./",
    /// and with the folder's full path where FILTER_PNG_DIR was left out.
    std::string shownPngName(const std::string& path) const {
        if (!unusableFolder.empty()) return shownFileName(absolutePath(path)) + " (FILTER_PNG_DIR ignorada)";
        return shownFileName(path.starts_with("./") ? path.substr(2) : path);
    }
};

Layer& layer() {
    static Layer instance;
    return instance;
}


// The console's moments at which a picture on screen must follow the terminal.
// libpng and chafa are not written for trapping arithmetic: no traps while they run.
void presentWhileKeyAwaited() {
    if (!inGraphicsMode()) return;
    FloatingPointTrapsSuspended quietArithmetic;
    present();
}

bool presentAgainAfterResume() {
    if (!inGraphicsMode()) return false;
    FloatingPointTrapsSuspended quietArithmetic;
    presentAgain();
    return true;
}

void tellUnsavedPicture() {
    Layer& l = layer();
    if (l.unsavedPicture.empty()) return;
    reportSaveFailure(l.unsavedPicture, l.unsavedPictureReason);
    l.unsavedPicture.clear();
}

constexpr pictureHooks::Hooks consoleHooks{
    .keyAwaited = presentWhileKeyAwaited,
    .windowResized = presentWhileKeyAwaited,
    .resumed = presentAgainAfterResume,
    .textMode = leaveGraphicsMode,
    .textShown = tellUnsavedPicture,
};

/// Where the pictures go; a PNG folder that cannot be made or written is left
/// out (the pictures go where they would go without it) and remembered.
OutputChoice outputWithUsableFolder(Layer& l, bool terminal) {
    const std::string_view setting = environmentValue("FILTER_GRAPHICS");
    const char* folder = std::getenv("FILTER_PNG_DIR");
    const TerminalPicture detected = terminal ? detectTerminalPicture() : TerminalPicture::none;
    l.unusableFolder.clear();
    if (folder != nullptr && *folder != '\0') {
        const std::string reason = preparePngFolder(folder);
        if (reason.empty()) return chooseOutput(setting, folder, terminal, detected);
        l.unusableFolder = folder;
        l.unusableFolderReason = reason;
    }
    return chooseOutput(setting, nullptr, terminal, detected);
}

}  // namespace

void detectGraph(int& driver, int& mode) { detectDriver(environmentValue("FILTER_DRIVER"), driver, mode); }

void initGraph(int driver, int mode, std::string_view driverPath) {
    pictureHooks::install(consoleHooks);
    Layer& l = layer();
    if (l.graphicsMode) leaveGraphicsMode();
    const std::optional<ModeInfo> found = findMode(driver, mode);
    l.opened = found.has_value();
    l.mode = found.value_or(ModeInfo{});
    l.driverPath = driverPath;
    l.picture = Framebuffer(l.mode.width, l.mode.height);
    l.resetDrawingState();
    l.output = outputWithUsableFolder(l, outputIsTerminal());
    l.pngCount = 0;
}

void reportPngFolderProblem() {
    const Layer& l = layer();
    if (l.unusableFolder.empty()) return;
    highlightOut << "[*] ";
    plainOut << "Pasta das figuras " << shownFileName(l.unusableFolder) << ": " << l.unusableFolderReason
             << " (FILTER_PNG_DIR ignorada)";
    plainOut.endLine();
}

bool graphicsAvailable() { return layer().opened && layer().output.available(); }

void enterGraphicsMode(std::string_view keys) {
    Layer& l = layer();
    if (!graphicsAvailable()) terminateProgram(1);
    l.pictureKeys = keys;
    if (!l.graphicsMode && l.output.terminal != TerminalPicture::none) terminalWriteRaw(enterPictureScreen());
    if (!l.graphicsMode) l.lastShown = Clock::now();
    l.graphicsMode = true;
    l.picture.clear();
    l.resetDrawingState();
    l.changed();
}

void leaveGraphicsMode() {
    Layer& l = layer();
    if (!l.graphicsMode) return;
    l.graphicsMode = false;
    if (l.output.terminal != TerminalPicture::none) terminalWriteRaw(leavePictureScreen());
}

bool inGraphicsMode() { return layer().graphicsMode; }

int maxX() { return layer().mode.width - 1; }
int maxY() { return layer().mode.height - 1; }
int maxColor() { return layer().mode.maxColor(); }

void setColor(int color) { layer().color = wrapColor(color, maxColor()); }
int currentColor() { return layer().color; }

void setLineStyle(LineStyle style) {
    layer().pattern = style == LineStyle::dotted ? dottedPattern : solidPattern;
}

void line(int x1, int y1, int x2, int y2) {
    Layer& l = layer();
    l.picture.line(x1, y1, x2, y2, l.color, l.pattern);
    l.changed();
}

void rectangle(int left, int top, int right, int bottom) {
    Layer& l = layer();
    l.picture.rectangle(left, top, right, bottom, l.color, l.pattern);
    l.changed();
}

void fillRectangle(int left, int top, int right, int bottom) {
    Layer& l = layer();
    l.picture.fillRectangle(left, top, right, bottom, l.color);
    l.changed();
}

void setTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
    layer().horizontal = horizontal;
    layer().vertical = vertical;
}

void outTextXY(int x, int y, std::string_view text) {
    Layer& l = layer();
    drawText(l.picture, x, y, text, l.horizontal, l.vertical, l.color);
    l.changed();
}

int getPixel(int x, int y) { return layer().picture.pixel(x, y); }

const Framebuffer& currentPicture() { return layer().picture; }

void present() {
    Layer& l = layer();
    if (!l.graphicsMode) return;
    if (l.pngStale) l.saveAsPng();
    if (l.output.terminal == TerminalPicture::none) return;
    // A picture already shown is drawn again only if the terminal changed size.
    if (l.terminalStale || !sameSize(queryTerminalGeometry(), l.shownGeometry)) l.showOnTerminal();
}

void presentIfDue() {
    Layer& l = layer();
    if (!l.graphicsMode || !l.terminalStale || l.output.terminal == TerminalPicture::none) return;
    if (Clock::now() - l.lastShown >= progressInterval) l.showOnTerminal();
}

void presentAgain() {
    Layer& l = layer();
    if (!l.graphicsMode || l.output.terminal == TerminalPicture::none) return;
    terminalWriteRaw(enterPictureScreen());
    l.showOnTerminal();
}

}  // namespace graphics

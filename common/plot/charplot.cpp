#include "common/plot/charplot.h"

#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/number_text.h"
#include "common/console/screen.h"
#include "common/graphics/graphics.h"
#include "common/numeric/floating_point_traps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr int lastExtremum = 20;  // the extremum arrays hold [1..20]

// Colours of the multiband form (16-colour palette numbers).
constexpr int axisColor = 7;
constexpr int floorColor = 4;
constexpr int extremumColor = 2;
constexpr int bandEdgeColor = 14;
constexpr int curveColor = 15;

// The plot limits are written as 7 characters with 3 decimals.
std::string limitText(Real value) { return formatFixed(value, 7, 3); }

struct HelpLine {
    int y;
    const char* text;
};

// What tells the three forms apart, as data.
struct FormLayout {
    PlotBox box;
    bool framesUnitSquare;       // sym/asym: the dotted rectangle |w| ≤ 1, |y| ≤ 1
    bool coloured;               // multiband: colours, floor lines at ±1, bands, labels around the box
    bool leavesOnEnter;          // multiband: Enter leaves like Esc
    bool redrawsOnEveryKey;      // sym/asym: every key but Esc redraws; multiband: only the view keys
    bool togglesModification;    // sym: key 1
    std::vector<HelpLine> help;  // sym/asym: the key help at the left
    const char* keys;            // the same, on the text screen when the picture only goes to PNG
};

const FormLayout& layoutOf(CharPlotForm form) {
    static const FormLayout sym{
        .box = plotBox(CharPlotForm::sym),
        .framesUnitSquare = true,
        .coloured = false,
        .leavesOnEnter = false,
        .redrawsOnEveryKey = true,
        .togglesModification = true,
        .help = {{40, "+ amplia y"}, {48, "- reduz  y"}, {56, "A amplia x"}, {64, "R reduz  x"},
                 {72, "1 modificada"}, {80, "Cursor move"}, {88, "Esc retorna"},
                 {104, "Escala para -1<y<1: Linear"}, {112, "Escala para -1>y>1: Log(y)+1"}},
        .keys = "[Esc] retorna, [+ - A R] e [cursor]: escala, [1] modificada",
    };
    static const FormLayout asym{
        .box = plotBox(CharPlotForm::asym),
        .framesUnitSquare = true,
        .coloured = false,
        .leavesOnEnter = false,
        .redrawsOnEveryKey = true,
        .togglesModification = false,
        .help = {{40, "+ amplia y"}, {48, "- reduz  y"}, {56, "A amplia x"}, {64, "R reduz  x"},
                 {72, "Cursor move"}, {80, "Esc retorna"},
                 {96, "Escala para -1<y<1: Linear"}, {104, "Escala para -1>y>1: log(y)+1"}},
        .keys = "[Esc] retorna, [+ - A R] e [cursor]: escala",
    };
    static const FormLayout multiband{
        .box = plotBox(CharPlotForm::multiband),
        .framesUnitSquare = false,
        .coloured = true,
        .leavesOnEnter = true,
        .redrawsOnEveryKey = false,
        .togglesModification = false,
        .help = {},
        .keys = "[Esc] ou [Cr] retorna, [+ - A R] e [cursor]: escala",
    };
    switch (form) {
    case CharPlotForm::sym: return sym;
    case CharPlotForm::asym: return asym;
    default: return multiband;
    }
}

bool modified(const CharPlotInput& input) {
    return input.form == CharPlotForm::sym && input.modifiedApproximation && *input.modifiedApproximation;
}

// A pixel coordinate from a real one: clamped to [low, high], otherwise the
// nearest integer. NaN, which only an unusable view can give, goes to low.
int clampToPixel(Real value, int low, int high) {
    if (value > high) return high;
    if (!(value >= low)) return low;
    return static_cast<int>(std::round(value));
}

// K(jw)/ε at one frequency. Where Y(w) = 0 the value is infinite, so the
// column lies at the box edge on the side of the numerator's sign.
Real plotValue(const CharPlotInput& input, Real w) {
    if (input.value) {
        const Real y = input.value(w);
        return modified(input) ? 2 * y - 1 : y;
    }
    const Real numerator = evaluate(*input.x, w);
    const Real denominator = evaluate(*input.y, w);
    Real y;
    if (denominator == 0) y = numerator < 0 ? -std::numeric_limits<Real>::infinity()
                                            : std::numeric_limits<Real>::infinity();
    else y = numerator / denominator;
    return modified(input) ? 2 * y - 1 : y;
}

// The dotted lines behind the curve.
void drawFrame(const CharPlotInput& input, const FormLayout& layout, const PlotMapping& m) {
    const PlotBox& b = layout.box;
    graphics::rectangle(b.left, b.top, b.right, b.bottom);
    if (layout.coloured) graphics::setColor(axisColor);
    graphics::setLineStyle(graphics::LineStyle::dotted);
    graphics::line(b.left, m.py(0), b.right, m.py(0));
    graphics::line(m.px(0), b.top, m.px(0), b.bottom);
    if (layout.framesUnitSquare) graphics::rectangle(m.px(-1), m.py(1), m.px(1), m.py(-1));

    // The stopband floor at ±T(α²), with the unmodified α while the modified
    // approximation is shown; the multiband form also marks ±1.
    const Real floorAlpha = modified(input) ? input.alphaUnmodified : input.alpha;
    const Real floor = compressMagnitude(floorAlpha * floorAlpha);
    auto horizontal = [&](Real y) { graphics::line(b.left, m.py(y), b.right, m.py(y)); };
    if (layout.coloured) {
        graphics::setColor(floorColor);
        horizontal(compressMagnitude(1));
        horizontal(compressMagnitude(-1));
    }
    horizontal(floor);
    horizontal(-floor);

    for (const PlotBand& band : input.bands) {
        graphics::setColor(bandEdgeColor);
        graphics::line(m.px(band.upperEdge), b.top, m.px(band.upperEdge), b.bottom);
        const int extrema = std::min(band.factorDegree / 2 + 1, lastExtremum);
        if (extrema < 1 || band.extremumFreq[extrema] == 0) continue;
        graphics::setColor(extremumColor);
        for (int i = 1; i <= extrema; ++i) {
            const Real target = band.passBand ? band.extremumValue[i]
                                              : input.alpha * input.alpha / band.extremumValue[i];
            const int x = m.px(band.extremumFreq[i]);
            graphics::line(x, m.py(0), x, m.py(compressMagnitude(target)));
        }
    }
    if (layout.coloured) graphics::setColor(curveColor);
    graphics::setLineStyle(graphics::LineStyle::solid);
}

// The limits of the view: at the left (sym/asym) or around the box (multiband).
void drawLimits(const FormLayout& layout, const PlotView& view, const PlotMapping& m) {
    using H = graphics::HorizontalJustify;
    using V = graphics::VerticalJustify;
    if (!layout.coloured) {
        graphics::outTextXY(0, 0, "x: w min:      " + limitText(view.wMin));
        graphics::outTextXY(0, 8, "   w max:      " + limitText(view.wMax));
        graphics::outTextXY(0, 16, "y: K(jw)/e min:" + limitText(view.yMin));
        graphics::outTextXY(0, 24, "   K(jw)/e max:" + limitText(view.yMax));
        return;
    }
    // Each justification stays until the next one is set.
    const PlotBox& b = layout.box;
    graphics::setTextJustify(H::left, V::top);
    graphics::outTextXY(b.left, b.bottom + 2, limitText(view.wMin));
    graphics::setTextJustify(H::right, V::top);
    graphics::outTextXY(b.right, b.bottom + 2, limitText(view.wMax));
    graphics::setTextJustify(H::right, V::bottom);
    graphics::outTextXY(b.left, b.bottom, limitText(view.yMin));
    graphics::outTextXY(b.left, m.py(0) + 4, "K(jw)/e");
    graphics::outTextXY(b.left, m.py(compressMagnitude(1)) - 8, "Log(K(jw)/e)");
    graphics::outTextXY(b.left, m.py(compressMagnitude(-1)) + 16, "Log(K(jw)/e)");
    graphics::setTextJustify(H::right, V::top);
    graphics::outTextXY(b.left, b.top, limitText(view.yMax));
    graphics::outTextXY(369, b.bottom + 2, "w");
}

// One point per pixel column, joined by lines; false when a key stopped it.
bool drawCurve(const CharPlotInput& input, const PlotMapping& m, PlotKeyboard& keyboard) {
    int previous = 0;
    for (int column = m.box.left; column <= m.box.right; ++column) {
        const int row = m.py(compressMagnitude(plotValue(input, m.frequencyAt(column))));
        if (column > m.box.left) graphics::line(column - 1, previous, column, row);
        previous = row;
        if (keyboard.keyWaiting()) return false;
        graphics::presentIfDue();
    }
    return true;
}

void drawPlot(const CharPlotInput& input, const FormLayout& layout, const PlotView& view, PlotKeyboard& keyboard) {
    // Nothing here may end the program on an overflow: values beyond the view
    // (up to infinities) only clamp to the box edges.
    FloatingPointTrapsSuspended quietArithmetic;
    graphics::enterGraphicsMode(layout.keys);
    const PlotMapping mapping = mapView(view, layout.box);
    drawFrame(input, layout, mapping);
    if (keyboard.keyWaiting()) return;
    drawLimits(layout, view, mapping);
    if (!drawCurve(input, mapping, keyboard)) return;
    for (const HelpLine& line : layout.help) graphics::outTextXY(0, line.y, line.text);
}

int readPlotKey(PlotKeyboard& keyboard) {
    int key = keyboard.readKey();
    if (key == keys::extendedPrefix) key = keyboard.readKey();
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

class ConsoleKeyboard : public PlotKeyboard {
public:
    bool keyWaiting() override { return keyPressed(); }
    int readKey() override { return ::readKey(); }
};

}  // namespace

Real compressMagnitude(Real y) {
    if (std::fabs(y) <= 1) return y;
    const Real compressed = std::log10(std::fabs(y)) + 1;
    return y < 0 ? -compressed : compressed;
}

PlotBox plotBox(CharPlotForm form) {
    if (form == CharPlotForm::multiband) return {100, 0, 639, 460};
    return {259, 0, 639, 199};
}

int PlotMapping::px(Real w) const { return clampToPixel(ax * w + bx, box.left, box.right); }

int PlotMapping::py(Real y) const { return clampToPixel(ay * y + by, box.top, box.bottom); }

Real PlotMapping::frequencyAt(int column) const { return (column - bx) / ax; }

PlotMapping mapView(const PlotView& view, const PlotBox& box) {
    PlotMapping m;
    m.box = box;
    m.ax = Real(box.right - box.left) / (view.wMax - view.wMin);
    m.bx = box.left - m.ax * view.wMin;
    m.ay = -Real(box.bottom) / (view.yMax - view.yMin);
    m.by = box.bottom - m.ay * view.yMin;
    return m;
}

bool usableView(const PlotView& view) {
    FloatingPointTrapsSuspended quietArithmetic;
    for (Real limit : {view.wMin, view.wMax, view.yMin, view.yMax})
        if (!std::isfinite(limit)) return false;
    if (view.wMax == view.wMin || view.yMax == view.yMin) return false;
    for (CharPlotForm form : {CharPlotForm::sym, CharPlotForm::multiband}) {
        const PlotMapping m = mapView(view, plotBox(form));
        // The slopes may not vanish either: the frequency of a column divides by ax.
        if (m.ax == 0 || m.ay == 0) return false;
        for (Real term : {m.ax, m.bx, m.ay, m.by, m.ax * view.wMax, m.ay * view.yMax})
            if (!std::isfinite(term)) return false;
    }
    return true;
}

bool applyViewKey(int key, PlotView& view) {
    FloatingPointTrapsSuspended quietArithmetic;
    PlotView next = view;
    const Real dw = (view.wMax - view.wMin) / 4;
    const Real dy = (view.yMax - view.yMin) / 4;
    switch (key) {
    case '-': next.yMax = view.yMin + 2 * (view.yMax - view.yMin); break;
    case '+': next.yMax = view.yMin + (view.yMax - view.yMin) / 2; break;
    case 'R': next.wMax = view.wMin + 2 * (view.wMax - view.wMin); break;
    case 'A': next.wMax = view.wMin + (view.wMax - view.wMin) / 2; break;
    case 'M': next.wMin = view.wMin + dw; next.wMax = view.wMax + dw; break;  // right arrow
    case 'K': next.wMin = view.wMin - dw; next.wMax = view.wMax - dw; break;  // left arrow
    case 'H': next.yMin = view.yMin + dy; next.yMax = view.yMax + dy; break;  // up arrow
    case 'P': next.yMin = view.yMin - dy; next.yMax = view.yMax - dy; break;  // down arrow
    default: return false;
    }
    if (!usableView(next)) return false;
    view = next;
    return true;
}

void characteristicPlot(CharPlotInput& input) {
    ConsoleKeyboard keyboard;
    characteristicPlot(input, keyboard);
}

void characteristicPlot(CharPlotInput& input, PlotKeyboard& keyboard) {
    const FormLayout& layout = layoutOf(input.form);
    PlotView localView;
    PlotView& view = input.view ? *input.view : localView;
    for (bool redraw = true;;) {
        if (redraw) drawPlot(input, layout, view, keyboard);
        const int key = readPlotKey(keyboard);
        if (key == keys::escape || (layout.leavesOnEnter && key == keys::enter)) break;
        const bool viewChanged = applyViewKey(key, view);
        if (layout.togglesModification && key == '1' && input.modifiedApproximation)
            *input.modifiedApproximation = !*input.modifiedApproximation;
        redraw = layout.redrawsOnEveryKey || viewChanged;
    }
    graphics::leaveGraphicsMode();
    textMode80();
}

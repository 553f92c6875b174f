#include "common/plot/charplot.h"

#include "common/graphics/framebuffer.h"
#include "common/graphics/graphics.h"
#include "common/graphics/text.h"
#include "testing/run_program.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cstdlib>
#include <deque>
#include <filesystem>

namespace {

using graphics::Framebuffer;

Polynomial constant(Real value) {
    Polynomial p;
    p.degree = 0;
    p.cte = 1;
    p.a[0] = value;
    return p;
}

Polynomial linear(Real a0, Real a1) {
    Polynomial p = constant(a0);
    p.degree = 1;
    p.a[1] = a1;
    return p;
}

// Keys from a script; the picture is kept each time a key is awaited. Keys
// can be made to wait from a given poll of the first drawing on, as if typed
// while it was drawn.
class ScriptedKeyboard : public PlotKeyboard {
public:
    explicit ScriptedKeyboard(std::deque<int> keys, int keyWaitsAfterPolls = -1)
        : keys_(std::move(keys)), keyWaitsAfterPolls_(keyWaitsAfterPolls) {}

    bool keyWaiting() override { return keyWaitsAfterPolls_ >= 0 && polls_++ >= keyWaitsAfterPolls_; }
    int readKey() override {
        frames.push_back(graphics::currentPicture());
        graphics::present();
        keyWaitsAfterPolls_ = -1;  // later drawings run to their end
        if (keys_.empty()) return 27;
        const int key = keys_.front();
        keys_.pop_front();
        return key;
    }

    std::vector<Framebuffer> frames;  ///< the picture at each key read (an extended key counts twice)

private:
    std::deque<int> keys_;
    int keyWaitsAfterPolls_;
    int polls_ = 0;
};

int pngCount(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png";
    return count;
}

// The plot on the headless graphics layer, in the mode each program opens.
class CharPlot : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FILTER_GRAPHICS", "png", 1);
        setenv("FILTER_PNG_DIR", dir.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("FILTER_GRAPHICS");
        unsetenv("FILTER_PNG_DIR");
    }

    // K(jw)/ε = numerator/denominator with the default view of the form.
    CharPlotInput input(CharPlotForm form, const Polynomial& numerator, const Polynomial& denominator) {
        if (form == CharPlotForm::multiband) {
            graphics::initGraph(graphics::vga, graphics::vgaMode640x480, "");
            view = {0.01L, 4, -4, 4};
        } else {
            graphics::initGraph(graphics::cga, graphics::cgaMode640x200, "");
            view = {0, 4, -4, 4};
        }
        x = numerator;
        y = denominator;
        CharPlotInput in;
        in.form = form;
        in.x = &x;
        in.y = &y;
        in.alpha = 10;
        in.alphaUnmodified = 2;
        in.modifiedApproximation = &modifiedFlag;
        in.view = &view;
        return in;
    }

    void plotPolesAndOverflowsWithTrapsOn();

    testing_support::ScratchDir dir;
    Polynomial x, y;
    PlotView view;
    bool modifiedFlag = false;
};

// What text drawn at a place looks like, for comparing a region of a frame.
Framebuffer textAlone(int width, int height, const std::vector<std::pair<int, std::string>>& lines, int color) {
    Framebuffer picture(width, height);
    for (const auto& [row, text] : lines)
        graphics::drawText(picture, 0, row, text, graphics::HorizontalJustify::left, graphics::VerticalJustify::top,
                           color);
    return picture;
}

bool sameRegion(const Framebuffer& a, const Framebuffer& b, int left, int top, int right, int bottom) {
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px)
            if (a.pixel(px, py) != b.pixel(px, py)) return false;
    return true;
}

bool dottedFrom(int start, int at) { return (at - start) % 4 < 2; }

// ---------------------------------------------------------------------------

TEST(CharPlotMapping, CompressesMagnitudesAboveOne) {
    struct Case { Real y, t; };
    for (const Case& c : {Case{100, 3}, Case{-0.5L, -0.5L}, Case{1, 1}, Case{-1, -1}, Case{-10, -2}, Case{0, 0},
                          Case{1e-3L, 1e-3L}, Case{-1e6L, -7}})
        EXPECT_REAL_NEAR(compressMagnitude(c.y), c.t, 1e-17L) << c.y;
}

TEST(CharPlotMapping, MapsTheViewOntoTheBoxAndClampsBeyondIt) {
    const PlotMapping sym = mapView(PlotView{0, 4, -4, 4}, plotBox(CharPlotForm::sym));
    struct Case { Real value; int pixel; };
    // a_x = 380/4 = 95, b_x = 259; a_y = −199/8, b_y = 99.5.
    for (const Case& c : {Case{0, 259}, Case{1, 354}, Case{4, 639}, Case{-1, 259}, Case{5, 639}, Case{2.5L, 497}})
        EXPECT_EQ(sym.px(c.value), c.pixel) << "w = " << double(c.value);
    for (const Case& c : {Case{compressMagnitude(100), 25}, Case{-0.5L, 112}, Case{0, 100}, Case{4, 0}, Case{-4, 199},
                          Case{compressMagnitude(1e6L), 0}, Case{compressMagnitude(-1e6L), 199}, Case{1, 75}})
        EXPECT_EQ(sym.py(c.value), c.pixel) << "y = " << double(c.value);
    EXPECT_EQ(sym.frequencyAt(354), 1);

    const PlotMapping multiband = mapView(PlotView{0.01L, 4, -4, 4}, plotBox(CharPlotForm::multiband));
    EXPECT_EQ(multiband.px(0.01L), 100);
    EXPECT_EQ(multiband.px(4), 639);
    EXPECT_EQ(multiband.py(0), 230);
    EXPECT_EQ(multiband.py(1), 173);  // 172.5 rounds away from zero
    EXPECT_EQ(multiband.py(8), 0);
}

TEST(CharPlotMapping, ViewKeysZoomAndPan) {
    struct Case { std::vector<int> keys; PlotView expected; };
    const Case cases[] = {
        {{'+'}, {0, 4, -4, 0}},       {{'+', '+'}, {0, 4, -4, -2}}, {{'-'}, {0, 4, -4, 12}},
        {{'R'}, {0, 8, -4, 4}},       {{'A'}, {0, 2, -4, 4}},       {{'M'}, {1, 5, -4, 4}},
        {{'K'}, {-1, 3, -4, 4}},      {{'H'}, {0, 4, -2, 6}},       {{'P'}, {0, 4, -6, 2}},
        {{'A', 'M'}, {0.5L, 2.5L, -4, 4}},
    };
    for (const Case& c : cases) {
        PlotView view;
        for (int key : c.keys) EXPECT_TRUE(applyViewKey(key, view));
        EXPECT_EQ(view.wMin, c.expected.wMin);
        EXPECT_EQ(view.wMax, c.expected.wMax);
        EXPECT_EQ(view.yMin, c.expected.yMin);
        EXPECT_EQ(view.yMax, c.expected.yMax);
    }
    PlotView view;
    EXPECT_FALSE(applyViewKey('X', view));
    EXPECT_FALSE(applyViewKey('1', view));
}

// Exits 0 when every refusal held, with the traps the programs enable.
void refuseUnusableViewsWithTrapsOn() {
    feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    PlotView narrow{0, LDBL_TRUE_MIN, -4, 4};
    const bool halved = applyViewKey('A', narrow);  // the width would become 0
    PlotView wide{0, LDBL_MAX / 1.5L, -4, 4};
    const bool doubled = applyViewKey('R', wide);   // the width would overflow
    const bool ok = !halved && narrow.wMax == LDBL_TRUE_MIN && !doubled && wide.wMax == LDBL_MAX / 1.5L &&
                    !usableView(PlotView{0, 4, 1, 1}) && !usableView(PlotView{2, 2, -4, 4}) &&
                    usableView(PlotView{}) && !usableView(PlotView{0, 4, 0, 1e-4940L});
    std::exit(ok ? 0 : 3);
}

TEST(CharPlotMapping, RefusesAViewWithoutWidthOrBeyondTheReals) {
    EXPECT_EXIT(refuseUnusableViewsWithTrapsOn(), ::testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------

TEST_F(CharPlot, SymDefaultViewShowsFrameFloorLinesLegendAndHelp) {
    CharPlotInput in = input(CharPlotForm::sym, constant(0.5L), constant(1));
    ScriptedKeyboard keys({27});
    characteristicPlot(in, keys);
    ASSERT_EQ(keys.frames.size(), 1u);
    const Framebuffer& f = keys.frames[0];

    for (int px = 259; px <= 639; px += 19) EXPECT_TRUE(f.pixel(px, 0) == 1 && f.pixel(px, 199) == 1) << px;
    for (int py = 0; py <= 199; py += 11) EXPECT_TRUE(f.pixel(259, py) == 1 && f.pixel(639, py) == 1) << py;
    // Dotted: the w axis at py(0) = 100, the floor lines at py(±T(α²)) = py(±3) = 25 and 174.
    for (int row : {100, 25, 174})
        for (int px = 360; px <= 420; ++px) EXPECT_EQ(f.pixel(px, row), dottedFrom(259, px)) << px << "," << row;
    // The dotted ±1 rectangle from (259, 75) to (354, 124).
    for (int px = 262; px < 354; ++px) EXPECT_EQ(f.pixel(px, 75), dottedFrom(259, px)) << px;
    for (int py = 76; py < 124; ++py) EXPECT_EQ(f.pixel(354, py), dottedFrom(75, py)) << py;
    EXPECT_EQ(f.pixel(355, 75), 0);
    // The curve K = 0.5 along row py(0.5) = 87, solid.
    for (int px = 260; px <= 638; ++px) EXPECT_EQ(f.pixel(px, 87), 1) << px;
    EXPECT_EQ(f.pixel(400, 86) + f.pixel(400, 88), 0);

    const Framebuffer text = textAlone(640, 200, {{0, "x: w min:        0.000"}, {8, "   w max:        4.000"},
                                                  {16, "y: K(jw)/e min: -4.000"}, {24, "   K(jw)/e max:  4.000"},
                                                  {40, "+ amplia y"}, {48, "- reduz  y"}, {56, "A amplia x"},
                                                  {64, "R reduz  x"}, {72, "1 modificada"}, {80, "Cursor move"},
                                                  {88, "Esc retorna"}, {104, "Escala para -1<y<1: Linear"},
                                                  {112, "Escala para -1>y>1: Log(y)+1"}},
                                       1);
    EXPECT_TRUE(sameRegion(f, text, 0, 0, 258, 199));
    EXPECT_FALSE(graphics::inGraphicsMode()) << "back in text mode";
}

TEST_F(CharPlot, CurveValuesMapToTheirRows) {
    // K = 100 at T = 3 (row 25) and K = −0.5 at −0.5 (row 112), in the asym form.
    for (auto [value, row] : {std::pair<Real, int>{100, 25}, {-0.5L, 112}}) {
        CharPlotInput in = input(CharPlotForm::asym, constant(value), constant(1));
        in.alpha = 1;  // floor lines at ±1, out of the way
        ScriptedKeyboard keys({27});
        characteristicPlot(in, keys);
        for (int px = 400; px <= 420; ++px) EXPECT_EQ(keys.frames[0].pixel(px, row), 1) << double(value) << " " << px;
    }
}

// A value given beside the polynomials (a design held by its zeros) is what
// is drawn: here 100 from it, where the polynomials say 1.
TEST_F(CharPlot, AValueGivenIsDrawnInPlaceOfThePolynomials) {
    CharPlotInput in = input(CharPlotForm::asym, constant(1), constant(1));
    in.alpha = 1;
    in.value = [](Real) { return Real(100); };
    ScriptedKeyboard keys({27});
    characteristicPlot(in, keys);
    for (int px = 400; px <= 420; ++px) EXPECT_EQ(keys.frames[0].pixel(px, 25), 1) << px;
}

TEST_F(CharPlot, AsymKeyHelpHasNoModificationLine) {
    CharPlotInput in = input(CharPlotForm::asym, constant(0.5L), constant(1));
    ScriptedKeyboard keys({27});
    characteristicPlot(in, keys);
    const Framebuffer text = textAlone(640, 200, {{0, "x: w min:        0.000"}, {8, "   w max:        4.000"},
                                                  {16, "y: K(jw)/e min: -4.000"}, {24, "   K(jw)/e max:  4.000"},
                                                  {40, "+ amplia y"}, {48, "- reduz  y"}, {56, "A amplia x"},
                                                  {64, "R reduz  x"}, {72, "Cursor move"}, {80, "Esc retorna"},
                                                  {96, "Escala para -1<y<1: Linear"},
                                                  {104, "Escala para -1>y>1: log(y)+1"}},
                                       1);
    EXPECT_TRUE(sameRegion(keys.frames[0], text, 0, 0, 258, 199));
}

TEST_F(CharPlot, KeysActOnTheViewAndEveryKeyRedraws) {
    CharPlotInput in = input(CharPlotForm::sym, constant(0.5L), constant(1));
    // +, + (the bottom stays), an unknown key, right arrow (0, 77), then Esc.
    ScriptedKeyboard keys({'+', '+', 'x', 0, 77, 27});
    characteristicPlot(in, keys);
    EXPECT_EQ(view.wMin, 1);
    EXPECT_EQ(view.wMax, 5);
    EXPECT_EQ(view.yMin, -4);
    EXPECT_EQ(view.yMax, -2);
    EXPECT_EQ(pngCount(dir.path()), 5) << "four redraws after the first picture";
    // After + +: the legend shows y max −2.
    const Framebuffer legend = textAlone(640, 200, {{24, "   K(jw)/e max: -2.000"}}, 1);
    EXPECT_TRUE(sameRegion(keys.frames[2], legend, 0, 24, 258, 31));
    EXPECT_TRUE(sameRegion(keys.frames[2], keys.frames[3], 0, 0, 639, 199)) << "the unknown key redraws the same";
}

TEST_F(CharPlot, KeyOneTogglesTheModifiedApproximationAndItsFloor) {
    CharPlotInput in = input(CharPlotForm::sym, constant(0.5L), constant(1));
    ScriptedKeyboard keys({'1', 27});
    characteristicPlot(in, keys);
    EXPECT_TRUE(modifiedFlag) << "the program's flag itself";
    ASSERT_EQ(keys.frames.size(), 2u);
    const Framebuffer& plain = keys.frames[0];
    const Framebuffer& modified = keys.frames[1];
    // αQ/Qr = 0.5 at row 87; 2·0.5 − 1 = 0 on the axis row 100 (402 is a gap of the dotted axis).
    EXPECT_EQ(plain.pixel(402, 87), 1);
    EXPECT_EQ(plain.pixel(402, 100), 0);
    EXPECT_EQ(modified.pixel(402, 87), 0);
    EXPECT_EQ(modified.pixel(402, 100), 1);
    // Floor at ±T(α²) = ±3 (rows 25, 174), then at ±T(αu²) = ±T(4) (rows 60, 139).
    EXPECT_TRUE(plain.pixel(403, 25) && plain.pixel(403, 174) && !plain.pixel(403, 60) && !plain.pixel(403, 139));
    EXPECT_TRUE(!modified.pixel(403, 25) && !modified.pixel(403, 174) && modified.pixel(403, 60) &&
                modified.pixel(403, 139));
}

TEST_F(CharPlot, KeyDuringDrawingStopsItAndIsTheFirstCommand) {
    {
        // Typed before the plot: the frame only, no limits, no curve.
        CharPlotInput in = input(CharPlotForm::sym, constant(0.5L), constant(1));
        ScriptedKeyboard keys({'+', 27}, 0);
        characteristicPlot(in, keys);
        EXPECT_TRUE(sameRegion(keys.frames[0], Framebuffer(640, 200), 0, 0, 258, 199));
        EXPECT_EQ(keys.frames[0].pixel(400, 87), 0);
        EXPECT_EQ(view.yMax, 0) << "the key acted as the first command";
    }
    {
        // Typed while the curve is drawn: it stops after its 11th column, without the key help.
        CharPlotInput in = input(CharPlotForm::sym, constant(0.5L), constant(1));
        ScriptedKeyboard keys({'+', 27}, 11);
        characteristicPlot(in, keys);
        const Framebuffer& stopped = keys.frames[0];
        EXPECT_EQ(stopped.pixel(269, 87), 1);
        EXPECT_EQ(stopped.pixel(270, 87), 0);
        EXPECT_TRUE(sameRegion(stopped, textAlone(640, 200, {{0, "x: w min:        0.000"}}, 1), 0, 0, 258, 7));
        EXPECT_TRUE(sameRegion(stopped, Framebuffer(640, 200), 0, 40, 258, 199)) << "no key help";
        EXPECT_EQ(view.yMax, 0);
        const Framebuffer help = textAlone(640, 200, {{112, "Escala para -1>y>1: Log(y)+1"}}, 1);
        EXPECT_TRUE(sameRegion(keys.frames[1], help, 0, 112, 258, 119)) << "the redraw ran to its end";
    }
}

TEST_F(CharPlot, CurveBeyondTheViewStaysOnTheBoxEdges) {
    // K = 1000·(w − 2) spans ±2000 (T ≈ ±4.3) over w 0 … 4; the view is ±4.
    CharPlotInput steep = input(CharPlotForm::multiband, linear(-2000, 1000), constant(1));
    ScriptedKeyboard steepKeys({27});
    characteristicPlot(steep, steepKeys);
    CharPlotInput flat = input(CharPlotForm::multiband, constant(0), constant(1));
    ScriptedKeyboard flatKeys({27});
    characteristicPlot(flat, flatKeys);
    const Framebuffer& a = steepKeys.frames[0];
    const Framebuffer& b = flatKeys.frames[0];
    int differences = 0;
    for (int py = 0; py < 480; ++py)
        for (int px = 0; px < 640; ++px)
            if (a.pixel(px, py) != b.pixel(px, py)) {
                ++differences;
                EXPECT_TRUE(px >= 100 && px <= 639 && py >= 0 && py <= 460) << px << "," << py;
            }
    EXPECT_GT(differences, 500);
    EXPECT_EQ(a.pixel(101, 460), 15) << "below the view: the bottom edge";
    EXPECT_EQ(a.pixel(638, 0), 15) << "above the view: the top edge";
}

// Exits 0 when both pictures are right, with the traps the programs enable.
void CharPlot::plotPolesAndOverflowsWithTrapsOn() {
    feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    // Y(w) = w − 1 vanishes at column 354 exactly (w = 1): drawn at the top edge.
    CharPlotInput pole = input(CharPlotForm::sym, constant(1), linear(-1, 1));
    ScriptedKeyboard poleKeys({27});
    characteristicPlot(pole, poleKeys);
    const bool poleAtTop = poleKeys.frames[0].pixel(354, 1) == 1 && poleKeys.frames[0].pixel(353, 120) == 1;
    // w⁴⁰ over w up to 1E300 overflows the reals: clamped, not trapped.
    Polynomial huge = constant(0);
    huge.degree = 40;
    huge.a[40] = 1;
    CharPlotInput overflow = input(CharPlotForm::sym, huge, constant(1));
    view.wMax = 1e300L;
    ScriptedKeyboard overflowKeys({27});
    characteristicPlot(overflow, overflowKeys);
    std::exit(poleAtTop && overflowKeys.frames[0].pixel(260, 10) == 1 ? 0 : 3);
}

TEST_F(CharPlot, PolesAndOverflowsDrawAtTheEdgesWithTrapsOn) {
    EXPECT_EXIT(plotPolesAndOverflowsWithTrapsOn(), ::testing::ExitedWithCode(0), "");
}

TEST_F(CharPlot, MultibandFrameBandsAndLabels) {
    CharPlotInput in = input(CharPlotForm::multiband, constant(0.01L), constant(1));
    PlotBand band;
    band.passBand = true;
    band.factorDegree = 2;  // two extrema
    band.extremumFreq[1] = 0.5L;
    band.extremumFreq[2] = 1;
    band.extremumValue[1] = 1;
    band.extremumValue[2] = -1;
    band.upperEdge = 2;
    in.bands = {band};
    ScriptedKeyboard keys({27});
    characteristicPlot(in, keys);
    const Framebuffer& f = keys.frames[0];
    const PlotMapping m = mapView(view, plotBox(CharPlotForm::multiband));

    EXPECT_EQ(f.pixel(100, 470), 0);
    for (int px = 127; px <= 639; px += 27) EXPECT_TRUE(f.pixel(px, 0) == 15 && f.pixel(px, 460) == 15) << px;
    // Colour 4 dotted at ±T(1) and ±T(α²) = ±3; colour 7 the w axis.
    for (int row : {m.py(1), m.py(-1), m.py(3), m.py(-3)}) EXPECT_EQ(f.pixel(400, row), 4) << row;
    EXPECT_EQ(f.pixel(402, m.py(1)), 0);
    EXPECT_EQ(f.pixel(401, 230), 7);
    // The band edge in colour 14 from the top; the extrema in colour 2 from the axis to their targets.
    // px(w) = 100 + 539·(w − 0.01)/3.99: 369 for the edge at 2, 166 and 234 for the extrema.
    EXPECT_EQ(m.px(2), 369);
    EXPECT_EQ(f.pixel(369, 1), 14);
    EXPECT_EQ(f.pixel(369, 2), 0);
    const int x1 = m.px(0.5L), x2 = m.px(1);
    ASSERT_TRUE(x1 == 166 && x2 == 234);
    // Dotted from the axis (row 230) to py(T(±1)) = 173 and 288.
    EXPECT_EQ(f.pixel(x1, 202), 2);
    EXPECT_EQ(f.pixel(x1, 200), 0);
    EXPECT_EQ(f.pixel(x1, 170), 0) << "ends at its target";
    EXPECT_EQ(f.pixel(x1, 240), 0) << "a passband maximum rises from the axis";
    EXPECT_EQ(f.pixel(x2, 262), 2);
    EXPECT_EQ(f.pixel(x2, 202), 0);
    EXPECT_EQ(f.pixel(500, m.py(0.01L)), 15) << "the curve";

    // The labels around the box, in colour 15.
    using H = graphics::HorizontalJustify;
    using V = graphics::VerticalJustify;
    Framebuffer labels(640, 480);
    graphics::drawText(labels, 100, 462, "  0.010", H::left, V::top, 15);
    graphics::drawText(labels, 639, 462, "  4.000", H::right, V::top, 15);
    graphics::drawText(labels, 100, 460, " -4.000", H::right, V::bottom, 15);
    graphics::drawText(labels, 100, 234, "K(jw)/e", H::right, V::bottom, 15);
    graphics::drawText(labels, 100, 173 - 8, "Log(K(jw)/e)", H::right, V::bottom, 15);
    graphics::drawText(labels, 100, 288 + 16, "Log(K(jw)/e)", H::right, V::bottom, 15);
    graphics::drawText(labels, 100, 0, "  4.000", H::right, V::top, 15);
    graphics::drawText(labels, 369, 462, "w", H::right, V::top, 15);
    EXPECT_TRUE(sameRegion(f, labels, 0, 0, 99, 479));
    EXPECT_TRUE(sameRegion(f, labels, 0, 461, 639, 479));
}

TEST_F(CharPlot, MultibandLeavesOnEnterAndIgnoresOtherKeys) {
    {
        CharPlotInput in = input(CharPlotForm::multiband, constant(0.5L), constant(1));
        ScriptedKeyboard keys({'X', 13, 'A'});
        characteristicPlot(in, keys);
        EXPECT_EQ(keys.frames.size(), 2u) << "Enter left the plot";
        EXPECT_EQ(pngCount(dir.path()), 1) << "X did not redraw";
        EXPECT_FALSE(graphics::inGraphicsMode());
    }
    {
        // The view keys act on the program's parameters, which persist.
        CharPlotInput in = input(CharPlotForm::multiband, constant(0.5L), constant(1));
        ScriptedKeyboard keys({'r', 27});
        characteristicPlot(in, keys);
        EXPECT_EQ(view.wMax, 0.01L + 2 * (4 - 0.01L));
        EXPECT_EQ(pngCount(dir.path()), 2) << "numbering goes on: a new run of initGraph starts again at 0001";
    }
}

}  // namespace

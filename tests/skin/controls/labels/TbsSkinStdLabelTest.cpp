// The skinned bevel and standard label in windows: the bevel's colours with
// and without a skin, its divider line, and the label's embossed disabled
// text, end ellipsis and one-line height when empty, and any text painted
// to a canvas at its layout.
#include "skin/controls/labels/TbsSkinStdLabel.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/controls/panels/TbsSkinBevel.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinBevel.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <memory>
#include <string>

using skincontrols::TbsEllipsType;
using skincontrols::TbsSkinBevel;
using skincontrols::TbsSkinStdLabel;

namespace {

uint32_t LabelSysColor(int index) {
    return wintest::Rgb(static_cast<cl::TColor>(GetSysColor(index)));
}

} // namespace

class SkinLabelTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    template <class C>
    C* Add(int left, int top, int width, int height) {
        auto* control = new C(form.get());
        control->SetParent(form.get());
        control->SetBounds(left, top, width, height);
        return control;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

namespace {

TEST_F(SkinLabelTest, ABevelTakesTheSkinsColoursAndGivesThemBack) {
    auto element = std::make_unique<skincore::TbsDataSkinBevel>(u"bevel");
    element->LightColor = cl::MakeColor(0x10, 0x20, 0x30);
    element->DarkColor = cl::MakeColor(0x40, 0x50, 0x60);
    skin->CtrlList.Add(std::move(element));
    auto* bevel = Add<TbsSkinBevel>(10, 10, 20, 40);
    bevel->SetShape(cl::bsLeftLine);
    bevel->SetStyle(cl::bsRaised);
    auto probe = [&] {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*bevel);
        return std::pair{shot.Pixel(0, 20), shot.Pixel(1, 20)};
    };
    EXPECT_EQ(probe(), std::pair(LabelSysColor(COLOR_BTNHIGHLIGHT), LabelSysColor(COLOR_BTNSHADOW)));
    bevel->SetSkinData(skin.get());
    EXPECT_EQ(probe(), std::pair(0x102030u, 0x405060u));
    bevel->SetSkinData(nullptr);
    EXPECT_EQ(probe(), std::pair(LabelSysColor(COLOR_BTNHIGHLIGHT), LabelSysColor(COLOR_BTNSHADOW)));
}

TEST_F(SkinLabelTest, ADividerLineRunsThroughTheMiddle) {
    auto* bevel = Add<TbsSkinBevel>(10, 10, 60, 10);
    bevel->SetShape(cl::bsTopLine);
    bevel->SetDividerMode(true);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*bevel, 0x00FF00);
    EXPECT_EQ(shot.Pixel(30, 4), LabelSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(shot.Pixel(30, 5), LabelSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(shot.Pixel(2, 4), LabelSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(shot.Pixel(30, 0), 0x00FF00u);
    EXPECT_EQ(shot.Pixel(1, 4), 0x00FF00u);
}

TEST_F(SkinLabelTest, DisabledTextIsEmbossed) {
    auto* label = Add<TbsSkinStdLabel>(10, 10, 120, 20);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 120, 20);
    label->SetCaption(u"MMMM");
    label->SetEnabled(false);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*label, 0x00FF00);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "label_disabled.png"));
    int shadow = 0, embossed = 0;
    for (int y = 0; y + 1 < 20; ++y)
        for (int x = 0; x + 1 < 120; ++x)
            if (shot.Pixel(x, y) == LabelSysColor(COLOR_BTNSHADOW)) {
                ++shadow;
                if (shot.Pixel(x + 1, y + 1) == LabelSysColor(COLOR_BTNHIGHLIGHT)) ++embossed;
            }
    EXPECT_GT(shadow, 10);
    EXPECT_GT(embossed, 0) << "the highlight copy lies one pixel right and down";
}

// Ink in the upper half of the text's rows near its right end: letters have
// it, an ellipsis (dots on the baseline) has none.
bool InkHighNearTheEnd(const testing_support::ScreenCapture& shot, int width, int height) {
    int right = -1;
    for (int x = width - 1; x >= 0 && right < 0; --x)
        for (int y = 0; y < height; ++y)
            if (shot.Pixel(x, y) != 0x00FF00u) right = x;
    int top = height;
    for (int y = 0; y < height && top == height; ++y)
        for (int x = 0; x < width; ++x)
            if (shot.Pixel(x, y) != 0x00FF00u) top = y;
    for (int x = right - 6; x <= right; ++x)
        for (int y = top; y < top + 4; ++y)
            if (x >= 0 && shot.Pixel(x, y) != 0x00FF00u) return true;
    return false;
}

TEST_F(SkinLabelTest, AnEndEllipsisShortensTheText) {
    auto* label = Add<TbsSkinStdLabel>(10, 10, 80, 20);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 80, 20);
    label->SetCaption(u"MMMMMMMMMMMMMMMMMMMMMMMM");
    EXPECT_TRUE(InkHighNearTheEnd(testing_support::RenderControl(*label, 0x00FF00), 80, 20));
    label->SetEllipsType(TbsEllipsType::bsetEndEllips);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*label, 0x00FF00);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "label_end_ellipsis.png"));
    EXPECT_FALSE(InkHighNearTheEnd(shot, 80, 20));
}

TEST_F(SkinLabelTest, AnEmptyAutoSizedLabelKeepsOneLine) {
    auto* empty = Add<TbsSkinStdLabel>(10, 10, 80, 3);
    auto* one = Add<TbsSkinStdLabel>(10, 40, 80, 3);
    one->SetCaption(u"X");
    empty->SetAutoSize(true);
    one->SetAutoSize(true);
    EXPECT_GT(one->Height(), 5);
    EXPECT_EQ(empty->Height(), one->Height());
}

// PaintSkinTo writes the text given onto any canvas at the place given, over
// the label's colour, at the foot for a bottom layout; the label's own
// caption stays.
TEST_F(SkinLabelTest, PaintSkinToWritesTheGivenTextAtTheLabelsLayout) {
    auto* label = Add<TbsSkinStdLabel>(10, 10, 80, 40);
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 80, 40);
    label->SetCaption(u"Own");
    label->SetTransparent(false);
    label->SetColor(cl::clYellow);
    label->Font().SetColor(cl::clBlack);
    for (const cl::TTextLayout layout : {cl::tlTop, cl::tlBottom}) {
        SCOPED_TRACE(layout == cl::tlTop ? "top" : "bottom");
        label->SetLayout(layout);
        cl::TBitmap target(100, 60);
        target.Canvas().Brush().SetColor(cl::clWhite);
        target.Canvas().FillRect(cl::Rect(0, 0, 100, 60));
        label->PaintSkinTo(target.Canvas(), 10, 10, u"MMM");
        EXPECT_EQ(cl::ColorToRGB(target.Canvas().Pixel(85, 12)), cl::ColorToRGB(cl::clYellow)) << "its colour";
        EXPECT_EQ(cl::ColorToRGB(target.Canvas().Pixel(5, 5)), cl::ColorToRGB(cl::clWhite)) << "outside its place";
        int firstInkRow = -1;
        for (int y = 10; y < 50 && firstInkRow < 0; ++y)
            for (int x = 10; x < 40; ++x)
                if (cl::ColorToRGB(target.Canvas().Pixel(x, y)) == cl::ColorToRGB(cl::clBlack)) {
                    firstInkRow = y;
                    break;
                }
        ASSERT_GE(firstInkRow, 0);
        if (layout == cl::tlTop)
            EXPECT_LT(firstInkRow, 20);
        else
            EXPECT_GT(firstInkRow, 30);
    }
    EXPECT_EQ(label->Caption(), u"Own");
}

} // namespace

namespace {

// The rightmost column of a render that is not the backdrop; -1 for none.
int InkRightOf(const testing_support::ScreenCapture& shot) {
    for (int x = shot.Width() - 1; x >= 0; --x)
        for (int y = 0; y < shot.Height(); ++y)
            if (shot.Pixel(x, y) != 0x00FF00u) return x;
    return -1;
}

} // namespace

// An autosized label shows all the ink its text has with all the room in the
// world: its measure takes in what the letters ink past the font's own
// measure (the default look's stand-in face draws wider than it measures),
// in both the program's languages.
TEST_F(SkinLabelTest, AnAutoSizedLabelKeepsItsLastLetter) {
    const cl::ustring texts[] = {
        u"The file name is too long. Type a shorter name or choose a folder nearer the drive's root.",
        u"Nazwa pliku jest za długa. Wpisz krótszą nazwę albo wybierz folder bliżej katalogu głównego.",
    };
    for (const cl::ustring& text : texts) {
        SCOPED_TRACE(std::to_string(text.size()) + " letters");
        auto* label = Add<TbsSkinStdLabel>(0, 0, 1200, 40);
        label->SetAutoSize(false);
        label->SetBounds(0, 0, 1200, 40);
        label->SetCaption(text);
        const int whole = InkRightOf(testing_support::RenderControl(*label, 0x00FF00));
        ASSERT_GT(whole, 100);
        label->SetAutoSize(true);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*label, 0x00FF00);
        EXPECT_EQ(InkRightOf(shot), whole) << "label " << label->Width() << " wide";
        delete label;
    }
}

namespace {

// The height a one-line text takes in a font of the given height.
int LineHeight(int fontHeight) {
    cl::TBitmap bitmap(8, 8);
    bitmap.Canvas().Font().SetName(u"Arial");
    bitmap.Canvas().Font().SetHeight(fontHeight);
    return bitmap.Canvas().TextExtent(u"Mg").cy;
}

bool Inked(cl::TBitmap& bitmap, cl::TColor color) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (cl::ColorToRGB(bitmap.Canvas().Pixel(x, y)) == cl::ColorToRGB(color)) return true;
    return false;
}

} // namespace

// The font and colour a label draws in: without a skin element DefaultFont
// when it takes the skin's font, else its own Font, in that font's colour;
// with an element the element's face or its own Font, and the element's
// colour only with UseSkinColor.
TEST_F(SkinLabelTest, TheFontAndColourFollowTheSkinAndTheTwoUseSwitches) {
    constexpr cl::TColor kDefaultInk = cl::clGreen, kOwnInk = cl::clBlue, kElementInk = cl::clRed;
    constexpr int kDefaultHeight = 40, kOwnHeight = 10, kElementHeight = 22;
    auto labelSkin = testing_support::MakeSyntheticSkin();
    auto element = std::make_unique<skincore::TbsDataSkinStdLabelControl>(u"stdlabel");
    element->FontColor = kElementInk;
    element->FontHeight = kElementHeight;
    labelSkin->CtrlList.Add(std::move(element));
    struct Case {
        const char* name;
        bool skinned;
        bool useSkinFont;
        bool useSkinColor;
        cl::TColor ink;
        int height;
    };
    const Case cases[] = {
        {"no skin", false, true, true, kDefaultInk, kDefaultHeight},
        {"no skin, own font", false, false, true, kOwnInk, kOwnHeight},
        {"no skin, the skin's colour not asked", false, true, false, kDefaultInk, kDefaultHeight},
        {"skin", true, true, true, kElementInk, kElementHeight},
        {"skin, own colour", true, true, false, kOwnInk, kElementHeight},
        {"skin, own font", true, false, true, kElementInk, kOwnHeight},
        {"skin, own font and colour", true, false, false, kOwnInk, kOwnHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = Add<TbsSkinStdLabel>(10, 10, 80, 20);
        label->DefaultFont().SetName(u"Arial");
        label->DefaultFont().SetHeight(kDefaultHeight);
        label->DefaultFont().SetColor(kDefaultInk);
        label->Font().SetName(u"Arial");
        label->Font().SetHeight(kOwnHeight);
        label->Font().SetColor(kOwnInk);
        label->SetUseSkinFont(c.useSkinFont);
        label->SetUseSkinColor(c.useSkinColor);
        if (c.skinned) label->SetSkinData(labelSkin.get());
        label->SetAutoSize(true);
        label->SetCaption(u"MMM");
        EXPECT_NEAR(label->Height(), LineHeight(c.height), 2);
        cl::TBitmap target(200, 80);
        target.Canvas().Brush().SetColor(cl::clWhite);
        target.Canvas().FillRect(cl::Rect(0, 0, 200, 80));
        label->PaintSkinTo(target.Canvas(), 0, 0, u"MMM");
        for (const cl::TColor ink : {kDefaultInk, kOwnInk, kElementInk})
            EXPECT_EQ(Inked(target, ink), ink == c.ink) << std::hex << ink;
        delete label;
    }
}

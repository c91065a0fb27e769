// The skinned tool button on its parent's surface under Wine: a flat one lets
// the parent show through while idle and draws its hot picture while the
// pointer is over it, its caption switch picks the width given for each, and
// it shows the first image of its image list unless told otherwise, greyed
// and faded while it is disabled, its glyph at its margin on the side its
// layout names, on a tool bar the image of the bar's list for its state, and
// flat and idle it writes in the skin's colours.
#include "skin/controls/buttons/TbsSkinSpeedButton.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/window/Messages.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "tests/skin/controls/PixelCount.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace skincore;

using skincontrols::TbsSkinSpeedButton;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

// A parent whose every column has a colour of its own.
class GradientPanel : public cl::TCustomControl {
public:
    explicit GradientPanel(cl::TComponent* owner) : TCustomControl(owner) {
        IncludeControlStyle(cl::csAcceptsControls);
    }
    static uint32_t ColumnColor(int x) { return static_cast<uint32_t>((x * 2) & 0xFF) << 16 | 0x4080; }

protected:
    void Paint() override {
        for (int x = 0; x < Width(); ++x) {
            const uint32_t c = ColumnColor(x);
            Canvas().Brush().SetColor(cl::MakeColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
            Canvas().FillRect(cl::Rect(x, 0, x + 1, Height()));
        }
    }
};

class SpeedButtonTest : public ::testing::Test {
protected:
    void SetUp() override { form->Show(); }

    TbsSkinSpeedButton* AddButton(cl::TWinControl* parent, TbsSkinData* skinData) {
        auto* button = new TbsSkinSpeedButton(form.get());
        button->SetParent(parent);
        button->SetBounds(20, 10, 40, 30);
        button->SetSkinData(skinData);
        return button;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 200)};
    std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

TEST_F(SpeedButtonTest, AFlatButtonShowsItsParentWhileIdleAndItsHotPictureWhileHot) {
    auto* panel = new GradientPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 120, 50);
    TbsSkinSpeedButton* button = AddButton(panel, skin.get());
    button->SetFlat(true);
    ASSERT_TRUE(button->Transparent());

    const int x = button->Left() + button->Width() / 2;
    const int y = button->Top() + button->Height() / 2;
    testing_support::ScreenCapture idle = testing_support::RenderControl(*panel);
    EXPECT_EQ(idle.Pixel(x, y), GradientPanel::ColumnColor(x)) << "the parent shows through";
    EXPECT_EQ(idle.Pixel(button->Left() + 1, button->Top() + 1), GradientPanel::ColumnColor(button->Left() + 1));
    idle.SavePng(testing_support::ScreenshotPath("skin_controls", "speedbutton_flat_idle.png"));

    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_FALSE(button->Transparent());
    testing_support::ScreenCapture hot = testing_support::RenderControl(*panel);
    EXPECT_EQ(hot.Pixel(x, y), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    EXPECT_EQ(hot.Pixel(button->Left() + 1, button->Top() + 1), SyntheticColor(SkinState::Hot, SkinPiece::TopLeft));
    hot.SavePng(testing_support::ScreenshotPath("skin_controls", "speedbutton_flat_hot.png"));

    button->Perform(cl::CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(button->Transparent());
    EXPECT_EQ(testing_support::RenderControl(*panel).Pixel(x, y), GradientPanel::ColumnColor(x));
}

// Idle, a flat button writes its caption straight on its parent in the skin's
// colours, not its element's: the button text colour, the shadow colour while
// disabled, and the default font's colour when told to keep its own.
TEST_F(SpeedButtonTest, AnIdleFlatButtonWritesInTheSkinsColours) {
    skin->SkinColors().FcBtnText = cl::MakeColor(0x00, 0x90, 0x00);
    skin->SkinColors().FcBtnShadow = cl::MakeColor(0x90, 0x00, 0x90);
    const auto& element =
        dynamic_cast<const TbsDataSkinButtonControl&>(*skin->CtrlList[skin->GetControlIndex(u"toolbutton")]);
    auto* panel = new wintest::ColorPanel(form.get(), cl::clWhite);
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 140, 50);
    struct Case {
        const char* name;
        bool enabled;
        bool skinFontColor;
        cl::TColor ink;
        const char* picture;
    };
    const Case cases[] = {{"enabled", true, true, skin->SkinColors().FcBtnText, "enabled.png"},
                          {"disabled", false, true, skin->SkinColors().FcBtnShadow, "disabled.png"},
                          {"its own colour", true, false, cl::clBlue, "own_colour.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinSpeedButton* button = AddButton(panel, skin.get());
        button->SetUseSkinSize(false);
        button->SetBounds(10, 5, 120, 40);
        button->SetFlat(true);
        button->SetCaption(u"WWWW");
        button->DefaultFont().SetColor(cl::clBlue);
        button->SetUseSkinFontColor(c.skinFontColor);
        button->SetEnabled(c.enabled);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*panel);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", std::string("speed_idle_ink_") + c.picture));
        EXPECT_GT(skintest::CountOf(shot, wintest::Rgb(c.ink)), 10);
        EXPECT_EQ(skintest::CountOf(shot, wintest::Rgb(element.FontColor)), 0) << "the element's caption colour";
        EXPECT_EQ(skintest::CountOf(shot, wintest::Rgb(element.DisabledFontColor)), 0)
            << "the element's disabled colour";
        delete button;
    }
}

TEST_F(SpeedButtonTest, AnOpaqueButtonFadesToItsHotPictureAndAFlatOneNever) {
    dynamic_cast<TbsDataSkinButtonControl&>(*skin->CtrlList[skin->GetControlIndex(u"toolbutton")]).Morphing = true;
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "flat" : "opaque");
        TbsSkinSpeedButton* button = AddButton(form.get(), skin.get());
        button->SetFlat(flat);
        EXPECT_EQ(button->CanMorphing(), !flat);
        button->Perform(cl::CM_MOUSEENTER, 0, 0);
        EXPECT_EQ(button->Morphing(), !flat);
        ASSERT_TRUE(wintest::PumpUntil([&] { return !button->Morphing(); }, 2000));
        EXPECT_EQ(button->MorphWeight(), flat ? 0.0 : 1.0);
        EXPECT_EQ(testing_support::RenderControl(*button).Pixel(20, 15),
                  SyntheticColor(SkinState::Hot, SkinPiece::Client));
        delete button;
    }
}

// A flat button put down while its form is being built is opaque once the
// form is loaded, as a pressed button is, and shows its parent again once
// it is put up.
TEST_F(SpeedButtonTest, AFlatButtonDownWhenLoadedIsOpaque) {
    auto* host = new wintest::ColorPanel(form.get(), cl::clWhite);
    host->SetParent(form.get());
    host->SetBounds(0, 0, 120, 50);
    host->BeginLoading();
    auto* button = new TbsSkinSpeedButton(host);
    button->SetParent(host);
    button->SetBounds(20, 10, 40, 30);
    button->SetSkinData(skin.get());
    button->SetFlat(true);
    button->SetGroupIndex(1);
    button->SetDown(true);
    ASSERT_TRUE(button->Transparent());
    static_cast<cl::TComponent*>(host)->Loaded(); // as the form closes its loading
    EXPECT_FALSE(button->Transparent());
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    button->Perform(cl::CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(button->Transparent()) << "down, the pointer passing leaves it opaque";
    button->SetDown(false);
    EXPECT_TRUE(button->Transparent());
}

TEST_F(SpeedButtonTest, GroupedToolButtonsGoDownOnThePressThroughTheirParent) {
    std::vector<TbsSkinSpeedButton*> group;
    int clicks = 0;
    for (int i = 0; i < 2; ++i) {
        group.push_back(AddButton(form.get(), skin.get()));
        group.back()->SetLeft(20 + 50 * i);
        group.back()->SetGroupIndex(1);
        group.back()->OnClick = [&clicks](cl::TObject*) { ++clicks; };
    }
    const auto press = [&](TbsSkinSpeedButton* b) {
        const LPARAM at = MAKELPARAM(b->Left() + 5, b->Top() + 5);
        SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, at);
        SendMessageW(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(form->Handle(), WM_LBUTTONUP, 0, at);
    };
    press(group[0]);
    EXPECT_TRUE(group[0]->Down());
    EXPECT_EQ(clicks, 1);
    press(group[1]);
    EXPECT_FALSE(group[0]->Down());
    EXPECT_TRUE(group[1]->Down());
    EXPECT_EQ(clicks, 2);
    press(group[1]);
    EXPECT_TRUE(group[1]->Down()) << "a group without AllowAllUp keeps one down";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(group[1]->CurrentFace().Face, skinmodel::StateFace::Down);
}

TEST_F(SpeedButtonTest, ShowCaptionTakesTheWidthGivenForEachWhenBothAreSet) {
    const struct {
        const char* name;
        int withCaption, withoutCaption;
        int hidden, shown;
    } cases[] = {
        {"both widths", 80, 30, 30, 80},
        {"only one width: the size stays", 80, 0, 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinSpeedButton* button = AddButton(form.get(), nullptr);
        button->SetCaption(u"Open");
        button->SetWidthWithCaption(c.withCaption);
        button->SetWidthWithoutCaption(c.withoutCaption);
        button->SetShowCaption(false);
        EXPECT_EQ(button->Width(), c.hidden);
        button->SetShowCaption(true);
        EXPECT_EQ(button->Width(), c.shown);
        delete button;
    }
}

TEST_F(SpeedButtonTest, TheFirstImageOfItsListShowsByDefault) {
    cl::TImageList images(nullptr, 16, 16);
    for (cl::TColor color : {cl::clRed, cl::clBlue}) {
        cl::TBitmap bitmap(16, 16);
        bitmap.Canvas().Brush().SetColor(color);
        bitmap.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
        images.Add(bitmap, nullptr);
    }
    for (TbsSkinData* skinData : {static_cast<TbsSkinData*>(nullptr), skin.get()}) {
        SCOPED_TRACE(skinData ? "skinned" : "default look");
        TbsSkinSpeedButton* button = AddButton(form.get(), skinData);
        button->SetCaption(u"Open");
        button->SetShowCaption(false);
        button->SetImageList(&images);
        EXPECT_EQ(button->ImageIndex(), 0);
        const cl::TPoint centre{button->Width() / 2, button->Height() / 2};
        EXPECT_EQ(testing_support::RenderControl(*button).Pixel(centre.X, centre.Y), 0xFF0000u);
        button->SetImageIndex(1);
        EXPECT_EQ(testing_support::RenderControl(*button).Pixel(centre.X, centre.Y), 0x0000FFu);
        delete button;
    }
}

TEST_F(SpeedButtonTest, ADisabledImageKeepsItsLinesInFadedGrey) {
    // A navy frame round a near-white inside, as the program's tool glyphs are
    // drawn: disabled, the frame must still stand out from the inside by the
    // same amount in each channel (grey, at half strength), never one flat block.
    cl::TImageList images(nullptr, 16, 16);
    cl::TBitmap bitmap(16, 16);
    bitmap.Canvas().Brush().SetColor(cl::clWhite);
    bitmap.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
    bitmap.Canvas().Brush().SetColor(cl::MakeColor(0xF8, 0xF8, 0xF8));
    bitmap.Canvas().Pen().SetColor(cl::clNavy);
    bitmap.Canvas().Rectangle(2, 2, 14, 14);
    images.AddMasked(bitmap, cl::clWhite);
    for (TbsSkinData* skinData : {static_cast<TbsSkinData*>(nullptr), skin.get()}) {
        SCOPED_TRACE(skinData ? "skinned" : "default look");
        TbsSkinSpeedButton* button = AddButton(form.get(), skinData);
        button->SetShowCaption(false);
        button->SetImageList(&images);
        const int row = button->Height() / 2;
        const testing_support::ScreenCapture enabled = testing_support::RenderControl(*button);
        int frame = 0;
        while (frame < button->Width() && (enabled.Pixel(frame, row) & 0xFFFFFF) != 0x000080) ++frame;
        ASSERT_LT(frame, button->Width()) << "the enabled image shows its navy frame";
        button->SetEnabled(false);
        const testing_support::ScreenCapture disabled = testing_support::RenderControl(*button);
        disabled.SavePng(testing_support::ScreenshotPath(
            "skin_controls", skinData ? "speed_disabled_image_skinned.png" : "speed_disabled_image_default.png"));
        const uint32_t line = disabled.Pixel(frame, row);
        const uint32_t inside = disabled.Pixel(frame + 4, row);
        for (int shift : {0, 8, 16}) {
            const int lift = static_cast<int>((inside >> shift) & 0xFF) - static_cast<int>((line >> shift) & 0xFF);
            EXPECT_NEAR(lift, 117, 3) << std::hex << "line " << line << " inside " << inside;
        }
        delete button;
    }
}

// A strip of squares of size, one colour each inside a white edge (the
// glyph's transparent colour, taken from its bottom-left pixel): its frames.
std::unique_ptr<cl::TBitmap> GlyphStrip(std::initializer_list<cl::TColor> colors, int size = 12) {
    auto strip = std::make_unique<cl::TBitmap>(size * static_cast<int>(colors.size()), size);
    strip->Canvas().Brush().SetColor(cl::clWhite);
    strip->Canvas().FillRect(cl::Rect(0, 0, strip->Width(), size));
    int x = 0;
    for (cl::TColor color : colors) {
        strip->Canvas().Brush().SetColor(color);
        strip->Canvas().FillRect(cl::Rect(x + 1, 1, x + size - 1, size - 1));
        x += size;
    }
    return strip;
}

// The glyph sits Margin pixels in from the side Layout names, the caption
// beside it; a disabled button shows the strip's second frame.
TEST_F(SpeedButtonTest, TheGlyphSitsAtItsMarginOnTheSideItsLayoutNames) {
    struct Case {
        const char* name;
        TbsButtonLayout layout;
        cl::TPoint inGlyph; // for a 60 x 44 button, margin 3, glyph 12 x 12
    } cases[] = {
        {"left", TbsButtonLayout::blGlyphLeft, {3 + 6, 22}},
        {"right", TbsButtonLayout::blGlyphRight, {60 - 3 - 6, 22}},
        {"top", TbsButtonLayout::blGlyphTop, {30, 3 + 6}},
        {"bottom", TbsButtonLayout::blGlyphBottom, {30, 44 - 3 - 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TbsSkinSpeedButton* button = AddButton(form.get(), nullptr);
        button->SetBounds(20, 10, 60, 44);
        button->SetCaption(u"Go");
        button->SetGlyph(*GlyphStrip({cl::clRed, cl::clLime}));
        button->SetNumGlyphs(2);
        button->SetLayout(c.layout);
        button->SetMargin(3);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*button);
        shot.SavePng(testing_support::ScreenshotPath("skin_controls", std::string("speed_glyph_") + c.name + ".png"));
        EXPECT_EQ(shot.Pixel(c.inGlyph.X, c.inGlyph.Y), 0xFF0000u);
        button->SetEnabled(false);
        EXPECT_EQ(testing_support::RenderControl(*button).Pixel(c.inGlyph.X, c.inGlyph.Y), 0x00FF00u);
        delete button;
    }
}

// On a tool bar a button without a glyph shows its image from the bar's
// lists: the disabled list while disabled (undimmed), the hot list while the
// pointer is over it, else the plain list; a glyph goes before all of them.
TEST_F(SpeedButtonTest, OnAToolBarTheImageComesFromTheBarsListForTheState) {
    auto* bar = new skincontrols::TbsSkinToolBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(0, 0, 200, 40);
    const auto plain = wintest::FlatImageList({cl::clRed});
    const auto hot = wintest::FlatImageList({cl::clBlue});
    const auto disabled = wintest::FlatImageList({cl::clLime});
    bar->SetImages(plain.get());
    bar->SetHotImages(hot.get());
    bar->SetDisabledImages(disabled.get());
    TbsSkinSpeedButton* button = AddButton(bar, nullptr);
    button->SetShowCaption(false);
    const cl::TPoint centre{button->Width() / 2, button->Height() / 2};
    auto centreColour = [&] { return testing_support::RenderControl(*button).Pixel(centre.X, centre.Y); };
    EXPECT_EQ(centreColour(), 0xFF0000u) << "idle";
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(centreColour(), 0x0000FFu) << "hot";
    button->Perform(cl::CM_MOUSELEAVE, 0, 0);
    button->SetEnabled(false);
    EXPECT_EQ(centreColour(), 0x00FF00u) << "disabled";
    bar->SetDisabledImages(nullptr);
    EXPECT_NE(centreColour(), 0xFF0000u) << "disabled without its list: the plain image dimmed";
    button->SetEnabled(true);
    button->SetGlyph(*GlyphStrip({cl::clYellow}));
    EXPECT_EQ(centreColour(), 0xFFFF00u) << "the glyph first";
}

} // namespace

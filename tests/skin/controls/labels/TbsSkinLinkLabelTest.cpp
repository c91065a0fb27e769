// The link and shadow labels in windows: a click fires OnClick and goes to the
// launcher (never a browser) with an address, the hover colour, and the shadow label's size,
// accelerator and double-buffered look.
#include "skin/controls/labels/TbsSkinLinkLabel.h"

#include "classlib/gui/forms/LinkLauncher.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/window/Messages.h"
#include "skin/controls/labels/TbsSkinShadowLabel.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using skincontrols::TbsSkinLinkLabel;
using skincontrols::TbsSkinShadowLabel;

namespace {

class SkinLinkLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        previous = cl::LinkLauncher::Replace([this](const cl::ustring& address) { opened.push_back(address); });
    }
    void TearDown() override { cl::LinkLauncher::Replace(std::move(previous)); }

    template <class C>
    C* Add(int top) {
        auto* control = new C(form.get());
        control->SetParent(form.get());
        control->SetBounds(10, top, 120, 20);
        return control;
    }

    TbsSkinLinkLabel* AddLink() {
        auto* link = Add<TbsSkinLinkLabel>(10);
        link->SetAutoSize(false);
        link->SetBounds(10, 10, 120, 20);
        link->SetCaption(u"MMMM");
        return link;
    }
    static testing_support::ScreenCapture Shot(TbsSkinLinkLabel& link, bool enabled, bool underline) {
        link.SetEnabled(enabled);
        link.SetUseUnderLine(underline);
        return testing_support::RenderControl(link, 0x00FF00);
    }
    static bool SamePixels(const testing_support::ScreenCapture& a, const testing_support::ScreenCapture& b) {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
        return true;
    }

    wintest::FormPtr form{wintest::MakeShownForm(400, 300)};
    std::vector<cl::ustring> opened;
    cl::LinkLauncher::Launch previous;
};

// OnClick fires for every click; a label with an address opens it too.
TEST_F(SkinLinkLabelTest, AClickFiresOnClickAndOpensTheAddress) {
    struct Case {
        const char* name;
        const char16_t* url;
        int clicks;
        std::vector<cl::ustring> opened;
    };
    const Case cases[] = {
        {"with an address", u"https://example.org/zyr", 1, {u"https://example.org/zyr"}},
        {"without an address", u"", 1, {}},
    };
    for (const Case& c : cases) {
        opened.clear();
        auto* link = Add<TbsSkinLinkLabel>(10);
        link->SetCaption(u"Zyr on the web");
        link->SetURL(c.url);
        int clicks = 0;
        link->OnClick = [&](cl::TObject*) { ++clicks; };
        link->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        link->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(opened, c.opened) << c.name;
        delete link;
    }
}

TEST_F(SkinLinkLabelTest, WithoutSkinTheLinkTurnsBlueUnderThePointer) {
    TbsSkinLinkLabel* link = AddLink();
    auto countBlue = [&] {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*link, 0x00FF00);
        int blue = 0;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x) blue += shot.Pixel(x, y) == 0x0000FFu ? 1 : 0;
        return blue;
    };
    EXPECT_EQ(countBlue(), 0);
    link->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(link->MouseIn());
    EXPECT_GT(countBlue(), 10);
}

namespace {

// The box of the pixels that are not the backdrop, and how many of them are
// bluish (blue above red and green by a margin).
struct LinkInk {
    cl::TRect box{0, 0, 0, 0};
    int bluish = 0;
};

LinkInk InkOfLink(const testing_support::ScreenCapture& shot, std::uint32_t backdrop) {
    LinkInk ink;
    bool any = false;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const std::uint32_t p = shot.Pixel(x, y);
            if (p == backdrop) continue;
            const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                      b = static_cast<int>(p & 0xFF);
            if (b > r + 0x30 && b > g + 0x30) ++ink.bluish;
            if (!any) ink.box = cl::Rect(x, y, x + 1, y + 1);
            any = true;
            ink.box.Left = std::min(ink.box.Left, x);
            ink.box.Top = std::min(ink.box.Top, y);
            ink.box.Right = std::max(ink.box.Right, x + 1);
            ink.box.Bottom = std::max(ink.box.Bottom, y + 1);
        }
    return ink;
}

} // namespace

// With GlowEffect the text sits GlowSize pixels lower and, under the pointer,
// keeps its colour inside a glow of the hover colour (blue without skin)
// spreading round it, where a plain link would turn its letters blue.
TEST_F(SkinLinkLabelTest, WithGlowEffectTheHoveredLinkGlowsRoundItsText) {
    constexpr std::uint32_t kBackdrop = 0x00FF00;
    TbsSkinLinkLabel* link = AddLink();
    link->SetBounds(10, 10, 120, 40);
    link->SetUseUnderLine(false);
    const LinkInk plain = InkOfLink(testing_support::RenderControl(*link, kBackdrop), kBackdrop);
    ASSERT_FALSE(plain.box.IsEmpty());
    link->SetGlowEffect(true);
    link->SetGlowSize(7);
    link->Invalidate();
    const LinkInk idle = InkOfLink(testing_support::RenderControl(*link, kBackdrop), kBackdrop);
    EXPECT_EQ(idle.box.Top, plain.box.Top + 7);
    EXPECT_EQ(idle.box.Left, plain.box.Left);
    EXPECT_EQ(idle.bluish, 0);
    link->Perform(cl::CM_MOUSEENTER, 0, 0);
    ASSERT_TRUE(link->MouseIn());
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*link, kBackdrop);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "link_glow_hover.png"));
    const LinkInk glowing = InkOfLink(shot, kBackdrop);
    EXPECT_GT(glowing.bluish, 20) << "the glow";
    // Spreading round the text (which starts at the label's left edge).
    EXPECT_GT(glowing.box.Right, idle.box.Right + 1);
    EXPECT_LT(glowing.box.Top, idle.box.Top - 1);
    EXPECT_GT(glowing.box.Bottom, idle.box.Bottom + 1);
}

// A link's text is drawn in its own font, so UseUnderLine shows: the enabled
// link is underlined when asked and plain when not.
TEST_F(SkinLinkLabelTest, UseUnderLineDecidesTheEnabledLinksUnderline) {
    TbsSkinLinkLabel* link = AddLink();
    const testing_support::ScreenCapture underlined = Shot(*link, true, true);
    underlined.SavePng(testing_support::ScreenshotPath("skin_controls", "link_underlined.png"));
    EXPECT_FALSE(SamePixels(underlined, Shot(*link, true, false)));
}

// Without skin the disabled look keeps the underline whatever UseUnderLine
// says.
TEST_F(SkinLinkLabelTest, ADisabledLinkWithoutSkinKeepsItsUnderline) {
    TbsSkinLinkLabel* link = AddLink();
    const testing_support::ScreenCapture disabled = Shot(*link, false, false);
    disabled.SavePng(testing_support::ScreenshotPath("skin_controls", "link_disabled.png"));
    EXPECT_TRUE(SamePixels(disabled, Shot(*link, false, true)));
}

TEST_F(SkinLinkLabelTest, TheShadowLabelMakesRoomForItsShadow) {
    auto* label = Add<TbsSkinShadowLabel>(60);
    label->SetCaption(u"Zyr");
    label->SetShadowSize(3);
    cl::TCanvas& canvas = form->Canvas();
    canvas.SetFont(label->Font());
    const cl::TSize text = canvas.TextExtent(u"Zyr");
    EXPECT_EQ(label->Width(), text.cx + 14);
    EXPECT_EQ(label->Height(), text.cy + 14);
    label->SetShadowSize(11);
    label->SetShadowOffset(101);
    EXPECT_EQ(label->ShadowSize(), 3);
    EXPECT_EQ(label->ShadowOffset(), 0);
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*label);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "label_shadow.png"));
}

// The shadow label's accelerator focuses its FocusControl, and only while it
// shows accelerators and is enabled; a freed control is forgotten.
TEST_F(SkinLinkLabelTest, TheShadowLabelsAcceleratorFocusesItsControl) {
    auto* label = Add<TbsSkinShadowLabel>(60);
    label->SetCaption(u"&Name");
    auto* edit = new cl::TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(150, 60, 80, 22);
    label->SetFocusControl(edit);
    struct Case {
        const char* name;
        bool showAccel;
        bool enabled;
        WPARAM key;
        bool focused;
    } cases[] = {
        {"its accelerator", true, true, 'n', true},
        {"another letter", true, true, 'x', false},
        {"accelerators off", false, true, 'n', false},
        {"disabled", true, false, 'n', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->SetFocus();
        label->SetShowAccelChar(c.showAccel);
        label->SetEnabled(c.enabled);
        EXPECT_EQ(label->Perform(cl::CM_DIALOGCHAR, c.key, 0) != 0, c.focused);
        EXPECT_EQ(edit->Focused(), c.focused);
    }
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
}

// Double-buffered, the label is opaque and draws its parent's picture itself
// under the shadowed text.
TEST_F(SkinLinkLabelTest, ADoubleBufferedShadowLabelDrawsItsParentsPicture) {
    auto* label = Add<TbsSkinShadowLabel>(60);
    label->SetCaption(u"Zyr");
    form->SetColor(cl::MakeColor(0x20, 0x80, 0xC0));
    label->SetDoubleBuffered(true);
    EXPECT_TRUE(label->ControlStyle().Contains(cl::csOpaque));
    const testing_support::ScreenCapture shot = testing_support::RenderControl(*label);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "label_shadow_double_buffered.png"));
    EXPECT_EQ(shot.Pixel(label->Width() - 1, 0), 0x2080C0u);
    label->SetDoubleBuffered(false);
    EXPECT_FALSE(label->ControlStyle().Contains(cl::csOpaque));
}

} // namespace

// Pictures for review: a form with a ribbon, and the same form with its
// application menu open, in the plain look and in each of the program's four
// skins (the skinned ribbons with the MDI buttons of a maximized child), under
// <build>/screenshots/skin_ribbon/. The plain look is probed for
// its band, its selected tab and the menu's background.
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/skin/forms/ribbon/RibbonTestForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::uint32_t SystemRgb(int index) {
    const COLORREF c = GetSysColor(index);
    return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

// The client area of the form on the screen.
testing_support::ScreenCapture ClientShot(cl::TCustomForm& form) {
    RECT r{};
    GetClientRect(form.Handle(), &r);
    MapWindowPoints(form.Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return testing_support::ScreenCapture::FromScreen(r);
}

void FillRibbon(ribbontest::RibbonForm& f, skincore::TbsSkinData* skin) {
    // The last button lies past the page's right edge: the scroll buttons show.
    const struct {
        const char16_t* caption;
        int left;
    } buttons[] = {{u"Paste", 8}, {u"Copy", 98}, {u"Sort", 440}};
    for (const auto& b : buttons) {
        auto* button = new skincontrols::TbsSkinButton(f.form.get());
        button->SetParent(f.ribbon->ActivePage());
        button->SetCaption(b.caption);
        button->SetBounds(b.left, 8, 80, 50);
        button->SetSkinData(skin);
    }
    f.ribbon->ActivePage()->UpDateSize();
}

void Settle(ribbontest::RibbonForm& f) {
    RedrawWindow(f.form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    wintest::CaptureClientAsPainted(*f.form);
}

TEST(RibbonGalleryTest, APlainRibbonAndItsApplicationMenu) {
    ribbontest::RibbonForm f(500, 300);
    FillRibbon(f, nullptr);
    f.Show();
    Settle(f);
    const testing_support::ScreenCapture ribbon = ClientShot(*f.form);
    ribbon.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_plain.png"));
    const cl::TRect selected = f.ribbon->Tabs().Items(0).ItemRect;
    EXPECT_EQ(ribbon.Pixel(selected.Left + 1, selected.Top + 1), SystemRgb(COLOR_BTNFACE));
    EXPECT_EQ(ribbon.Pixel(f.ribbon->Width() - 3, 3), SystemRgb(COLOR_BTNSHADOW));
    // The page area below the row is the page's own background.
    const cl::TRect page = f.ribbon->GetPageRect();
    EXPECT_EQ(ribbon.Pixel(page.Left + 200, page.Bottom - 3), SystemRgb(COLOR_BTNFACE));
    // The right scroll button: a frame in the shadow colour round the face colour.
    ASSERT_TRUE(f.ribbon->ActivePage()->ButtonsVisible());
    EXPECT_EQ(ribbon.Pixel(page.Right - 1, page.Top + 3), SystemRgb(COLOR_BTNSHADOW));
    EXPECT_EQ(ribbon.Pixel(page.Right - 3, page.Top + 3), SystemRgb(COLOR_BTNFACE));

    f.ribbon->ShowAppMenu();
    Settle(f);
    const testing_support::ScreenCapture menu = ClientShot(*f.form);
    menu.SavePng(testing_support::ScreenshotPath("skin_ribbon", "appmenu_plain.png"));
    EXPECT_EQ(menu.Pixel(3, f.menu->Top() + f.menu->Height() - 10), SystemRgb(COLOR_BTNSHADOW));
    // The selected page item is lit in the button face.
    const cl::TRect item = f.menu->Items(3).ItemRect;
    EXPECT_EQ(menu.Pixel(item.Left + 2, f.menu->Top() + item.Top + 2), SystemRgb(COLOR_BTNFACE));
    f.ribbon->HideAppMenu(nullptr);
}

TEST(RibbonGalleryTest, EachProgramSkinPaintsTheRibbonAndItsApplicationMenu) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index) {
        SCOPED_TRACE("skin " + std::to_string(index));
        skincore::TbsSkinData* skin = &testing_support::ProgramSkin(index);
        ribbontest::RibbonForm f(500, 300, skin);
        FillRibbon(f, skin);
        f.Show();
        Settle(f);
        EXPECT_NE(f.ribbon->FData(), nullptr);
        f.ribbon->MDIChildMaximize();
        Settle(f);
        const std::string name = "skin" + std::to_string(index);
        const testing_support::ScreenCapture ribbon = ClientShot(*f.form);
        ribbon.SavePng(testing_support::ScreenshotPath("skin_ribbon", "ribbon_" + name + ".png"));
        // The skin's tab band is not the plain look's.
        EXPECT_NE(ribbon.Pixel(f.ribbon->Width() - 3, 3), SystemRgb(COLOR_BTNSHADOW));
        f.ribbon->ShowAppMenu();
        Settle(f);
        EXPECT_NE(f.menu->FIndex(), -1);
        ClientShot(*f.form).SavePng(testing_support::ScreenshotPath("skin_ribbon", "appmenu_" + name + ".png"));
        f.ribbon->HideAppMenu(nullptr);
    }
}

struct PageAreaCase {
    const char* what;
    int tabs;
    bool hidden;
    int expected; // a system colour
};

// The page area with no page over it: the face colour without any tab, the
// band's shadow when there are tabs but all are hidden.
TEST(RibbonGalleryTest, ThePlainPageAreaWithoutAVisibleTab) {
    const PageAreaCase cases[] = {
        {"no tab at all", 0, false, COLOR_BTNFACE},
        {"every tab hidden", 2, true, COLOR_BTNSHADOW},
    };
    for (const PageAreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr form(wintest::MakeShownForm(400, 200));
        auto* ribbon = new skinforms::TbsRibbon(form.get());
        ribbon->SetParent(form.get());
        for (int i = 0; i < c.tabs; ++i) ribbon->Tabs().Add().SetVisible(!c.hidden);
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*ribbon);
        const cl::TRect page = ribbon->GetPageRect();
        EXPECT_EQ(shot.Pixel((page.Left + page.Right) / 2, (page.Top + page.Bottom) / 2), SystemRgb(c.expected));
        EXPECT_EQ(shot.Pixel(ribbon->Width() / 2, 5), SystemRgb(COLOR_BTNSHADOW));
    }
}

// Squeezed tabs draw a divider at each one's right edge; tabs that fit do not.
TEST(RibbonGalleryTest, SqueezedPlainTabsAreDividedByLines) {
    wintest::FormPtr form(wintest::MakeShownForm(200, 200));
    auto* ribbon = new skinforms::TbsRibbon(form.get());
    ribbon->SetParent(form.get());
    for (const char16_t* caption : {u"Home page", u"Insert things", u"View all"})
        ribbon->Tabs().Add().Page()->SetPageCaption(caption);
    ribbon->SetTabIndex(0);
    testing_support::ScreenCapture shot = testing_support::RenderControl(*ribbon);
    ASSERT_TRUE(ribbon->ShowDivider());
    const cl::TRect second = ribbon->Tabs().Items(1).ItemRect;
    EXPECT_EQ(shot.Pixel(second.Right, second.Bottom - 1), SystemRgb(COLOR_3DDKSHADOW));
    form->SetClientWidth(600);
    shot = testing_support::RenderControl(*ribbon);
    EXPECT_FALSE(ribbon->ShowDivider());
    const cl::TRect fitted = ribbon->Tabs().Items(1).ItemRect;
    EXPECT_EQ(shot.Pixel(fitted.Right, fitted.Bottom - 1), SystemRgb(COLOR_BTNSHADOW));
}

} // namespace

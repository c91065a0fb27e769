// The about box under Wine: the version record's texts over our own logo,
// decoded through GDI+, and closing with Esc or a click.
#include "app/about/TXWSplashMainForm.h"
#include "app/main/ZyrAppForm.h"
#include "base/TXWAppVersion.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/graphics/TPicture.h"
#include "gdiplus/images/TGDIPPicture.h"
#include "tests/app/main/MainWindowSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace mainwindow;

namespace {

class AboutBoxTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }
    cl::ustring LabelText(zyr::TXWSplashMain_Form& box, cl::ustring_view name) {
        return dynamic_cast<cl::TControl&>(*box.FindComponent(name)).Caption();
    }
};

TEST_F(AboutBoxTest, ShowsTheVersionRecordOverOurLogo) {
    zyr::TXWSplashMain_Form box(&Form(), nullptr);
    EXPECT_EQ(LabelText(box, u"AppName_Label"), u"Z-Y-R");
    EXPECT_EQ(LabelText(box, u"AppSubName_Label"), u"");
    EXPECT_EQ(LabelText(box, u"AppVersion_Label"), u"v1.55.0711");
    // The same version as the main window's caption.
    EXPECT_EQ(Form().Caption(), u"Z-Y-R " + LabelText(box, u"AppVersion_Label"));
    auto* logo = dynamic_cast<gdip::TGDIPPicture*>(box.Logo().Picture().Graphic());
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->Empty());
    EXPECT_EQ(logo->Width(), 379);
    box.Show();
    wintest::App().ProcessMessages();
    box.Repaint();
    const auto shot = testing_support::ScreenCapture::FromWindow(box.Handle());
    shot.SavePng(testing_support::ScreenshotPath("app", "about_en.png"));
}

TEST_F(AboutBoxTest, EscAndAClickCloseIt) {
    const struct {
        const char* how;
        std::function<void(zyr::TXWSplashMain_Form&)> act;
    } cases[] = {
        {"Esc", [](zyr::TXWSplashMain_Form& box) { box.Perform(WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"a click on the logo", [](zyr::TXWSplashMain_Form& box) { box.Logo().Click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        zyr::TXWSplashMain_Form box(&Form(), nullptr);
        box.Show();
        ASSERT_TRUE(box.Visible());
        c.act(box);
        EXPECT_FALSE(box.Visible());
    }
}

bool aboutBoxSeen = false;

// A timer callback of the platform's, so in its calling convention on 32 bits
// too: Esc to the active window once it is not the main window.
void CALLBACK CloseAboutBoxWhenShown(HWND, UINT, UINT_PTR, DWORD) {
    const HWND active = ::GetActiveWindow();
    if (active == nullptr) return;
    wchar_t text[64] = {};
    ::GetWindowTextW(active, text, 64);
    if (cl::ustring(reinterpret_cast<const char16_t*>(text)).starts_with(u"Z-Y-R")) return;
    aboutBoxSeen = true;
    ::PostMessageW(active, WM_KEYDOWN, VK_ESCAPE, 0);
}

// The link opens the box modally; Esc sent once it shows ends the modal loop.
TEST_F(AboutBoxTest, TheInfoLinkOpensItModally) {
    aboutBoxSeen = false;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 200, CloseAboutBoxWhenShown);
    Form().InfoLabelClick();
    ::KillTimer(nullptr, timer);
    EXPECT_TRUE(aboutBoxSeen);
}

} // namespace

// The frame's options of the form skinning component: the skinned frame
// switched off and on by the skin (and kept off by a ribbon), the default
// look's caption fonts, the skin's title in the form's own font, the form's
// icon on the system-menu button, the caption buttons hidden, a form that
// always resizes, the linked status bar's grip, and the maximize that stops a
// pixel short of a screen without a task bar.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/bars/TbsSkinStatusBar.h"
#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/paint/SkinFormPainter.h"
#include "tests/skin/forms/form/WindowRects.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace skin_form_frame_options_test {

using skin_forms_test::BoundsOf;
using skin_forms_test::SameRect;
using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;
using testing_support::ScreenCapture;

namespace {

constexpr skinframe::BorderIcons kAllIcons{.SystemMenu = true, .Minimize = true, .Maximize = true, .RollUp = true};

// Where the client area starts inside the window.
POINT ClientOffset(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const RECT r = BoundsOf(window);
    return {origin.x - r.left, origin.y - r.top};
}

bool HasRegion(HWND window) {
    HRGN probe = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetWindowRgn(window, probe);
    DeleteObject(probe);
    return kind != ERROR;
}

LRESULT HitTestAt(HWND window, int x, int y) {
    const RECT r = BoundsOf(window);
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(r.left + x, r.top + y));
}

// A 16 x 16 icon of one colour (0xRRGGBB).
HICON SolidIcon(std::uint32_t rgb) {
    std::vector<std::uint32_t> bits(16 * 16, 0xFF000000u | rgb);
    HBITMAP color = CreateBitmap(16, 16, 1, 32, bits.data());
    std::vector<std::uint8_t> maskBits(16 * 16 / 8, 0);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, maskBits.data());
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(color);
    DeleteObject(mask);
    return icon;
}

int CountPixels(const ScreenCapture& shot, const RECT& area, std::uint32_t rgb) {
    int n = 0;
    for (int y = std::max(0L, area.top); y < std::min<long>(shot.Height(), area.bottom); ++y)
        for (int x = std::max(0L, area.left); x < std::min<long>(shot.Width(), area.right); ++x)
            n += shot.Pixel(x, y) == rgb;
    return n;
}

// The rows from the first to the last that hold the colour in the area (0 for none).
int RowsHolding(const ScreenCapture& shot, const RECT& area, std::uint32_t rgb) {
    int first = -1;
    int last = -1;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (shot.Pixel(x, y) == rgb) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// A shown sizeable form with the synthetic frame skin (or none).
struct OptionsForm {
    std::unique_ptr<TbsSkinData> skin;
    wintest::FormPtr form;
    TbsBusinessSkinForm* component = nullptr;
    HWND window = nullptr;

    explicit OptionsForm(bool skinned = true, cl::TFormBorderStyle border = cl::bsSizeable) {
        wintest::App();
        if (skinned) {
            skin = testing_support::MakeSyntheticSkin();
            testing_support::AddSyntheticFormFrame(*skin);
        }
        form.reset(new cl::TForm(&wintest::App()));
        form->SetBorderStyle(border);
        form->SetCaption(u"Opcje");
        form->SetBounds(80, 60, 360, 260);
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        component->SetBorderIcons(kAllIcons);
        form->Show();
        window = form->Handle();
        wintest::WaitUntilOnScreen(window);
        SetForegroundWindow(window);
        wintest::PumpUntil([&] { return component->FormActive(); });
    }
    void Refresh() {
        window = form->Handle();
        RedrawWindow(window, nullptr, nullptr,
                     RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        wintest::App().ProcessMessages();
    }
    const skinframe::CaptionObject* Object(skinframe::StdCommand command) const {
        for (const skinframe::CaptionObject& o : component->Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::StdButton && o.Command == command) return &o;
        return nullptr;
    }
};

// The skin's system-menu button: a picture of its own, in the colour given.
void AddSystemMenuButton(TbsSkinData& skin, std::uint32_t rgb) {
    const int index = skin.FActivePictures.Add(testing_support::SolidPicture(12, 12, rgb));
    auto button = std::make_unique<skincore::TbsDataSkinStdButton>(u"sysmenu");
    button->Command = skincore::cmSysMenu;
    button->SkinRectInAPicture = true;
    button->ActivePictureIndex = index;
    button->SkinRect = {0, 0, 12, 12};
    skin.ObjectList.Add(std::move(button));
}

} // namespace

// A skin whose forms are not skinnable leaves the form the platform's frame,
// states and border icons; the skin switching back gives the skinned frame
// again, and a maximized form stays maximized across both switches.
TEST(SkinFormFrameOptions, TheSkinSwitchesTheSkinnedFrameOffAndOn) {
    OptionsForm f;
    const std::uint32_t skinTop = testing_support::SyntheticFormColor(true, testing_support::SkinPiece::Top);
    auto shows = [&](bool skinned) {
        f.Refresh();
        const ScreenCapture shot = wintest::CaptureWhen(
            f.window, [&](const ScreenCapture& s) { return (s.Pixel(f.form->Width() / 2, 1) == skinTop) == skinned; });
        shot.SavePng(testing_support::ScreenshotPath("skin_forms", skinned ? "skinnable_form_skinned.png"
                                                                           : "skinnable_form_platform_frame.png"));
        EXPECT_EQ(shot.Pixel(f.form->Width() / 2, 1) == skinTop, skinned);
        EXPECT_EQ(f.component->SkinnableForm(), skinned);
        EXPECT_EQ(HasRegion(f.window), skinned) << "the platform's frame has no region of the skin";
        EXPECT_EQ((GetWindowLongPtrW(f.window, GWL_STYLE) & WS_SYSMENU) == 0, skinned)
            << "the platform's frame shows the form's own icons";
        const POINT offset = ClientOffset(f.window);
        if (skinned) {
            EXPECT_EQ(offset.x, testing_support::kFormBorder);
            EXPECT_EQ(offset.y, testing_support::kFormCaptionHeight);
        }
        const LRESULT query = SendMessageW(f.window, skincore::WM_QUERYSKINNABLEFORM, 0, 0);
        EXPECT_TRUE(query == skincore::GrabPathReply || !skinned);
    };
    shows(true);
    f.skin->SetSkinnableForm(false);
    shows(false);
    EXPECT_TRUE(f.component->Buttons().Objects().empty()) << "no caption object without the skinned frame";
    f.skin->SetSkinnableForm(true);
    shows(true);
    EXPECT_FALSE(f.component->Buttons().Objects().empty());

    f.component->SetWindowState(cl::wsMaximized);
    f.skin->SetSkinnableForm(false);
    f.window = f.form->Handle();
    EXPECT_TRUE(IsZoomed(f.window)) << "the platform keeps the maximize";
    EXPECT_TRUE(IsWindowVisible(f.window));
    f.skin->SetSkinnableForm(true);
    f.window = f.form->Handle();
    EXPECT_FALSE(IsZoomed(f.window));
    EXPECT_EQ(f.component->WindowState(), cl::wsMaximized);
    EXPECT_TRUE(SameRect(BoundsOf(f.window), skin_forms_test::MaximizedAreaOf(f.window)));
    f.component->SetWindowState(cl::wsNormal);
    EXPECT_EQ(BoundsOf(f.window).left, 80);
}

// A ribbon keeps the platform's frame: set on the component, or with the
// skin's switch turned on afterwards.
TEST(SkinFormFrameOptions, ARibbonKeepsThePlatformsFrame) {
    OptionsForm f;
    f.component->SetUseRibbon(true);
    EXPECT_FALSE(f.component->SkinnableForm());
    f.skin->SetSkinnableForm(false);
    f.skin->SetSkinnableForm(true);
    EXPECT_FALSE(f.component->SkinnableForm());
    f.component->SetSkinData(f.skin.get());
    EXPECT_FALSE(f.component->SkinnableForm());
    f.Refresh();
    EXPECT_FALSE(HasRegion(f.form->Handle()));
    f.component->SetUseRibbon(false);
    f.component->SetSkinnableForm(true);
    EXPECT_TRUE(f.component->SkinnableForm());
    f.Refresh();
    EXPECT_TRUE(HasRegion(f.form->Handle()));
}

// The default look writes the title in the active caption font on an active
// form and in the inactive one on an inactive form.
TEST(SkinFormFrameOptions, TheDefaultLooksCaptionFonts) {
    OptionsForm f(false);
    f.form->SetCaption(u"Zażółć WWWW");
    cl::TFont active;
    active.SetName(u"Arial");
    active.SetHeight(16);
    active.SetColor(static_cast<cl::TColor>(0x0000C0)); // 0x00BBGGRR: dark red
    f.component->Painter().SetDefCaptionFont(active);
    cl::TFont inactive;
    inactive.Assign(&active);
    inactive.SetColor(static_cast<cl::TColor>(0xC00000)); // dark blue
    f.component->Painter().SetDefInActiveCaptionFont(inactive);
    const RECT caption{3, 3, f.form->Width() - 3, 22};
    constexpr std::uint32_t kRed = 0xC00000;
    constexpr std::uint32_t kBlue = 0x0000C0;
    f.Refresh();
    const ScreenCapture on =
        wintest::CaptureWhen(f.window, [&](const ScreenCapture& s) { return CountPixels(s, caption, kRed) > 20; });
    on.SavePng(testing_support::ScreenshotPath("skin_forms", "default_caption_font_active.png"));
    EXPECT_GT(CountPixels(on, caption, kRed), 20);
    EXPECT_EQ(CountPixels(on, caption, kBlue), 0);

    wintest::FormPtr other(wintest::MakeShownForm(120, 80));
    other->SetBounds(600, 400, 150, 100);
    SetForegroundWindow(other->Handle());
    wintest::PumpUntil([&] { return !f.component->FormActive(); });
    const ScreenCapture off =
        wintest::CaptureWhen(f.window, [&](const ScreenCapture& s) { return CountPixels(s, caption, kBlue) > 20; });
    off.SavePng(testing_support::ScreenshotPath("skin_forms", "default_caption_font_inactive.png"));
    EXPECT_GT(CountPixels(off, caption, kBlue), 20);
    EXPECT_EQ(CountPixels(off, caption, kRed), 0);
}

// With UseSkinFontInCaption off the skin's title takes the form's caption
// font (here a taller one) and keeps the skin's colour.
TEST(SkinFormFrameOptions, TheSkinsTitleInTheFormsOwnFont) {
    OptionsForm f;
    f.form->SetCaption(u"Ąę Wgyj");
    const RECT title{6, 0, testing_support::kTitleRight, testing_support::kFormCaptionHeight};
    const std::uint32_t color = testing_support::kTitleColor;
    f.Refresh();
    const ScreenCapture skinFont =
        wintest::CaptureWhen(f.window, [&](const ScreenCapture& s) { return CountPixels(s, title, color) > 10; });
    cl::TFont tall;
    tall.SetName(u"Times New Roman");
    tall.SetHeight(-21);
    f.component->Painter().SetDefCaptionFont(tall);
    f.Refresh();
    EXPECT_EQ(RowsHolding(ScreenCapture::FromWindow(f.window), title, color), RowsHolding(skinFont, title, color))
        << "with the skin's font the form's font is not used";
    f.component->Painter().SetUseSkinFontInCaption(false);
    f.Refresh();
    const ScreenCapture ownFont = wintest::CaptureWhen(f.window, [&](const ScreenCapture& s) {
        return RowsHolding(s, title, color) > RowsHolding(skinFont, title, color);
    });
    ownFont.SavePng(testing_support::ScreenshotPath("skin_forms", "skin_title_in_form_font.png"));
    EXPECT_GT(RowsHolding(ownFont, title, color), RowsHolding(skinFont, title, color) + 2);
}

// ShowIcon puts the form's icon, at the small icon's size, on the
// system-menu button of the default look and of a skin whose button is a
// picture of its own.
TEST(SkinFormFrameOptions, TheFormsIconOnTheSystemMenuButton) {
    constexpr std::uint32_t kIconColor = 0x10E040;
    constexpr std::uint32_t kButtonColor = 0x8040A0;
    HICON icon = SolidIcon(kIconColor);
    const cl::TSize small{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "skin" : "default look");
        OptionsForm f(skinned);
        if (skinned) {
            AddSystemMenuButton(*f.skin, kButtonColor);
            f.component->SetSkinData(f.skin.get());
        }
        f.form->SetIcon(icon);
        f.component->Painter().SetShowIcon(true);
        f.Refresh();
        const skinframe::CaptionObject* button = f.Object(skinframe::StdCommand::SysMenu);
        ASSERT_NE(button, nullptr);
        const cl::TRect r = button->ObjectRect;
        EXPECT_EQ(r.Width(), small.cx);
        EXPECT_EQ(r.Height(), small.cy);
        const RECT area{r.Left, r.Top, r.Right, r.Bottom};
        const ScreenCapture shot = wintest::CaptureWhen(
            f.window, [&](const ScreenCapture& s) { return CountPixels(s, area, kIconColor) > 100; });
        shot.SavePng(testing_support::ScreenshotPath("skin_forms",
                                                     skinned ? "show_icon_skin.png" : "show_icon_default_look.png"));
        EXPECT_GT(CountPixels(shot, area, kIconColor), small.cx * small.cy / 2);
        EXPECT_EQ(CountPixels(shot, area, kButtonColor), 0);
        EXPECT_EQ(HitTestAt(f.window, r.Left + 2, r.Top + 2), HTOBJECT) << "the icon opens the system menu";
        f.component->Painter().SetShowIcon(false);
        f.Refresh();
        const ScreenCapture plain = ScreenCapture::FromWindow(f.window);
        EXPECT_EQ(CountPixels(plain, area, kIconColor), 0);
        if (skinned) {
            EXPECT_GT(CountPixels(plain, area, kButtonColor), 50);
        }
    }
    DestroyIcon(icon);
}

// HideCaptionButtons: no caption button answers or shows, in either look;
// without the skinned frame the form shows no system menu either.
TEST(SkinFormFrameOptions, HiddenCaptionButtons) {
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "skin" : "default look");
        OptionsForm f(skinned);
        const skinframe::CaptionObject* close = f.Object(skinframe::StdCommand::Close);
        ASSERT_NE(close, nullptr);
        const cl::TRect r = close->ObjectRect;
        const int x = r.Left + r.Width() / 2;
        const int y = r.Top + r.Height() / 2;
        EXPECT_EQ(HitTestAt(f.window, x, y), HTOBJECT);
        f.component->Mouse().SetHideCaptionButtons(true);
        for (const skinframe::CaptionObject& o : f.component->Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::StdButton) {
                EXPECT_FALSE(o.Visible && o.Enabled);
            }
        EXPECT_EQ(HitTestAt(f.window, x, y), HTCAPTION) << "the caption moves the form where the button was";
        f.Refresh();
        ScreenCapture::FromWindow(f.window).SavePng(testing_support::ScreenshotPath(
            "skin_forms", skinned ? "hidden_caption_buttons_skin.png" : "hidden_caption_buttons_default.png"));
        f.component->Mouse().SetHideCaptionButtons(false);
        EXPECT_EQ(HitTestAt(f.window, x, y), HTOBJECT);
        if (!skinned) continue;
        f.component->Mouse().SetHideCaptionButtons(true);
        f.skin->SetSkinnableForm(false);
        EXPECT_EQ(GetWindowLongPtrW(f.form->Handle(), GWL_STYLE) & WS_SYSMENU, 0);
        f.component->Mouse().SetHideCaptionButtons(false);
        EXPECT_NE(GetWindowLongPtrW(f.form->Handle(), GWL_STYLE) & WS_SYSMENU, 0);
    }
}

// AlwaysResize sizes a form from its frame whatever its border style.
TEST(SkinFormFrameOptions, AlwaysResizeSizesEveryBorderStyle) {
    struct Case {
        cl::TFormBorderStyle border;
        bool skinned;
    };
    for (const Case& c : {Case{cl::bsSingle, true}, Case{cl::bsDialog, true}, Case{cl::bsSingle, false},
                          Case{cl::bsToolWindow, false}}) {
        SCOPED_TRACE(::testing::Message() << "border " << int(c.border) << (c.skinned ? " skin" : " default look"));
        OptionsForm f(c.skinned, c.border);
        const int w = f.form->Width();
        const int h = f.form->Height();
        EXPECT_NE(HitTestAt(f.window, w - 1, h / 2), HTRIGHT);
        EXPECT_NE(HitTestAt(f.window, w - 1, h - 1), HTBOTTOMRIGHT);
        f.component->States().SetAlwaysResize(true);
        EXPECT_EQ(HitTestAt(f.window, w - 1, h / 2), HTRIGHT);
        EXPECT_EQ(HitTestAt(f.window, w - 1, h - 1), HTBOTTOMRIGHT);
        EXPECT_EQ(HitTestAt(f.window, 0, h / 2), HTLEFT);
        f.component->SetWindowState(cl::wsMaximized);
        EXPECT_NE(HitTestAt(f.window, f.form->Width() - 1, f.form->Height() / 2), HTRIGHT)
            << "a maximized form does not size";
    }
}

// The linked status bar's grip sizes the form: the bar lets the point through
// and the frame answers it as its bottom-right corner; a maximized form
// hides the grip until it is restored.
TEST(SkinFormFrameOptions, TheStatusBarsGripSizesTheForm) {
    OptionsForm f;
    auto* bar = new skincontrols::TbsSkinStatusBar(f.form.get());
    bar->SetParent(f.form.get());
    bar->SetSkinData(f.skin.get());
    bar->SetSizeGrip(true);
    wintest::App().ProcessMessages();
    const cl::TRect grip = bar->Grip().Grip;
    POINT onGrip{grip.Left + grip.Width() / 2, grip.Top + grip.Height() / 2};
    ClientToScreen(bar->Handle(), &onGrip);
    const LPARAM at = MAKELPARAM(onGrip.x, onGrip.y);
    EXPECT_EQ(SendMessageW(bar->Handle(), WM_NCHITTEST, 0, at), HTBOTTOMRIGHT) << "unlinked, the bar sizes itself";
    EXPECT_EQ(WindowFromPoint(onGrip), bar->Handle());

    f.component->States().SetStatusBar(bar);
    EXPECT_EQ(SendMessageW(bar->Handle(), WM_NCHITTEST, 0, at), HTTRANSPARENT);
    EXPECT_EQ(SendMessageW(f.window, WM_NCHITTEST, 0, at), HTBOTTOMRIGHT);

    // The press lands on the form, which sizes from its corner.
    EXPECT_EQ(WindowFromPoint(onGrip), f.window);

    f.component->SetWindowState(cl::wsMaximized);
    EXPECT_FALSE(bar->ShowGrip());
    EXPECT_NE(SendMessageW(f.window, WM_NCHITTEST, 0, at), HTBOTTOMRIGHT);
    f.component->SetWindowState(cl::wsNormal);
    EXPECT_TRUE(bar->ShowGrip());

    delete bar;
    EXPECT_EQ(f.component->States().StatusBar(), nullptr) << "a freed bar is forgotten";
}

// Maximized, the form covers its work area; with no task bar on the primary
// screen it stops one pixel short on every side.
TEST(SkinFormFrameOptions, TheMaximizeStopsAPixelShortWithoutATaskBar) {
    OptionsForm f;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(MONITORINFO);
    GetMonitorInfoW(MonitorFromWindow(f.window, MONITOR_DEFAULTTONEAREST), &monitor);
    f.component->SetWindowState(cl::wsMaximized);
    const RECT r = BoundsOf(f.window);
    if (SameRect(monitor.rcWork, monitor.rcMonitor) && (monitor.dwFlags & MONITORINFOF_PRIMARY) != 0) {
        EXPECT_EQ(r.left, monitor.rcMonitor.left + 1);
        EXPECT_EQ(r.top, monitor.rcMonitor.top + 1);
        EXPECT_EQ(r.right, monitor.rcMonitor.right - 1);
        EXPECT_EQ(r.bottom, monitor.rcMonitor.bottom - 1);
    } else {
        EXPECT_TRUE(SameRect(r, monitor.rcWork));
    }
}

// A form that grows shows its logo at the new centre of its client, and none
// is left at the old one.
TEST(SkinFormFrameOptions, TheLogoFollowsTheClientsCentreOnAResize) {
    constexpr std::uint32_t kLogo = 0x884422;
    OptionsForm f;
    cl::TBitmap& logo = f.component->Painter().LogoBitMap();
    logo.SetSize(30, 20);
    logo.Canvas().Brush().SetColor(static_cast<cl::TColor>(0x224488)); // 0x00BBGGRR
    logo.Canvas().FillRect(cl::Rect(0, 0, 30, 20));
    f.Refresh();
    RECT client{};
    GetClientRect(f.window, &client);
    const POINT offset = ClientOffset(f.window);
    const POINT oldCentre{offset.x + client.right / 2, offset.y + client.bottom / 2};
    ASSERT_EQ(wintest::CaptureWhen(f.window,
                                   [&](const ScreenCapture& s) { return s.Pixel(oldCentre.x, oldCentre.y) == kLogo; })
                  .Pixel(oldCentre.x, oldCentre.y),
              kLogo);
    f.form->SetBounds(80, 60, 520, 380);
    wintest::App().ProcessMessages();
    GetClientRect(f.window, &client);
    const POINT newCentre{offset.x + client.right / 2, offset.y + client.bottom / 2};
    const ScreenCapture shot = wintest::CaptureWhen(
        f.window, [&](const ScreenCapture& s) { return s.Pixel(newCentre.x, newCentre.y) == kLogo; });
    shot.SavePng(testing_support::ScreenshotPath("skin_forms", "logo_after_resize.png"));
    EXPECT_EQ(shot.Pixel(newCentre.x, newCentre.y), kLogo);
    EXPECT_NE(shot.Pixel(oldCentre.x, oldCentre.y), kLogo) << "the logo at the old centre is painted over";
}

// With LogoBitMapTransparent the logo's transparent colour (its bottom-left
// pixel's) lets the client show through; without it the logo is drawn whole.
TEST(SkinFormFrameOptions, LogoBitMapTransparentLetsTheClientShowThroughTheLogo) {
    constexpr std::uint32_t kEdge = 0x884422, kMiddle = 0x22AA44;
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        OptionsForm f;
        cl::TBitmap& logo = f.component->Painter().LogoBitMap();
        logo.SetSize(40, 30);
        logo.Canvas().Brush().SetColor(static_cast<cl::TColor>(0x224488)); // 0x00BBGGRR of kEdge
        logo.Canvas().FillRect(cl::Rect(0, 0, 40, 30));
        logo.Canvas().Brush().SetColor(static_cast<cl::TColor>(0x44AA22)); // of kMiddle
        logo.Canvas().FillRect(cl::Rect(10, 10, 30, 20));
        f.component->Painter().SetLogoBitMapTransparent(transparent);
        f.Refresh();
        RECT client{};
        GetClientRect(f.window, &client);
        const POINT offset = ClientOffset(f.window);
        const POINT centre{offset.x + client.right / 2, offset.y + client.bottom / 2};
        // The logo lies centred: its middle at the centre, its edge 15 pixels left.
        const ScreenCapture shot = wintest::CaptureWhen(
            f.window, [&](const ScreenCapture& s) { return s.Pixel(centre.x, centre.y) == kMiddle; });
        EXPECT_EQ(shot.Pixel(centre.x, centre.y), kMiddle);
        const std::uint32_t edge = shot.Pixel(centre.x - 15, centre.y);
        if (transparent)
            EXPECT_NE(edge, kEdge) << "the transparent colour is drawn";
        else
            EXPECT_EQ(edge, kEdge);
    }
}

// A caption font set while a skin draws the frame repaints nothing: the
// skin's caption font is used. Without a skin the frame is painted anew.
TEST(SkinFormFrameOptions, CaptionFontsRepaintTheFrameOnlyWithoutASkin) {
    using SetFont = void (skinforms::SkinFormPainter::*)(const cl::TFont&);
    struct Case {
        const char* name;
        SetFont set;
    };
    const Case cases[] = {{"active", &skinforms::SkinFormPainter::SetDefCaptionFont},
                          {"inactive", &skinforms::SkinFormPainter::SetDefInActiveCaptionFont}};
    for (const Case& c : cases) {
        for (const bool skinned : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (skinned ? ", skinned" : ", plain"));
            OptionsForm f(skinned);
            f.Refresh();
            testing_support::MessageLog log(*f.form);
            cl::TFont font;
            font.SetName(u"Arial");
            font.SetHeight(18);
            (f.component->Painter().*c.set)(font);
            EXPECT_EQ(log.Count(WM_NCPAINT) > 0, !skinned);
        }
    }
}

// RealHeight: the height a rolled-up form rolls down to; set while rolled
// up, the roll-down takes it.
TEST(SkinFormFrameOptions, TheRealHeightOfARolledUpForm) {
    OptionsForm f;
    EXPECT_EQ(f.component->States().RealHeight(), 260);
    f.component->SetRollUpState(true);
    ASSERT_TRUE(f.component->RollUpState());
    EXPECT_LT(f.form->Height(), 100);
    EXPECT_EQ(f.component->States().RealHeight(), 260);
    f.component->States().SetRealHeight(300);
    f.component->SetRollUpState(false);
    EXPECT_EQ(f.form->Height(), 300);
    EXPECT_EQ(f.component->States().RealHeight(), 300);
}

// The form's style through the component: normal and stay-on-top are
// taken, the MDI styles are not; the border style is the form's.
TEST(SkinFormFrameOptions, TheFormsStyleAndBorderStyleThroughTheComponent) {
    OptionsForm f;
    f.component->SetFormStyle(cl::fsStayOnTop);
    EXPECT_EQ(f.form->FormStyle(), cl::fsStayOnTop);
    EXPECT_NE(GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    f.component->SetFormStyle(cl::fsMDIChild);
    f.component->SetFormStyle(cl::fsMDIForm);
    EXPECT_EQ(f.form->FormStyle(), cl::fsStayOnTop);
    f.component->SetFormStyle(cl::fsNormal);
    EXPECT_EQ(f.form->FormStyle(), cl::fsNormal);
    EXPECT_EQ(GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    f.component->SetFormBorderStyle(cl::bsSingle);
    EXPECT_EQ(f.form->BorderStyle(), cl::bsSingle);
    const int w = f.form->Width();
    EXPECT_NE(HitTestAt(f.form->Handle(), w - 1, f.form->Height() / 2), HTRIGHT) << "a single border does not size";
}

// A form showing a skin's preview looks active when it is not, and lights no
// caption button under the pointer.
TEST(SkinFormFrameOptions, APreviewAlwaysLooksActive) {
    OptionsForm f;
    f.component->Layers().SetPreviewMode(true);
    wintest::FormPtr other(wintest::MakeShownForm(120, 80));
    other->SetBounds(600, 400, 150, 100);
    SetForegroundWindow(other->Handle());
    wintest::PumpUntil([&] { return GetForegroundWindow() == other->Handle(); });
    f.Refresh();
    EXPECT_TRUE(f.component->FormActive());
    const std::uint32_t activeTop = testing_support::SyntheticFormColor(true, testing_support::SkinPiece::Top);
    const ScreenCapture shot = wintest::CaptureWhen(
        f.window, [&](const ScreenCapture& s) { return s.Pixel(f.form->Width() / 2, 1) == activeTop; });
    shot.SavePng(testing_support::ScreenshotPath("skin_forms", "preview_inactive_looks_active.png"));
    EXPECT_EQ(shot.Pixel(f.form->Width() / 2, 1), activeTop);
    const skinframe::CaptionObject* close = f.Object(skinframe::StdCommand::Close);
    ASSERT_NE(close, nullptr);
    const RECT r = BoundsOf(f.window);
    const POINT point{r.left + close->ObjectRect.Left + 3, r.top + close->ObjectRect.Top + 3};
    SetForegroundWindow(f.window);
    wintest::PumpUntil([&] { return GetForegroundWindow() == f.window; });
    EXPECT_TRUE(testing_support::MouseTaken({point.x, point.y}));
    EXPECT_EQ(f.component->Buttons().Hot(), -1);
    f.component->Layers().SetPreviewMode(false);
    testing_support::InjectMouse({point.x + 1, point.y});
    EXPECT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Hot() >= 0; }))
        << "out of the preview the button lights";
    EXPECT_EQ(skinforms::GetProductVersion(), u"9.27");
    testing_support::ParkPointer();
}

namespace {

// A skinned control that counts the cancel-mode notices it gets.
class CancelProbe : public skincontrols::TbsSkinControl {
public:
    using TbsSkinControl::TbsSkinControl;
    int cancels = 0;
    void WndProc(cl::TMessage& message) override {
        if (message.Msg == cl::CM_CANCELMODE) ++cancels;
        TbsSkinControl::WndProc(message);
    }
};

} // namespace

// A press on an MDI parent ends the pressed or dropped-down state of its
// visible, enabled skinned controls; other forms leave that to the controls.
TEST(SkinFormFrameOptions, AnMDIParentCancelsItsControlsModeOnAPress) {
    for (const bool mdi : {true, false}) {
        SCOPED_TRACE(mdi ? "MDI parent" : "normal form");
        OptionsForm f;
        if (mdi) f.form->SetFormStyle(cl::fsMDIForm);
        wintest::App().ProcessMessages();
        auto* shown = new CancelProbe(f.form.get());
        shown->SetParent(f.form.get());
        shown->SetBounds(10, 10, 80, 30);
        auto* hidden = new CancelProbe(f.form.get());
        hidden->SetParent(f.form.get());
        hidden->SetVisible(false);
        auto* disabled = new CancelProbe(f.form.get());
        disabled->SetParent(f.form.get());
        disabled->SetEnabled(false);
        for (CancelProbe* probe : {shown, hidden, disabled}) probe->HandleNeeded();
        wintest::App().ProcessMessages();
        for (CancelProbe* probe : {shown, hidden, disabled}) probe->cancels = 0;
        SendMessageW(f.form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
        SendMessageW(f.form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 150));
        EXPECT_EQ(shown->cancels, mdi ? 1 : 0);
        EXPECT_EQ(hidden->cancels, 0);
        EXPECT_EQ(disabled->cancels, 0);
    }
}

} // namespace skin_form_frame_options_test

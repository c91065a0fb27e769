// The caption band of a full layered border, as its 32-bit picture shows it:
// the standard buttons drawn with the alpha of their masks, the title's
// letters opaque while the band keeps its own alpha round them (also round a
// glow), the quick buttons' divider in the band's alpha and their lit
// background through the caption's mask; and the menus that drop from the
// band: a quick button's own menu, a menu linked to a caption button and the
// system menu, each under its button, the button down until the menu closes;
// no button lit on an inactive form; an MDI frame's title with its maximized
// child's caption.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/forms/form/caption/CaptionQuickButtons.h"
#include "skin/forms/form/caption/TbsQuickButtonItem.h"
#include "skin/forms/form/caption/TbsQuickButtonItems.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/layer/TbsFormLayerWindow.h"
#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"
#include "skin/forms/mdi/TbsSkinFormMDI.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "tests/skin/forms/form/QuickButtonImages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace caption_images_test {
HICON FlatIcon(std::uint32_t rgb);
void AddSysMenuButton(skincore::TbsSkinData& skin);
} // namespace caption_images_test

// The batched 32-bit build compiles the form's tests together.
namespace caption_band_test {

using skinforms::TbsBusinessSkinForm;
using skinframe::LayerWindow;
using testing_support::ButtonLook;
using testing_support::CaptionButton;

namespace {

using quick_images::AddQuickImage;
using quick_images::kImage;
// Every channel at most the band's alpha: the band keeps it as it is.
constexpr std::uint32_t kDivider = 0x20A0C0;

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

std::unique_ptr<skincore::TbsSkinPicture> GreyPicture(int width, int height, std::uint32_t grey) {
    return testing_support::SkinPictureOf(cl::PixelBuffer(width, height, 0xFF000000u | grey << 16 | grey << 8 | grey));
}

cl::TPoint CentreOf(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// A 300 x 200 form at (200, 150) on the synthetic full border, shown; the
// skin may be changed before Show.
struct BandForm {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsBusinessSkinForm* component = nullptr; // owned by the form
    skincore::TbsDataSkinCaption* title = nullptr;

    BandForm() {
        testing_support::AddSyntheticFormFrame(*skin);
        testing_support::AddSyntheticLayerFrame(*skin, {.FullBorder = true});
        for (int i = 0; i < skin->ObjectList.Count(); ++i)
            if (auto* caption = dynamic_cast<skincore::TbsDataSkinCaption*>(skin->ObjectList[i])) title = caption;
    }
    ~BandForm() { testing_support::ParkPointer(); }
    skincore::TbsDataSkinStdButton& Element(const char16_t* name) const {
        for (int i = 0; i < skin->ObjectList.Count(); ++i)
            if (skin->ObjectList[i]->IDName == name)
                return dynamic_cast<skincore::TbsDataSkinStdButton&>(*skin->ObjectList[i]);
        throw std::runtime_error("no such element");
    }
    void Show() {
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        form->SetBounds(200, 150, 300, 200);
        form->Show();
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
        component->LayerBorder().UpdateBorder();
    }
    HWND Top() const { return component->LayerBorder().Window(LayerWindow::Top)->Handle(); }
    cl::TPoint Screen(cl::TPoint band) const {
        RECT r{};
        ::GetWindowRect(Top(), &r);
        return {r.left + band.X, r.top + band.Y};
    }
    void MouseAt(cl::TPoint band, UINT msg = WM_MOUSEMOVE, WPARAM keys = 0) const {
        const cl::TPoint at = Screen(band);
        ::SetCursorPos(at.X, at.Y);
        ::SendMessageW(Top(), msg, keys, MAKELPARAM(band.X, band.Y));
    }
    std::uint32_t Pixel(cl::TPoint at) const {
        return *component->LayerBorder().Image(LayerWindow::Top)->PixelPtr(at.X, at.Y);
    }
    cl::TRect RectOf(const std::u16string& name) const {
        return component->Buttons().Objects()[static_cast<std::size_t>(component->Mouse().GetIndex(name))].ObjectRect;
    }
    cl::TRect TitleRect() const {
        for (const skinframe::CaptionObject& o : component->Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::Caption) return o.ObjectRect;
        return {};
    }
    void Save(const char* name) const {
        const skincore::TbsBitmap& band = *component->LayerBorder().Image(LayerWindow::Top);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(band.Width()) * band.Height());
        for (int y = 0; y < band.Height(); ++y)
            for (int x = 0; x < band.Width(); ++x)
                pixels[static_cast<std::size_t>(y) * band.Width() + x] = *band.PixelPtr(x, y);
        testing_support::ScreenCapture::FromPixels(band.Width(), band.Height(), pixels)
            .SavePng(testing_support::ScreenshotPath("skin_forms", name));
    }
};

// The image's colour rgb at alpha laid over the band's premultiplied pixel
// under it, within one step per channel.
bool Over(std::uint32_t pixel, std::uint32_t rgb, std::uint32_t alpha, std::uint32_t under) {
    for (int shift : {0, 8, 16, 24}) {
        const std::uint32_t top = shift == 24 ? alpha : (rgb >> shift & 0xFF) * alpha / 255;
        const int want = static_cast<int>(top + (under >> shift & 0xFF) * (255 - alpha) / 255);
        const int got = static_cast<int>(pixel >> shift & 0xFF);
        if (got < want - 2 || got > want + 2) return false;
    }
    return true;
}

skinforms::TbsSkinPopupMenu* OneLineMenu(cl::TComponent* owner) {
    auto* menu = new skinforms::TbsSkinPopupMenu(owner);
    auto* line = new cl::TMenuItem();
    line->SetCaption(u"Line");
    menu->Items().Add(line);
    return menu;
}

} // namespace

// Each image of a standard button takes the alpha of its own mask: the
// normal one, the hot one; without a mask it is opaque.
TEST(CaptionBandTest, AStandardButtonTakesTheAlphaOfItsMasks) {
    BandForm f;
    skincore::TbsDataSkinStdButton& close = f.Element(u"closebutton");
    close.AlphaMaskPictureIndex = f.skin->FActivePictures.Add(GreyPicture(40, 40, 0x80));
    close.AlphaMaskActivePictureIndex = f.skin->FActivePictures.Add(GreyPicture(40, 40, 0x40));
    f.Show();
    const cl::TPoint onClose = CentreOf(f.RectOf(u"closebutton"));
    const cl::TPoint onMinimize = CentreOf(f.RectOf(u"minbutton"));
    // The band's row above the button is the band under it.
    ASSERT_GT(f.RectOf(u"closebutton").Top, 0);
    const std::uint32_t under = f.Pixel({onClose.X, 0});
    using testing_support::SyntheticCaptionButtonColor;
    EXPECT_TRUE(
        Over(f.Pixel(onClose), SyntheticCaptionButtonColor(CaptionButton::Close, ButtonLook::Normal), 0x80, under))
        << std::hex << f.Pixel(onClose) << " over " << under;
    EXPECT_EQ(f.Pixel(onMinimize),
              0xFF000000u | SyntheticCaptionButtonColor(CaptionButton::Minimize, ButtonLook::Normal));
    f.MouseAt(onClose);
    ASSERT_EQ(f.component->Buttons().Hot(), f.component->Mouse().GetIndex(u"closebutton"));
    EXPECT_TRUE(Over(f.Pixel(onClose), SyntheticCaptionButtonColor(CaptionButton::Close, ButtonLook::Hot), 0x40, under))
        << std::hex << f.Pixel(onClose);
    f.Save("caption_band_button_masks.png");
}

// The title's letters are opaque; round them the band keeps its own alpha
// and colour. A glow round the letters fades into the band: its alpha lies
// between the band's and opaque, where before it was made opaque outright.
TEST(CaptionBandTest, TheTitleIsOpaqueOnItsLettersAndTheBandKeepsItsAlphaRoundThem) {
    struct Case {
        const char* name;
        bool glow;
    };
    for (const Case c : {Case{"plain", false}, Case{"glow", true}}) {
        SCOPED_TRACE(c.name);
        BandForm f;
        f.title->GlowEffect = c.glow;
        f.title->GlowSize = 3;
        f.title->GlowActiveColor = static_cast<cl::TColor>(0xFFFFFF);
        f.Show();
        f.form->SetCaption(u"Full border");
        f.component->LayerBorder().UpdateBorder();
        const cl::TRect title = f.TitleRect();
        ASSERT_FALSE(title.IsEmpty());
        int opaque = 0;
        int between = 0;
        int below = 0;
        for (int y = title.Top; y < title.Bottom; ++y)
            for (int x = title.Left; x < title.Right; ++x) {
                const std::uint32_t a = Alpha(f.Pixel({x, y}));
                opaque += a == 0xFF;
                between += a > testing_support::kLayerMaskAlpha && a < 0xFF;
                below += a < testing_support::kLayerMaskAlpha;
            }
        EXPECT_GT(opaque, 20);
        EXPECT_EQ(below, 0);
        if (c.glow) {
            EXPECT_GT(between, 20);
        }
        // Far right of the title, past its letters: the band as it was.
        const cl::TPoint clear{title.Right - 2, title.Top};
        EXPECT_EQ(Alpha(f.Pixel(clear)), static_cast<std::uint32_t>(testing_support::kLayerMaskAlpha));
        f.Save(c.glow ? "caption_band_title_glow.png" : "caption_band_title.png");
    }
}

// With quick buttons the divider before them keeps the band's alpha, and a
// lit button's background takes the alpha of the caption's mask for it.
TEST(CaptionBandTest, TheQuickButtonsDividerAndBackgroundTakeTheirAlpha) {
    cl::TCustomImageList images{nullptr, kImage, kImage}; // outlives the form
    AddQuickImage(images);
    struct Case {
        const char* name;
        int maskGrey; // -1: no mask
    };
    for (const Case c : {Case{"opaque background", -1}, Case{"masked background", 0x50}}) {
        SCOPED_TRACE(c.name);
        BandForm f;
        f.title->ActivePictureIndex =
            f.skin->FActivePictures.Add(testing_support::SkinPictureOf(cl::PixelBuffer(4, 12, 0xFF000000u | kDivider)));
        f.title->DividerRect = cl::Rect(0, 0, 2, 12);
        f.title->QuickButtonAlphaMaskPictureIndex =
            c.maskGrey < 0 ? -1
                           : f.skin->FActivePictures.Add(GreyPicture(60, 40, static_cast<std::uint32_t>(c.maskGrey)));
        f.Show();
        skinforms::TbsQuickButtonItem* button = f.component->QuickButtons().AddButton();
        button->SetImageIndex(0);
        f.component->SetQuickImageList(&images);
        f.component->LayerBorder().UpdateBorder();
        const cl::TRect title = f.TitleRect();
        const cl::TRect place = button->ItemRect;
        ASSERT_FALSE(place.IsEmpty());
        // The divider: three in from the title's left, centred on its height.
        const cl::TPoint onDivider{title.Left + 3, title.Top + title.Height() / 2};
        EXPECT_EQ(f.Pixel(onDivider), static_cast<std::uint32_t>(testing_support::kLayerMaskAlpha) << 24 | kDivider);
        f.MouseAt(CentreOf(place));
        ASSERT_TRUE(button->Active);
        // The background is laid over the band: its alpha over the band's.
        const std::uint32_t margin = f.Pixel({place.Left + 1, place.Top + 1});
        const std::uint32_t m = c.maskGrey < 0 ? 0xFFu : static_cast<std::uint32_t>(c.maskGrey);
        const std::uint32_t a = m + testing_support::kLayerMaskAlpha * (255 - m) / 255;
        EXPECT_NEAR(static_cast<int>(Alpha(margin)), static_cast<int>(a), 2) << std::hex << margin;
        EXPECT_EQ(f.Pixel(CentreOf(place)), 0xFFC00000u) << "the image over it, opaque";
        f.Save(c.maskGrey < 0 ? "caption_band_quick_opaque.png" : "caption_band_quick_masked.png");
        f.component->SetQuickImageList(nullptr);
    }
}

// A quick button with a menu drops it under itself from the band on the
// press, stays down while it is open, fires no click, and comes up when the
// menu closes.
TEST(CaptionBandTest, AQuickButtonsMenuDropsFromTheBand) {
    cl::TCustomImageList images{nullptr, kImage, kImage};
    AddQuickImage(images);
    BandForm f;
    f.Show();
    skinforms::TbsQuickButtonItem* button = f.component->QuickButtons().AddButton();
    button->SetImageIndex(0);
    int clicks = 0;
    button->OnClick = [&](cl::TObject*) { ++clicks; };
    button->SetPopupMenu(OneLineMenu(f.form.get()));
    f.component->SetQuickImageList(&images);
    f.component->LayerBorder().UpdateBorder();
    const cl::TRect place = button->ItemRect;
    skinforms::TbsSkinMenu& engine = f.component->Menus().Host().Engine();

    f.MouseAt(CentreOf(place));
    f.MouseAt(CentreOf(place), WM_LBUTTONDOWN, MK_LBUTTON);
    ASSERT_TRUE(wintest::PumpUntil([&] { return engine.Visible(); }));
    EXPECT_TRUE(button->Down);
    EXPECT_EQ(button->PopupMenu()->PopupPoint(), f.Screen({place.Left, place.Top}));
    f.MouseAt(CentreOf(place), WM_LBUTTONUP);
    EXPECT_TRUE(button->Down) << "down while its menu is open";
    EXPECT_EQ(clicks, 0);
    f.Save("caption_band_quick_menu.png");
    f.component->Menus().Host().CloseMenu();
    EXPECT_TRUE(wintest::PumpUntil([&] { return !button->Down; }));
    EXPECT_EQ(clicks, 0);
    f.component->SetQuickImageList(nullptr);
}

// A menu linked to a caption button drops under it from the band on the
// press instead of its command; the button stays pressed until the menu
// closes, and the release does not run the command.
TEST(CaptionBandTest, ALinkedMenuDropsFromTheBandsButton) {
    BandForm f;
    f.Show();
    skinforms::TbsSkinPopupMenu* menu = OneLineMenu(f.form.get());
    f.component->Mouse().LinkMenu(u"maxbutton", menu, false);
    const int maximize = f.component->Mouse().GetIndex(u"maxbutton");
    const cl::TRect place = f.RectOf(u"maxbutton");
    skinforms::TbsSkinMenu& engine = f.component->Menus().Host().Engine();

    f.MouseAt(CentreOf(place));
    f.MouseAt(CentreOf(place), WM_LBUTTONDOWN, MK_LBUTTON);
    ASSERT_TRUE(wintest::PumpUntil([&] { return engine.Visible(); }));
    EXPECT_EQ(f.component->Buttons().Pressed(), maximize);
    EXPECT_EQ(menu->PopupPoint(), f.Screen({place.Left, place.Top}));
    f.MouseAt(CentreOf(place), WM_LBUTTONUP);
    EXPECT_EQ(f.component->Buttons().Pressed(), maximize) << "down while its menu is open";
    EXPECT_EQ(f.component->WindowState(), cl::wsNormal) << "the menu, not the command";
    f.component->Menus().Host().CloseMenu();
    EXPECT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Pressed() == -1; }));
    EXPECT_EQ(f.component->WindowState(), cl::wsNormal);
}

// In icon mode the band's system-menu button is the form's icon, opaque.
TEST(CaptionBandTest, TheBandsSystemMenuButtonShowsTheFormsIconInIconMode) {
    constexpr std::uint32_t kIcon = 0xE02080;
    BandForm f;
    caption_images_test::AddSysMenuButton(*f.skin);
    const cl::UniqueIcon icon(caption_images_test::FlatIcon(kIcon));
    f.form->SetIcon(icon.Get());
    f.Show();
    f.component->Buttons().SetShowIcon(true);
    f.component->LayerBorder().UpdateBorder();
    const cl::TRect place = f.RectOf(u"sysmenubutton");
    EXPECT_EQ(place.Width(), ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(f.Pixel(CentreOf(place)), 0xFF000000u | kIcon);
    f.Save("caption_band_icon_mode.png");
    f.form->SetIcon(nullptr);
}

// Nothing in the band lights up while the form is inactive, and the button
// under the pointer goes dark when the form loses the activation.
TEST(CaptionBandTest, NothingInTheBandLightsUpOnAnInactiveForm) {
    BandForm f;
    f.Show();
    wintest::FormPtr other{wintest::MakeShownForm(120, 80)};
    other->SetBounds(700, 600, 200, 120);
    other->Show();
    const auto activate = [&](cl::TCustomForm& which) {
        ::SetForegroundWindow(which.Handle());
        return wintest::PumpUntil([&] { return f.component->FormActive() == (&which == f.form.get()); });
    };
    const int close = f.component->Mouse().GetIndex(u"closebutton");
    const cl::TPoint onClose = CentreOf(f.RectOf(u"closebutton"));
    ASSERT_TRUE(activate(*other));
    f.MouseAt(onClose);
    EXPECT_EQ(f.component->Buttons().Hot(), -1) << "the form is inactive";
    ASSERT_TRUE(activate(*f.form));
    f.MouseAt(onClose);
    EXPECT_EQ(f.component->Buttons().Hot(), close);
    ASSERT_TRUE(activate(*other));
    EXPECT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Hot() == -1; }));
}

// The band's system-menu button drops the system menu on the press and stays
// down while it is open; the second press of a double click closes the form
// and the menu.
TEST(CaptionBandTest, TheBandsSystemMenuButtonDropsItsMenuOnThePress) {
    BandForm f;
    caption_images_test::AddSysMenuButton(*f.skin);
    f.Show();
    const int sysMenu = f.component->Mouse().GetIndex(u"sysmenubutton");
    const cl::TRect place = f.RectOf(u"sysmenubutton");
    skinforms::TbsSkinMenu& engine = f.component->Menus().Host().Engine();

    f.MouseAt(CentreOf(place));
    f.MouseAt(CentreOf(place), WM_LBUTTONDOWN, MK_LBUTTON);
    ASSERT_TRUE(wintest::PumpUntil([&] { return engine.Visible(); }));
    EXPECT_EQ(f.component->Buttons().Pressed(), sysMenu);
    // Below the button in the band, not below its place on the form.
    RECT popup{};
    ::GetWindowRect(engine.TopWindow()->Handle(), &popup);
    const cl::TPoint below = f.Screen({place.Left, place.Bottom});
    EXPECT_NEAR(popup.left, below.X, 4);
    EXPECT_NEAR(popup.top, below.Y, 4);
    f.MouseAt(CentreOf(place), WM_LBUTTONUP);
    EXPECT_TRUE(engine.Visible()) << "the release leaves it open";
    EXPECT_EQ(f.component->Buttons().Pressed(), sysMenu);
    f.Save("caption_band_system_menu.png");
    f.MouseAt(CentreOf(place), WM_LBUTTONDBLCLK, MK_LBUTTON);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !::IsWindowVisible(f.form->Handle()); }));
    EXPECT_FALSE(engine.Visible());
}

// A full border's title on an MDI frame shows its maximized child's caption
// after its own, and leaves it out again when the child is restored.
TEST(CaptionBandTest, TheBandsTitleShowsTheMaximizedMDIChildsCaption) {
    struct MdiFrame {
        std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
        wintest::FormPtr frame{new cl::TForm(&wintest::App())};
        wintest::FormPtr child;
        ~MdiFrame() {
            child.reset();
            wintest::App().SetMainForm(nullptr);
            testing_support::ParkPointer();
        }
    } f;
    testing_support::AddSyntheticFormFrame(*f.skin);
    testing_support::AddSyntheticLayerFrame(*f.skin, {.FullBorder = true});
    f.frame->SetFormStyle(cl::fsMDIForm);
    f.frame->SetCaption(u"Frame");
    f.frame->SetBounds(200, 150, 420, 300);
    auto* component = new TbsBusinessSkinForm(f.frame.get());
    component->SetSkinData(f.skin.get());
    new skinforms::TbsSkinFormMDI(f.frame.get());
    wintest::App().SetMainForm(f.frame.get());
    f.frame->Show();
    ::SetForegroundWindow(f.frame->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive(); }));
    f.child.reset(new cl::TForm(&wintest::App()));
    f.child->SetFormStyle(cl::fsMDIChild);
    f.child->SetCaption(u"Child window");
    f.child->SetBounds(10, 10, 200, 120);
    auto* childComponent = new TbsBusinessSkinForm(f.child.get());
    childComponent->SetSkinData(f.skin.get());
    new skinforms::TbsSkinFormMDI(f.child.get());
    f.child->Show();
    wintest::App().ProcessMessages();
    ASSERT_TRUE(component->FullBorderInUse());
    // The title's opaque pixels in the band: its letters.
    const auto letters = [&] {
        const skincore::TbsBitmap& band = *component->LayerBorder().Image(LayerWindow::Top);
        cl::TRect title;
        for (const skinframe::CaptionObject& o : component->Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::Caption) title = o.ObjectRect;
        int count = 0;
        for (int y = title.Top; y < title.Bottom; ++y)
            for (int x = title.Left; x < title.Right; ++x) count += Alpha(*band.PixelPtr(x, y)) == 0xFF;
        return count;
    };
    component->LayerBorder().UpdateBorder();
    const int own = letters();
    ASSERT_GT(own, 20);
    childComponent->SetWindowState(cl::wsMaximized);
    EXPECT_TRUE(wintest::PumpUntil([&] { return letters() > 2 * own; }));
    const skincore::TbsBitmap& band = *component->LayerBorder().Image(LayerWindow::Top);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < band.Height(); ++y)
        for (int x = 0; x < band.Width(); ++x) pixels.push_back(*band.PixelPtr(x, y));
    testing_support::ScreenCapture::FromPixels(band.Width(), band.Height(), pixels)
        .SavePng(testing_support::ScreenshotPath("skin_forms", "caption_band_mdi_maximized_child.png"));
    childComponent->SetWindowState(cl::wsNormal);
    EXPECT_TRUE(wintest::PumpUntil([&] { return letters() == own; }));
}

} // namespace caption_band_test

// The caption objects' own pictures on a skinned form's frame: the caption
// title drawn through its active and inactive images and fading between
// them when the form's activation changes, the skin's inactive look on the
// inactive image, a disabled button's image, a user object painted by the
// application on demand, and the glow that a caption button shows around it
// while the mouse is on it. Frames are painted into a memory DC and read
// pixel by pixel; the glow and the user object are read from the screen.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "classlib/gui/window/services/TTimer.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/layered/win/TbsLayerManager.h"
#include "skin/core/layered/win/TbsLayerWindow.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"
#include "skin/forms/form/caption/CaptionGlow.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"
#include "skin/forms/form/paint/SkinFormPainter.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/skin/forms/form/PaintedFrame.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The batched 32-bit build compiles the form's tests together.
namespace caption_images_test {

using skinforms::TbsBusinessSkinForm;
using testing_support::ScreenCapture;

namespace {

// 0xRRGGBB as read back.
constexpr std::uint32_t kActiveCaption = 0x3070D0;
constexpr std::uint32_t kDisabledLook = 0x606060;
constexpr std::uint32_t kUserPaint = 0x10E040;

cl::TColor ColorOf(std::uint32_t rgb) {
    return static_cast<cl::TColor>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
}

using painted_frame::PaintFrame;

std::uint32_t Rgb(std::uint32_t pixel) {
    return pixel & 0xFFFFFFu;
}

int Channel(std::uint32_t rgb, int shift) {
    return static_cast<int>(rgb >> shift & 0xFF);
}

// Every channel of c lies between those of a and b, and c is neither.
bool Between(std::uint32_t c, std::uint32_t a, std::uint32_t b) {
    if (c == a || c == b) return false;
    for (int shift : {0, 8, 16}) {
        const int lo = std::min(Channel(a, shift), Channel(b, shift));
        const int hi = std::max(Channel(a, shift), Channel(b, shift));
        if (Channel(c, shift) < lo - 1 || Channel(c, shift) > hi + 1) return false;
    }
    return true;
}

} // namespace

// A flat-coloured icon of the small icon's size, owned by the caller.
HICON FlatIcon(std::uint32_t rgb) {
    const int w = ::GetSystemMetrics(SM_CXSMICON);
    const int h = ::GetSystemMetrics(SM_CYSMICON);
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(w) * h, rgb);
    std::vector<std::uint8_t> mask(static_cast<std::size_t>((w + 15) / 16 * 2) * h, 0);
    cl::UniqueBitmap colour(::CreateBitmap(w, h, 1, 32, colours.data()));
    cl::UniqueBitmap opaque(::CreateBitmap(w, h, 1, 1, mask.data()));
    ICONINFO info{TRUE, 0, 0, opaque.Get(), colour.Get()};
    return ::CreateIconIndirect(&info);
}

// A system-menu button with a picture of its own, at the caption's left.
void AddSysMenuButton(skincore::TbsSkinData& skin) {
    auto sysMenu = std::make_unique<skincore::TbsDataSkinStdButton>(u"sysmenubutton");
    sysMenu->Command = skincore::cmSysMenu;
    sysMenu->SkinRectInAPicture = true;
    sysMenu->ActivePictureIndex = skin.FActivePictures.Add(testing_support::SkinPictureOf(
        cl::PixelBuffer(2 * testing_support::kCaptionButtonWidth, testing_support::kCaptionButtonHeight, 0xFF204060u)));
    sysMenu->SkinRect = cl::Rect(0, 0, testing_support::kCaptionButtonWidth, testing_support::kCaptionButtonHeight);
    sysMenu->ActiveSkinRect = cl::Rect(testing_support::kCaptionButtonWidth, 0,
                                       2 * testing_support::kCaptionButtonWidth, testing_support::kCaptionButtonHeight);
    skin.ObjectList.Add(std::move(sysMenu));
}

namespace {

class CaptionImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::AddSyntheticFormFrame(*skin, true, false);
        for (int i = 0; i < skin->ObjectList.Count(); ++i) {
            if (auto* caption = dynamic_cast<skincore::TbsDataSkinCaption*>(skin->ObjectList[i])) title = caption;
            if (skin->ObjectList[i]->IDName == u"maxbutton")
                maximize = dynamic_cast<skincore::TbsDataSkinStdButton*>(skin->ObjectList[i]);
        }
        ASSERT_NE(title, nullptr);
        ASSERT_NE(maximize, nullptr);
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
        form->SetCaption(u"Survey");
        component = new TbsBusinessSkinForm(form.get());
    }
    void TearDown() override {
        testing_support::ParkPointer();
        if (component) component->SetSkinData(nullptr);
    }

    // The title's active image: one flat colour, as large as its place.
    void GiveTitleItsImages(bool morphing) {
        const cl::TRect& r = title->SkinRect;
        title->ActivePictureIndex = skin->FActivePictures.Add(
            testing_support::SkinPictureOf(cl::PixelBuffer(r.Width(), r.Height(), 0xFF000000u | kActiveCaption)));
        title->ActiveSkinRect = cl::Rect(0, 0, r.Width(), r.Height());
        title->Morphing = morphing;
    }
    void Apply() {
        component->SetSkinData(nullptr);
        component->SetSkinData(skin.get());
    }
    void Activate(bool active) { ::SendMessageW(form->Handle(), WM_NCACTIVATE, active ? TRUE : FALSE, 0); }
    // A point of the title's place right of its text, in window coordinates.
    cl::TPoint PastTheText() const {
        for (const skinframe::CaptionObject& o : component->Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::Caption) return {o.ObjectRect.Right - 4, o.ObjectRect.Top + 3};
        return {};
    }
    cl::TRect RectOf(const std::u16string& name) const {
        return component->Buttons().Objects()[static_cast<std::size_t>(component->Mouse().GetIndex(name))].ObjectRect;
    }
    cl::TPoint Screen(cl::TPoint windowPoint) const {
        RECT r{};
        ::GetWindowRect(form->Handle(), &r);
        return {r.left + windowPoint.X, r.top + windowPoint.Y};
    }
    static cl::TPoint Centre(const cl::TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    wintest::FormPtr form{wintest::MakeShownForm(280, 120)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    skincore::TbsDataSkinCaption* title = nullptr;
    skincore::TbsDataSkinStdButton* maximize = nullptr;
    TbsBusinessSkinForm* component = nullptr; // owned by the form
};

// Active, the title lies on its active image; inactive, on the frame
// picture's caption; on a change of activation it fades from one to the
// other a fifth at a time, so a frame painted half-way shows neither.
TEST_F(CaptionImagesTest, TheTitleFadesBetweenItsImagesWhenTheActivationChanges) {
    constexpr int kDeadlineMs = 15000; // for a busy machine
    GiveTitleItsImages(true);
    Apply();
    const skinforms::CaptionButtons& buttons = component->Buttons();
    EXPECT_FALSE(buttons.Morphing()) << "a new skin shows its look at once";
    Activate(true);
    ASSERT_TRUE(wintest::PumpUntil([&] { return buttons.Title().MorphWeight() == 1.0; }, kDeadlineMs));
    const cl::TPoint at = PastTheText();
    const std::uint32_t framePicture = testing_support::SyntheticFormColor(true, testing_support::SkinPiece::Top);
    const ScreenCapture active = PaintFrame(form->Handle());
    EXPECT_EQ(Rgb(active.Pixel(at.X, at.Y)), kActiveCaption);

    // The weight and the frame right after the fade's first tick, taken as it
    // ends: a busy machine may hand over the rest of the fade before the pump
    // looks again.
    double halfwayWeight = -1;
    std::optional<ScreenCapture> halfwayShot;
    cl::WindowProcLink firstTick(nullptr, form.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        next(m);
        if (m.Msg != WM_TIMER || m.WParam != skinforms::kMorphTimerId || halfwayShot) return;
        halfwayWeight = buttons.Title().MorphWeight();
        halfwayShot = PaintFrame(form->Handle());
    });
    Activate(false);
    ASSERT_TRUE(wintest::PumpUntil([&] { return halfwayShot.has_value(); }, kDeadlineMs));
    firstTick.Reset();
    EXPECT_LT(halfwayWeight, 1.0);
    ASSERT_GT(halfwayWeight, 0.0);
    const ScreenCapture& halfway = *halfwayShot;
    EXPECT_TRUE(Between(Rgb(halfway.Pixel(at.X, at.Y)), kActiveCaption, framePicture))
        << std::hex << halfway.Pixel(at.X, at.Y);
    ASSERT_TRUE(wintest::PumpUntil([&] { return buttons.Title().MorphWeight() == 0.0; }, kDeadlineMs));
    const ScreenCapture inactive = PaintFrame(form->Handle());
    EXPECT_EQ(Rgb(inactive.Pixel(at.X, at.Y)), framePicture);
    // The title's letters are on both images.
    int inactiveLetters = 0;
    for (int x = 8; x < at.X; ++x)
        for (int y = 2; y < testing_support::kFormCaptionHeight - 2; ++y)
            inactiveLetters += Rgb(inactive.Pixel(x, y)) == testing_support::kInactiveTitleColor;
    EXPECT_GT(inactiveLetters, 10);
    active.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_image_active.png"));
    halfway.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_image_halfway.png"));
    inactive.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_image_inactive.png"));
}

// Without skin effects or without morphing the title changes its image at
// once; without an active image it goes straight onto the frame's caption.
TEST_F(CaptionImagesTest, TheTitleChangesItsImageAtOnceWithoutAFade) {
    struct Case {
        const char* name;
        bool morphing;
        bool effects;
        bool image;
        std::uint32_t activeLook;
    };
    const std::uint32_t framePicture = testing_support::SyntheticFormColor(true, testing_support::SkinPiece::Top);
    const Case cases[] = {
        {"no morphing", false, true, true, kActiveCaption},
        {"no skin effects", true, false, true, kActiveCaption},
        {"no active image", false, true, false, framePicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.image) GiveTitleItsImages(c.morphing);
        skin->EnableSkinEffects = c.effects;
        Apply();
        Activate(true);
        EXPECT_FALSE(component->Buttons().Morphing());
        const cl::TPoint at = PastTheText();
        EXPECT_EQ(Rgb(PaintFrame(form->Handle()).Pixel(at.X, at.Y)), c.activeLook);
        Activate(false);
        EXPECT_FALSE(component->Buttons().Morphing());
        title->ActiveSkinRect = cl::TRect{};
        title->ActivePictureIndex = -1;
    }
}

// With the skin's automatic inactive look the inactive title image is drawn
// in it (here inverted); without it, as it is.
TEST_F(CaptionImagesTest, TheInactiveTitleImageTakesTheSkinsInactiveLook) {
    GiveTitleItsImages(false);
    title->StretchEffect = true; // the inactive title is drawn through its image too
    const std::uint32_t framePicture = testing_support::SyntheticFormColor(true, testing_support::SkinPiece::Top);
    for (const bool render : {false, true}) {
        SCOPED_TRACE(render ? "rendered" : "plain");
        skin->AutoRenderingInActiveImage = render;
        skin->InActiveEffect = skincore::ieInvert;
        Apply();
        Activate(false);
        const cl::TPoint at = PastTheText();
        const ScreenCapture shot = PaintFrame(form->Handle());
        EXPECT_EQ(Rgb(shot.Pixel(at.X, at.Y)), render ? (~framePicture & 0xFFFFFFu) : framePicture);
        if (render) shot.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_image_inactive_effect.png"));
    }
}

// The title's image is made at the caption's width, whatever the form's
// size: it covers the title's place to its right end.
TEST_F(CaptionImagesTest, TheTitleImageFollowsTheCaptionsWidth) {
    GiveTitleItsImages(false);
    Apply();
    Activate(true);
    for (const int width : {200, 280, 420}) {
        SCOPED_TRACE(width);
        ::SetWindowPos(form->Handle(), nullptr, 0, 0, width, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        const ScreenCapture shot = PaintFrame(form->Handle());
        cl::TRect place;
        for (const skinframe::CaptionObject& o : component->Buttons().Objects())
            if (o.Kind == skinframe::CaptionObjectKind::Caption) place = o.ObjectRect;
        ASSERT_FALSE(place.IsEmpty());
        EXPECT_EQ(Rgb(shot.Pixel(place.Right - 1, place.Top + 2)), kActiveCaption);
        EXPECT_EQ(Rgb(shot.Pixel(place.Right - 1, place.Bottom - 1)), kActiveCaption);
        EXPECT_NE(Rgb(shot.Pixel(place.Right, place.Top + 2)), kActiveCaption) << "and not past it";
        if (width == 420) shot.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_image_wider.png"));
    }
}

// Damaged skin data: picture indexes past the skin's pictures and
// rectangles outside them draw nothing of theirs, and the frame still paints.
TEST_F(CaptionImagesTest, PictureIndexesAndRectanglesOutsideTheSkinDrawNothingOfTheirs) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const int past = 1000;
    const Case cases[] = {
        {"title image index",
         [&] {
             title->ActivePictureIndex = past;
             title->ActiveSkinRect = cl::Rect(0, 0, 20, 10);
             title->Morphing = true;
         }},
        {"title image rectangle",
         [&] {
             GiveTitleItsImages(true);
             title->ActiveSkinRect = cl::Rect(500, 500, 900, 520);
         }},
        {"disabled rectangle", [&] { maximize->DisableSkinRect = cl::Rect(900, 900, 950, 950); }},
        {"glow index",
         [&] {
             maximize->GlowLayerPictureIndex = past;
             maximize->GlowLayerMaskPictureIndex = past;
         }},
        {"alpha masks",
         [&] {
             maximize->AlphaMaskPictureIndex = past;
             maximize->AlphaMaskActivePictureIndex = -5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage();
        Apply();
        Activate(true);
        component->Mouse().SetEnabled(u"maxbutton", false);
        const ScreenCapture shot = PaintFrame(form->Handle());
        const cl::TPoint corner{2, 2};
        EXPECT_EQ(Rgb(shot.Pixel(corner.X, corner.Y)),
                  testing_support::SyntheticFormColor(true, testing_support::SkinPiece::TopLeft));
        Activate(false);
        PaintFrame(form->Handle());
        testing_support::InjectMouse(Screen(Centre(RectOf(u"minbutton"))));
        wintest::PumpUntil([&] { return component->Buttons().Hot() >= 0; }, 500);
        EXPECT_TRUE(component->Buttons().Glow() == nullptr || !component->Buttons().Glow()->Visible(false));
        testing_support::ParkPointer();
    }
}

// A disabled button shows the skin's disabled image, and its normal one
// again once enabled; a button without a disabled image keeps its normal one.
TEST_F(CaptionImagesTest, ADisabledButtonShowsItsDisabledImage) {
    constexpr int w = testing_support::kCaptionButtonWidth;
    constexpr int h = testing_support::kCaptionButtonHeight;
    constexpr std::uint32_t kNormalLook = 0xC08020;
    // Two cells: the normal image, then the disabled one.
    cl::PixelBuffer cells(2 * w, h, 0xFF000000u | kNormalLook);
    for (int y = 0; y < h; ++y)
        for (int x = w; x < 2 * w; ++x) cells.SetPixel(x, y, 0xFF000000u | kDisabledLook);
    maximize->ActivePictureIndex = skin->FActivePictures.Add(testing_support::SkinPictureOf(cells));
    maximize->SkinRect = cl::Rect(0, 0, w, h);
    maximize->DisableSkinRect = cl::Rect(w, 0, 2 * w, h);
    maximize->ActiveSkinRect = maximize->DownRect = maximize->RestoreRect = cl::TRect{};
    maximize->Morphing = false;
    Apply();
    Activate(true);
    const cl::TPoint onMaximize = Centre(RectOf(u"maxbutton"));
    const cl::TPoint onMinimize = Centre(RectOf(u"minbutton"));
    const std::uint32_t minimizeLook = testing_support::SyntheticCaptionButtonColor(
        testing_support::CaptionButton::Minimize, testing_support::ButtonLook::Normal);
    EXPECT_EQ(Rgb(PaintFrame(form->Handle()).Pixel(onMaximize.X, onMaximize.Y)), kNormalLook);
    component->Mouse().SetEnabled(u"maxbutton", false);
    component->Mouse().SetEnabled(u"minbutton", false);
    const ScreenCapture disabled = PaintFrame(form->Handle());
    EXPECT_EQ(Rgb(disabled.Pixel(onMaximize.X, onMaximize.Y)), kDisabledLook);
    EXPECT_EQ(Rgb(disabled.Pixel(onMinimize.X, onMinimize.Y)), minimizeLook);
    disabled.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_button_disabled.png"));
    component->Mouse().SetEnabled(u"maxbutton", true);
    EXPECT_EQ(Rgb(PaintFrame(form->Handle()).Pixel(onMaximize.X, onMaximize.Y)), kNormalLook);
}

// The application paints a user object of the skin when asked by its name:
// on the frame's object, at once; a name that is no user object paints nothing.
TEST_F(CaptionImagesTest, AUserObjectIsPaintedOnDemandByItsName) {
    auto user = std::make_unique<skincore::TbsDataUserObject>(u"logo");
    user->SkinRect = cl::Rect(30, 4, 46, 18);
    skin->ObjectList.Add(std::move(user));
    std::vector<std::u16string> painted;
    component->OnPaintEvent = [&](const std::u16string& idName, HDC dc, const cl::TRect& rect) {
        painted.push_back(idName);
        const cl::UniqueBrush brush(::CreateSolidBrush(ColorOf(kUserPaint)));
        RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
        ::FillRect(dc, &r, brush.Get());
    };
    Apply();
    Activate(true);
    painted.clear();
    component->Mouse().UserObjectDraw(u"maxbutton");
    component->Mouse().UserObjectDraw(u"nosuchobject");
    EXPECT_TRUE(painted.empty());
    const cl::TRect place = RectOf(u"logo");
    // The frame painted once more over it first: only the call paints it now.
    ::ValidateRect(form->Handle(), nullptr);
    component->Mouse().UserObjectDraw(u"logo");
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted[0], u"logo");
    const cl::TPoint centre = Centre(place);
    const ScreenCapture shot = wintest::CaptureWhen(
        form->Handle(), [&](const ScreenCapture& s) { return Rgb(s.Pixel(centre.X, centre.Y)) == kUserPaint; });
    EXPECT_EQ(Rgb(shot.Pixel(centre.X, centre.Y)), kUserPaint);
    shot.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_user_object.png"));
}

// A button with glow pictures shows its glow in a layered window of its own
// around it while the mouse is on it, faded in; it goes when the mouse
// leaves. A button with a linked menu glows through the other manager; a
// skin that turns caption glows off shows none.
TEST_F(CaptionImagesTest, AButtonGlowsWhileTheMouseIsOnIt) {
    constexpr int kGlowX = 3;
    constexpr int kGlowY = 2;
    const int glow = skin->FActivePictures.Add(testing_support::SkinPictureOf(
        cl::PixelBuffer(testing_support::kCaptionButtonWidth + 2 * kGlowX,
                        testing_support::kCaptionButtonHeight + 2 * kGlowY, 0xFF000000u | 0xFFE040u)));
    const int mask = skin->FActivePictures.Add(testing_support::SkinPictureOf(
        cl::PixelBuffer(testing_support::kCaptionButtonWidth + 2 * kGlowX,
                        testing_support::kCaptionButtonHeight + 2 * kGlowY, 0xFF808080u)));
    for (int i = 0; i < skin->ObjectList.Count(); ++i) {
        skincore::TbsDataSkinObject& e = *skin->ObjectList[i];
        if (e.IDName != u"maxbutton" && e.IDName != u"minbutton") continue;
        e.GlowLayerPictureIndex = glow;
        e.GlowLayerMaskPictureIndex = mask;
        e.GlowLayerOffsetX = kGlowX;
        e.GlowLayerOffsetY = kGlowY;
        e.GlowLayerAlphaBlendValue = 200;
    }
    Apply();
    ::SetForegroundWindow(form->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive(); }));
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    auto* line = new cl::TMenuItem();
    line->SetCaption(u"Line");
    menu->Items().Add(line);
    component->Mouse().LinkMenu(u"minbutton", menu, false);
    const skinforms::CaptionButtons& buttons = component->Buttons();
    const int maxIndex = component->Mouse().GetIndex(u"maxbutton");
    const int minIndex = component->Mouse().GetIndex(u"minbutton");

    testing_support::InjectMouse(Screen(Centre(RectOf(u"maxbutton"))));
    ASSERT_TRUE(wintest::PumpUntil([&] { return buttons.Hot() == maxIndex; }));
    ASSERT_NE(buttons.Glow(), nullptr);
    EXPECT_TRUE(buttons.Glow()->Visible(false));
    EXPECT_FALSE(buttons.Glow()->Visible(true));
    const skincore::TbsLayerManager& plain = buttons.Glow()->Manager(false);
    ASSERT_NE(plain.LayerWindow(), nullptr);
    RECT r{};
    ::GetWindowRect(plain.LayerWindow()->Handle(), &r);
    const cl::TPoint corner = Screen({RectOf(u"maxbutton").Left, RectOf(u"maxbutton").Top});
    EXPECT_EQ(r.left, corner.X - kGlowX);
    EXPECT_EQ(r.top, corner.Y - kGlowY);
    EXPECT_EQ(r.right - r.left, testing_support::kCaptionButtonWidth + 2 * kGlowX);
    EXPECT_TRUE(::IsWindowVisible(plain.LayerWindow()->Handle()));
    EXPECT_TRUE(wintest::PumpUntil([&] { return plain.EndAlphaBlendValue() == 200 && !plain.Timer().Enabled(); }));

    testing_support::InjectMouse(Screen(Centre(RectOf(u"minbutton"))));
    ASSERT_TRUE(wintest::PumpUntil([&] { return buttons.Hot() == minIndex; }));
    EXPECT_FALSE(buttons.Glow()->Visible(false));
    EXPECT_TRUE(buttons.Glow()->Visible(true)) << "a button with a menu glows through the menu manager";

    // Pressed, its menu drops: the glow stays while the menu is open, also
    // with the pointer elsewhere, and goes when it closes.
    testing_support::InjectMouse(Screen(Centre(RectOf(u"minbutton"))), MOUSEEVENTF_LEFTDOWN);
    skinforms::TbsSkinMenu& engine = component->Menus().Host().Engine();
    ASSERT_TRUE(wintest::PumpUntil([&] { return engine.Visible(); }));
    testing_support::InjectMouse(Screen(Centre(RectOf(u"minbutton"))), MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(testing_support::MouseTaken(Screen({140, 60})));
    EXPECT_TRUE(buttons.Glow()->Visible(true)) << "while its menu is open";
    component->Menus().Host().CloseMenu();
    EXPECT_TRUE(wintest::PumpUntil([&] { return !buttons.Glow()->Visible(true); }));

    testing_support::InjectMouse(Screen({140, 80}));
    ASSERT_TRUE(wintest::PumpUntil([&] { return buttons.Hot() == -1; }));
    EXPECT_FALSE(buttons.Glow()->Visible(false));
    EXPECT_FALSE(buttons.Glow()->Visible(true));
    // Straight off the window from a glowing button: the glow goes too.
    testing_support::InjectMouse(Screen(Centre(RectOf(u"maxbutton"))));
    ASSERT_TRUE(wintest::PumpUntil([&] { return buttons.Glow()->Visible(false); }));
    RECT window{};
    ::GetWindowRect(form->Handle(), &window);
    testing_support::InjectMouse({window.right + 60, window.top - 40 < 0 ? window.bottom + 60 : window.top - 40});
    EXPECT_TRUE(wintest::PumpUntil([&] { return !buttons.Glow()->Visible(false); }));
    EXPECT_EQ(buttons.Hot(), -1);

    skin->ShowCaptionButtonGlowFrames = false;
    Apply();
    testing_support::InjectMouse(Screen(Centre(RectOf(u"maxbutton"))));
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == maxIndex; }));
    EXPECT_TRUE(component->Buttons().Glow() == nullptr || !component->Buttons().Glow()->Visible(false));
}

// Icon mode: the skin's system-menu button shows the form's icon at the
// small icon's size, and stays the icon under the mouse; without it, the
// button's own image at its own size.
TEST_F(CaptionImagesTest, TheSystemMenuButtonShowsTheFormsIconInIconMode) {
    constexpr std::uint32_t kIcon = 0xE02080;
    AddSysMenuButton(*skin);
    const cl::UniqueIcon icon(FlatIcon(kIcon));
    form->SetIcon(icon.Get());
    component->Buttons().SetShowIcon(true);
    Apply();
    ::SetForegroundWindow(form->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive(); }));
    const cl::TRect place = RectOf(u"sysmenubutton");
    EXPECT_EQ(place.Width(), ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(place.Height(), ::GetSystemMetrics(SM_CYSMICON));
    const cl::TPoint centre = Centre(place);
    EXPECT_EQ(Rgb(PaintFrame(form->Handle()).Pixel(centre.X, centre.Y)), kIcon);
    testing_support::InjectMouse(Screen(centre));
    ASSERT_TRUE(wintest::PumpUntil(
        [&] { return component->Buttons().Hot() == component->Mouse().GetIndex(u"sysmenubutton"); }));
    const ScreenCapture hot = PaintFrame(form->Handle());
    EXPECT_EQ(Rgb(hot.Pixel(centre.X, centre.Y)), kIcon) << "no hover look";
    hot.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_icon_mode.png"));
    testing_support::ParkPointer();

    component->Buttons().SetShowIcon(false);
    Apply();
    const cl::TRect own = RectOf(u"sysmenubutton");
    EXPECT_EQ(own.Width(), testing_support::kCaptionButtonWidth);
    EXPECT_EQ(Rgb(PaintFrame(form->Handle()).Pixel(Centre(own).X, Centre(own).Y)), 0x204060u);
    form->SetIcon(nullptr);
}

} // namespace

} // namespace caption_images_test

namespace caption_images_test {

// Each program skin's caption, active and inactive, for review, and with
// the form's icon on its system-menu button and the maximize button
// disabled; none of the four gives its title images of its own.
TEST(CaptionImagesGalleryTest, EachProgramSkinShowsItsCaptionActiveInactiveAndInIconMode) {
    constexpr std::uint32_t kIcon = 0xE02080;
    const cl::UniqueIcon icon(FlatIcon(kIcon));
    for (int i = 0; i < testing_support::kProgramSkins; ++i) {
        SCOPED_TRACE(i);
        skincore::TbsSkinData& skin = testing_support::ProgramSkin(i);
        wintest::FormPtr form{wintest::MakeShownForm(320, 120)};
        form->SetCaption(u"Zyr");
        form->SetIcon(icon.Get());
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(&skin);
        const auto save = [&](const ScreenCapture& shot, const char* look) {
            shot.SavePng(testing_support::ScreenshotPath("skin_forms", "caption_program_skin" + std::to_string(i) +
                                                                           "_" + look + ".png"));
        };
        for (const bool active : {true, false}) {
            ::SendMessageW(form->Handle(), WM_NCACTIVATE, active ? TRUE : FALSE, 0);
            save(PaintFrame(form->Handle()), active ? "active" : "inactive");
        }
        ::SendMessageW(form->Handle(), WM_NCACTIVATE, TRUE, 0);
        component->Buttons().SetShowIcon(true);
        component->Mouse().SetEnabled(u"maxbutton", false);
        const ScreenCapture iconMode = PaintFrame(form->Handle());
        const int sysMenu = component->Mouse().GetIndex(u"sysmenubutton");
        ASSERT_GE(sysMenu, 0);
        const skinframe::CaptionObject& o = component->Buttons().Objects()[static_cast<std::size_t>(sysMenu)];
        if (o.SkinRectInAPicture && o.Visible) {
            EXPECT_EQ(o.ObjectRect.Width(), ::GetSystemMetrics(SM_CXSMICON));
            const cl::TPoint c{(o.ObjectRect.Left + o.ObjectRect.Right) / 2,
                               (o.ObjectRect.Top + o.ObjectRect.Bottom) / 2};
            EXPECT_EQ(iconMode.Pixel(c.X, c.Y) & 0xFFFFFFu, kIcon);
        }
        save(iconMode, "icon_mode");
        component->SetSkinData(nullptr);
        form->SetIcon(nullptr);
    }
}

} // namespace caption_images_test

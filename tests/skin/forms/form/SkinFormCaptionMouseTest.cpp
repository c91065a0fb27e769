// The mouse on a skinned form's caption buttons, by real input on the
// synthetic skin's frame: nothing lights up while the form is inactive and a
// lit button goes dark when the form loses the activation; the system-menu
// button drops the system menu on the press and shows down while it is open,
// and a double click on it closes the form.
#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"

#include "classlib/gui/window/WindowProcLink.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/paint/SkinFormPainter.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "tests/skin/forms/form/PaintedFrame.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <cstdint>
#include <memory>
#include <vector>

// The batched build compiles the form's tests together.
namespace skin_form_caption_mouse_test {

using skinforms::TbsBusinessSkinForm;

namespace {

// The system-menu button's looks, one flat colour each.
constexpr std::uint32_t kSysMenuNormal = 0x204060;
constexpr std::uint32_t kSysMenuHot = 0x40A040;
constexpr std::uint32_t kSysMenuDown = 0xA04020;

// A system-menu button with a picture of its own (normal, hot and pressed
// side by side), at the caption's left.
void AddSystemMenuButton(skincore::TbsSkinData& skin) {
    constexpr int w = testing_support::kCaptionButtonWidth;
    constexpr int h = testing_support::kCaptionButtonHeight;
    cl::PixelBuffer pixels(3 * w, h);
    const std::uint32_t looks[] = {kSysMenuNormal, kSysMenuHot, kSysMenuDown};
    for (int look = 0; look < 3; ++look)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.SetPixel(look * w + x, y, 0xFF000000u | looks[look]);
    auto button = std::make_unique<skincore::TbsDataSkinStdButton>(u"sysmenubutton");
    button->Command = skincore::cmSysMenu;
    button->SkinRectInAPicture = true;
    button->ActivePictureIndex = skin.FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    button->SkinRect = cl::Rect(0, 0, w, h);
    button->ActiveSkinRect = cl::Rect(w, 0, 2 * w, h);
    button->DownRect = cl::Rect(2 * w, 0, 3 * w, h);
    skin.ObjectList.Add(std::move(button));
}

} // namespace

// Outside the anonymous namespace: the batched build warns of tests whose
// fixture has no linkage.
class SkinFormCaptionMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::AddSyntheticFormFrame(*skin, true, false);
        AddSystemMenuButton(*skin);
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        Activate(*form);
    }
    void TearDown() override {
        component->Menus().Host().CloseMenu();
        testing_support::ParkPointer();
        component->SetSkinData(nullptr);
    }

    void Activate(cl::TCustomForm& which) {
        ::SetForegroundWindow(which.Handle());
        ASSERT_TRUE(wintest::PumpUntil([&] { return ::GetActiveWindow() == which.Handle(); }));
        ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive() == (&which == form.get()); }));
    }
    int Index(const char16_t* name) const { return component->Mouse().GetIndex(name); }
    cl::TRect RectOf(const char16_t* name) const {
        return component->Buttons().Objects()[static_cast<std::size_t>(Index(name))].ObjectRect;
    }
    // The centre of an object on the screen.
    cl::TPoint OnScreen(const char16_t* name) const {
        RECT r{};
        ::GetWindowRect(form->Handle(), &r);
        const cl::TRect place = RectOf(name);
        return {r.left + (place.Left + place.Right) / 2, r.top + (place.Top + place.Bottom) / 2};
    }
    cl::TPoint InClient() const { return form->ClientToScreen({150, 100}); }
    // The frame's colour at the centre of an object.
    std::uint32_t LookOf(const char16_t* name) const {
        const cl::TRect place = RectOf(name);
        return painted_frame::PaintFrame(form->Handle())
                   .Pixel((place.Left + place.Right) / 2, (place.Top + place.Bottom) / 2) &
               0xFFFFFFu;
    }
    skinforms::TbsSkinMenu& Engine() { return component->Menus().Host().Engine(); }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    TbsBusinessSkinForm* component = nullptr;
};

namespace {

// The log holds a message of the kind at the screen point (the frame's mouse
// messages carry screen coordinates).
bool Saw(const testing_support::MessageLog& log, UINT msg, cl::TPoint screen) {
    for (const testing_support::MessageLog::Entry& e : log.Of(msg))
        if (GET_X_LPARAM(e.lParam) == screen.X && GET_Y_LPARAM(e.lParam) == screen.Y) return true;
    return false;
}

} // namespace

TEST_F(SkinFormCaptionMouseTest, NothingLightsUpOnAnInactiveFormAndALitButtonGoesDarkWithTheActivation) {
    wintest::FormPtr other{wintest::MakeShownForm(120, 80)};
    other->SetBounds(600, 500, 200, 120);
    other->Show();
    Activate(*other);
    const int close = Index(u"closebutton");
    ASSERT_GE(close, 0);
    const cl::TPoint onClose = OnScreen(u"closebutton");
    testing_support::MessageLog log(*form);

    testing_support::InjectMouse(onClose);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Saw(log, WM_NCMOUSEMOVE, onClose); }));
    EXPECT_EQ(component->Buttons().Hot(), -1) << "the form is inactive";

    Activate(*form);
    const cl::TPoint beside{onClose.X + 1, onClose.Y};
    testing_support::InjectMouse(beside);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == close; }));

    // The pointer stays on the button while another window takes the activation.
    Activate(*other);
    EXPECT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == -1; }));
}

// The system menu drops while the button is still held, below the button; the
// button shows down while the menu is open, the pointer elsewhere too, and
// comes up when the menu closes.
TEST_F(SkinFormCaptionMouseTest, TheSystemMenuButtonDropsTheSystemMenuOnThePress) {
    const int sysMenu = Index(u"sysmenubutton");
    ASSERT_GE(sysMenu, 0);
    const cl::TPoint at = OnScreen(u"sysmenubutton");
    EXPECT_EQ(LookOf(u"sysmenubutton"), kSysMenuNormal);
    testing_support::MessageLog log(*form);
    testing_support::InjectMouse(at);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == sysMenu; }));
    EXPECT_EQ(LookOf(u"sysmenubutton"), kSysMenuHot);

    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Engine().Visible(); })) << "opened on the press";
    EXPECT_EQ(component->Buttons().Pressed(), sysMenu);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Saw(log, WM_NCLBUTTONUP, at); }));
    EXPECT_TRUE(Engine().Visible()) << "the release leaves it open";
    EXPECT_EQ(component->Buttons().Pressed(), sysMenu);
    const cl::TPoint away = InClient();
    testing_support::InjectMouse(away);
    ASSERT_TRUE(wintest::PumpUntil([&] { return log.Count(WM_MOUSEMOVE) > 0; }));
    EXPECT_EQ(LookOf(u"sysmenubutton"), kSysMenuDown) << "down while its menu is open";
    testing_support::ScreenCapture::FromWindow(form->Handle())
        .SavePng(testing_support::ScreenshotPath("skin_forms", "caption_system_menu_on_press.png"));

    testing_support::InjectKey(VK_ESCAPE);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == -1; }));
    EXPECT_FALSE(Engine().Visible());
    EXPECT_EQ(LookOf(u"sysmenubutton"), kSysMenuNormal);
    EXPECT_TRUE(::IsWindowVisible(form->Handle()));
}

// An animated system-menu object in button style: the system menu drops on
// the press and the object shows its pressed image while the menu is open,
// the pointer elsewhere too; when the menu closes it plays its frames back
// down from the last one.
TEST_F(SkinFormCaptionMouseTest, AnAnimatedSystemMenuObjectShowsPressedWhileItsMenuIsOpen) {
    constexpr int w = testing_support::kCaptionButtonWidth;
    constexpr int h = testing_support::kCaptionButtonHeight;
    const std::uint32_t looks[] = {0x102030, 0x304050, 0x506070, 0xC08010}; // three frames, then pressed
    cl::PixelBuffer pixels(4 * w, h);
    for (int look = 0; look < 4; ++look)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels.SetPixel(look * w + x, y, 0xFF000000u | looks[look]);
    for (int i = 0; i < skin->ObjectList.Count(); ++i)
        if (skin->ObjectList[i]->IDName == u"sysmenubutton")
            dynamic_cast<skincore::TbsDataSkinStdButton*>(skin->ObjectList[i])->Command = skincore::cmDefault;
    auto animate = std::make_unique<skincore::TbsDataSkinAnimate>(u"sysanimation");
    animate->Command = skincore::cmSysMenu;
    animate->ButtonStyle = true;
    animate->SkinRectInAPicture = true;
    animate->ActivePictureIndex = skin->FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    animate->SkinRect = cl::Rect(0, 0, w, h);
    animate->ActiveSkinRect = cl::Rect(0, 0, 3 * w, h);
    animate->DownSkinRect = cl::Rect(3 * w, 0, 4 * w, h);
    animate->CountFrames = 3;
    // Several ticks to a frame: the first tick after the menu's close shows
    // the last frame before the fall moves it.
    animate->TimerInterval = 100;
    skin->ObjectList.Add(std::move(animate));
    component->SetSkinData(nullptr);
    component->SetSkinData(skin.get());
    const int object = Index(u"sysanimation");
    ASSERT_GE(object, 0);
    const cl::TPoint at = OnScreen(u"sysanimation");

    testing_support::InjectMouse(at);
    ASSERT_TRUE(wintest::PumpUntil([&] { return LookOf(u"sysanimation") == looks[2]; })) << "played forwards";
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return Engine().Visible(); })) << "opened on the press";
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    testing_support::MessageLog log(*form);
    testing_support::InjectMouse(InClient());
    ASSERT_TRUE(wintest::PumpUntil([&] { return log.Count(WM_MOUSEMOVE) > 0; }));
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == -1; }));
    EXPECT_EQ(LookOf(u"sysanimation"), looks[3]) << "pressed while its menu is open";

    // The looks from the menu's close to the rest, each taken at the tick of
    // the animation timer that paints it: a late look on a busy machine can
    // neither skip a frame nor find the fall over.
    std::vector<std::uint32_t> falling;
    const cl::WindowProcLink ticks(nullptr, form.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        next(m);
        if (m.Msg != WM_TIMER || m.WParam != skinforms::kAnimateTimerId) return;
        const std::uint32_t look = LookOf(u"sysanimation");
        if (falling.empty() || falling.back() != look) falling.push_back(look);
    });
    testing_support::InjectKey(VK_ESCAPE);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !Engine().Visible(); }));
    EXPECT_TRUE(wintest::PumpUntil([&] { return !falling.empty() && falling.back() == looks[0]; }))
        << "back down to the first";
    EXPECT_EQ(falling, (std::vector<std::uint32_t>{looks[2], looks[1], looks[0]}))
        << "played back down from the last frame, not put at rest";
}

// The second press of a double click closes the form and the menu the first
// one dropped.
TEST_F(SkinFormCaptionMouseTest, ADoubleClickOnTheSystemMenuButtonClosesTheForm) {
    const int sysMenu = Index(u"sysmenubutton");
    const cl::TPoint at = OnScreen(u"sysmenubutton");
    testing_support::InjectMouse(at);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == sysMenu; }));
    for (int click = 0; click < 2; ++click) {
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
        testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    }
    EXPECT_TRUE(wintest::PumpUntil([&] { return !::IsWindowVisible(form->Handle()); }));
    EXPECT_FALSE(Engine().Visible());
}

} // namespace skin_form_caption_mouse_test

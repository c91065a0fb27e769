// The caption objects' side the application sees, driven by real mouse input
// on the synthetic skin's frame: the mouse events of an object reach the
// component's events by the object's name, its hint shows while the pointer
// is on it and goes when it leaves, the hints follow the skin's language, and
// an object is found and disabled by its name, and a button drops the menu
// linked to it.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/image/Bmp.h"
#include "classlib/image/PixelBuffer.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/StringList.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/objects/TbsDataSkinButton.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using skinforms::TbsBusinessSkinForm;

class CaptionObjectEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::AddSyntheticFormFrame(*skin, true, false);
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        ::SetForegroundWindow(form->Handle());
        wintest::PumpUntil([&] { return component->FormActive(); });
    }
    void TearDown() override {
        testing_support::ParkPointer();
        component->SetSkinData(nullptr);
    }

    // The centre of the k-th button from the right end of the row, on the screen.
    cl::TPoint Slot(int k) const {
        RECT r{};
        ::GetWindowRect(form->Handle(), &r);
        const int right = (r.right - r.left) - testing_support::kFormBorder -
                          k * (testing_support::kCaptionButtonWidth + testing_support::kButtonsGap);
        return {r.left + right - testing_support::kCaptionButtonWidth / 2,
                r.top + testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
    }
    cl::TPoint InClient() const {
        RECT r{};
        ::GetWindowRect(form->Handle(), &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    TbsBusinessSkinForm* component = nullptr;
};

TEST_F(CaptionObjectEventsTest, AnObjectsMouseEventsReachTheFormByItsName) {
    std::vector<std::string> heard;
    auto name = [](const std::u16string& id) { return std::string(id.begin(), id.end()); };
    component->Mouse().OnMouseEnterEvent = [&](const std::u16string& id) { heard.push_back("enter " + name(id)); };
    component->Mouse().OnMouseLeaveEvent = [&](const std::u16string& id) { heard.push_back("leave " + name(id)); };
    component->Mouse().OnMouseMoveEvent = [&](const std::u16string& id, int, int, const cl::TRect& rect) {
        if (heard.empty() || heard.back() != "move " + name(id)) heard.push_back("move " + name(id));
        EXPECT_FALSE(rect.IsEmpty());
    };
    component->Mouse().OnMouseDownEvent = [&](const std::u16string& id, int, int, const cl::TRect&,
                                              cl::TMouseButton b) {
        heard.push_back("down " + name(id) + (b == cl::TMouseButton::mbLeft ? " left" : ""));
    };
    component->Mouse().OnMouseUpEvent = [&](const std::u16string& id, int, int, const cl::TRect&, cl::TMouseButton) {
        heard.push_back("up " + name(id));
    };
    const int maximize = component->Mouse().GetIndex(u"maxbutton");
    ASSERT_GE(maximize, 0);

    testing_support::InjectMouse(Slot(1));
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == maximize; }));
    testing_support::InjectMouse({Slot(1).X + 1, Slot(1).Y});
    wintest::PumpUntil([&] { return heard.size() >= 2; });
    testing_support::InjectMouse(Slot(1), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == maximize; }));
    // Released off the button: the release still goes to the pressed object.
    testing_support::InjectMouse(InClient());
    testing_support::InjectMouse(InClient(), MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == -1; }));
    const std::vector<std::string> expected = {"enter maxbutton", "move maxbutton", "down maxbutton left",
                                               "leave maxbutton", "up maxbutton"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(component->WindowState(), cl::TWindowState::wsNormal) << "released off the button: no command";
    component->Mouse().OnMouseEnterEvent = nullptr;
    component->Mouse().OnMouseLeaveEvent = nullptr;
    component->Mouse().OnMouseMoveEvent = nullptr;
    component->Mouse().OnMouseDownEvent = nullptr;
    component->Mouse().OnMouseUpEvent = nullptr;
}

TEST_F(CaptionObjectEventsTest, AButtonsHintShowsWhileThePointerIsOnIt) {
    auto* hint = new skincontrols::TbsSkinHint(form.get());
    component->SetSkinHint(hint);
    auto shown = [&] { return hint->Window().HandleAllocated() && ::IsWindowVisible(hint->Window().Handle()); };
    // Off: no hint.
    testing_support::InjectMouse(Slot(0));
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() >= 0; }));
    // A pause the check needs: longer than a hint's pause, with no hint.
    wintest::PumpFor(1000);
    EXPECT_FALSE(shown());
    testing_support::InjectMouse(InClient());
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == -1; }));

    component->Mouse().SetShowObjectHint(true);
    testing_support::InjectMouse(Slot(0));
    EXPECT_TRUE(wintest::PumpUntil(shown, 3000));
    testing_support::InjectMouse(InClient());
    EXPECT_TRUE(wintest::PumpUntil([&] { return !shown(); }, 1000));
}

// The hints come from the skin's strings and follow a change of them; a name
// no object has finds nothing and changes nothing; a disabled object answers
// no hit.
TEST_F(CaptionObjectEventsTest, HintsFollowTheSkinsLanguageAndObjectsAreFoundByName) {
    auto hintOf = [&](const char16_t* id) {
        return component->Buttons().Objects()[static_cast<std::size_t>(component->Mouse().GetIndex(id))].Hint;
    };
    EXPECT_EQ(hintOf(u"closebutton"), u"Close");
    skincore::TbsResourceStrData polish;
    cl::StringList lines;
    lines.Add(u"CLOSEBUTTON_HINT=Zamknij");
    lines.Add(u"MAXBUTTON_HINT=Maksymalizuj");
    polish.SetResStrings(lines);
    skin->SetResourceStrData(&polish);
    EXPECT_EQ(hintOf(u"closebutton"), u"Zamknij");
    EXPECT_EQ(hintOf(u"maxbutton"), u"Maksymalizuj");
    skin->SetResourceStrData(nullptr);
    EXPECT_EQ(hintOf(u"closebutton"), u"Close");

    EXPECT_EQ(component->Mouse().GetIndex(u"nosuchbutton"), -1);
    RECT r{};
    ::GetWindowRect(form->Handle(), &r);
    const cl::TPoint close{Slot(0).X - r.left, Slot(0).Y - r.top}; // window coordinates
    const int closeIndex = component->Mouse().GetIndex(u"closebutton");
    component->Mouse().SetEnabled(u"nosuchbutton", false);
    EXPECT_EQ(component->Buttons().ObjectAt(close), closeIndex);
    component->Mouse().SetEnabled(u"closebutton", false);
    EXPECT_EQ(component->Buttons().ObjectAt(close), -1) << "a disabled object takes no mouse";
    component->Mouse().SetEnabled(u"closebutton", true);
    EXPECT_EQ(component->Buttons().ObjectAt(close), closeIndex);
}

// A button with a linked menu drops it on the press instead of running its
// command, and shows pressed until the menu closes; names that are no button
// link nothing, and a freed menu is no longer dropped.
TEST_F(CaptionObjectEventsTest, AButtonWithALinkedMenuDropsItOnThePress) {
    auto* menu = new skinforms::TbsSkinPopupMenu(form.get());
    auto* line = new cl::TMenuItem();
    line->SetCaption(u"Line");
    menu->Items().Add(line);
    const int maximize = component->Mouse().GetIndex(u"maxbutton");
    component->Mouse().LinkMenu(u"maxbutton", menu, false);
    component->Mouse().LinkMenu(u"caption", menu, false);
    component->Mouse().LinkMenu(u"nosuchbutton", menu, false);
    EXPECT_EQ(component->Buttons().LinkedMenuOf(component->Mouse().GetIndex(u"caption")).Menu, nullptr);
    EXPECT_EQ(component->Buttons().LinkedMenuOf(maximize).Menu, menu);
    skinforms::TbsSkinMenu& engine = component->Menus().Host().Engine();

    testing_support::InjectMouse(Slot(1));
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == maximize; }));
    testing_support::InjectMouse(Slot(1), MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return engine.Visible(); }));
    EXPECT_EQ(component->Buttons().Pressed(), maximize);
    EXPECT_TRUE(testing_support::MouseTaken(Slot(1), MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(component->Buttons().Pressed(), maximize) << "down while its menu is open";
    EXPECT_EQ(component->WindowState(), cl::TWindowState::wsNormal) << "the menu, not the command";
    menu->Host()->CloseMenu();
    EXPECT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == -1; }));
    EXPECT_EQ(component->WindowState(), cl::TWindowState::wsNormal);

    delete menu;
    EXPECT_EQ(component->Buttons().LinkedMenuOf(maximize).Menu, nullptr);
}

// A button's mask lies at the button's own top-left corner: black is the
// button, white is not, and past the mask's right or bottom edge is not the
// button either.
TEST_F(CaptionObjectEventsTest, AButtonIsHitOnlyOnTheBlackOfItsMask) {
    constexpr int kCut = 3;
    constexpr int kMaskWidth = testing_support::kCaptionButtonWidth / 2;
    cl::PixelBuffer pixels(kMaskWidth, testing_support::kCaptionButtonHeight, 0xFF000000u);
    for (int y = 0; y < kCut; ++y)
        for (int x = 0; x < kCut; ++x) pixels.SetPixel(x, y, 0xFFFFFFFFu);
    cl::MemoryStream stream;
    cl::Bmp(pixels).SaveToStream(stream);
    stream.SetPosition(0);
    auto mask = std::make_unique<skincore::TbsSkinPicture>();
    mask->LoadFromStream(stream);
    const int maskIndex = skin->FActivePictures.Add(std::move(mask));
    for (int i = 0; i < skin->ObjectList.Count(); ++i)
        if (auto* button = dynamic_cast<skincore::TbsDataSkinButton*>(skin->ObjectList[i]);
            button && button->IDName == u"maxbutton")
            button->ActiveMaskPictureIndex = maskIndex;
    component->SetSkinData(nullptr);
    component->SetSkinData(skin.get());
    const int maximize = component->Mouse().GetIndex(u"maxbutton");
    ASSERT_GE(maximize, 0);

    RECT window{};
    ::GetWindowRect(form->Handle(), &window);
    const cl::TPoint centre{Slot(1).X - window.left, Slot(1).Y - window.top};
    const cl::TPoint corner{centre.X - testing_support::kCaptionButtonWidth / 2,
                            centre.Y - testing_support::kCaptionButtonHeight / 2};
    struct Case {
        const char* what;
        cl::TPoint at;
        bool hit;
    };
    const Case cases[] = {
        {"on the black", {corner.X + kMaskWidth / 2, centre.Y}, true},
        {"on the white corner", {corner.X + 1, corner.Y + 1}, false},
        {"just past the white", {corner.X + kCut, corner.Y}, true},
        {"right of the mask", {corner.X + kMaskWidth + 2, centre.Y}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(component->Buttons().ObjectAt(c.at) == maximize, c.hit) << c.what;
}

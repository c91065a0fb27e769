// The per-control kinds on one form under Wine, in the synthetic skin: a
// platform push button registered by name and a progress bar registered by
// class, each drawn from its element; a skin without the element shows the
// parent's background; removing the skin or the control gives back the
// platform's look.
#include "skin/adapter/subclasses/base/SubclassFamily.h"

#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/comctrls/TProgressBar.h"
#include "classlib/gui/comctrls/TTabControl.h"
#include "classlib/gui/comctrls/TTrackBar.h"
#include "classlib/gui/comctrls/TUpDown.h"
#include "classlib/gui/window/Messages.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/model/faces/TabPageFrame.h"
#include "skin/core/barelements/TbsDataSkinGaugeControl.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <string>

using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

constexpr std::uint32_t kGaugeBack = 0x204060;
constexpr std::uint32_t kGaugeFill = 0x60C020;

// A 40 x 10 gauge picture: the background in the left half, the progress
// picture in the right half; the progress area is 2 pixels in.
void AddFamilyGauge(skincore::TbsSkinData& skin) {
    cl::PixelBuffer pixels(40, 10, 0xFF000000u | kGaugeBack);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 40; ++x) pixels.SetPixel(x, y, 0xFF000000u | kGaugeFill);
    skin.FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    auto e = std::make_unique<skincore::TbsDataSkinGaugeControl>(u"gauge");
    e->PictureIndex = skin.FActivePictures.Count() - 1;
    e->SkinRect = cl::Rect(0, 0, 20, 10);
    e->Cut.LTPoint = {3, 3};
    e->Cut.RTPoint = {17, 3};
    e->Cut.LBPoint = {3, 7};
    e->ProgressArea = cl::Rect(2, 2, 18, 8);
    e->ProgressRect = cl::Rect(20, 0, 40, 10);
    // A vertical gauge of the same pieces: flat colours stretch alike.
    auto v = std::make_unique<skincore::TbsDataSkinGaugeControl>(u"vgauge");
    v->PictureIndex = e->PictureIndex;
    v->SkinRect = e->SkinRect;
    v->Cut = e->Cut;
    v->ProgressArea = e->ProgressArea;
    v->ProgressRect = e->ProgressRect;
    v->Vertical = true;
    skin.CtrlList.Add(std::move(e));
    skin.CtrlList.Add(std::move(v));
}

class SubclassFamilyTest : public ::testing::Test {
protected:
    void SetUp() override {
        skinadapter::RegisterSubclassFamily();
        AddFamilyGauge(*skin);
        button = new cl::TButton(form.get());
        button->SetName(u"OkButton");
        button->SetParent(form.get());
        button->SetBounds(10, 10, 90, 30);
        button->SetCaption(u"OK");
        bar = new cl::TProgressBar(form.get());
        bar->SetName(u"Bar");
        bar->SetParent(form.get());
        bar->SetBounds(10, 60, 200, 20);
        bar->SetPosition(50);
        adapter->SetSkinData(skin.get());
        // The button by its name, the bar by its class.
        adapter->KindList(skinadapter::kButtonKind).Add(u"okbutton");
        adapter->KindList(skinadapter::kProgressBarKind).Add(u"tprogressbar");
        adapter->AddControl(button, adapter->KindList(skinadapter::kButtonKind));
        adapter->AddControl(bar, adapter->KindList(skinadapter::kProgressBarKind));
    }

    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    skinadapter::TbsaSkinAdapter* adapter = new skinadapter::TbsaSkinAdapter(form.get());
    cl::TButton* button = nullptr;
    cl::TProgressBar* bar = nullptr;
};

} // namespace

TEST_F(SubclassFamilyTest, EachControlIsDrawnFromItsElement) {
    EXPECT_EQ(adapter->Manager().SubclassCount(), 2);
    const testing_support::ScreenCapture face = testing_support::RenderControl(*button);
    EXPECT_EQ(face.Pixel(1, 1), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(face.Pixel(10, 15), SyntheticColor(SkinState::Normal, SkinPiece::Client));
    const testing_support::ScreenCapture gauge = testing_support::RenderControl(*bar);
    const int w = gauge.Width();
    EXPECT_EQ(gauge.Pixel(1, 10), kGaugeBack) << "outside the progress area";
    EXPECT_EQ(gauge.Pixel(w / 4, 10), kGaugeFill) << "the first half is filled";
    EXPECT_EQ(gauge.Pixel(w * 3 / 4, 10), kGaugeBack) << "the second half is not";
    face.SavePng(testing_support::ScreenshotPath("skin_adapter", "subclass_family_synthetic.png"));
}

TEST_F(SubclassFamilyTest, HotAndPressedFacesFollowTheButtonsState) {
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(10, 15), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    ::SendMessageW(button->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(10, 15),
              SyntheticColor(SkinState::Down, SkinPiece::Client));
    ::SendMessageW(button->Handle(), WM_KEYUP, VK_SPACE, 0);
}

TEST_F(SubclassFamilyTest, MissingElementShowsTheParentsBackground) {
    auto bare = testing_support::MakeSyntheticSkin(testing_support::SyntheticVariant::NoButton);
    adapter->SetSkinData(bare.get());
    adapter->AddControl(button, adapter->KindList(skinadapter::kButtonKind));
    const testing_support::ScreenCapture face = testing_support::RenderControl(*button);
    EXPECT_EQ(face.Pixel(2, 2), wintest::Rgb(form->Color()));
    EXPECT_EQ(face.Pixel(45, 2), wintest::Rgb(form->Color()));
    adapter->SetSkinData(skin.get());
}

TEST_F(SubclassFamilyTest, RemovingTheSkinOrTheControlGivesBackThePlatformLook) {
    const std::uint32_t skinned = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    ASSERT_EQ(testing_support::RenderControl(*button).Pixel(10, 15), skinned);
    adapter->SetSkinData(nullptr);
    EXPECT_NE(testing_support::RenderControl(*button).Pixel(10, 15), skinned);
    adapter->SetSkinData(skin.get());
    adapter->RemoveControl(button);
    EXPECT_EQ(adapter->Manager().SubclassCount(), 1);
    EXPECT_NE(testing_support::RenderControl(*button).Pixel(10, 15), skinned);
}

TEST_F(SubclassFamilyTest, CheckBoxShowsItsImageAndLightensTheIndeterminateOne) {
    auto* box = new cl::TCheckBox(form.get());
    box->SetName(u"Box");
    box->SetParent(form.get());
    box->SetBounds(10, 100, 120, 20);
    box->SetCaption(u"Check");
    box->SetAllowGrayed(true);
    adapter->AddControl(box, adapter->KindList(skinadapter::kCheckBoxKind));
    const std::uint32_t checked = testing_support::SyntheticMarkerColor(SkinState::Down);
    const auto lighten = [](std::uint32_t c) {
        std::uint32_t out = 0;
        for (int shift : {0, 8, 16}) out |= static_cast<std::uint32_t>((((c >> shift) & 0xFF) + 255) / 2) << shift;
        return out;
    };
    struct Case {
        const char* name;
        cl::TCheckBoxState state;
        std::uint32_t expected;
    };
    const Case cases[]{
        {"unchecked", cl::cbUnchecked, testing_support::SyntheticMarkerColor(SkinState::Normal)},
        {"checked", cl::cbChecked, checked},
        {"indeterminate: checked, halfway to white", cl::cbGrayed, lighten(checked)},
    };
    for (const Case& c : cases) {
        box->SetState(c.state);
        EXPECT_EQ(testing_support::RenderControl(*box).Pixel(2, 10), c.expected) << c.name;
    }
}

TEST_F(SubclassFamilyTest, TrackBarDrawsItsTicksInTheSkinsTextColour) {
    auto* track = new cl::TTrackBar(form.get());
    track->SetName(u"Track");
    track->SetParent(form.get());
    track->SetBounds(10, 130, 200, 40);
    adapter->AddControl(track, adapter->KindList(skinadapter::kTrackBarKind));
    RECT channel{};
    ::SendMessageW(track->Handle(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    RECT thumb{};
    ::SendMessageW(track->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The long tick of the thumb's last position (the thumb rests at the
    // first), 4 pixels below the channel.
    const int x = channel.right - 1 - (thumb.right - thumb.left) / 2;
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*track);
    EXPECT_EQ(drawn.Pixel(x, channel.bottom - 1 + 4), wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcBtnText)));
    EXPECT_NE(drawn.Pixel(x - 1, channel.bottom - 1 + 4), wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcBtnText)));
}

TEST_F(SubclassFamilyTest, DropDownListDragSelectsUntilTheCaptureIsLost) {
    struct Case {
        const char* name;
        bool captureLost;
        LRESULT expected;
    };
    const Case cases[]{
        {"button held: the item under the pointer", false, 3},
        {"capture lost: later moves select nothing", true, 0},
    };
    for (const Case& c : cases) {
        const HWND list = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 220,
                                            10, 70, 82, form->Handle(), nullptr, nullptr, nullptr);
        for (const wchar_t* item : {L"one", L"two", L"three", L"four", L"five", L"six", L"seven"})
            ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        adapter->Manager().CollectWindow(list, *skinadapter::FindSubclassKind(skinadapter::kComboListKind));
        const int row = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, row / 2));
        ASSERT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << c.name;
        if (c.captureLost) {
            ::ReleaseCapture();
            ::SendMessageW(list, WM_CAPTURECHANGED, 0, 0);
        }
        ::SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(5, row * 3 + row / 2));
        EXPECT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), c.expected) << c.name;
        ::ReleaseCapture();
        ::DestroyWindow(list);
    }
}

TEST_F(SubclassFamilyTest, PicturesOfTheFormInEachSkin) {
    auto* box = new cl::TCheckBox(form.get());
    box->SetName(u"Box");
    box->SetParent(form.get());
    box->SetBounds(10, 100, 120, 20);
    box->SetCaption(u"A check box with a caption too long to show");
    box->SetChecked(true);
    auto* track = new cl::TTrackBar(form.get());
    track->SetName(u"Track");
    track->SetParent(form.get());
    track->SetBounds(10, 130, 200, 40);
    adapter->AddControl(box, adapter->KindList(skinadapter::kCheckBoxKind));
    adapter->AddControl(track, adapter->KindList(skinadapter::kTrackBarKind));
    const auto snap = [&](const std::string& name) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*form);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_adapter", "subclass_form_" + name + ".png")));
    };
    snap("synthetic");
    for (int i = 0; i < 4; ++i) {
        adapter->SetSkinData(&testing_support::ProgramSkin(i));
        snap("program_skin_" + std::to_string(i));
    }
    adapter->SetSkinData(nullptr);
    snap("unskinned");
    adapter->SetSkinData(skin.get());
}

namespace {

// A "tab" element over the synthetic cells: the page frame is the normal
// cell, the tabs the hot cell, the selected tab the down cell and the strip
// behind the tabs the disabled cell.
void AddFamilyTab(skincore::TbsSkinData& skin) {
    const auto* button = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(&skin, u"button");
    auto e = std::make_unique<skincore::TbsDataSkinTabControl>(u"tab");
    e->PictureIndex = button->PictureIndex;
    e->SkinRect = button->SkinRect;
    e->Cut = button->Cut;
    e->TabRect = button->ActiveSkinRect;
    e->ActiveTabRect = button->DownSkinRect;
    e->TabsBGRect = button->DisabledSkinRect;
    skin.CtrlList.Add(std::move(e));
}

} // namespace

TEST_F(SubclassFamilyTest, TabControlFramesThePageOnEachTabSide) {
    AddFamilyTab(*skin);
    auto* tabs = new cl::TTabControl(form.get());
    tabs->SetName(u"Tabs");
    tabs->SetParent(form.get());
    tabs->SetBounds(10, 10, 200, 150);
    tabs->Tabs().Add(u"First");
    tabs->Tabs().Add(u"Second");
    tabs->SetTabIndex(0);
    adapter->AddControl(tabs, adapter->KindList(skinadapter::kTabKind));
    struct Case {
        cl::TTabPosition position;
        skinadapter::TabSide side;
        SkinPiece farCorner; // the frame's corner away from the tabs
    };
    const Case cases[]{
        {cl::tpTop, skinadapter::TabSide::Top, SkinPiece::BottomRight},
        {cl::tpBottom, skinadapter::TabSide::Bottom, SkinPiece::TopRight},
        {cl::tpLeft, skinadapter::TabSide::Left, SkinPiece::TopRight},
        {cl::tpRight, skinadapter::TabSide::Right, SkinPiece::BottomLeft},
    };
    for (const Case& c : cases) {
        tabs->SetTabPosition(c.position);
        const cl::TRect frame = skinadapter::TabPageFrameRect(c.side, tabs->DisplayRect(), {200, 150});
        const cl::TPoint corner{c.farCorner == SkinPiece::BottomLeft ? frame.Left + 1 : frame.Right - 2,
                                c.farCorner == SkinPiece::TopRight ? frame.Top + 1 : frame.Bottom - 2};
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*tabs);
        const int tab = static_cast<int>(c.position);
        EXPECT_EQ(drawn.Pixel(corner.X, corner.Y), SyntheticColor(SkinState::Normal, c.farCorner)) << tab;
        EXPECT_EQ(drawn.Pixel(frame.Left + frame.Width() / 2, frame.Top + frame.Height() / 2),
                  SyntheticColor(SkinState::Normal, SkinPiece::Client))
            << tab;
        const cl::TRect selected = tabs->TabRect(0);
        EXPECT_EQ(drawn.Pixel(selected.Left + selected.Width() / 5, selected.Top + selected.Height() / 2),
                  SyntheticColor(SkinState::Down, SkinPiece::Client))
            << tab;
        drawn.SavePng(testing_support::ScreenshotPath("skin_adapter", "subclass_tab_" + std::to_string(tab) + ".png"));
    }
}

TEST_F(SubclassFamilyTest, SpaceOnAButtonRepaintsOnceWithDrawingSwitchedOffMeanwhile) {
    form->Show();
    // The pointer rests on the button, so that the hot tracking agrees with
    // the hot look Space gives it and adds no repaint of its own.
    RECT bounds{};
    ::GetWindowRect(button->Handle(), &bounds);
    ::SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    wintest::PumpUntil([] { return false; }, 150);
    // Paints still pending from the showing (a loaded machine may not have
    // delivered them yet) are done before the count starts.
    ::RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    testing_support::MessageLog log(*button);
    ::SendMessageW(button->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    wintest::PumpUntil([] { return false; }, 100);
    EXPECT_EQ(log.Count(WM_PAINT), 1) << log.Listing();
    EXPECT_TRUE(log.ArrivedInOrder({WM_KEYDOWN, WM_SETREDRAW, WM_SETREDRAW, WM_PAINT}));
    ::SendMessageW(button->Handle(), WM_KEYUP, VK_SPACE, 0);
}

TEST_F(SubclassFamilyTest, VerticalProgressBarFillsFromTheBottom) {
    auto* column = new cl::TProgressBar(form.get());
    column->SetName(u"Column");
    column->SetParent(form.get());
    column->SetBounds(250, 10, 20, 100);
    column->SetOrientation(cl::TProgressBarOrientation::pbVertical);
    column->SetPosition(25);
    adapter->AddControl(column, adapter->KindList(skinadapter::kProgressBarKind));
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*column);
    const int h = drawn.Height();
    EXPECT_EQ(drawn.Pixel(10, h - 10), kGaugeFill) << "the bottom quarter is filled";
    EXPECT_EQ(drawn.Pixel(10, h / 2), kGaugeBack) << "the rest is not";
    EXPECT_EQ(drawn.Pixel(10, 10), kGaugeBack);
}

TEST_F(SubclassFamilyTest, HorizontalUpDownShowsThePressedFaceOnlyOnThePressedHalf) {
    auto* upDown = new cl::TUpDown(form.get());
    upDown->SetName(u"Spin");
    upDown->SetParent(form.get());
    upDown->SetOrientation(cl::udHorizontal);
    upDown->SetBounds(220, 120, 40, 20);
    adapter->AddControl(upDown, adapter->KindList(skinadapter::kUpDownKind));
    EXPECT_EQ(testing_support::RenderControl(*upDown).Pixel(5, 5),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
    ::SendMessageW(upDown->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 10));
    const testing_support::ScreenCapture pressed = testing_support::RenderControl(*upDown);
    ::SendMessageW(upDown->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 10));
    ::ReleaseCapture();
    EXPECT_EQ(pressed.Pixel(5, 5), SyntheticColor(SkinState::Down, SkinPiece::Client)) << "the left half";
    EXPECT_EQ(pressed.Pixel(25, 5), SyntheticColor(SkinState::Normal, SkinPiece::Client)) << "the right half";
}

// The per-control kinds on one form under Wine, in the synthetic skin: a
// platform push button registered by name and a progress bar registered by
// class, each drawn from its element; a skin without the element shows the
// parent's background; removing the skin or the control gives back the
// platform's look. The progress bar's middles repeat or stretch as the skin
// asks, the track bar's thumb lets its channel show and its ticks follow its
// state and style, a tab control without tabs draws its strip and page frame
// only, and a tab control whose skin has a page picture fills with it.
#include "skin/adapter/subclasses/base/SubclassFamily.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/geometry/Geometry.h"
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
#include "skin/adapter/hooks/TbsaSubclass.h"
#include "skin/adapter/model/faces/TabPageFrame.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/core/barelements/TbsDataSkinGaugeControl.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/drawing/SkinGeometry.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>

using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

// Colours here are 0xRRGGBB without alpha, the form in which the captured pixels are compared. The
// opaque alpha byte is or-ed in where a colour is written to a pixel buffer.
constexpr std::uint32_t kGaugeBack = 0x204060;
constexpr std::uint32_t kGaugeFill = 0x60C020;

// A gauge element over a 40 x 10 picture added to the skin: the background
// in the left half, the progress picture in the right half; the background's
// ends 3 pixels wide, the progress area 2 pixels in.
std::unique_ptr<skincore::TbsDataSkinGaugeControl> GaugeOver(skincore::TbsSkinData& skin,
                                                             const cl::PixelBuffer& pixels) {
    // The picture goes in before the element is filled in, so that Count() - 1 is its own index.
    // Adding another picture between the two steps would make the element draw from the wrong one.
    skin.FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    auto e = std::make_unique<skincore::TbsDataSkinGaugeControl>(u"gauge");
    e->PictureIndex = skin.FActivePictures.Count() - 1;
    e->SkinRect = cl::Rect(0, 0, 20, 10);
    // The cut points split the 20 x 10 background into ends and middle: columns 0 to 2 and 17 to
    // 19 are the ends, columns 3 to 16 the middle, 14 pixels wide, and rows 3 to 6 the middle
    // between the top and bottom edges.
    e->Cut.LTPoint = {3, 3};
    e->Cut.RTPoint = {17, 3};
    e->Cut.LBPoint = {3, 7};
    // The area is given in the element's own 20 x 10 pixels, and its margins of 2 are kept when
    // the bar is larger: on a bar 120 pixels wide it runs from 2 to 118.
    e->ProgressArea = cl::Rect(2, 2, 18, 8);
    // This rectangle is in the picture's coordinates, past the background's right edge at 20,
    // whereas ProgressArea is relative to the element.
    e->ProgressRect = cl::Rect(20, 0, 40, 10);
    return e;
}

// Both halves one colour each.
void AddFamilyGauge(skincore::TbsSkinData& skin) {
    // The whole buffer starts in the background colour, so the loop has to paint just the right
    // half, columns 20 to 39, where ProgressRect points.
    cl::PixelBuffer pixels(40, 10, 0xFF000000u | kGaugeBack);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 40; ++x) pixels.SetPixel(x, y, 0xFF000000u | kGaugeFill);
    auto e = GaugeOver(skin, pixels);
    // A vertical gauge of the same pieces: flat colours stretch alike.
    auto v = std::make_unique<skincore::TbsDataSkinGaugeControl>(u"vgauge");
    // The vertical element shares the picture already added for the horizontal one. These copies
    // must be made while e still owns its element, since the move into CtrlList below leaves it
    // null.
    v->PictureIndex = e->PictureIndex;
    v->SkinRect = e->SkinRect;
    v->Cut = e->Cut;
    v->ProgressArea = e->ProgressArea;
    v->ProgressRect = e->ProgressRect;
    v->Vertical = true;
    skin.CtrlList.Add(std::move(e));
    skin.CtrlList.Add(std::move(v));
}

} // namespace

// The fixture gives each test a shown form with a skinned push button and a skinned progress bar.
// The members' order matters: the adapter's initializer needs the form, and members are destroyed
// in reverse, so the form goes while the skin that its controls draw from still exists. The
// adapter and the controls are raw pointers built on the form, and the fixture deletes none of
// them itself.
class SubclassFamilyTest : public ::testing::Test {
protected:
    // The kinds are registered before their lists are asked for, and the gauge elements are put in
    // the skin before the adapter receives it, so that the controls find their elements as soon as
    // they are hooked.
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
        // Half full, so that a sample in the left half and one in the right half must differ in
        // colour.
        bar->SetPosition(50);
        adapter->SetSkinData(skin.get());
        // The button by its name, the bar by its class.
        adapter->KindList(skinadapter::kButtonKind).Add(u"okbutton");
        // The list entries are in lower case although the button's name is set as OkButton; a new
        // entry should follow the same form.
        adapter->KindList(skinadapter::kProgressBarKind).Add(u"tprogressbar");
        // The list passed here tells the adapter which kind to hook the control as. The tests that
        // add further controls do the same with the list of their own kind.
        adapter->AddControl(button, adapter->KindList(skinadapter::kButtonKind));
        adapter->AddControl(bar, adapter->KindList(skinadapter::kProgressBarKind));
    }

    // Declared first so that it is destroyed last. A test that hands the adapter a skin of its own
    // has to put this one back before its own goes out of scope.
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    skinadapter::TbsaSkinAdapter* adapter = new skinadapter::TbsaSkinAdapter(form.get());
    cl::TButton* button = nullptr;
    cl::TProgressBar* bar = nullptr;
};

// In the synthetic skin a colour stands for one state and one piece of the face, so a single pixel
// tells both which picture was chosen and which part of it landed there.
TEST_F(SubclassFamilyTest, EachControlIsDrawnFromItsElement) {
    // The two are the button and the bar that SetUp hooked.
    EXPECT_EQ(adapter->Manager().SubclassCount(), 2);
    const testing_support::ScreenCapture face = testing_support::RenderControl(*button);
    // On the 90 x 30 button, (1, 1) falls in the top left corner piece and (10, 15) in the middle
    // piece, clear of the left edge.
    EXPECT_EQ(face.Pixel(1, 1), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(face.Pixel(10, 15), SyntheticColor(SkinState::Normal, SkinPiece::Client));
    const testing_support::ScreenCapture gauge = testing_support::RenderControl(*bar);
    // The samples are taken relative to the drawn width: at 200 pixels they fall at x = 50 and x =
    // 150, far enough from the boundary in the middle that a pixel of rounding cannot upset them.
    const int w = gauge.Width();
    EXPECT_EQ(gauge.Pixel(1, 10), kGaugeBack) << "outside the progress area";
    EXPECT_EQ(gauge.Pixel(w / 4, 10), kGaugeFill) << "the first half is filled";
    EXPECT_EQ(gauge.Pixel(w * 3 / 4, 10), kGaugeBack) << "the second half is not";
    face.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_family_synthetic.png"));
}

TEST_F(SubclassFamilyTest, HotAndPressedFacesFollowTheButtonsState) {
    // The message is handed straight to the control, so the hot state does not depend on where the
    // real pointer is.
    button->Perform(cl::CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(10, 15), SyntheticColor(SkinState::Hot, SkinPiece::Client));
    ::SendMessageW(button->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    // No mouse leave has been sent, so the button is hot and pressed at once here, and the pressed
    // face has to win over the hot one.
    EXPECT_EQ(testing_support::RenderControl(*button).Pixel(10, 15),
              SyntheticColor(SkinState::Down, SkinPiece::Client));
    ::SendMessageW(button->Handle(), WM_KEYUP, VK_SPACE, 0);
}

TEST_F(SubclassFamilyTest, MissingElementShowsTheParentsBackground) {
    // This skin lives no longer than the test body, while the adapter lives on with the form. That
    // is why the last line gives the adapter the fixture's skin again.
    auto bare = testing_support::MakeSyntheticSkin(testing_support::SyntheticVariant::NoButton);
    adapter->SetSkinData(bare.get());
    adapter->SetButtonSkinDataName(u"button");
    // The button is already hooked by SetUp; it is added again after the skin and the element name
    // have changed, so that it is drawn under both new settings.
    adapter->AddControl(button, adapter->KindList(skinadapter::kButtonKind));
    const testing_support::ScreenCapture face = testing_support::RenderControl(*button);
    // Two points along the top edge, one in the corner and one halfway across the 90 pixels, must
    // both show the form's colour: neither a corner piece nor an edge piece may remain.
    EXPECT_EQ(face.Pixel(2, 2), wintest::Rgb(form->Color()));
    EXPECT_EQ(face.Pixel(45, 2), wintest::Rgb(form->Color()));
    adapter->SetSkinData(skin.get());
}

// A skin change that brings the element back paints the control on the
// screen with it, with nothing else asking for a repaint; so does the change
// that took it away.
TEST_F(SubclassFamilyTest, ASkinChangeThatBringsTheElementBackRepaintsTheControl) {
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // This reads what the window shows on the screen and does not ask the control to draw.
    // RenderControl would draw the current face by itself and so hide a repaint that never came.
    const auto shown = [this] { return testing_support::ScreenCapture::FromWindow(button->Handle()).Pixel(10, 15); };
    auto bare = testing_support::MakeSyntheticSkin(testing_support::SyntheticVariant::NoButton);
    adapter->SetButtonSkinDataName(u"button");
    // The face the button wears in the whole skin (it has the focus).
    const std::uint32_t skinned = testing_support::RenderControl(*button).Pixel(10, 15);
    adapter->SetSkinData(bare.get());
    adapter->ChangeSkinData();
    // The repaint arrives through the message queue, so the test pumps messages until the colour
    // changes. An assertion is used because the way back proves nothing unless the skinned face
    // has first gone.
    ASSERT_TRUE(wintest::PumpUntil([&] { return shown() != skinned; }));
    // The fixture's skin is set again before bare is destroyed, and the button's face must then
    // return by the same two calls that took it away.
    adapter->SetSkinData(skin.get());
    adapter->ChangeSkinData();
    EXPECT_TRUE(wintest::PumpUntil([&] { return shown() == skinned; }));
}

TEST_F(SubclassFamilyTest, RemovingTheSkinOrTheControlGivesBackThePlatformLook) {
    const std::uint32_t skinned = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    // The later checks say merely that the colour differs, which would also hold for a button that
    // was never skinned. This establishes the skinned colour first.
    ASSERT_EQ(testing_support::RenderControl(*button).Pixel(10, 15), skinned);
    adapter->SetSkinData(nullptr);
    EXPECT_NE(testing_support::RenderControl(*button).Pixel(10, 15), skinned);
    // The skin is put back before the control is removed, so that the loss of the skinned face can
    // come from RemoveControl alone and not from the missing skin.
    adapter->SetSkinData(skin.get());
    adapter->RemoveControl(button);
    // The bar stays hooked, so the count falls from 2 to 1 and not to 0.
    EXPECT_EQ(adapter->Manager().SubclassCount(), 1);
    EXPECT_NE(testing_support::RenderControl(*button).Pixel(10, 15), skinned);
}

TEST_F(SubclassFamilyTest, CheckBoxShowsItsImageAndLightensTheIndeterminateOne) {
    auto* box = new cl::TCheckBox(form.get());
    box->SetName(u"Box");
    box->SetParent(form.get());
    box->SetBounds(10, 100, 120, 20);
    box->SetCaption(u"Check");
    // Allowed so that the box can take the third, grayed state as well as the other two.
    box->SetAllowGrayed(true);
    adapter->AddControl(box, adapter->KindList(skinadapter::kCheckBoxKind));
    // The skin's marker for the down state serves as the checked image; the indeterminate case
    // derives its colour from the same value.
    const std::uint32_t checked = testing_support::SyntheticMarkerColor(SkinState::Down);
    // Each channel moves halfway to 255, rounded down: 0x40 is 64, and (64 + 255) / 2 gives 159,
    // or 0x9F. The channels are treated apart so that no carry runs from one into the next.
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
        // The sample is 2 pixels from the left edge and halfway down the 20 pixel high box, where
        // the image stands and not the caption.
        EXPECT_EQ(testing_support::RenderControl(*box).Pixel(2, 10), c.expected) << c.name;
    }
}

TEST_F(SubclassFamilyTest, TrackBarDrawsItsTicksInTheSkinsTextColour) {
    auto* track = new cl::TTrackBar(form.get());
    track->SetName(u"Track");
    track->SetParent(form.get());
    track->SetBounds(10, 130, 200, 40);
    adapter->AddControl(track, adapter->KindList(skinadapter::kTrackBarKind));
    // The channel and the thumb are asked of the platform's control and not assumed, since their
    // sizes are its own choice.
    RECT channel{};
    ::SendMessageW(track->Handle(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // The thumb's width is needed because its centre stops half a thumb short of the channel's
    // end. With a channel ending at 190 and a thumb 11 wide, the last tick stands at 190 - 1 - 11
    // / 2 = 184.
    RECT thumb{};
    ::SendMessageW(track->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The long tick of the thumb's last position (the thumb rests at the
    // first), 4 pixels below the channel.
    const int x = channel.right - 1 - (thumb.right - thumb.left) / 2;
    const std::uint32_t text = wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcBtnText));
    const std::uint32_t light = wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcBtnHighLight));
    // A parent of neither colour, which shows wherever no tick is drawn.
    form->SetColor(cl::MakeColor(0x60, 0x70, 0x80));
    // The same three channels as the form's colour just set, written as the captured pixels give
    // them.
    const std::uint32_t parent = 0x607080;
    struct Case {
        const char* name;
        bool enabled;
        LONG_PTR extra;
        std::uint32_t tick;
    };
    const Case cases[]{
        {"enabled", true, 0, text},
        {"disabled", false, 0, light},
        {"without ticks", true, TBS_NOTICKS, parent},
    };
    // Each case adds its flag to this saved style and not to the current one, so no flag carries
    // over from one case to the next.
    const LONG_PTR style = ::GetWindowLongPtrW(track->Handle(), GWL_STYLE);
    for (const Case& c : cases) {
        track->SetEnabled(c.enabled);
        ::SetWindowLongPtrW(track->Handle(), GWL_STYLE, style | c.extra);
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*track);
        // The last row of the channel is bottom - 1, because the rectangle's bottom is exclusive;
        // the sample lies 4 rows below that.
        EXPECT_EQ(drawn.Pixel(x, channel.bottom - 1 + 4), c.tick) << c.name;
        // The neighbouring pixel must show the parent, which rules out a wider line and a
        // background filled with the tick's own colour.
        EXPECT_EQ(drawn.Pixel(x - 1, channel.bottom - 1 + 4), parent) << c.name << ": beside the tick";
    }
}

// The list is a bare platform window with no control object behind it, so it is hooked by its
// handle. The messages are sent straight to it, which makes the outcome independent of the real
// mouse.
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
    // Each case builds its own list and destroys it at the end, so neither the selection nor the
    // drag state of the first case reaches the second.
    for (const Case& c : cases) {
        const HWND list = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 220,
                                            10, 70, 82, form->Handle(), nullptr, nullptr, nullptr);
        for (const wchar_t* item : {L"one", L"two", L"three", L"four", L"five", L"six", L"seven"})
            ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        adapter->Manager().CollectWindow(list, *skinadapter::FindSubclassKind(skinadapter::kComboListKind));
        // The row height depends on the font, so the points are computed from it. With rows of 16
        // pixels the press lands at y = 8 on item 0, and the move at y = 56 on item 3, since 56 /
        // 16 is 3.
        const int row = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, row / 2));
        // The press itself must select the first item; otherwise the 0 expected after a lost
        // capture could not be told from a press that did nothing.
        ASSERT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << c.name;
        if (c.captureLost) {
            ::ReleaseCapture();
            ::SendMessageW(list, WM_CAPTURECHANGED, 0, 0);
        }
        ::SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(5, row * 3 + row / 2));
        // The move carries no button flag in either case, so the message does not say whether the
        // drag is still on. What decides between 3 and 0 is whether the list still took itself to
        // be dragging.
        EXPECT_EQ(::SendMessageW(list, LB_GETCURSEL, 0, 0), c.expected) << c.name;
        ::ReleaseCapture();
        ::DestroyWindow(list);
    }
}

// The test compares no pixels. It saves one picture of the whole form per skin, for a person to
// look at, and fails when a picture cannot be written.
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
        // The form is rendered afresh on each call, so a picture shows whatever skin the adapter
        // was given just before.
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*form);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_form_" + name + ".png")));
    };
    snap("synthetic");
    for (int i = 0; i < 4; ++i) {
        // The skins change under controls that are already hooked; no control is added again
        // between the pictures.
        adapter->SetSkinData(&testing_support::ProgramSkin(i));
        snap("program_skin_" + std::to_string(i));
    }
    adapter->SetSkinData(nullptr);
    snap("unskinned");
    // Leaves the adapter on the fixture's own skin, as SetUp had it.
    adapter->SetSkinData(skin.get());
}

namespace {

// A "tab" element over the synthetic cells: the page frame is the normal
// cell, the tabs the hot cell, the selected tab the down cell and the strip
// behind the tabs the disabled cell.
skincore::TbsDataSkinTabControl* AddFamilyTab(skincore::TbsSkinData& skin, int backgroundPicture = -1) {
    // The skin must hold an element named button, which is dereferenced without a check. Its cells
    // are borrowed so that the tab tests can go on reading state and piece from a pixel's colour.
    const auto* button = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(&skin, u"button");
    auto e = std::make_unique<skincore::TbsDataSkinTabControl>(u"tab");
    e->PictureIndex = button->PictureIndex;
    e->SkinRect = button->SkinRect;
    e->Cut = button->Cut;
    e->TabRect = button->ActiveSkinRect;
    e->ActiveTabRect = button->DownSkinRect;
    e->TabsBGRect = button->DisabledSkinRect;
    // The tab's ends keep their corners; its middle repeats.
    e->TabLeftOffset = testing_support::kCorner;
    // Both offsets equal the corner size of the cells, so the corner pieces are left whole and the
    // repeated part begins where the flat middle does.
    e->TabRightOffset = testing_support::kCorner;
    // With -1 the page is drawn with its frame; with the index of one of the skin's pictures it is
    // filled with that picture instead.
    e->BGPictureIndex = backgroundPicture;
    // The raw pointer is taken before the move, which empties e. The list owns the element from
    // then on, so the returned pointer is good for as long as the skin keeps the element. Tests
    // use it to change the element after it has been added.
    skincore::TbsDataSkinTabControl* added = e.get();
    skin.CtrlList.Add(std::move(e));
    return added;
}

// The control holds two tabs with the first selected, so index 0 shows the selected face and index
// 1 the face at rest. The skin should already have its tab element, as each caller sees to.
cl::TTabControl* AddFamilyTabs(cl::TCustomForm& form, skinadapter::TbsaSkinAdapter& adapter) {
    auto* tabs = new cl::TTabControl(&form);
    tabs->SetName(u"Tabs");
    tabs->SetParent(&form);
    tabs->SetBounds(10, 10, 200, 150);
    tabs->Tabs().Add(u"First");
    tabs->Tabs().Add(u"Second");
    tabs->SetTabIndex(0);
    adapter.AddControl(tabs, adapter.KindList(skinadapter::kTabKind));
    return tabs;
}

// A point in the left part of a tab, clear of its caption.
cl::TPoint InTab(cl::TTabControl& tabs, int index) {
    // A fifth of the width in and half the height down: for a tab from 2 to 52 that is x = 12.
    const cl::TRect r = tabs.TabRect(index);
    return {r.Left + r.Width() / 5, r.Top + r.Height() / 2};
}

} // namespace

// The tabs move from side to side on one hooked control, so each case also checks that the drawing
// follows a change of position and not merely the position at hooking.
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
        // The size passed is the control's own 200 x 150. The frame is worked out from it and the
        // page area the platform reports for the current tab side.
        const cl::TRect frame = skinadapter::TabPageFrameRect(c.side, tabs->DisplayRect(), {200, 150});
        // Right and bottom are exclusive, so Right - 2 lies one pixel inside the last column, just
        // as Left + 1 lies one inside the first. A frame ending at (200, 150) is sampled at (198,
        // 148) for its bottom right corner.
        const cl::TPoint corner{c.farCorner == SkinPiece::BottomLeft ? frame.Left + 1 : frame.Right - 2,
                                c.farCorner == SkinPiece::TopRight ? frame.Top + 1 : frame.Bottom - 2};
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*tabs);
        const int tab = static_cast<int>(c.position);
        EXPECT_EQ(drawn.Pixel(corner.X, corner.Y), SyntheticColor(SkinState::Normal, c.farCorner)) << tab;
        // The centre must be the flat middle of the normal cell, which shows that the frame's
        // inside is filled too and not just its border.
        EXPECT_EQ(drawn.Pixel(frame.Left + frame.Width() / 2, frame.Top + frame.Height() / 2),
                  SyntheticColor(SkinState::Normal, SkinPiece::Client))
            << tab;
        // The selected tab is looked up again for each side, since its rectangle moves with the
        // tabs. The point is a fifth of the width in, to keep off the caption.
        const cl::TRect selected = tabs->TabRect(0);
        EXPECT_EQ(drawn.Pixel(selected.Left + selected.Width() / 5, selected.Top + selected.Height() / 2),
                  SyntheticColor(SkinState::Down, SkinPiece::Client))
            << tab;
        drawn.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_tab_" + std::to_string(tab) + ".png"));
    }
}

TEST_F(SubclassFamilyTest, TabControlWithoutTabsDrawsOnlyItsStripAndThePageFrame) {
    AddFamilyTab(*skin);
    auto* tabs = new cl::TTabControl(form.get());
    tabs->SetName(u"Tabs");
    tabs->SetParent(form.get());
    tabs->SetBounds(10, 10, 200, 150);
    adapter->AddControl(tabs, adapter->KindList(skinadapter::kTabKind));
    // The page area is asked of the control after it is hooked, so the frame follows whatever room
    // the platform leaves above the page when there are no tabs.
    const cl::TRect frame = skinadapter::TabPageFrameRect(skinadapter::TabSide::Top, tabs->DisplayRect(), {200, 150});
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*tabs);
    EXPECT_EQ(drawn.Pixel(frame.Right - 2, frame.Bottom - 2),
              SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
    EXPECT_EQ(drawn.Pixel(frame.Left + frame.Width() / 2, frame.Top + frame.Height() / 2),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
    // The corner on the tab side is checked as well here, because with no tab there is nothing
    // that could stand over it.
    EXPECT_EQ(drawn.Pixel(frame.Left + 1, frame.Top + 1), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    // Above the frame (no rows at all where the platform keeps no tab row
    // without tabs) only the strip's tile, the Disabled cell repeated from
    // the corner: no tab.
    for (int y = 0; y < frame.Top; ++y)
        EXPECT_EQ(drawn.Pixel(20, y),
                  SyntheticColor(SkinState::Disabled,
                                 testing_support::PieceAt({testing_support::kCellWidth, testing_support::kCellHeight},
                                                          {20, y % testing_support::kCellHeight})))
            << y;
}

TEST_F(SubclassFamilyTest, SpaceOnAButtonRepaintsOnceWithDrawingSwitchedOffMeanwhile) {
    // The form must be visible, for a hidden window gets no WM_PAINT to count.
    form->Show();
    // The pointer rests on the button, so that the hot tracking agrees with
    // the hot look Space gives it and adds no repaint of its own.
    RECT bounds{};
    ::GetWindowRect(button->Handle(), &bounds);
    ::SetCursorPos((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // The move of the pointer reaches the control through messages, so the test waits until the
    // hook itself knows of it. Starting earlier could let the hot tracking add a second paint
    // during the count.
    EXPECT_TRUE(wintest::PumpUntil([&] { return adapter->Manager().SubclassOf(button)->IsMouseInControl(); }));
    // Paints still pending from the showing (a loaded machine may not have
    // delivered them yet) are done before the count starts.
    ::RedrawWindow(form->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The log starts after the pending paints have been forced through, so what it counts comes
    // from the key alone.
    testing_support::MessageLog log(*button);
    ::SendMessageW(button->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    // The result of the wait is not looked at: if no paint comes, the count below fails and prints
    // the log.
    wintest::PumpUntil([&] { return log.Count(WM_PAINT) > 0; });
    // The wait stops at the first paint. Working off the rest of the queue gives a second one the
    // chance to arrive and be counted.
    wintest::App().ProcessMessages();
    EXPECT_EQ(log.Count(WM_PAINT), 1) << log.Listing();
    // The two WM_SETREDRAW messages are the switching off and on again around the platform's
    // handling of the key, and the paint must come after both.
    EXPECT_TRUE(log.ArrivedInOrder({WM_KEYDOWN, WM_SETREDRAW, WM_SETREDRAW, WM_PAINT}));
    ::SendMessageW(button->Handle(), WM_KEYUP, VK_SPACE, 0);
}

// On the 100 pixel column at position 25 the fill takes roughly the lowest 25 rows. The samples at
// rows 90, 50 and 10 therefore tell a fill from the bottom apart from one that starts at the top.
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
    // Checked before the press, so that the pressed face seen afterwards can be put down to the
    // press.
    EXPECT_EQ(testing_support::RenderControl(*upDown).Pixel(5, 5),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
    ::SendMessageW(upDown->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 10));
    // The picture must be taken between the button down and the button up, while the half is still
    // held. The expectations can wait until the mouse has been released.
    const testing_support::ScreenCapture pressed = testing_support::RenderControl(*upDown);
    ::SendMessageW(upDown->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 10));
    ::ReleaseCapture();
    EXPECT_EQ(pressed.Pixel(5, 5), SyntheticColor(SkinState::Down, SkinPiece::Client)) << "the left half";
    // The control is 40 pixels wide, so each half takes 20: x = 5 is in the left one, x = 25 at
    // the same distance into the right one.
    EXPECT_EQ(pressed.Pixel(25, 5), SyntheticColor(SkinState::Normal, SkinPiece::Client)) << "the right half";
}

namespace {

// The ends get a colour found nowhere else in the picture, so that an end stretched or repeated
// into the middle would show.
constexpr std::uint32_t kGaugeEnd = 0x102030;
constexpr std::uint32_t kGaugeStripe = 0xA0B0C0;
constexpr std::uint32_t kFillStripe = 0xE0E000;

cl::TColor ColorOfRgb(std::uint32_t rgb) {
    // Splits the value from the highest byte down: 0xE0E000 gives red 0xE0, green 0xE0 and blue 0.
    return cl::MakeColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The gauge picture again, with every other column of the background's and
// the progress picture's middles striped and the background's ends in their
// own colour: a middle that repeats keeps one-pixel stripes, one that
// stretches widens them.
void AddStripedGauge(skincore::TbsSkinData& skin, bool stretch, bool progressStretch, bool transparent) {
    cl::PixelBuffer pixels(40, 10, 0xFF000000u | kGaugeBack);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // The same limits as the cut points in GaugeOver, 3 pixels at either end of 20; the
            // two must change together.
            const bool end = x < 3 || x >= 17;
            // The ends come first, then odd columns are striped: column 2 is end, 3 stripe, 4
            // back, 16 back and 17 end. The middle starts on a stripe and ends without one, so the
            // alternation goes on unbroken where one copy meets the next.
            const std::uint32_t back = end ? kGaugeEnd : x % 2 ? kGaugeStripe : kGaugeBack;
            pixels.SetPixel(x, y, 0xFF000000u | back);
            // The progress picture is painted in the same pass, 20 columns further right. Its end
            // columns keep the plain fill colour, so its stripes also stay within the middle 14.
            pixels.SetPixel(20 + x, y, 0xFF000000u | (!end && x % 2 ? kFillStripe : kGaugeFill));
        }
    auto e = GaugeOver(skin, pixels);
    e->Cut.StretchEffect = stretch;
    e->ProgressStretch = progressStretch;
    // Keeps the first and last 3 columns of the progress picture as ends, to match the unstriped
    // columns painted above.
    e->BeginOffset = 3;
    e->EndOffset = 3;
    e->ProgressTransparent = transparent;
    // The key colour is that of the fill's stripes and is set in either case; the flag above
    // decides whether those columns are left out.
    e->ProgressTransparentColor = ColorOfRgb(kFillStripe);
    skin.CtrlList.Add(std::move(e));
}

// How often the colour changes from one pixel to the next along row y.
int ColourChanges(const testing_support::ScreenCapture& shot, int y, int from, int to) {
    int changes = 0;
    // Each pixel is compared with its left neighbour, so the count starts one past from and can
    // reach at most to - from - 1: 79 for the range 100 to 180, 69 for 10 to 80.
    for (int x = from + 1; x < to; ++x) changes += shot.Pixel(x, y) != shot.Pixel(x - 1, y) ? 1 : 0;
    return changes;
}

} // namespace

// The stripes tell the two ways of filling apart by counting. A repeated middle changes colour at
// every pixel. A stretched background spreads 14 columns over the 194 pixels between the ends,
// some 14 pixels each, which gives about six changes in an 80 pixel window. The limits lie well
// between these, so slight differences in the drawing do no harm.
TEST_F(SubclassFamilyTest, ProgressBarRepeatsOrStretchesItsMiddlesAndLeavesItsKeyColourOut) {
    struct Case {
        const char* name;
        bool stretch, progressStretch, transparent;
        bool backRepeats, fillRepeats;
    };
    const Case cases[]{
        {"strips", false, false, false, true, true},
        {"stretched", true, true, false, false, false},
        {"stretched background, strip progress", true, false, false, false, true},
        {"see-through progress", false, false, true, true, true},
    };
    // The bar is 200 x 20 at position 50: filled from 2 to 92.
    const cl::ScopeGuard restore([&] { adapter->SetSkinData(skin.get()); });
    for (const Case& c : cases) {
        // A new skin for each case, since all of them add an element of the same name with other
        // settings.
        const std::unique_ptr<skincore::TbsSkinData> striped = testing_support::MakeSyntheticSkin();
        AddStripedGauge(*striped, c.stretch, c.progressStretch, c.transparent);
        adapter->SetSkinData(striped.get());
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
        EXPECT_EQ(drawn.Pixel(1, 10), kGaugeEnd) << c.name << ": the background's end keeps its colour";
        // Counted from 100 on, in the unfilled half, and stopping at 180, before the background's
        // right end.
        const int backChanges = ColourChanges(drawn, 10, 100, 180);
        EXPECT_EQ(backChanges > 40, c.backRepeats) << c.name << ": " << backChanges;
        EXPECT_LT(backChanges, c.backRepeats ? 80 : 10) << c.name;
        // Counted from 10 to 80, inside the filled half and clear of the ends of the progress
        // picture.
        const int fillChanges = ColourChanges(drawn, 10, 10, 80);
        EXPECT_EQ(fillChanges > 30, c.fillRepeats) << c.name << ": " << fillChanges;
        // With the key colour left out not one pixel of it may remain; without it the stripes must
        // be there, which shows that the zero is not due to a fill that was never drawn.
        int keyed = 0;
        for (int x = 10; x < 80; ++x) keyed += drawn.Pixel(x, 10) == kFillStripe ? 1 : 0;
        if (c.transparent)
            EXPECT_EQ(keyed, 0) << c.name << ": the key colour shows the background";
        else
            EXPECT_GT(keyed, 0) << c.name;
        // The skin of this case is destroyed at the end of the loop's body, long before the guard
        // runs, so the adapter has to be taken off it here. The guard serves when the test is left
        // another way.
        adapter->SetSkinData(skin.get());
        drawn.SavePng(testing_support::ScreenshotPath(
            "skin/adapter", std::string("subclass_progress_") + (c.stretch ? "s" : "t") +
                                (c.progressStretch ? "s" : "t") + (c.transparent ? "k" : "") + ".png"));
    }
}

TEST_F(SubclassFamilyTest, ResizedProgressBarKeepsItsEndsAndItsProportion) {
    // Declared before the guard and therefore destroyed after it: the adapter is back on the
    // fixture's skin by the time this one is freed.
    const std::unique_ptr<skincore::TbsSkinData> striped = testing_support::MakeSyntheticSkin();
    AddStripedGauge(*striped, false, false, false);
    adapter->SetSkinData(striped.get());
    const cl::ScopeGuard restore([&] { adapter->SetSkinData(skin.get()); });
    // The bar was hooked at 200 x 20 and is resized afterwards, so the drawing must take its size
    // anew and not keep the one from the hooking.
    bar->SetBounds(10, 60, 120, 30);
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
    // The progress area runs from 2 to 118: half of it ends at 60.
    for (const int x : {1, 118}) EXPECT_EQ(drawn.Pixel(x, 15), kGaugeEnd) << x;
    // The samples lie two and three pixels to either side of 60. Each may show either of the two
    // colours of its part, because where a stripe falls is not what is tested here.
    for (const int x : {57, 58})
        EXPECT_TRUE(drawn.Pixel(x, 15) == kGaugeFill || drawn.Pixel(x, 15) == kFillStripe) << x;
    for (const int x : {61, 62})
        EXPECT_TRUE(drawn.Pixel(x, 15) == kGaugeBack || drawn.Pixel(x, 15) == kGaugeStripe) << x;
}

TEST_F(SubclassFamilyTest, TrackBarThumbIsHalfSeeThroughWithAGrooveTowardsItsTicks) {
    auto* track = new cl::TTrackBar(form.get());
    track->SetName(u"Track");
    track->SetParent(form.get());
    track->SetBounds(10, 100, 200, 40);
    adapter->AddControl(track, adapter->KindList(skinadapter::kTrackBarKind));
    const auto& colors = skin->SkinColors();
    // The thumb's face is the skin's highlight colour made darker by 10, so the expected value is
    // derived in the same way and not read from the drawing.
    const std::uint32_t fill = wintest::Rgb(cl::ColorToRGB(skincore::DarkerColor(colors.FcBtnHighLight, 10)));
    const std::uint32_t shadow = wintest::Rgb(cl::ColorToRGB(colors.FcBtnShadow));
    // Asked again in each case, since a change of the tick style may move the thumb or alter its
    // size.
    const auto thumbRect = [&] {
        RECT r{};
        ::SendMessageW(track->Handle(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return r;
    };
    // Mixes one channel with weights 180 for the thumb and 75 for what lies below, which add up to
    // 255. A thumb value of 200 over 100 gives (36000 + 7500) / 255 = 170, rounded down.
    const auto blended = [](std::uint32_t over, std::uint32_t under, int shift) {
        const int a = static_cast<int>((over >> shift) & 0xFF);
        const int b = static_cast<int>((under >> shift) & 0xFF);
        return (a * 180 + b * 75) / 255;
    };
    const auto blendOf = [&](std::uint32_t got, std::uint32_t over, std::uint32_t under) {
        // A pixel counts as the blend when each of its three channels is within 3 of the computed
        // value, which leaves room for rounding in the drawing.
        for (const int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((got >> shift) & 0xFF) - blended(over, under, shift)) > 3) return false;
        return true;
    };
    struct Case {
        const char* name;
        LONG_PTR extra;
        bool groove;
    };
    const Case cases[]{{"ticks below", 0, true}, {"ticks on both sides", TBS_BOTH, false}};
    for (const Case& c : cases) {
        // TBS_BOTH is cleared first, as the style read here still carries what the previous case
        // set.
        const LONG_PTR style = ::GetWindowLongPtrW(track->Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(TBS_BOTH);
        ::SetWindowLongPtrW(track->Handle(), GWL_STYLE, style | c.extra);
        const RECT thumb = thumbRect();
        const int w = thumb.right - thumb.left;
        const int h = thumb.bottom - thumb.top;
        // The picture is taken with the case's own tick style, so that channel and ticks lie under
        // the thumb as they will in the real drawing. The lambda puts the thumb back before it
        // returns.
        const testing_support::ScreenCapture under = [&] {
            // What lies below the thumb: the same control drawn without one.
            ::SetWindowLongPtrW(track->Handle(), GWL_STYLE, style | c.extra | TBS_NOTHUMB);
            testing_support::ScreenCapture shot = testing_support::RenderControl(*track);
            ::SetWindowLongPtrW(track->Handle(), GWL_STYLE, style | c.extra);
            return shot;
        }();
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*track);
        const int x = thumb.left + w / 2;
        // For a thumb 21 pixels high the groove is sampled 14 rows below its top and the plain
        // face 5 rows below it.
        const int grooveY = thumb.top + h - h / 3;
        const int fillY = thumb.top + h / 4;
        EXPECT_TRUE(blendOf(drawn.Pixel(x + 3, fillY), fill, under.Pixel(x + 3, fillY)))
            << c.name << ": the face over what lies below, " << std::hex << drawn.Pixel(x + 3, fillY);
        // The comparison works both ways: with ticks on one side the shaded edge must be found,
        // and with ticks on both sides the same spot must not look like it.
        EXPECT_EQ(blendOf(drawn.Pixel(x, grooveY), shadow, under.Pixel(x, grooveY)), c.groove)
            << c.name << ": the groove's shaded edge, " << std::hex << drawn.Pixel(x, grooveY);
        drawn.SavePng(testing_support::ScreenshotPath("skin/adapter", std::string("subclass_track_thumb_") +
                                                                          (c.groove ? "groove" : "both") + ".png"));
    }
}

TEST_F(SubclassFamilyTest, TabControlWithABackgroundPictureFillsWithItInsteadOfTheFrame) {
    // The index makes the page picture part of the tab element before the control is hooked.
    AddFamilyTab(*skin, testing_support::kSyntheticHintPicture);
    const skincore::TbsSkinPicture* picture =
        skincore::SkinActivePicture(skin.get(), testing_support::kSyntheticHintPicture);
    // Stops the test here, since the loop reads the picture's size and pixels.
    ASSERT_NE(picture, nullptr);
    auto* tabs = new cl::TTabControl(form.get());
    tabs->SetName(u"Tabs");
    tabs->SetParent(form.get());
    tabs->SetBounds(10, 10, 200, 150);
    tabs->Tabs().Add(u"First");
    tabs->SetTabIndex(0);
    adapter->AddControl(tabs, adapter->KindList(skinadapter::kTabKind));
    for (const cl::TTabPosition position : {cl::tpTop, cl::tpLeft}) {
        tabs->SetTabPosition(position);
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*tabs);
        const cl::TRect page = tabs->DisplayRect();
        // The picture repeats from the control's corner, over the frame's place too.
        for (const cl::TPoint at : {cl::TPoint{page.Left + page.Width() / 2, page.Top + page.Height() / 2},
                                    cl::TPoint{198, 148}, cl::TPoint{page.Left + 3, page.Bottom - 1}}) {
            // The picture is tiled from the control's origin and not from the page's, hence the
            // plain remainder. With a picture of 64 x 64, say, the point (198, 148) would show its
            // pixel (6, 20). The mask drops the alpha byte, which the captured pixels lack.
            const std::uint32_t expected =
                picture->Pixels().Pixel(at.X % picture->Width(), at.Y % picture->Height()) & 0xFFFFFF;
            EXPECT_EQ(drawn.Pixel(at.X, at.Y), expected) << static_cast<int>(position) << " at " << at.X << "," << at.Y;
        }
        drawn.SavePng(testing_support::ScreenshotPath(
            "skin/adapter", "subclass_tab_background_" + std::to_string(static_cast<int>(position)) + ".png"));
    }
}

// The tab under the pointer takes the skin's hot tab picture, and the
// selected tab of the focused control its focused picture.
TEST_F(SubclassFamilyTest, TheTabUnderThePointerAndTheFocusedTabTakeTheirPictures) {
    // The hot and the focused picture are set to the same cell, so one colour stands for both.
    // What keeps them apart is the order of the steps: the pointer goes to tab 1 first, and the
    // focus comes to the selected tab 0 afterwards.
    skincore::TbsDataSkinTabControl* e = AddFamilyTab(*skin);
    const auto* cells = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin.get(), u"button");
    e->MouseInTabRect = cells->FocusedSkinRect;
    e->FocusTabRect = cells->FocusedSkinRect;
    cl::TTabControl* tabs = AddFamilyTabs(*form, *adapter);
    // The button and the bar stand aside, the button keeping the focus.
    button->SetBounds(220, 170, 70, 25);
    bar->SetBounds(10, 170, 100, 20);
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // Moves the pointer away on each way out of the test, so that it does not rest on a control of
    // a later one.
    const cl::ScopeGuard park([] { testing_support::ParkPointer(); });
    // Draws the control anew on each call, so the waits below see its state at that moment.
    const auto faceOf = [tabs](int index) {
        const cl::TPoint at = InTab(*tabs, index);
        return testing_support::RenderControl(*tabs).Pixel(at.X, at.Y);
    };
    const std::uint32_t focusedCell = SyntheticColor(SkinState::Focused, SkinPiece::Client);
    // The tab at rest has the button's hot cell as its ordinary face, as AddFamilyTab sets it. The
    // colour here does not mean that the pointer is over the tab.
    ASSERT_EQ(faceOf(1), SyntheticColor(SkinState::Hot, SkinPiece::Client)) << "a tab at rest";
    ASSERT_EQ(faceOf(0), SyntheticColor(SkinState::Down, SkinPiece::Client)) << "the selected tab";
    // The point is found in the control's client coordinates and then turned into screen
    // coordinates, which moving the real pointer needs.
    POINT over{InTab(*tabs, 1).X, InTab(*tabs, 1).Y};
    ::ClientToScreen(tabs->Handle(), &over);
    ASSERT_TRUE(testing_support::MouseTaken({over.x, over.y}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return faceOf(1) == focusedCell; })) << "the tab under the pointer";
    // The pointer is on the other tab and the button still has the focus, so the selected tab must
    // keep its ordinary selected face.
    EXPECT_EQ(faceOf(0), SyntheticColor(SkinState::Down, SkinPiece::Client)) << "the selected tab, not focused";
    tabs->SetFocus();
    ASSERT_TRUE(wintest::PumpUntil([tabs] { return tabs->Focused(); }));
    EXPECT_EQ(faceOf(0), focusedCell) << "the selected tab of the focused control";
}

// The focus frame: on the selected tab of the focused control when the skin
// shows focus, inset by the skin's offsets; nowhere else.
TEST_F(SubclassFamilyTest, TheFocusedSelectedTabShowsTheFocusFrameWhenTheSkinAsks) {
    skincore::TbsDataSkinTabControl* e = AddFamilyTab(*skin);
    e->FocusOffsetX = 3;
    e->FocusOffsetY = 3;
    cl::TTabControl* tabs = AddFamilyTabs(*form, *adapter);
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // The selected tab's face reaches one pixel past the platform's rectangle on each side, and
    // the focus offsets count from that larger one.
    const cl::TRect tab = cl::InflateRect(tabs->TabRect(0), 1, 1);
    const int frameTop = tab.Top + e->FocusOffsetY;
    // Sets the skin's flag and moves the focus, then waits for the focus to arrive before it
    // draws. The element is changed in place through the pointer AddFamilyTab returned, so the
    // next drawing uses the new flag without another skin change.
    const auto render = [&](bool showFocus, bool focused) {
        e->ShowFocus = showFocus;
        if (focused)
            tabs->SetFocus();
        else
            button->SetFocus();
        EXPECT_TRUE(wintest::PumpUntil([&] { return tabs->Focused() == focused; }));
        return testing_support::RenderControl(*tabs);
    };
    // The reference has neither the flag nor the focus, so a frame appears in a later picture as a
    // difference from it.
    const testing_support::ScreenCapture plain = render(false, false);
    struct Case {
        const char* name;
        bool showFocus;
        bool focused;
        bool framed;
    };
    const Case cases[]{
        {"shown and focused", true, true, true},
        {"focused, the skin shows none", false, true, false},
        {"shown, not focused", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::ScreenCapture drawn = render(c.showFocus, c.focused);
        // Counts differences along the row where the frame's top edge should lie, between the two
        // side offsets. One differing pixel is enough, so the check does not depend on whether the
        // line is solid or dotted.
        int changed = 0;
        for (int x = tab.Left + e->FocusOffsetX; x < tab.Right - e->FocusOffsetX; ++x)
            if (drawn.Pixel(x, frameTop) != plain.Pixel(x, frameTop)) ++changed;
        EXPECT_EQ(changed > 0, c.framed);
        const cl::TPoint at = InTab(*tabs, 0);
        // A change here would mean that the whole face was swapped or painted over, which the
        // count along the edge alone would not tell from a frame.
        EXPECT_EQ(drawn.Pixel(at.X, at.Y), plain.Pixel(at.X, at.Y)) << "inside the frame the face stays";
    }
}

// A see-through strip beside the tabs shows the parent's background instead
// of the skin's strip picture, and a change of the parent's background
// repaints the control; an opaque one is left alone.
TEST_F(SubclassFamilyTest, ASeeThroughTabStripShowsTheParentsBackground) {
    AddFamilyTab(*skin);
    cl::TTabControl* tabs = AddFamilyTabs(*form, *adapter);
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // Near the right end of the 200 pixel wide control and 2 rows down, in the strip to the right
    // of both tabs.
    const cl::TPoint beside{190, 2};
    // Tab widths depend on the font, so the test makes sure that the second tab ends before the
    // point; otherwise it would read a tab's colour.
    ASSERT_LT(tabs->TabRect(1).Right, beside.X);
    struct Case {
        const char* name;
        bool seeThrough;
        std::uint32_t strip;
    };
    const Case cases[]{
        {"opaque", false,
         SyntheticColor(SkinState::Disabled,
                        testing_support::PieceAt({testing_support::kCellWidth, testing_support::kCellHeight},
                                                 {beside.X % testing_support::kCellWidth, beside.Y}))},
        {"see-through", true, wintest::Rgb(form->Color())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched on a control already hooked, so the setting has to take effect without adding
        // the control again.
        adapter->SetTabsBGTransparent(c.seeThrough);
        EXPECT_EQ(testing_support::RenderControl(*tabs).Pixel(beside.X, beside.Y), c.strip);
        ::ValidateRect(tabs->Handle(), nullptr);
        ::SendMessageW(tabs->Handle(), skinadapter::WM_PARENTBACKGROUNDCHANGED, 0, 0);
        // The update region was emptied just before the message was sent, so one found now comes
        // from the control's answer to it. The opaque strip does not depend on the parent's
        // background and must leave the region empty.
        EXPECT_EQ(::GetUpdateRect(tabs->Handle(), nullptr, FALSE) != FALSE, c.seeThrough);
    }
}

// The skinned edit in windows under Wine: its height from the skin, the
// frame painted through control capture, the default look for an element of
// another kind, the non-client hit codes of button mode and the edit
// button's click by real input, the text area drawn behind transparent text,
// and the image buttons at its ends.
#include "skin/controls/edits/TbsSkinEdit.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/stdctrls/StdControlTypes.h"
#include "classlib/image/Color.h"
#include "classlib/text/win/WideText.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using skincontrols::TbsSkinEdit;
using testing_support::SkinPiece;
using testing_support::SkinState;

namespace {

class SkinEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        edit = new TbsSkinEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 120, 20);
        edit->HandleNeeded();
    }

    // What the edit draws when control capture hands it a DC.
    testing_support::ScreenCapture CaptureFrame(LRESULT* answer = nullptr, UINT request = skincore::WM_PAINTSKINTODC,
                                                LPARAM tag = 0) {
        return testing_support::DrawnByMessage(edit->Handle(), edit->Width(), edit->Height(), request, tag, answer);
    }

    // What the screen shows of the edit once it has painted all it had to.
    testing_support::ScreenCapture ShownEdit() {
        ::RedrawWindow(edit->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        wintest::App().ProcessMessages();
        return testing_support::ScreenCapture::FromWindow(edit->Handle());
    }

    // 16 x 16 images for the image buttons: red (left), blue (right) and
    // lime (a spare).
    void GiveImages() {
        for (cl::TColor color : {cl::clRed, cl::clBlue, cl::clLime}) {
            cl::TBitmap bitmap(16, 16);
            bitmap.Canvas().Brush().SetColor(color);
            bitmap.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
            images.Add(bitmap, nullptr);
        }
        edit->SetImages(&images);
        edit->SetLeftImageIndex(0);
        edit->SetRightImageIndex(1);
    }

    // Button mode, with each OnButtonClick counted in buttonClicks.
    void CountButtonClicks() {
        edit->SetButtonMode(true);
        edit->OnButtonClick = [this](cl::TObject*) { ++buttonClicks; };
    }

    // A point of the edit's window, in window coordinates, on the screen.
    cl::TPoint ScreenPointOf(int x, int y) const {
        RECT window{};
        ::GetWindowRect(edit->Handle(), &window);
        return {window.left + x, window.top + y};
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 120)};
    cl::TImageList images{nullptr, 16, 16};
    TbsSkinEdit* edit = nullptr;
    int buttonClicks = 0;
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
};

// With UseSkinFont the skin decides the height whatever the bounds ask;
// without it, and without an element, the font does: a larger font makes a
// taller edit, and the bounds' height is not taken.
TEST_F(SkinEditTest, TheHeightIsTheSkinsOrTheFontsWhatEverTheBoundsAsk) {
    edit->SetSkinData(skin.get());
    edit->SetBounds(10, 10, 120, 35);
    EXPECT_EQ(edit->Height(), testing_support::kCellHeight);
    for (const bool skinned : {true, false}) {
        SCOPED_TRACE(skinned ? "element, UseSkinFont off" : "no element");
        edit->SetSkinData(skinned ? skin.get() : nullptr);
        edit->SetUseSkinFont(!skinned);
        edit->DefaultFont().SetHeight(14);
        edit->Font().SetHeight(14);
        edit->SetBounds(10, 10, 120, 60);
        const int small = edit->Height();
        EXPECT_LT(small, 60);
        edit->DefaultFont().SetHeight(30);
        edit->Font().SetHeight(30);
        // Taken at the next resize: at once too when UseSkinFont is off.
        if (!edit->UseSkinFont()) {
            EXPECT_GT(edit->Height(), small) << "the font grew";
        }
        edit->SetBounds(10, 10, 120, small);
        EXPECT_GT(edit->Height(), small) << "the font grew, and the bounds' height is not taken";
    }
    edit->SetUseSkinFont(true);
}

TEST_F(SkinEditTest, ControlCaptureGetsTheFrameOnlyWithADc) {
    edit->SetSkinData(skin.get());
    EXPECT_EQ(::SendMessageW(edit->Handle(), skincore::WM_PAINTSKINTODC, 0, 0), 0);
    LRESULT answer = 0;
    const testing_support::ScreenCapture shot = CaptureFrame(&answer);
    EXPECT_EQ(answer, 12851);
    EXPECT_EQ(shot.Pixel(0, 0), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(60, 0), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Top));
    EXPECT_EQ(shot.Pixel(119, 19), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "edit_skinned.png")));
}

// The frame-only request paints the frame round the text area and leaves the
// text area as it was; it answers its tag whether or not it painted, and with
// another tag it is no request of the edit's.
TEST_F(SkinEditTest, TheFrameOnlyCaptureRequestLeavesTheTextArea) {
    edit->SetSkinData(skin.get());
    const HWND window = edit->Handle();
    EXPECT_EQ(::SendMessageW(window, skincore::WM_PAINTSKINTODC2, 0, skincore::PaintSkinToDC2Tag),
              skincore::PaintSkinToDC2Tag);
    LRESULT answer = 0;
    testing_support::ScreenCapture shot =
        CaptureFrame(&answer, skincore::WM_PAINTSKINTODC2, skincore::PaintSkinToDC2Tag);
    EXPECT_EQ(answer, skincore::PaintSkinToDC2Tag);
    EXPECT_EQ(shot.Pixel(0, 0), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
    EXPECT_EQ(shot.Pixel(119, 19), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
    const cl::TRect text = edit->EditRect();
    EXPECT_EQ(shot.Pixel((text.Left + text.Right) / 2, (text.Top + text.Bottom) / 2),
              testing_support::kUnpaintedBackdrop);
    shot = CaptureFrame(&answer, skincore::WM_PAINTSKINTODC2, 1);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(shot.Pixel(0, 0), testing_support::kUnpaintedBackdrop);
}

// A skin freed while the edit still shows it is let go: the edit draws its
// default look instead of reading the freed skin.
TEST_F(SkinEditTest, ASkinFreedFirstLeavesTheEditInItsDefaultLook) {
    edit->SetSkinData(skin.get());
    ASSERT_NE(edit->Element(), nullptr);
    skin.reset();
    EXPECT_EQ(edit->SkinData(), nullptr);
    EXPECT_EQ(edit->Element(), nullptr);
    EXPECT_EQ(CaptureFrame().Pixel(1, 5), stdtest::SysRgb(COLOR_BTNFACE));
}

// An element of another kind under the edit's name is drawn in the default look.
TEST_F(SkinEditTest, AnElementThatIsNoEditGivesTheDefaultLook) {
    edit->SetSkinDataName(u"button");
    edit->SetSkinData(skin.get());
    EXPECT_EQ(edit->Element(), nullptr);
    const testing_support::ScreenCapture shot = CaptureFrame();
    EXPECT_EQ(shot.Pixel(0, 0), stdtest::SysRgb(COLOR_BTNSHADOW));
    EXPECT_EQ(shot.Pixel(1, 5), stdtest::SysRgb(COLOR_BTNFACE));
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "edit_default.png")));
}

TEST_F(SkinEditTest, ButtonModeAnswersTheButtonAndFrameHitCodes) {
    edit->SetButtonMode(true);
    RECT window{};
    ::GetWindowRect(edit->Handle(), &window);
    struct Case {
        cl::TPoint p; // window coordinates
        LRESULT code;
    };
    // The button is the square at the right: 100..120 of a 120 x 20 edit.
    const std::vector<Case> cases = {{{110, 10}, TbsSkinEdit::kHitButton},
                                     {{100, 0}, TbsSkinEdit::kHitButton},
                                     {{1, 10}, TbsSkinEdit::kHitFrame},
                                     {{50, 0}, TbsSkinEdit::kHitFrame},
                                     {{50, 10}, HTCLIENT}};
    for (const Case& c : cases) {
        const LPARAM at = MAKELPARAM(window.left + c.p.X, window.top + c.p.Y);
        EXPECT_EQ(::SendMessageW(edit->Handle(), WM_NCHITTEST, 0, at), c.code) << c.p.X << "," << c.p.Y;
    }
    EXPECT_TRUE(CaptureFrame().SavePng(testing_support::ScreenshotPath("skin_controls", "edit_button_mode.png")));
}

TEST_F(SkinEditTest, ClickingTheEditButtonFiresOnButtonClick) {
    CountButtonClicks();
    const cl::TPoint button = ScreenPointOf(110, 10);
    testing_support::InjectMouse(button);
    testing_support::InjectMouse(button, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(button, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(wintest::PumpUntil([&] { return buttonClicks > 0; }, 2000));
    EXPECT_EQ(buttonClicks, 1);
    testing_support::ParkPointer();
}

// A release on the edit button clicks it though the press began on the
// frame beside it.
TEST_F(SkinEditTest, AReleaseOnTheEditButtonClicksAfterAPressOnTheFrame) {
    CountButtonClicks();
    const cl::TPoint frame = ScreenPointOf(50, 0);
    const cl::TPoint button = ScreenPointOf(110, 10);
    ASSERT_EQ(::SendMessageW(edit->Handle(), WM_NCHITTEST, 0, MAKELPARAM(frame.X, frame.Y)), TbsSkinEdit::kHitFrame);
    // Queued at once: no step waits for the press to be handled, which
    // could hold the release back.
    testing_support::InjectMouse(frame);
    testing_support::InjectMouse(frame, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(button);
    EXPECT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTUP));
    EXPECT_TRUE(wintest::PumpUntil([&] { return buttonClicks > 0; }, 2000));
    EXPECT_EQ(buttonClicks, 1);
    testing_support::ParkPointer();
}

// Lets the left button go at a point from inside the platform's scroll-bar
// tracking loop, which a press on the frame's hit code starts: that loop
// calls the thread's message filter for each message it takes, and the filter
// gives the release at the first one, so the release comes only once the loop
// runs.
class ReleaseInScrollTracking {
public:
    explicit ReleaseInScrollTracking(cl::TPoint at) {
        at_ = at;
        given_ = false;
        hook_ = ::SetWindowsHookExW(WH_MSGFILTER, &Filter, nullptr, ::GetCurrentThreadId());
        // The loop waits for a message before it calls the filter; the
        // thread's timer makes sure one comes.
        timer_ = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, nullptr);
    }
    ~ReleaseInScrollTracking() {
        ::KillTimer(nullptr, timer_);
        ::UnhookWindowsHookEx(hook_);
    }
    ReleaseInScrollTracking(const ReleaseInScrollTracking&) = delete;
    ReleaseInScrollTracking& operator=(const ReleaseInScrollTracking&) = delete;
    bool Hooked() const { return hook_ != nullptr; }
    // The loop ran and the release was given from inside it.
    bool Given() const { return given_; }

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
        if (code == MSGF_SCROLLBAR && !given_) {
            given_ = true;
            testing_support::InjectMouse(at_);
            testing_support::InjectMouse(at_, MOUSEEVENTF_LEFTUP);
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline cl::TPoint at_;
    static inline bool given_ = false;
    HHOOK hook_ = nullptr;
    UINT_PTR timer_ = 0;
};

// The press on the frame starts the platform's scroll-bar tracking and the
// release over the edit button comes while that tracking runs: the button
// clicks once, no capture is left held, the button is not left pressed, and
// the next click on it shows it pressed and clicks again. The edit has no
// scroll bar, so the loop holds no capture and ends after the first message
// it takes; the release then reaches the edit as a release on the button.
TEST_F(SkinEditTest, ASlowReleaseAfterAPressOnTheFrameClicksAndLeavesTheButtonReady) {
    CountButtonClicks();
    const cl::TPoint frame = ScreenPointOf(50, 0);
    const cl::TPoint text = ScreenPointOf(50, 10);
    const cl::TPoint button = ScreenPointOf(110, 10);
    const uint32_t pressed = wintest::Rgb(0xB59385);
    {
        ReleaseInScrollTracking release(button);
        ASSERT_TRUE(release.Hooked());
        ASSERT_TRUE(testing_support::MouseTaken(frame));
        testing_support::InjectMouse(frame, MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(wintest::PumpUntil([&] { return release.Given(); }, 2000)) << "no tracking loop ran";
        EXPECT_TRUE(wintest::PumpUntil([&] { return buttonClicks > 0; }, 2000));
    }
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_NE(CaptureFrame().Pixel(110, 10), pressed) << "the edit button is left pressed";
    // Into the text area and back, so the button is the one under the pointer again.
    ASSERT_TRUE(testing_support::MouseTaken(text));
    ASSERT_TRUE(testing_support::MouseTaken(button));
    ASSERT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTDOWN));
    EXPECT_EQ(CaptureFrame().Pixel(110, 10), pressed) << "the next press";
    ASSERT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTUP));
    EXPECT_TRUE(wintest::PumpUntil([&] { return buttonClicks > 1; }, 2000));
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_NE(CaptureFrame().Pixel(110, 10), pressed) << "the next release";
    testing_support::ParkPointer();
}

// A plain edit (no skin, no button, no images) raises OnMouseEnter at the
// first hit test the pointer brings, once while it stays.
TEST_F(SkinEditTest, APlainEditRaisesOnMouseEnterAtTheFirstHitTest) {
    testing_support::ParkPointer();
    wintest::App().ProcessMessages();
    int enters = 0;
    edit->OnMouseEnter = [&](cl::TObject*) { ++enters; };
    RECT window{};
    ::GetWindowRect(edit->Handle(), &window);
    ASSERT_TRUE(testing_support::MouseTaken({window.left + 40, window.top + 10}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return enters > 0; }, 2000));
    ASSERT_TRUE(testing_support::MouseTaken({window.left + 60, window.top + 10}));
    EXPECT_EQ(enters, 1);
    testing_support::ParkPointer();
}

// The text area shows the skin's client picture (the hot one while focused)
// behind the text, or the default colour without a skin; the window's own
// background colour never shows.
TEST_F(SkinEditTest, TheTextAreaShowsTheSkinsClientPictureBehindTheText) {
    struct Case {
        const char* picture;
        bool skinned;
        bool focused;
        bool enabled;
        uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"edit_text_area_skinned.png", true, false, true,
         testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"edit_text_area_focused.png", true, true, true,
         testing_support::SyntheticColor(SkinState::Hot, SkinPiece::Client)},
        {"edit_disabled.png", true, false, false,
         testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"edit_text_area_default.png", false, false, true, 0xFFFF00u},
    };
    testing_support::ParkPointer();
    edit->SetDefaultColor(cl::clYellow);
    edit->SetText(u"Mean");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        edit->SetSkinData(c.skinned ? skin.get() : nullptr);
        edit->SetEnabled(c.enabled);
        if (c.focused)
            edit->SetFocus();
        else
            ::SetFocus(form->Handle());
        const testing_support::ScreenCapture shot = ShownEdit();
        const cl::TRect text = edit->EditRect();
        // The right end of the text area lies beyond the short text.
        EXPECT_EQ(shot.Pixel(text.Right - 3, text.Top + text.Height() / 2), c.expected);
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", c.picture)));
    }
}

// Disabled, the text takes the skin's disabled colour, not the system's grey.
TEST_F(SkinEditTest, DisabledTextTakesTheSkinsDisabledColour) {
    constexpr cl::TColor kDisabledInk = 0xC000C0; // magenta
    dynamic_cast<skincore::TbsDataSkinEditControl&>(*skin->CtrlList[skin->GetControlIndex(u"edit")]).DisabledFontColor =
        kDisabledInk;
    testing_support::ParkPointer();
    ::SetFocus(form->Handle());
    edit->SetSkinData(skin.get());
    edit->SetText(u"MMMM");
    edit->SetEnabled(false);
    const testing_support::ScreenCapture shot = ShownEdit();
    const cl::TRect text = edit->EditRect();
    int inked = 0;
    for (int y = text.Top; y < text.Bottom; ++y)
        for (int x = text.Left; x < text.Right; ++x) inked += shot.Pixel(x, y) == 0xC000C0u;
    EXPECT_GT(inked, 0);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "edit_disabled_skin_colour.png")));
}

// The text sits at the left, the right or the middle of its area, enabled
// and drawn by the window, or disabled and drawn by the edit itself.
TEST_F(SkinEditTest, TheTextFollowsTheAlignment) {
    struct Case {
        const char* name;
        cl::TAlignment alignment;
        bool enabled;
    };
    const Case cases[] = {
        {"left", cl::taLeftJustify, true},
        {"right", cl::taRightJustify, true},
        {"centre", cl::taCenter, true},
        {"left, disabled", cl::taLeftJustify, false},
        {"right, disabled", cl::taRightJustify, false},
        {"centre, disabled", cl::taCenter, false},
    };
    testing_support::ParkPointer();
    ::SetFocus(form->Handle());
    edit->SetSkinData(skin.get());
    edit->SetText(u"MM");
    const uint32_t background = testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetAlignment(c.alignment);
        edit->SetEnabled(c.enabled);
        const testing_support::ScreenCapture shot = ShownEdit();
        const cl::TRect text = edit->EditRect();
        int first = text.Right, last = text.Left;
        for (int y = text.Top; y < text.Bottom; ++y)
            for (int x = text.Left; x < text.Right - 1; ++x)
                if (shot.Pixel(x, y) != background) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_LT(first, last);
        switch (c.alignment) {
        case cl::taLeftJustify:
            EXPECT_LT(first - text.Left, 6);
            break;
        case cl::taRightJustify:
            EXPECT_LT(text.Right - last, 6);
            break;
        case cl::taCenter:
            EXPECT_NEAR((first + last) / 2, (text.Left + text.Right) / 2, 3);
            break;
        }
    }
}

// The picture of the field with another text: the normal state's frame even
// while the field is focused, at the place asked, the text placed by the
// alignment inside the text area and clear of the image buttons; without a
// skin the default frame.
TEST_F(SkinEditTest, PaintSkinToDrawsTheNormalFieldWithTheTextGiven) {
    struct Case {
        const char* name;
        bool skinned;
        cl::TAlignment alignment;
        bool images;
        bool enabled = true;
    };
    const Case cases[] = {
        {"skin, left", true, cl::taLeftJustify, false},
        {"skin, right", true, cl::taRightJustify, false},
        {"skin, centre", true, cl::taCenter, false},
        {"skin, left, images", true, cl::taLeftJustify, true},
        {"skin, right, images", true, cl::taRightJustify, true},
        {"default, left", false, cl::taLeftJustify, false},
        {"skin, left, disabled", true, cl::taLeftJustify, false, false},
    };
    edit->SetText(u"own");
    edit->SetFocus();
    const int at = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetSkinData(c.skinned ? skin.get() : nullptr);
        edit->SetAlignment(c.alignment);
        edit->SetEnabled(c.enabled);
        if (c.images)
            GiveImages();
        else
            edit->SetImages(nullptr);
        cl::TBitmap target(edit->Width() + 2 * at, edit->Height() + 2 * at);
        target.Canvas().Brush().SetColor(cl::clWhite);
        target.Canvas().FillRect(cl::Rect(0, 0, target.Width(), target.Height()));
        edit->PaintSkinTo(target.Canvas(), at, at, u"WWW");
        std::vector<uint32_t> pixels;
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x) {
                const auto v = static_cast<uint32_t>(cl::ColorToRGB(target.Canvas().Pixel(x, y)));
                pixels.push_back((v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF));
            }
        const auto shot = testing_support::ScreenCapture::FromPixels(target.Width(), target.Height(), pixels);
        const uint32_t frame = c.skinned ? testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)
                                         : stdtest::SysRgb(COLOR_BTNSHADOW);
        const uint32_t fill = c.skinned ? testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Client)
                                        : stdtest::SysRgb(COLOR_WINDOW);
        EXPECT_EQ(shot.Pixel(at, at), frame) << "the normal frame at the place asked";
        EXPECT_EQ(shot.Pixel(at - 1, at - 1), 0xFFFFFFu) << "nothing outside the control";
        cl::TRect text = cl::OffsetRect(edit->EditRect(), at, at);
        if (c.images) {
            text.Left += 16 + 2;
            text.Right -= 16 + 2;
        }
        int first = shot.Width(), last = -1;
        const cl::TRect room = cl::OffsetRect(edit->EditRect(), at, at);
        for (int y = room.Top; y < room.Bottom; ++y)
            for (int x = room.Left; x < room.Right; ++x)
                if (shot.Pixel(x, y) != fill) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_LT(first, last) << "the text given";
        if (c.skinned) {
            bool normalColour = false;
            for (int y = room.Top; y < room.Bottom && !normalColour; ++y)
                for (int x = room.Left; x < room.Right && !normalColour; ++x) normalColour = shot.Pixel(x, y) == 0;
            EXPECT_TRUE(normalColour) << "the text in the element's normal colour, disabled or not";
        }
        EXPECT_GE(first, text.Left);
        EXPECT_LT(last, text.Right);
        if (c.alignment == cl::taLeftJustify) {
            EXPECT_LT(first - text.Left, 6);
        }
        if (c.alignment == cl::taRightJustify) {
            EXPECT_LT(text.Right - last, 6);
        }
        if (c.alignment == cl::taCenter) {
            EXPECT_NEAR((first + last) / 2, (text.Left + text.Right) / 2, 4);
        }
        if (c.name == cases[1].name)
            shot.SavePng(testing_support::ScreenshotPath("skin_controls", "edit_paint_skin_to.png"));
    }
}

// In button mode with both image buttons, each point of the window answers
// the code of what lies under it, and the text keeps clear of the images.
TEST_F(SkinEditTest, TheImageButtonsAnswerTheirOwnHitCodes) {
    edit->SetBounds(10, 10, 160, 20);
    edit->SetButtonMode(true);
    GiveImages();
    RECT window{};
    ::GetWindowRect(edit->Handle(), &window);
    struct Case {
        cl::TPoint p; // window coordinates
        LRESULT code;
    };
    // Default look: the client area is 2..138 across, the button 140..160.
    const std::vector<Case> cases = {{{10, 10}, TbsSkinEdit::kHitLeftImage},
                                     {{130, 10}, TbsSkinEdit::kHitRightImage},
                                     {{150, 10}, TbsSkinEdit::kHitButton},
                                     {{139, 10}, TbsSkinEdit::kHitFrame},
                                     {{60, 10}, HTCLIENT}};
    for (const Case& c : cases) {
        const LPARAM at = MAKELPARAM(window.left + c.p.X, window.top + c.p.Y);
        EXPECT_EQ(::SendMessageW(edit->Handle(), WM_NCHITTEST, 0, at), c.code) << c.p.X << "," << c.p.Y;
    }
    RECT formatting{};
    ::SendMessageW(edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
    EXPECT_GE(formatting.left, edit->LeftImageRect().Right);
    EXPECT_LE(formatting.right, edit->RightImageRect().Left);
    testing_support::ParkPointer();
    const testing_support::ScreenCapture shot = ShownEdit();
    EXPECT_EQ(shot.Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(shot.Pixel(130, 10), 0x0000FFu);
    EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath("skin_controls", "edit_image_buttons.png")));
    // Under the pointer the left button shows its hot picture.
    edit->SetLeftImageHotIndex(2);
    EXPECT_TRUE(testing_support::MouseTaken({window.left + 10, window.top + 10}));
    EXPECT_TRUE(wintest::PumpUntil([&] { return ShownEdit().Pixel(10, 10) == 0x00FF00u; }));
    testing_support::ParkPointer();
    edit->SetLeftImageIndex(-1);
    EXPECT_EQ(::SendMessageW(edit->Handle(), WM_NCHITTEST, 0, MAKELPARAM(window.left + 10, window.top + 10)), HTCLIENT);
}

// An image button fires after a press and release on itself, never after a
// press that began on the other one.
TEST_F(SkinEditTest, AnImageButtonClicksOnlyAfterItsOwnPress) {
    edit->SetBounds(10, 10, 160, 20);
    GiveImages();
    int left = 0, right = 0;
    edit->OnLeftButtonClick = [&](cl::TObject*) { ++left; };
    edit->OnRightButtonClick = [&](cl::TObject*) { ++right; };
    RECT window{};
    ::GetWindowRect(edit->Handle(), &window);
    const cl::TPoint leftImage{window.left + 10, window.top + 10};
    const cl::TPoint rightImage{window.left + 150, window.top + 10};
    testing_support::InjectMouse(leftImage);
    testing_support::InjectMouse(leftImage, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(leftImage, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(wintest::PumpUntil([&] { return left > 0; }, 2000));
    EXPECT_TRUE(edit->Focused());
    testing_support::InjectMouse(rightImage);
    testing_support::InjectMouse(rightImage, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(leftImage);
    EXPECT_TRUE(testing_support::MouseTaken(leftImage, MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    testing_support::ParkPointer();
}

TEST_F(SkinEditTest, TheProgramSkinsDrawTheirEdits) {
    for (int i = 0; i < testing_support::kProgramSkins; ++i) {
        edit->SetSkinData(&testing_support::ProgramSkin(i));
        ASSERT_NE(edit->Element(), nullptr) << i;
        const testing_support::ScreenCapture shot = CaptureFrame();
        EXPECT_NE(shot.Pixel(0, 0), testing_support::kUnpaintedBackdrop) << i;
        EXPECT_TRUE(shot.SavePng(
            testing_support::ScreenshotPath("skin_controls", "edit_program_skin_" + std::to_string(i) + ".png")));
    }
}

// Without an element the edit takes its default size and font: at once when
// they are set, and again when a skin goes; with an element they wait, and the
// skin's font holds unless UseSkinFont is off.
// (Without an element the font decides the height, the default height not.)
TEST_F(SkinEditTest, TheDefaultSizeAndFontServeWithoutAnElement) {
    const int fontHeight = edit->Height();
    edit->SetDefaultWidth(200);
    edit->SetDefaultHeight(40);
    EXPECT_EQ(edit->Width(), 200);
    EXPECT_EQ(edit->Height(), fontHeight);
    edit->DefaultFont().SetName(u"Courier New");
    EXPECT_EQ(edit->Font().Name(), u"Courier New");

    edit->SetSkinData(skin.get());
    EXPECT_EQ(edit->Height(), testing_support::kCellHeight);
    edit->SetDefaultWidth(150);
    EXPECT_EQ(edit->Width(), 200) << "a skinned edit keeps its width";
    edit->DefaultFont().SetName(u"Tahoma");
    EXPECT_NE(edit->Font().Name(), u"Tahoma") << "the skin's font holds";
    edit->SetUseSkinFont(false);
    EXPECT_EQ(edit->Font().Name(), u"Tahoma");

    edit->SetUseSkinFont(true);
    edit->SetSkinData(nullptr);
    EXPECT_EQ(edit->Width(), 150);
    EXPECT_NE(edit->Height(), 40);
    EXPECT_EQ(edit->Font().Name(), u"Tahoma");
}

// A Japanese name, given or typed, shows in letters in the edit as in the
// labels, through the face linked to the edit's own; a plain name after it
// shows in the edit's own font again, and the edit's Font keeps its face
// throughout.
TEST_F(SkinEditTest, AJapaneseTextShowsInLettersThroughTheLinkedFace) {
    const cl::ustring tokyo = u"\u6771\u4EAC \u5927\u962A.sav";
    struct Case {
        const char* name;
        skincore::TbsSkinData* skin;
        bool typed;
    };
    const Case cases[] = {{"given, default look", nullptr, false},
                          {"typed, default look", nullptr, true},
                          {"given, the program's skin", &testing_support::ProgramSkin(2), false}};
    edit->SetBounds(10, 10, 200, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetSkinData(c.skin);
        edit->SetText(u"");
        const cl::ustring ownFace = edit->Font().Name();
        if (c.typed) {
            edit->SetFocus();
            testing_support::InjectText(tokyo);
            ASSERT_TRUE(wintest::PumpUntil([&] { return edit->Text() == tokyo; }));
        } else {
            edit->SetText(tokyo);
        }
        EXPECT_EQ(stdtest::LettersTheWindowFontLacks(edit->Handle()), 0);
        EXPECT_EQ(edit->Font().Name(), ownFace);
        const testing_support::ScreenCapture shot = ShownEdit();
        EXPECT_TRUE(shot.SavePng(testing_support::ScreenshotPath(
            "skin_controls", std::string("edit_japanese_") + (c.skin ? "skinned" : "default") + ".png")));
        edit->SetText(u"plain.sav");
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageW(edit->Handle(), WM_GETFONT, 0, 0)), edit->Font().Handle())
            << "a plain name in the edit's own font";
    }
}

} // namespace

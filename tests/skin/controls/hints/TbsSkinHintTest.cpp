// The skinned hint in windows: a timed hint hidden before its pause never
// shows, a control's title gives the extended look only for its own hint,
// translucency through the window's attributes, lines at the separator, the
// flip at the work area's edge, nothing at all without a governing hint, and
// the application's hook handed on when the component it calls goes.
#include "skin/controls/hints/TbsSkinHint.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/core/data/TbsSkinData.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/FlatImages.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using skincontrols::TbsSkinHint;
using skincontrols::TbsSkinHintWindow;

namespace {

class SkinHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        savedPause = cl::Application->HintPause();
        cl::Application->SetHintPause(100);
        hint = std::make_unique<TbsSkinHint>();
    }
    void TearDown() override {
        hint.reset();
        cl::Application->SetHintPause(savedPause);
        cl::Application->SetHintWindowClass(nullptr);
    }
    static bool Shown(TbsSkinHintWindow& window) {
        return window.HandleAllocated() && IsWindowVisible(window.Handle()) != FALSE;
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    std::unique_ptr<TbsSkinHint> hint;
    int savedPause = 0;
};

TEST_F(SkinHintTest, ATimedHintHiddenBeforeItsPauseNeverShows) {
    hint->ActivateHint2(u"Open");
    hint->HideHint();
    // A pause the check needs: four times the hint's pause pass with no hint.
    wintest::PumpFor(400);
    EXPECT_FALSE(Shown(hint->Window()));

    hint->ActivateHint2(u"Open@the project");
    ASSERT_TRUE(wintest::PumpUntil([&] { return Shown(hint->Window()); }, 2000));
    EXPECT_EQ(hint->Window().Caption(), u"Open\r\nthe project");
    hint->HideHint();
    EXPECT_FALSE(Shown(hint->Window()));
}

TEST_F(SkinHintTest, ATitledControlGivesTheExtendedLookForItsOwnHintOnly) {
    ASSERT_TRUE(cl::Application->OnShowHint) << "the hint hooks the application's hints";
    auto* titled = new skincontrols::TbsSkinPanel(form.get());
    titled->SetHintTitle(u"Project");
    auto* plain = new skincontrols::TbsSkinPanel(form.get());
    TbsSkinHintWindow& window = hint->Window();
    struct Step {
        cl::TControl* control;
        bool extended;
    } steps[] = {{titled, true}, {plain, false}, {titled, true}};
    cl::TSize plainSize{};
    for (const Step& s : steps) {
        cl::ustring text = u"Opens a project";
        bool canShow = true;
        cl::THintInfo info;
        info.HintControl = s.control;
        cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
        window.ActivateHint(cl::Rect(50, 50, 50, 50), text);
        EXPECT_EQ(window.ExtendedStyle(), s.extended);
        if (!s.extended) plainSize = {window.Width(), window.Height()};
        if (s.extended) {
            testing_support::ScreenCapture::FromWindow(window.Handle())
                .SavePng(testing_support::ScreenshotPath("skin_controls", "hint_extended_default.png"));
        }
    }
    EXPECT_GT(window.Height(), plainSize.cy) << "the title takes a row of its own";
}

TEST_F(SkinHintTest, TranslucencyGoesThroughTheWindowsAttributes) {
    hint->SetAlphaBlend(true);
    hint->SetAlphaBlendValue(200);
    TbsSkinHintWindow& window = hint->Window();
    window.ActivateHint(cl::Rect(50, 50, 50, 50), u"Translucent");
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 200);

    hint->SetAlphaBlendAnimation(true);
    window.ActivateHint(cl::Rect(50, 50, 50, 50), u"Fading");
    EXPECT_EQ(window.CurrentAlpha(), 0);
    EXPECT_TRUE(window.Fading());
    ASSERT_TRUE(wintest::PumpUntil([&] { return !window.Fading(); }, 2000)) << "the fade runs on a timer";
    ASSERT_TRUE(GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 200);

    // Without translucency the window stays layered, to let the mouse
    // through, and is fully opaque.
    hint->SetAlphaBlend(false);
    window.ActivateHint(cl::Rect(50, 50, 50, 50), u"Opaque");
    ASSERT_TRUE(GetLayeredWindowAttributes(window.Handle(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255);
    EXPECT_EQ(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE) & (WS_EX_LAYERED | WS_EX_TRANSPARENT),
              WS_EX_LAYERED | WS_EX_TRANSPARENT);
}

// The fade climbs to the hint's alpha a tenth of it at a step, each step on
// a tick of its own: 200 goes up by 20s, and a value below ten by ones.
TEST_F(SkinHintTest, TheFadeClimbsATenthOfTheAlphaAtEachStep) {
    struct Case {
        std::uint8_t value;
        int step;
    } cases[] = {{200, 20}, {7, 1}};
    hint->SetAlphaBlend(true);
    hint->SetAlphaBlendAnimation(true);
    TbsSkinHintWindow& window = hint->Window();
    for (const Case& c : cases) {
        SCOPED_TRACE("alpha " + std::to_string(c.value));
        hint->SetAlphaBlendValue(c.value);
        // Every message the loop takes passes the hook first, so each step's
        // alpha is seen before the next tick.
        std::vector<int> seen;
        const auto look = [&] {
            if (seen.empty() || seen.back() != window.CurrentAlpha()) seen.push_back(window.CurrentAlpha());
        };
        const auto token = cl::Application->AddMessageHook([&](MSG&, bool&) { look(); });
        window.ActivateHint(cl::Rect(50, 50, 50, 50), u"Fading");
        look();
        const bool faded = wintest::PumpUntil([&] { return !window.Fading(); }, 5000);
        cl::Application->RemoveMessageHook(token);
        ASSERT_TRUE(faded);
        look();
        std::vector<int> expected;
        for (int alpha = 0; alpha < c.value; alpha += c.step) expected.push_back(alpha);
        expected.push_back(c.value);
        EXPECT_EQ(seen, expected);
    }
}

// A timed hint starts below the last row of the cursor's shape, not below the
// cursor's whole picture: a 32 x 32 cursor whose and mask keeps its upper ten
// rows puts the hint ten rows below its hot spot at the top.
TEST_F(SkinHintTest, ATimedHintStartsBelowTheCursorsShape) {
    constexpr int kSide = 32;
    constexpr int kShapeRows = 10;
    std::vector<BYTE> andPlane(kSide * kSide / 8, 0xFF);
    const std::vector<BYTE> xorPlane(andPlane.size(), 0x00);
    for (int row = 0; row < kShapeRows; ++row) andPlane[static_cast<std::size_t>(row) * kSide / 8] = 0x00;
    const HCURSOR shape = CreateCursor(GetModuleHandleW(nullptr), 0, 0, kSide, kSide, andPlane.data(), xorPlane.data());
    ASSERT_NE(shape, nullptr);
    const cl::TRect area = cl::MonitorAreaAt({10, 10}, true);
    const cl::TPoint at{area.Left + area.Width() / 2, area.Top + area.Height() / 2};
    SetCursorPos(at.X, at.Y);
    const HCURSOR previous = SetCursor(shape);
    hint->ActivateHint2(u"Below the pointer");
    const bool shown = wintest::PumpUntil([&] { return Shown(hint->Window()); }, 2000);
    SetCursor(previous);
    DestroyCursor(shape);
    ASSERT_TRUE(shown);
    POINT pointer{};
    GetCursorPos(&pointer);
    EXPECT_EQ(hint->Window().Top(), pointer.y + kShapeRows);
}

// A skin freed while the hint follows it is let go: the next hint shows in the
// default look instead of reading the freed skin.
TEST_F(SkinHintTest, ASkinFreedFirstIsLetGo) {
    auto skin = testing_support::MakeSyntheticSkin();
    hint->SetSkinData(skin.get());
    skin.reset();
    EXPECT_EQ(hint->SkinData(), nullptr);
    TbsSkinHintWindow& window = hint->Window();
    window.ActivateHint(cl::Rect(100, 100, 100, 100), u"After the skin");
    EXPECT_TRUE(Shown(window));
    EXPECT_FALSE(window.HasRegion());
}

TEST_F(SkinHintTest, NearTheWorkAreasEdgeTheHintFlips) {
    const cl::TRect area = cl::MonitorAreaAt({10, 10}, true);
    TbsSkinHintWindow& window = hint->Window();
    const cl::TPoint at{area.Right - 5, area.Bottom - 5};
    window.ActivateHint(cl::Rect(at.X, at.Y, at.X, at.Y), u"At the corner");
    EXPECT_EQ(window.Left(), at.X - window.Width() - 2);
    EXPECT_EQ(window.Top(), at.Y - window.Height() - 2);
}

// The skin's hint picture stretched round the text, the window shaped by its
// mask, the text in the element's colour centred in the picture's client
// part; without the skin the default look and no shape come back.
TEST_F(SkinHintTest, ASkinnedHintWearsTheSkinsPictureAndShape) {
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    hint->SetSkinData(skin.get());
    TbsSkinHintWindow& window = hint->Window();
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    const int c = testing_support::kCorner;
    for (const char16_t* title : {u"", u"Project"}) {
        cl::ustring text = u"Opens a project";
        bool canShow = true;
        cl::THintInfo info;
        auto* control = new skincontrols::TbsSkinPanel(form.get());
        control->SetHintTitle(title);
        info.HintControl = control;
        cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
        window.ActivateHint(cl::Rect(50, 50, 50, 50), text);
        ASSERT_TRUE(Shown(window));
        EXPECT_TRUE(window.HasRegion());
        const testing_support::ScreenCapture shot = wintest::CaptureAsPainted(window);
        shot.SavePng(testing_support::ScreenshotPath(
            "skin_controls", cl::ustring(title).empty() ? "hint_plain_synthetic.png" : "hint_extended_synthetic.png"));
        const int w = window.Width();
        const int h = window.Height();
        EXPECT_EQ(shot.Pixel(c - 1, c - 1), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::TopLeft));
        EXPECT_EQ(shot.Pixel(w / 2, 1), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::Top));
        EXPECT_EQ(shot.Pixel(w - c, h - c), testing_support::SyntheticColor(SkinState::Normal, SkinPiece::BottomRight));
        int textLeft = w, textRight = -1;
        for (int y = c; y < h - c; ++y)
            for (int x = c; x < w - c; ++x)
                if (shot.Pixel(x, y) == testing_support::kSyntheticHintText) {
                    textLeft = std::min(textLeft, x);
                    textRight = std::max(textRight, x);
                }
        ASSERT_LE(textLeft, textRight) << "the text in the element's colour";
        // The window is 5 wider than the text plus the picture's borders: the
        // plain text sits in the middle, the extended one 5 in from the left.
        if (cl::ustring(title).empty())
            EXPECT_NEAR(textLeft - c, w - c - 1 - textRight, 4);
        else
            EXPECT_LE(textLeft - c, 5 + 2);
    }
    hint->SetSkinData(nullptr);
    window.ActivateHint(cl::Rect(50, 50, 50, 50), u"Opens a project");
    EXPECT_FALSE(window.HasRegion());
    const testing_support::ScreenCapture shot = wintest::CaptureAsPainted(window);
    EXPECT_EQ(shot.Pixel(0, 0), wintest::Rgb(static_cast<cl::TColor>(GetSysColor(COLOR_BTNSHADOW))));
}

// A control's hint image goes beside the text in the extended look, the text
// after it; an index outside the list keeps no room for it.
TEST_F(SkinHintTest, AControlsHintImageStandsBesideTheText) {
    const auto list = wintest::FlatImageList({cl::clLime});
    cl::TImageList& images = *list;
    auto* control = new skincontrols::TbsSkinPanel(form.get());
    control->SetHintImageList(&images);
    TbsSkinHintWindow& window = hint->Window();
    auto show = [&](int index) {
        control->SetHintImageIndex(index);
        cl::ustring text = u"Opens a project";
        bool canShow = true;
        cl::THintInfo info;
        info.HintControl = control;
        cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
        window.ActivateHint(cl::Rect(50, 50, 50, 50), text);
        return wintest::CaptureAsPainted(window);
    };
    const testing_support::ScreenCapture outside = show(5);
    EXPECT_TRUE(window.ExtendedStyle());
    const testing_support::ScreenCapture shot = show(0);
    shot.SavePng(testing_support::ScreenshotPath("skin_controls", "hint_image_default.png"));
    EXPECT_EQ(window.Width(), outside.Width() + 16 + 10) << "the image and its gap";
    // Without a title the image is centred in the inner rectangle at x 2.
    EXPECT_EQ(shot.Pixel(2 + 8, window.Height() / 2), 0x00FF00u);
    EXPECT_NE(outside.Pixel(2 + 8, outside.Height() / 2), 0x00FF00u);

    cl::ustring text = u"Plain";
    bool canShow = true;
    cl::THintInfo info;
    info.HintControl = new skincontrols::TbsSkinPanel(form.get());
    cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
    window.ActivateHint(cl::Rect(50, 50, 50, 50), text);
    EXPECT_FALSE(window.ExtendedStyle()) << "the next control without an image is plain again";
}

// The application's hook outlives the component that set it: freeing the
// later of two passes it to the one left (the earlier being governing or
// not), and freeing the last clears it.
TEST_F(SkinHintTest, FreeingTheHookedHintHandsTheHookOn) {
    for (const bool firstActive : {true, false}) {
        SCOPED_TRACE(firstActive ? "the first governs" : "none governs");
        hint->SetActive(firstActive);
        int heard = 0;
        hint->OnShowHint = [&](cl::ustring&, bool&, cl::THintInfo&) { ++heard; };
        auto second = std::make_unique<TbsSkinHint>();
        second->SetActive(false);
        second.reset();
        ASSERT_TRUE(cl::Application->OnShowHint);
        cl::ustring text = u"Left";
        bool canShow = true;
        cl::THintInfo info{};
        cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
        EXPECT_EQ(heard, 1);
        hint->OnShowHint = nullptr;
    }
    hint.reset();
    EXPECT_FALSE(cl::Application->OnShowHint);
}

// The columns, left and right, where rows top to bottom of a capture show the
// colour of text (a tolerance for smoothed edges); -1, -1 without any.
std::pair<int, int> InkColumns(const testing_support::ScreenCapture& shot, uint32_t ink, int inset, int top,
                               int bottom) {
    auto inked = [ink](uint32_t p) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((p >> shift) & 0xFF) - int((ink >> shift) & 0xFF)) > 48) return false;
        return true;
    };
    int left = -1, right = -1;
    for (int x = inset; x < shot.Width() - inset; ++x)
        for (int y = std::max(top, inset); y < std::min(bottom, shot.Height() - inset); ++y)
            if (inked(shot.Pixel(x, y))) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

// The text alone, drawn in the font and colour given on white: how wide its
// ink is when nothing cuts it.
int WholeInkWidth(cl::TFont& font, const cl::ustring& text) {
    const int w = 1200, h = 80;
    void* bits = nullptr;
    const cl::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    const cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), w, h, &bits);
    const cl::ObjectSelection bitmap(dc.Get(), dib.Get());
    const cl::ObjectSelection selected(dc.Get(), font.Handle());
    RECT all{0, 0, w, h};
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), static_cast<COLORREF>(cl::ColorToRGB(font.Color())));
    RECT place{10, 10, w, h};
    DrawTextW(dc.Get(), reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &place, 0);
    GdiFlush();
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + w * h);
    const auto shot = testing_support::ScreenCapture::FromPixels(w, h, pixels);
    const auto [left, right] = InkColumns(shot, wintest::Rgb(font.Color()), 0, 0, h);
    return right - left + 1;
}

// The program's longest tool-strip hints, in both its languages, show whole
// in each of its skins and in the default look, and so does a long bold
// title: the window grows round what the letters ink, it never cuts the end
// off (the default look's font draws wider than it measures).
TEST_F(SkinHintTest, TheProgramsLongestHintsShowWhole) {
    hint->SetLineSeparator(u"@");
    const cl::ustring texts[] = {
        u"Konwertuj plik danych do formatu Fixed ASCII [*.dat]", u"Zapisz listę zmiennych w formacie tekstowym [*.txt]",
        u"Pytania wielowyborowe: dychotomiczne, wielokodowe",    u"Skanuj zmienne (pobierz min / max wartości)",
        u"Convert data file to Fixed ASCII format [*.dat]",      u"Multi choice question: dichotomic, multi-coded",
        u"Save variables list in Text format [*.txt]",
    };
    TbsSkinHintWindow& window = hint->Window();
    auto* titled = new skincontrols::TbsSkinPanel(form.get());
    titled->SetHintTitle(u"Pytania wielowyborowe: dychotomiczne, wielokodowe");
    for (int skin = -1; skin < testing_support::kProgramSkins; ++skin) {
        hint->SetSkinData(skin < 0 ? nullptr : &testing_support::ProgramSkin(skin));
        int n = 0;
        for (const cl::ustring& text : texts) {
            SCOPED_TRACE("skin " + std::to_string(skin) + ", text " + std::to_string(n));
            window.ActivateHint(cl::Rect(40, 40, 40, 40), text);
            ASSERT_TRUE(Shown(window));
            const testing_support::ScreenCapture shot = wintest::CaptureAsPainted(window);
            if (n == 2 || n == 5)
                shot.SavePng(testing_support::ScreenshotPath(
                    "skin_controls", "hint_long_skin" + std::to_string(skin + 1) + "_" + std::to_string(n) + ".png"));
            const auto [left, right] = InkColumns(shot, wintest::Rgb(window.Font().Color()), 1, 0, window.Height());
            ASSERT_GE(left, 0) << "the text shows";
            EXPECT_GE(right - left + 1, WholeInkWidth(window.Font(), window.Caption()) - 1)
                << "the whole text, not its start";
            EXPECT_LT(right, window.Width() - 2) << "room after the last letter";
            ++n;
        }
        SCOPED_TRACE("skin " + std::to_string(skin) + ", a long title");
        cl::ustring text = u"Short";
        bool canShow = true;
        cl::THintInfo info;
        info.HintControl = titled;
        cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
        window.ActivateHint(cl::Rect(40, 40, 40, 40), text);
        ASSERT_TRUE(window.ExtendedStyle());
        const testing_support::ScreenCapture shot = wintest::CaptureAsPainted(window);
        cl::TFont bold;
        bold.Assign(&window.Font());
        bold.SetStyle(bold.Style() + cl::TFontStyles{cl::fsBold});
        // The title's row: from the top to half the window.
        const auto [left, right] = InkColumns(shot, wintest::Rgb(window.Font().Color()), 1, 0, window.Height() / 2);
        EXPECT_GE(right - left + 1, WholeInkWidth(bold, titled->HintTitle()) - 1) << "the whole bold title";
        if (skin < 1)
            shot.SavePng(testing_support::ScreenshotPath("skin_controls",
                                                         "hint_long_title_skin" + std::to_string(skin + 1) + ".png"));
        // A control without a title: the next hints are plain again.
        info.HintControl = form.get();
        cl::CallOutLast(cl::Application->OnShowHint, text, canShow, info);
    }
    hint->SetSkinData(nullptr);
}

// The hint the application shows when the pointer rests on a control shows on the screen what it paints, in the default
// look and in each program skin: the window is transparent to the mouse, not to the eye.
TEST_F(SkinHintTest, TheApplicationsHintShowsOnTheScreenWhatItPaints) {
    auto* hinted = new skincontrols::TbsSkinPanel(form.get());
    hinted->SetParent(form.get());
    hinted->SetBounds(10, 10, 120, 30);
    hinted->SetHint(u"A hint on the screen");
    hinted->SetShowHint(true);
    for (int skin = -1; skin < testing_support::kProgramSkins; ++skin) {
        SCOPED_TRACE("skin " + std::to_string(skin));
        hint->SetSkinData(skin < 0 ? nullptr : &testing_support::ProgramSkin(skin));
        cl::Application->CancelHint();
        testing_support::InputDriver rest(*hinted);
        ASSERT_TRUE(rest.Hover({60 + skin, 20}));
        ASSERT_TRUE(wintest::PumpUntil([] {
            cl::THintWindow* shown = cl::Application->HintWindow();
            return shown != nullptr && shown->HandleAllocated() && IsWindowVisible(shown->Handle());
        }));
        cl::THintWindow& shown = *cl::Application->HintWindow();
        const testing_support::ScreenCapture painted = testing_support::RenderControl(shown);
        const std::vector<bool> inRegion =
            wintest::ClientPixelsShown(shown.Handle(), painted.Width(), painted.Height());
        RECT area{};
        GetWindowRect(shown.Handle(), &area);
        int differing = -1;
        testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromScreen(area);
        const bool onScreen = wintest::PumpUntil([&] {
            shot = testing_support::ScreenCapture::FromScreen(area);
            differing = 0;
            for (int y = 0; y < shot.Height(); ++y)
                for (int x = 0; x < shot.Width(); ++x)
                    if (inRegion[static_cast<std::size_t>(y) * shot.Width() + x] &&
                        shot.Pixel(x, y) != painted.Pixel(x, y))
                        ++differing;
            return differing == 0;
        });
        shot.SavePng(testing_support::ScreenshotPath("skin_controls",
                                                     "hint_on_screen_skin" + std::to_string(skin + 1) + ".png"));
        EXPECT_TRUE(onScreen) << differing << " pixels of the hint's picture are not on the screen";
    }
    cl::Application->CancelHint();
    hint->SetSkinData(nullptr);
}

// A hint that goes is hidden, not destroyed: a press that comes with the
// move that ends the hint, on the hint's window as it goes, reaches the
// control under the hint, and the hidden window shows the next hint.
TEST_F(SkinHintTest, APressAsTheHintGoesReachesTheControlUnderItAndTheWindowShowsTheNextHint) {
    auto* hinted = new skincontrols::TbsSkinPanel(form.get());
    hinted->SetParent(form.get());
    hinted->SetBounds(10, 10, 120, 30);
    hinted->SetHint(u"A hint over the box");
    hinted->SetShowHint(true);
    auto* under = new wintest::ColorBox(form.get());
    under->SetParent(form.get());
    under->SetBounds(0, 42, 300, 158);
    cl::Application->CancelHint();
    const auto shown = [] {
        cl::THintWindow* window = cl::Application->HintWindow();
        return window != nullptr && window->HandleAllocated() && IsWindowVisible(window->Handle());
    };
    {
        testing_support::InputDriver rest(*hinted);
        ASSERT_TRUE(rest.Hover({60, 20}));
        ASSERT_TRUE(wintest::PumpUntil(shown));
        cl::THintWindow* window = cl::Application->HintWindow();
        const HWND handle = window->Handle();
        RECT covered{};
        GetWindowRect(handle, &covered);
        const cl::TPoint boxTop = under->ClientToScreen({0, 0});
        const cl::TPoint press{covered.left + 3, std::max<int>(covered.top + 3, boxTop.Y + 2)};
        ASSERT_LT(press.Y, covered.bottom) << "the hint lies over the box";
        ASSERT_EQ(WindowFromPoint(POINT{press.X, press.Y}), form->Handle()) << "the box is the form's";
        // The move and the press in one input: the hint goes as the press comes.
        ASSERT_TRUE(testing_support::MouseTaken(press, MOUSEEVENTF_LEFTDOWN));
        ASSERT_TRUE(testing_support::MouseTaken(press, MOUSEEVENTF_LEFTUP));
        EXPECT_NE(std::find(under->received.begin(), under->received.end(), WM_LBUTTONDOWN), under->received.end())
            << "the press did not reach the control under the hint";
        EXPECT_FALSE(cl::Application->HintActive());
        ASSERT_EQ(cl::Application->HintWindow(), window) << "the window is kept";
        EXPECT_TRUE(IsWindow(handle));
        EXPECT_FALSE(IsWindowVisible(handle));
        ASSERT_TRUE(rest.Hover({70, 20}));
        ASSERT_TRUE(wintest::PumpUntil(shown));
        EXPECT_EQ(cl::Application->HintWindow(), window);
        EXPECT_EQ(cl::Application->HintWindow()->Handle(), handle) << "the next hint shows in the kept window";
    }
    cl::Application->CancelHint();
}

TEST_F(SkinHintTest, WithoutAGoverningHintNothingShows) {
    hint->SetActive(false);
    TbsSkinHintWindow& window = hint->Window();
    window.ActivateHint(cl::Rect(50, 50, 50, 50), u"Nobody governs");
    EXPECT_FALSE(Shown(window));
}

} // namespace

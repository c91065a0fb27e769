// The skinned non-client scroll bars in windows under Wine, on a memo of 200
// lines and on a variable tree: the overlays cover the platform's bars, a
// real thumb drag scrolls in proportion and ends with the end-scroll message,
// a capture taken away mid-drag ends the drag, hiding the control hides its
// overlays, positions beyond 16 bits reach the control, a bar whose content
// fits has no thumb and a control without bars gets overlays of no size; the
// capture messages draw the frame and bars or the frame alone, the frame and
// bars plain without their elements and the border from the "panel" and
// "memo" elements, a rich view's erasing repaints the overlays; and pictures
// of the skinned bars in the program's skins.
#include "skin/adapter/hooks/TbsaScrollSubclass.h"

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "classlib/image/Color.h"
#include "classlib/text/StrUtils.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaWinScroll.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/listelements/TbsDataSkinMemoControl.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"
#include "tests/skin/adapter/hooks/AdapterTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using skinadapter::TbsaScrollSubclass;
using testing_support::InjectMouse;

namespace {

// The bar's rectangle in screen coordinates. The structure starts zeroed, so a failed call yields
// an empty rectangle at the origin; cbSize has to be set or the platform refuses the call.
RECT PlatformBar(HWND window, LONG object) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    ::GetScrollBarInfo(window, object, &info);
    return info.rcScrollBar;
}

// A tree of many rows as the main window's variable tree shows them: three
// columns wider than the tree, so both bars show.
tv::TVStringTree* AddVariableTree(cl::TCustomForm& form, std::uint32_t rows) {
    auto* tree = new tv::TVStringTree();
    tree->SetName(u"Vars_VTree");
    tree->SetParent(&form);
    tree->SetBounds(10, 10, 260, 170);
    // The widths add up to 350, against a tree 260 wide, which is what brings up the horizontal
    // bar.
    for (const auto& [caption, width] : {std::pair{u"ID", 140}, {u"Description", 150}, {u"Format", 60}}) {
        tv::TVTreeColumn& column = tree->Header().Columns().Add();
        column.SetText(caption);
        column.SetWidth(width);
    }
    // The options are changed in a copy, so they take effect only once they are set back on the
    // header.
    tv::TVTHeaderOptions options = tree->Header().Options();
    options.Include(tv::hoVisible);
    tree->Header().SetOptions(options);
    // Texts are made on request from the row's stored index instead of being kept: row 7 shows
    // "q7", "Question 7" and "F7". The characters are plain ASCII, so widening them one by one is
    // enough.
    tree->OnGetText = [](tv::TBaseVTree&, tv::PVNode node, tv::TColumnIndex column, tv::TVSTTextType,
                         cl::ustring& text) {
        const std::string s = (column == 0 ? "q" : column == 1 ? "Question " : "F") + std::to_string(node->StoredIndex);
        text.assign(s.begin(), s.end());
    };
    tree->HandleNeeded();
    tree->SetRootNodeCount(rows);
    return tree;
}

// What a capture message sent to the control drew into a bitmap of the
// control's window size, first filled with kBackdrop, and its answer.
constexpr std::uint32_t kBackdrop = testing_support::kUnpaintedBackdrop;
struct Drawn {
    LRESULT answer = 0;
    testing_support::ScreenCapture shot;
    std::uint32_t At(cl::TPoint p) const { return shot.Pixel(p.X, p.Y); }
};

// Since the bitmap starts out filled with kBackdrop, a pixel that still has that colour afterwards
// was not drawn by the message.
Drawn DrawnByCapture(cl::TWinControl& control, UINT msg, LPARAM tag) {
    LRESULT answer = 0;
    // The picture is taken in a statement of its own: inside the braces below, answer would be
    // copied first, while it was still 0.
    auto shot = testing_support::DrawnByMessage(control.Handle(), control.Width(), control.Height(), msg, tag, &answer);
    return {answer, std::move(shot)};
}

// System colours such as clBtnFace are resolved to their current value first, so the expectations
// follow the platform's settings.
std::uint32_t SystemRgb(cl::TColor color) {
    return wintest::Rgb(cl::ColorToRGB(color));
}

// The synthetic skin (no scroll-bar, "panel" or "memo" element) with a
// "panel" and a "memo" element cut from its Normal cell when asked.
std::unique_ptr<skincore::TbsSkinData> BorderSkin(bool panel, bool memo) {
    using testing_support::kCellHeight;
    using testing_support::kCellWidth;
    using testing_support::kCorner;
    auto skin = testing_support::MakeSyntheticSkin();
    // The cut points lie one corner size in from each edge of the cell, and the client rectangle
    // is what remains between them. Both elements share this cut and the same picture.
    skincore::TbsNinePieceCut cut;
    cut.LTPoint = {kCorner, kCorner};
    cut.RTPoint = {kCellWidth - kCorner, kCorner};
    cut.LBPoint = {kCorner, kCellHeight - kCorner};
    cut.RBPoint = {kCellWidth - kCorner, kCellHeight - kCorner};
    cut.ClRect = cl::Rect(kCorner, kCorner, kCellWidth - kCorner, kCellHeight - kCorner);
    if (panel) {
        auto e = std::make_unique<skincore::TbsDataSkinPanelControl>(u"panel");
        e->PictureIndex = 0;
        e->Cut = cut;
        e->SkinRect = cl::Rect(0, 0, kCellWidth, kCellHeight);
        // The list takes over the element, so e is empty from here on.
        skin->CtrlList.Add(std::move(e));
    }
    if (memo) {
        auto e = std::make_unique<skincore::TbsDataSkinMemoControl>(u"memo");
        e->PictureIndex = 0;
        e->Cut = cut;
        e->SkinRect = cl::Rect(0, 0, kCellWidth, kCellHeight);
        skin->CtrlList.Add(std::move(e));
    }
    return skin;
}

// A control of the rich-view class, which erases under the overlays.
class TRichView : public cl::TMemo {
    CL_CLASS(TRichView, cl::TMemo)
public:
    using cl::TMemo::TMemo;
};

} // namespace

class ScrollSubclassTest : public ::testing::Test {
protected:
    // Tests start with the first program skin; those that need known colours replace it before
    // they register their control.
    void SetUp() override {
        form->Show();
        adapter->SetSkinData(&testing_support::ProgramSkin(0));
    }
    // These tests move the real pointer, so it is taken away at the end; otherwise the next test
    // could begin with a bar already hot.
    void TearDown() override { testing_support::ParkPointer(); }

    // The waiting messages are handled before the subclass is handed out, so the tests find the
    // overlays already placed. The cast to a reference throws if the control got another kind of
    // subclass, which fails the test at once.
    TbsaScrollSubclass& Register(cl::TControl* control) {
        adapter->AddControl(control, adapter->ScrollSubclass());
        wintest::App().ProcessMessages();
        return dynamic_cast<TbsaScrollSubclass&>(*adapter->Manager().SubclassOf(control));
    }
    // The screen point at the centre of the vertical thumb.
    static cl::TPoint ThumbCentre(HWND window, TbsaScrollSubclass& scroll) {
        // The thumb is measured from the corner of the whole window, not of its client area, so
        // the window rectangle's origin is added: a window at 100 with a thumb from 200 to 216
        // gives 308.
        const cl::TRect thumb = scroll.GetVThumbRect();
        RECT frame{};
        ::GetWindowRect(window, &frame);
        return {frame.left + (thumb.Left + thumb.Right) / 2, frame.top + (thumb.Top + thumb.Bottom) / 2};
    }

    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    // Created with the form as its owner and never deleted here. It must stay declared after the
    // form.
    skinadapter::TbsaSkinAdapter* adapter = new skinadapter::TbsaSkinAdapter(form.get());
};

namespace {

// The edit counts lines from 0, so the answer is also the number of lines scrolled past.
int FirstVisibleLine(cl::TMemo& memo) {
    return static_cast<int>(::SendMessageW(memo.Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

} // namespace

TEST_F(ScrollSubclassTest, OverlaysCoverThePlatformBars) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    TbsaScrollSubclass& scroll = Register(memo);
    for (const auto& [overlay, object] :
         {std::pair{scroll.VScrollWnd(), OBJID_VSCROLL}, {scroll.HScrollWnd(), OBJID_HSCROLL}}) {
        ASSERT_NE(overlay, nullptr);
        const RECT bar = PlatformBar(memo->Handle(), object);
        const RECT over = adaptertest::ScreenRectOf(overlay->Handle());
        EXPECT_EQ(over.left, bar.left);
        EXPECT_EQ(over.top, bar.top);
        EXPECT_EQ(over.right, bar.right);
        EXPECT_EQ(over.bottom, bar.bottom);
        EXPECT_TRUE(::IsWindowVisible(overlay->Handle()));
    }
    memo->SetBounds(20, 20, 180, 120);
    wintest::App().ProcessMessages();
    // The platform's bar is read again, as the resize moved it too. The memo's lower edge goes
    // from 160 up to 140 on the form, so an overlay left behind would miss by 20 rows.
    const RECT bar = PlatformBar(memo->Handle(), OBJID_VSCROLL);
    EXPECT_EQ(adaptertest::ScreenRectOf(scroll.VScrollWnd()->Handle()).bottom, bar.bottom) << "a resize moves them";
}

TEST_F(ScrollSubclassTest, ThumbDragScrollsInProportionAndEndsWithEndScroll) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    TbsaScrollSubclass& scroll = Register(memo);
    std::vector<WPARAM> codes;
    // The recorder joins the memo's procedure chain and passes everything on, so scrolling still
    // works. The low word of WParam is the scroll code; the high word, a position for some codes,
    // is dropped.
    cl::WindowProcLink recorder(nullptr, memo, [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_VSCROLL) codes.push_back(LOWORD(m.WParam));
        next(m);
    });
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(memo->Handle(), SB_VERT, &info);
    // Track and thumb are measured before the drag, while the bar is at rest, and the expected
    // position is worked out from these numbers.
    const int track = scroll.GetVTrackRect().Height();
    const cl::TPoint start = ThumbCentre(memo->Handle(), scroll);
    const int move = track / 4;

    InjectMouse(start, MOUSEEVENTF_LEFTDOWN);
    // Injected input goes through the queue, so the press has no effect until messages are pumped;
    // moving before the drag has begun would only hover.
    ASSERT_TRUE(wintest::PumpUntil([&] { return scroll.Dragging(); }));
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes the last step land on the full distance: a move of 25
        // goes to 6, 12, 18 and 25.
        EXPECT_TRUE(testing_support::MouseTaken({start.X, start.Y + move * step / 4}));
    }
    InjectMouse({start.X, start.Y + move}, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !scroll.Dragging(); }));
    wintest::App().ProcessMessages();

    const double expected = static_cast<double>(move) / track * (info.nMax - info.nMin);
    EXPECT_NEAR(FirstVisibleLine(*memo), expected, 2.0);
    ASSERT_FALSE(codes.empty());
    // The end-scroll code has to come last, as the control may finish its scrolling on it; the
    // position code may stand anywhere before it.
    EXPECT_EQ(codes.back(), static_cast<WPARAM>(SB_ENDSCROLL));
    EXPECT_NE(std::find(codes.begin(), codes.end(), static_cast<WPARAM>(SB_THUMBPOSITION)), codes.end());
}

TEST_F(ScrollSubclassTest, CaptureTakenMidDragEndsTheDrag) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    TbsaScrollSubclass& scroll = Register(memo);
    const cl::TPoint start = ThumbCentre(memo->Handle(), scroll);
    InjectMouse(start, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return scroll.Dragging(); }));

    ::SetCapture(form->Handle());
    // SetCapture tells the window that loses the capture before it returns, so the drag has to be
    // over without pumping.
    EXPECT_FALSE(scroll.Dragging());
    EXPECT_FALSE(scroll.Props().ReadBool(u"lbtndown"));
    // Read only after the drag has ended, so that the comparison below sees just the effect of the
    // later move.
    const int line = FirstVisibleLine(*memo);
    ::SendMessageW(memo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(memo->Width() - 5, memo->Height() - 5));
    wintest::App().ProcessMessages();
    EXPECT_EQ(FirstVisibleLine(*memo), line) << "later moves do not drag";
    // The button is still down from the injected press; without this release it would stay held
    // for the tests that follow.
    InjectMouse(start, MOUSEEVENTF_LEFTUP);
    ::ReleaseCapture();
}

TEST_F(ScrollSubclassTest, HidingTheControlHidesItsOverlays) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    TbsaScrollSubclass& scroll = Register(memo);
    memo->Hide();
    // Checked straight after hiding, with no messages pumped: the overlays have to follow within
    // the call.
    EXPECT_FALSE(scroll.VScrollWnd()->Visible());
    EXPECT_FALSE(scroll.HScrollWnd()->Visible());
    memo->Show();
    EXPECT_TRUE(scroll.VScrollWnd()->Visible());
}

TEST_F(ScrollSubclassTest, TreeThumbDragReachesPositionsBeyondSixteenBits) {
    // With 6000 rows, a row height of 11 pixels is already enough to pass 65535, as 6000 times 11
    // is 66000.
    tv::TVStringTree* tree = AddVariableTree(*form, 6000);
    TbsaScrollSubclass& scroll = Register(tree);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(tree->Handle(), SB_VERT, &info);
    ASSERT_GT(info.nMax, 0xFFFF) << "the tree scrolls in pixels";
    const cl::TPoint start = ThumbCentre(tree->Handle(), scroll);
    const int track = scroll.GetVTrackRect().Height();
    // Three quarters of the track is far enough for the target itself to pass 65535. With a range
    // of 108000 it is 81000, which cut down to the 16 bits of a scroll message would come out as
    // 15464.
    const int move = track * 3 / 4;

    InjectMouse(start, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return scroll.Dragging(); }));
    for (int step = 1; step <= 6; ++step) {
        EXPECT_TRUE(testing_support::MouseTaken({start.X, start.Y + move * step / 6}));
    }
    InjectMouse({start.X, start.Y + move}, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !scroll.Dragging(); }));
    wintest::App().ProcessMessages();

    const double expected = static_cast<double>(move) / track * (info.nMax - info.nMin);
    // The offset is negative when the tree is scrolled down, so it is negated to compare it with a
    // bar position.
    EXPECT_GT(-tree->OffsetY(), 0xFFFF);
    // A bar cannot go beyond nMax - nPage + 1: with a range up to 999 and a page of 100 the last
    // position is 900. nPage is unsigned and is cast so that the sum stays signed. The slack is
    // one hundredth of the range, as one pixel of the thumb stands for many pixels of the tree.
    EXPECT_NEAR(-tree->OffsetY(), std::min(expected, static_cast<double>(info.nMax - static_cast<int>(info.nPage) + 1)),
                info.nMax / 100.0);
}

TEST_F(ScrollSubclassTest, PicturesOfTheSkinnedBars) {
    tv::TVStringTree* tree = AddVariableTree(*form, 300);
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    memo->SetBounds(10, 185, 260, 10);
    memo->Hide();
    form->SetClientSize(280, 190);
    Register(tree);
    for (int skin = 0; skin < testing_support::kProgramSkins; ++skin) {
        adapter->SetSkinData(&testing_support::ProgramSkin(skin));
        adapter->ChangeSkinData();
        // The client area is repainted as well, so that the picture shows tree and bars in the
        // same skin.
        tree->Invalidate();
        const auto shot = wintest::CaptureWhenStill(form->Handle());
        EXPECT_TRUE(shot.SavePng(
            testing_support::ScreenshotPath("skin/adapter", "tree_bars_skin" + std::to_string(skin) + ".png")));
    }
}

TEST_F(ScrollSubclassTest, CaptureMessagesDrawTheFrameAndTheBarsOrTheFrameAlone) {
    const auto skin = BorderSkin(false, false);
    adapter->SetSkinData(skin.get());
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    TbsaScrollSubclass& scroll = Register(memo);
    // The bar is measured from the window's corner, as is the bitmap of the window's size, so its
    // points can be looked up in the drawing unchanged.
    const cl::TRect bar = scroll.GetVScrollRect();
    ASSERT_FALSE(bar.IsEmpty());
    // Without a scroll-bar element the bar is plain: a near button framed in
    // the shadow colour on the face colour; without a "panel" element the
    // frame is a line of the shadow colour.
    const cl::TPoint frame{0, memo->Height() / 2};
    const cl::TPoint buttonEdge{bar.Left, bar.Top};
    const cl::TPoint buttonFace{bar.Left + 2, bar.Top + 2};
    struct Case {
        const char* name;
        UINT msg;
        LPARAM tag;
        LRESULT answer;
        std::uint32_t frame;
        std::uint32_t buttonEdge;
        std::uint32_t buttonFace;
    };
    const std::uint32_t shadow = SystemRgb(cl::clBtnShadow);
    const std::uint32_t face = SystemRgb(cl::clBtnFace);
    // The frame message is known by its tag and answers with that same tag. With a tag of 1 it
    // must answer 0 and leave the bitmap untouched, since other programs may use the number too.
    // The frame alone leaves the backdrop where the bars would be.
    const Case cases[]{
        {"the whole look", skincore::WM_PAINTSKINTODC, 0, skincore::PaintedSkinToDCReply, shadow, shadow, face},
        {"the frame alone", skincore::WM_PAINTSKINTODC2, skincore::PaintSkinToDC2Tag, skincore::PaintSkinToDC2Tag,
         shadow, kBackdrop, kBackdrop},
        {"another sender's message of that number", skincore::WM_PAINTSKINTODC2, 1, 0, kBackdrop, kBackdrop, kBackdrop},
    };
    for (const Case& c : cases) {
        const Drawn drawn = DrawnByCapture(*memo, c.msg, c.tag);
        EXPECT_EQ(drawn.answer, c.answer) << c.name;
        EXPECT_EQ(drawn.At(frame), c.frame) << c.name;
        EXPECT_EQ(drawn.At(buttonEdge), c.buttonEdge) << c.name;
        EXPECT_EQ(drawn.At(buttonFace), c.buttonFace) << c.name;
    }
}

// The border comes from the "panel" element (the corner between the bars in
// its client colour) and the "memo" element (the four border strips).
TEST_F(ScrollSubclassTest, BorderFollowsThePanelAndMemoElements) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    using testing_support::SyntheticColor;
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    TbsaScrollSubclass& scroll = Register(memo);
    struct Case {
        const char* name;
        bool panel;
        bool memo;
        std::uint32_t topLeft;
        std::uint32_t corner;
    };
    // With a panel but no memo element the top left pixel stays backdrop: the panel does away with
    // the plain shadow line, and the strips that would replace it come from the memo element.
    const Case cases[]{
        {"neither", false, false, SystemRgb(cl::clBtnShadow), SystemRgb(cl::clBtnFace)},
        {"a panel alone", true, false, kBackdrop, SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"a panel and a memo", true, true, SyntheticColor(SkinState::Normal, SkinPiece::TopLeft),
         SyntheticColor(SkinState::Normal, SkinPiece::Client)},
    };
    for (const Case& c : cases) {
        const auto skin = BorderSkin(c.panel, c.memo);
        adapter->SetSkinData(skin.get());
        // Taking x from the vertical bar and y from the horizontal one gives a point in the square
        // where they would cross, which neither covers. It is worked out after the skin is set, as
        // the bars are laid out under that skin.
        const cl::TPoint corner{scroll.GetVScrollRect().Left + 2, scroll.GetHScrollRect().Top + 2};
        const Drawn drawn = DrawnByCapture(*memo, skincore::WM_PAINTSKINTODC2, skincore::PaintSkinToDC2Tag);
        EXPECT_EQ(drawn.At({0, 0}), c.topLeft) << c.name;
        EXPECT_EQ(drawn.At(corner), c.corner) << c.name;
        // The skin dies at the end of this round, so the adapter lets go of it first.
        adapter->SetSkinData(nullptr);
    }
}

// Between its buttons, a bar whose content fits shows only the bar's own
// colour: the platform keeps the bar but disables it, and no thumb is drawn.
TEST_F(ScrollSubclassTest, BarWhoseContentFitsHasNoThumb) {
    const auto skin = BorderSkin(false, false);
    adapter->SetSkinData(skin.get());
    // The colour comes from the skin's own table, not from the system: the plain bar uses the
    // skin's colours when it has them.
    const std::uint32_t track = wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcBtnFace));
    // 200 lines overflow the memo and 2 fit. The first case proves that the count below can find a
    // thumb at all.
    for (const int lines : {200, 2}) {
        cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo" + cl::IntToStr(lines), lines);
        memo->SetScrollBars(cl::ssVertical);
        TbsaScrollSubclass& scroll = Register(memo);
        const cl::TRect bar = scroll.GetVScrollRect();
        ASSERT_FALSE(bar.IsEmpty()) << lines;
        const Drawn drawn = DrawnByCapture(*memo, skincore::WM_PAINTSKINTODC, 0);
        int marked = 0;
        // One bar width and a pixel are skipped at each end to stay clear of the arrow buttons. A
        // bar 17 wide from row 2 to 148 is searched from row 20 to 129. The outer columns count
        // too, so a frame drawn there would show up as well.
        for (int y = bar.Top + bar.Width() + 1; y < bar.Bottom - bar.Width() - 1; ++y)
            for (int x = bar.Left; x < bar.Right; ++x) marked += drawn.At({x, y}) != track ? 1 : 0;
        EXPECT_EQ(marked > 0, lines == 200) << lines << " lines";
        // The memos share the same place on the form, so each is hidden before the next is added.
        memo->Hide();
    }
}

TEST_F(ScrollSubclassTest, ControlWithoutBarsGetsOverlaysOfNoSize) {
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo");
    // The bars are taken away before the control is registered, so the overlays are made for a
    // control that never had any under the skin.
    memo->SetScrollBars(cl::ssNone);
    TbsaScrollSubclass& scroll = Register(memo);
    for (skinadapter::TbsaWinScroll* overlay : {scroll.VScrollWnd(), scroll.HScrollWnd()}) {
        ASSERT_NE(overlay, nullptr);
        const RECT r = adaptertest::ScreenRectOf(overlay->Handle());
        // The product is 0 as soon as either side is, so an overlay with a width but no height
        // passes as well.
        EXPECT_EQ((r.right - r.left) * (r.bottom - r.top), 0);
    }
}

TEST_F(ScrollSubclassTest, ARichViewsErasingRepaintsTheOverlays) {
    struct Case {
        const char* name;
        cl::TMemo* control;
        bool repainted;
    };
    // Set up with the place and bars of the plain memo below, so that the class is what decides
    // between the two results.
    auto* rich = new TRichView(form.get());
    rich->SetName(u"Rich");
    rich->SetParent(form.get());
    rich->SetBounds(10, 10, 220, 150);
    rich->SetScrollBars(cl::ssBoth);
    cl::ustring text;
    for (int i = 0; i < 200; ++i) text += u"a line of the rich view\r\n";
    rich->SetText(text);
    const Case cases[]{{"a memo", adaptertest::AddMemo(*form, u"Memo"), false}, {"a rich view", rich, true}};
    for (const Case& c : cases) {
        TbsaScrollSubclass& scroll = Register(c.control);
        // The overlay is marked as fully painted next, so an update region found after the erasing
        // can only come from the erasing.
        const HWND overlay = scroll.VScrollWnd()->Handle();
        ::ValidateRect(overlay, nullptr);
        const HDC dc = ::GetDC(c.control->Handle());
        ::SendMessageW(c.control->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ::ReleaseDC(c.control->Handle(), dc);
        // Looked at before messages are pumped, because painting the overlay would empty the
        // region again. The last argument keeps the call from erasing the overlay itself.
        EXPECT_EQ(::GetUpdateRect(overlay, nullptr, FALSE) != FALSE, c.repainted) << c.name;
        c.control->Hide();
    }
}

namespace {

// Looks at an arrow button's face from a timer while the platform's own
// arrow loop runs with the button held, and lets go once the pressed face
// shows (or after a few seconds).
struct PressedFaceWatch {
    HWND overlay = nullptr;
    // Measured from the overlay's corner, while screen is where the button is let go.
    cl::TPoint probe;
    cl::TPoint screen;
    std::uint32_t pressed = 0;
    // A GetTickCount64 time in milliseconds, after which the button is let go even if the pressed
    // face never showed.
    ULONGLONG giveUpAt = 0;
    bool sawPressed = false;
    bool released = false;
};
// The timer callback gets no pointer of its own, so the watch is reached through this. It points
// to a local of the test and has to be null whenever no watch is running.
PressedFaceWatch* gPressWatch = nullptr;

void CALLBACK LookAtThePressedFace(HWND, UINT, UINT_PTR id, DWORD) {
    PressedFaceWatch* watch = gPressWatch;
    // A tick can still arrive when the test has finished with the watch or the button has been let
    // go; it must not release the button twice.
    if (!watch || watch->released) return;
    const auto shot = testing_support::ScreenCapture::FromWindow(watch->overlay);
    watch->sawPressed = shot.Pixel(watch->probe.X, watch->probe.Y) == watch->pressed;
    // Neither seen nor timed out: the timer keeps running and looks again at the next tick.
    if (!watch->sawPressed && ::GetTickCount64() < watch->giveUpAt) return;
    ::KillTimer(nullptr, id);
    // Set after a timeout too, so released only says that the wait is over; sawPressed tells
    // whether the face appeared.
    watch->released = true;
    InjectMouse(watch->screen, MOUSEEVENTF_LEFTUP);
}

// A "vscrollbar" element over the synthetic cells: the near button the top
// left 12 x 8 of the normal cell, the far one its bottom left, the hot and
// pressed pictures the same pieces of the hot and down cells; no thumb.
void AddScrollElement(skincore::TbsSkinData& skin) {
    const auto* cells = skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(&skin, u"button");
    // Moves a rectangle given within a cell to the same place in another cell: (0, 12, 12, 20) in
    // a cell starting at x 30 becomes (30, 12, 42, 20).
    const auto piece = [](const cl::TRect& cell, const cl::TRect& part) {
        return cl::OffsetRect(part, cell.Left, cell.Top);
    };
    // Near takes rows 0 to 8 and far rows 12 to 20, which leaves rows 8 to 12 between them for the
    // track.
    const cl::TRect nearPart = cl::Rect(0, 0, 12, 8);
    const cl::TRect farPart = cl::Rect(0, 12, 12, 20);
    auto e = std::make_unique<skincore::TbsDataSkinScrollBarControl>(u"vscrollbar");
    e->PictureIndex = cells->PictureIndex;
    e->Cut = cells->Cut;
    e->SkinRect = cells->SkinRect;
    e->TrackArea = cl::Rect(0, 8, 12, 12);
    // The element's names run against the position on screen: the "down" rectangles hold the near
    // button at the top and the "up" rectangles the far one at the bottom. Swapping them would put
    // each picture on the wrong end.
    e->DownButtonRect = nearPart;
    e->ActiveDownButtonRect = piece(cells->ActiveSkinRect, nearPart);
    e->DownDownButtonRect = piece(cells->DownSkinRect, nearPart);
    e->UpButtonRect = farPart;
    e->ActiveUpButtonRect = piece(cells->ActiveSkinRect, farPart);
    e->DownUpButtonRect = piece(cells->DownSkinRect, farPart);
    skin.CtrlList.Add(std::move(e));
}

} // namespace

// Each arrow button turns hot when the pointer comes over it and shows its
// pressed face while it is held down: the plain look without a scroll-bar
// element, the element's hot and pressed pictures with one.
TEST_F(ScrollSubclassTest, ArrowButtonsTurnHotUnderThePointerAndShowTheirPressedFace) {
    using testing_support::SkinPiece;
    using testing_support::SkinState;
    using testing_support::SyntheticColor;
    // Both skins are made before the loop and outlive it, since the table of looks and the adapter
    // hold plain pointers to them.
    auto plain = testing_support::MakeSyntheticSkin();
    auto pictured = testing_support::MakeSyntheticSkin();
    AddScrollElement(*pictured);
    struct Look {
        const char* name;
        skincore::TbsSkinData* skin;
        std::uint32_t hot;
        std::uint32_t pressed;
        cl::TPoint nearProbe;
        int farProbeAbove; // rows above the bar's bottom
    };
    const Look looks[]{
        // Inside the button's one-pixel frame, clear of its arrow.
        {"plain",
         plain.get(),
         wintest::Rgb(cl::MakeColor(182, 189, 210)),
         wintest::Rgb(cl::MakeColor(133, 147, 181)),
         {2, 2},
         3},
        // In the pieces' client parts.
        {"pictured",
         pictured.get(),
         SyntheticColor(SkinState::Hot, SkinPiece::Client),
         SyntheticColor(SkinState::Down, SkinPiece::Client),
         {6, 5},
         7},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        adapter->SetSkinData(look.skin);
        // The first memo is only hidden, not deleted, so the second one on the same form gets a
        // name of its own.
        cl::TMemo* memo = adaptertest::AddMemo(*form, cl::ustring(u"Memo") + (look.skin == plain.get() ? u"A" : u"B"));
        TbsaScrollSubclass& scroll = Register(memo);
        const RECT bar = PlatformBar(memo->Handle(), OBJID_VSCROLL);
        const int middle = (bar.left + bar.right) / 2;
        // The platform's arrow height is used for aiming, because its own arrow loop decides where
        // a press counts. With a height of 17 the pointer goes to 8 rows below the top and 9 above
        // the bottom, whose edge is already outside the bar.
        const int arrow = ::GetSystemMetrics(SM_CYVSCROLL);
        const HWND overlay = scroll.VScrollWnd()->Handle();
        // Each call captures the overlay afresh, so it can be used as a condition to wait on.
        const auto faceAt = [overlay](cl::TPoint probe) {
            return testing_support::ScreenCapture::FromWindow(overlay).Pixel(probe.X, probe.Y);
        };
        struct Case {
            const char* name;
            cl::TPoint screen;
            cl::TPoint probe;
        };
        const Case cases[]{
            {"near button", {middle, bar.top + arrow / 2}, look.nearProbe},
            {"far button",
             {middle, bar.bottom - arrow / 2 - 1},
             {look.nearProbe.X, static_cast<int>(bar.bottom - bar.top) - look.farProbeAbove}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The face must not be hot yet, or the wait below would succeed without the pointer
            // having done anything.
            ASSERT_NE(faceAt(c.probe), look.hot);
            ASSERT_TRUE(testing_support::MouseTaken(c.screen));
            EXPECT_TRUE(wintest::PumpUntil([&] { return faceAt(c.probe) == look.hot; }));
            // The watch gives up after 4 seconds and the wait below after 6, so on failure it is
            // normally the timer that lets go of the button and ends the platform's loop.
            PressedFaceWatch watch{overlay, c.probe, c.screen, look.pressed, ::GetTickCount64() + 4000};
            gPressWatch = &watch;
            // The timer belongs to the thread and to no window, so the platform's arrow loop
            // serves it too while the test's own code is stuck behind the press.
            const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, LookAtThePressedFace);
            InjectMouse(c.screen, MOUSEEVENTF_LEFTDOWN);
            EXPECT_TRUE(wintest::PumpUntil([&] { return watch.released; }, 6000));
            // Cleared before the watch goes out of scope, so a tick that comes late finds nothing
            // to use.
            gPressWatch = nullptr;
            // The callback never finished, so its two duties are done here; a timer left running
            // or a button left down would disturb the next case.
            if (!watch.released) {
                ::KillTimer(nullptr, timer);
                InjectMouse(c.screen, MOUSEEVENTF_LEFTUP);
            }
            EXPECT_TRUE(watch.sawPressed);
            EXPECT_TRUE(wintest::PumpUntil([&] { return faceAt(c.probe) != look.pressed; }))
                << "let go, it is pressed no more";
        }
        // The pointer leaves before the next look begins, whose memo stands in the same place and
        // has to start out plain.
        testing_support::ParkPointer();
        memo->Hide();
    }
}

// The thumb turns hot when the pointer comes over it and plain again when the
// pointer moves on, into the text or out of the control.
TEST_F(ScrollSubclassTest, TheThumbTurnsHotUnderThePointerAndPlainWhenItLeaves) {
    auto plain = testing_support::MakeSyntheticSkin();
    adapter->SetSkinData(plain.get());
    // The same hot colour as the plain arrow buttons have, as the thumb is also drawn without an
    // element here.
    const std::uint32_t hot = wintest::Rgb(cl::MakeColor(182, 189, 210));
    struct Leave {
        const char* name;
        bool outOfTheControl;
    };
    const Leave leaves[]{{"into the text", false}, {"out of the control", true}};
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.name);
        cl::TMemo* memo = adaptertest::AddMemo(*form, cl::ustring(u"Memo") + (leave.outOfTheControl ? u"B" : u"A"));
        TbsaScrollSubclass& scroll = Register(memo);
        // An empty rectangle would still yield a centre point, and the pointer would then be sent
        // to a place with no thumb.
        ASSERT_FALSE(scroll.GetVThumbRect().IsEmpty());
        const HWND overlay = scroll.VScrollWnd()->Handle();
        const RECT over = adaptertest::ScreenRectOf(overlay);
        const cl::TPoint onThumb = ThumbCentre(memo->Handle(), scroll);
        // From screen to overlay coordinates by taking off the overlay's corner: a thumb centre at
        // 308 over an overlay starting at 300 is column 8.
        const cl::TPoint probe{onThumb.X - over.left, onThumb.Y - over.top};
        const auto face = [&] { return testing_support::ScreenCapture::FromWindow(overlay).Pixel(probe.X, probe.Y); };
        ASSERT_NE(face(), hot);
        ASSERT_TRUE(testing_support::MouseTaken(onThumb));
        EXPECT_TRUE(wintest::PumpUntil([&] { return face() == hot; })) << "over the thumb";
        // The two ways out reach the control differently: in the text it still gets mouse moves,
        // while outside it the moves go to another window and it has to notice the leaving some
        // other way.
        if (leave.outOfTheControl) {
            testing_support::ParkPointer();
        } else {
            RECT text{};
            ::GetClientRect(memo->Handle(), &text);
            // The client area leaves out the bars, so its middle is surely over the text; it is
            // turned into screen coordinates for the pointer.
            POINT middle{text.right / 2, text.bottom / 2};
            ::ClientToScreen(memo->Handle(), &middle);
            ASSERT_TRUE(testing_support::MouseTaken({middle.x, middle.y}));
        }
        EXPECT_TRUE(wintest::PumpUntil([&] { return face() != hot; })) << "the pointer left the thumb";
        memo->Hide();
    }
}

/*
 * Builds, sizes, paints and drives the window of one open menu level. Show or Show2 collects the
 * shown items, measures them, places the window and highlights a first line. From then on a
 * polling timer, mouse releases and the keys handed to PopupKeyDown all end in LineEnter,
 * LineLeave and LineClick, which report to the engine through CheckItem. Items, line states and
 * the level model share one index per line, so they must be filled together. The engine may close
 * this window during such a call; it is then retired, and code that goes on afterwards asks
 * LevelOf whether it is still open.
 */
#include "skin/forms/menus/TbsSkinPopupWindow.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCustomImageList.h"
#include "classlib/gui/menus/ShortCut.h"
#include "classlib/gui/menus/TMenu.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/controls/base/faces/ButtonMorph.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/PlatformVersion.h"
#include "skin/core/drawing/win/SkinDrawing.h"
#include "skin/core/drawing/win/SkinPlatform.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/menus/MenuLineDrawing.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/model/MenuFade.h"
#include "skin/forms/menus/model/MenuPlacement.h"
#include "skin/forms/menus/model/MenuSize.h"

#include <algorithm>

namespace skinforms {

namespace {

// PollMouse compares the pointer with its last position at this interval.
constexpr unsigned kMenuMousePollMs = 50;
// While a scroll area is active, ScrollTick runs once per interval, about ten times a second.
constexpr unsigned kMenuScrollStepMs = 100;
// Used for a separator when the skin has no usable line element; with one, the element decides.
constexpr int kPlainSeparatorHeight = 4;
// A little more than the 5 ms a fade step waits at least.
constexpr DWORD kMenuFadeStepMs = 6;

// Measures with the font the canvas holds now, so ChooseFont must have run. DT_CALCRECT computes
// the rectangle without drawing, and the ampersand that marks an accelerator adds no width. The
// shortcut counts with two spaces before it: "Open" with Ctrl+O is measured as "Open  Ctrl+O".
int MenuTextWidth(cl::TCanvas& canvas, const cl::TMenuItem& item) {
    cl::ustring text = item.Caption();
    const cl::ustring shortCut = cl::ShortCutToText(item.ShortCut());
    if (!shortCut.empty()) text += u"  " + shortCut;
    RECT r{0, 0, 0, 0};
    ::DrawTextW(canvas.TextHandle(), reinterpret_cast<LPCWSTR>(text.c_str()), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    return r.right - r.left;
}

} // namespace

// The timers start disabled, because their handlers use level_, which does not exist until
// ShowLines has built it. engineAlive_ lets Notification find out whether the engine reference may
// still be used.
TbsSkinPopupWindow::TbsSkinPopupWindow(TbsSkinMenu& engine)
    : cl::TPopupWindow(nullptr), engine_(engine), engineAlive_{&engine}, mouseTimer_(std::make_unique<cl::TTimer>()),
      scrollTimer_(std::make_unique<cl::TTimer>()), animateTimer_(std::make_unique<cl::TTimer>()) {
    animateTimer_->SetEnabled(false);
    animateTimer_->SetOnTimer([this](cl::TObject*) { AnimateTick(); });
    mouseTimer_->SetEnabled(false);
    mouseTimer_->SetInterval(kMenuMousePollMs);
    mouseTimer_->SetOnTimer([this](cl::TObject*) { PollMouse(); });
    scrollTimer_->SetEnabled(false);
    scrollTimer_->SetInterval(kMenuScrollStepMs);
    scrollTimer_->SetOnTimer([this](cl::TObject*) { ScrollTick(); });
}

TbsSkinPopupWindow::~TbsSkinPopupWindow() {
    // Called in the destructor's body, so it runs while the timers, the items and the level still
    // exist.
    BeforeDestruction();
}

// The lines must be collected before ShowLines, which measures what it finds in items_. The item's
// parent menu supplies the image list.
void TbsSkinPopupWindow::Show(const cl::TRect& anchor, cl::TMenuItem& item, int startIndex, bool byItem, bool up) {
    HandleNeeded();
    BuildLines(item, startIndex);
    ShowLines(anchor, item.GetParentMenu(), byItem, up, false);
}

// The lines of the first item's menu rule: its line reduction and images.
void TbsSkinPopupWindow::Show2(const cl::TRect& anchor, cl::TMenuItem& item, cl::TMenuItem& item2, int startIndex,
                               bool up) {
    HandleNeeded();
    BuildLines(item, startIndex);
    // The index counts over both menus. With 5 items in the first, a start of 7 takes nothing from
    // it and begins at 2 in the second; a start of 3 takes the last two of the first and all shown
    // ones of the second.
    AddLines(item2, std::max(startIndex - item.Count(), 0));
    ShowLines(anchor, item.GetParentMenu(), false, up, true);
}

// The order matters: the skins decide the font, the font decides the text widths, the widths and
// heights decide the window's size, and the level needs the resulting items area. The level must
// exist before the window is shown, since Paint draws nothing without it.
void TbsSkinPopupWindow::ShowLines(const cl::TRect& anchor, cl::TMenu* menu, bool byItem, bool up, bool twoMenus) {
    lineSkin_ = MenuLineSkin(engine_.SkinData());
    windowSkin_ = MenuWindowSkin(engine_.SkinData());
    ChooseFont();
    BuildMorphs();
    MenuSizeInput in;
    for (cl::TMenuItem* line : items_) {
        in.TextWidths.push_back(MenuTextWidth(Canvas(), *line));
        in.LineHeights.push_back(LineHeight(*line));
    }
    // A separator's height differs from this one, so the normal height is passed beside the single
    // heights.
    in.NormalLineHeight = NormalLineHeight();
    in.TwoMenus = twoMenus;
    in.ImageWidth = menu && menu->Images() ? menu->Images()->Width() : 0;
    if (lineSkin_.Usable()) {
        // The lines' text keeps the element's margins; the window keeps its
        // plain two-pixel frame.
        const skincore::TbsDataSkinMenuItem& e = lineSkin_.Element();
        // An empty text rectangle stands for no margins. Otherwise they are what the element
        // leaves at either side: an element 100 wide with text from 20 to 90 gives 20 on the left
        // and 10 on the right.
        const cl::TRect text = e.TextRct.IsEmpty() ? cl::Rect(0, 0, e.SkinRect.Width(), 0) : e.TextRct;
        in.Skin = MenuSkinFrame{text.Left, e.SkinRect.Width() - text.Right, 4, 4};
    }
    if (windowSkin_.Usable()) {
        // A skin may frame the window without drawing its lines; the margins then keep their
        // defaults and the frame size alone is filled in.
        if (!in.Skin) in.Skin = MenuSkinFrame{};
        in.Skin->FrameWidth = windowSkin_.FrameSize().cx;
        in.Skin->FrameHeight = windowSkin_.FrameSize().cy;
    }
    in.MaxLinesInWindow = engine_.MaxMenuItemsInWindow;
    in.WorkAreaHeight = engine_.WorkArea().Height();
    const MenuSizeResult size = MeasureMenu(in);
    glyphWidth_ = size.GlyphWidth;
    // Without a window skin the items lie inside a two-pixel frame: a window of 200 by 300 leaves
    // them 2, 2 to 198, 298.
    itemsRect_ = windowSkin_.Usable() ? windowSkin_.ItemsRect(size.Window)
                                      : cl::TRect{2, 2, size.Window.cx - 2, size.Window.cy - 2};
    std::vector<MenuLine> lines;
    // The level gets copies of height, enabled state, separator flag and accelerator, so a later
    // change to an item does not reach an open menu's level.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const cl::TMenuItem& line = *items_[i];
        lines.push_back(MenuLine{in.LineHeights[i], line.Enabled(), line.IsLine(), MenuAccelChar(line.Caption())});
    }
    level_.emplace(std::move(lines), itemsRect_, size.Scroll);
    PlaceAndShow(anchor, byItem, up, size.Window, size.Scroll, size.ScrollByCount);
    // A menu opened by the keyboard may open under a pointer at rest: that
    // pointer chooses nothing until it moves, or its line would win over the
    // keyboard's at the first poll.
    POINT screen{};
    ::GetCursorPos(&screen);
    lastPointer_ = {screen.x, screen.y};
    mouseTimer_->SetEnabled(true);
    // Comes last, because highlighting a line calls the engine, which needs the level and the
    // window's place.
    ChooseFirstLine();
}

// The skin's font when the skin frames the window and draws its lines and
// the engine asks for it, else the engine's; the character set of the
// skin's strings when it has them.
void TbsSkinPopupWindow::ChooseFont() {
    cl::TFont& font = Canvas().Font();
    // The engine's font is assigned first, so whatever the skin does not set below keeps the
    // engine's value.
    font.Assign(engine_.DefaultMenuItemFont());
    if (windowSkin_.Usable() && lineSkin_.Usable() && engine_.UseSkinFont) {
        const skincore::TbsDataSkinMenuItem& e = lineSkin_.Element();
        font.SetName(e.FontName);
        font.SetHeight(e.FontHeight);
        font.SetStyle(e.FontStyle);
    }
    const skincore::TbsSkinData* skin = engine_.SkinData();
    if (skin && skin->ResourceStrData()) font.SetCharset(skin->ResourceStrData()->CharSet());
}

// Without UseSkinSize a usable line skin still draws the lines, but at the engine's height.
int TbsSkinPopupWindow::NormalLineHeight() const {
    return lineSkin_.Usable() && engine_.UseSkinSize ? lineSkin_.Element().SkinRect.Height()
                                                     : engine_.DefaultMenuItemHeight;
}

// A separator keeps the skin's divider height at any size.
int TbsSkinPopupWindow::LineHeight(const cl::TMenuItem& item) const {
    if (!item.IsLine()) return NormalLineHeight();
    return lineSkin_.Usable() ? lineSkin_.LineHeight(item) : kPlainSeparatorHeight;
}

void TbsSkinPopupWindow::BuildLines(cl::TMenuItem& item, int startIndex) {
    // The reduction has to run before AddLines, which takes the items as it finds them shown.
    if (cl::TMenu* menu = item.GetParentMenu(); menu && menu->AutoLineReduction() == cl::TMenuAutoFlag::maAutomatic)
        item.RethinkLines();
    AddLines(item, startIndex);
}

// Appends to items_, so that Show2 can call it for a second menu. Hidden items get no line, which
// means a line's index is not the item's index in its menu.
void TbsSkinPopupWindow::AddLines(cl::TMenuItem& item, int startIndex) {
    for (int i = startIndex < 0 ? 0 : startIndex; i < item.Count(); ++i) {
        cl::TMenuItem* sub = item.Items(i);
        if (!sub->Shown()) continue;
        // Runs before ShowLines reads the item's caption and enabled state, so that the line shows
        // what the action leaves there.
        sub->InitiateAction();
        items_.push_back(sub);
        // Asks to be told when the item goes, since items_ holds bare pointers; Notification then
        // ends the menu.
        sub->FreeNotification(this);
    }
    // Resets the states of all lines, including those of an earlier call, so it must happen before
    // any line is entered or pressed.
    lines_.assign(items_.size(), LineState{});
}

// Either each line gets a morph at its own index or the list stays empty, which LineMorph and
// RedrawLine take as no morphing. Reading the skin's effects flag relies on a usable line skin
// implying that skin data is there.
void TbsSkinPopupWindow::BuildMorphs() {
    morphs_.clear();
    const skincore::TbsSkinData* skin = engine_.SkinData();
    if (!lineSkin_.Usable() || !lineSkin_.Element().Morphing || !skin->EnableSkinEffects) return;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto morph = std::make_unique<skincontrols::ButtonMorph>();
        const int line = static_cast<int>(i);
        // The morphs are built before the level, hence the test for it; the condition is otherwise
        // that of LineLit.
        morph->TowardsHot = [this, line] { return level_ && (line == level_->Active() || LineDown(line)); };
        morph->OnRepaint = [this] {
            if (HandleAllocated()) Invalidate();
        };
        morphs_.push_back(std::move(morph));
    }
}

// Position, shape and transparency are settled before the window is shown, so it does not appear
// in one state and jump to another.
void TbsSkinPopupWindow::PlaceAndShow(const cl::TRect& anchor, bool byItem, bool up, const cl::TSize& size, bool scroll,
                                      bool scrollByCount) {
    MenuPlacementInput place;
    place.Anchor = anchor;
    place.Window = size;
    place.ItemsTop = itemsRect_.Top;
    place.WorkArea = engine_.WorkArea();
    place.ByItem = byItem;
    place.Up = up;
    place.Scroll = scroll;
    place.ScrollByCount = scrollByCount;
    const cl::TPoint at = PlaceMenu(place);
    SetBounds(at.X, at.Y, size.cx, size.cy);
    // The window owns the region once it is set.
    if (windowSkin_.Usable())
        if (HRGN shape = windowSkin_.Region(size).Release()) ::SetWindowRgn(Handle(), shape, TRUE);
    // First() holds while the engine opens a menu with none open before it. A submenu, or a menu
    // that replaces an open one, appears at its final alpha at once.
    const bool fade = engine_.AlphaBlend && engine_.AlphaBlendAnimation && engine_.First();
    if (engine_.AlphaBlend) {
        ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_LAYERED);
        // The layered style must be set before the alpha can take effect. A fading window starts
        // at 0, so nothing flashes up before the first step.
        skincore::SetLayeredAlpha(Handle(), fade ? 0 : engine_.AlphaBlendValue);
    }
    ::SetWindowPos(Handle(), HWND_TOPMOST, at.X, at.Y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The window is already on screen, shown without activation; this brings the class's own flag
    // in line, which PopupKeyDown tests.
    SetVisible(true);
    if (fade) FadeIn();
}

// Only the first window of a menu fades: its submenus come up at once. The
// window is painted first, so that what fades in is the menu.
void TbsSkinPopupWindow::FadeIn() {
    ::UpdateWindow(Handle());
    // Sleep blocks the thread, so no input or timer is handled until the last step. Ten steps, for
    // example, would hold the program for some 60 ms.
    for (const std::uint8_t alpha : MenuFadeSteps(engine_.AlphaBlendValue)) {
        ::Sleep(kMenuFadeStepMs);
        skincore::SetLayeredAlpha(Handle(), alpha);
    }
}

// The first line that can be chosen is highlighted without opening its
// submenu; the pointer's first move over it starts the submenu's delay.
void TbsSkinPopupWindow::ChooseFirstLine() {
    for (int i = 0; i < level_->Count(); ++i) {
        if (!level_->Selectable(i)) continue;
        // The mark survives the keyboard entry below. TestActive clears it at the pointer's first
        // move and, for a line with a submenu, enters the line again, this time as by the mouse.
        lines_[static_cast<std::size_t>(i)].WaitCommand = true;
        level_->SetActive(i);
        LineEnter(i, true);
        return;
    }
}

// Silences and hides the window but frees nothing, because it may be inside one of its own
// handlers. Notification and the engine can both call it for the same window; the second call
// finds everything off already.
void TbsSkinPopupWindow::Retire() {
    mouseTimer_->SetEnabled(false);
    scrollTimer_->SetEnabled(false);
    animateTimer_->SetEnabled(false);
    if (HandleAllocated()) ::ShowWindow(Handle(), SW_HIDE);
    SetVisible(false);
}

// The menu's levels are built from the items as they were: a line whose item
// goes ends the whole menu, before anything reads the item again. A window
// already retired only waits to be freed.
void TbsSkinPopupWindow::Notification(cl::TComponent* component, cl::TOperation operation) {
    cl::TPopupWindow::Notification(component, operation);
    // Compares addresses alone, so the departing item is not read.
    if (operation != cl::opRemove || std::find(items_.begin(), items_.end(), component) == items_.end()) return;
    Retire();
    // LevelOf equals LevelCount for a window that is no longer among the open levels, so a closed
    // window does not end a newer menu.
    if (engineAlive_ && engine_.LevelOf(*this) < engine_.LevelCount()) engine_.Hide();
}

// Turns a line's rectangle into the anchor for its submenu: 2, 22 to 198, 42 in a window at 300,
// 400 becomes 302, 422 to 498, 442.
cl::TRect TbsSkinPopupWindow::LineScreenRect(int line) {
    const cl::TRect& r = level_->LineRect(line);
    return cl::TRect{r.Left + Left(), r.Top + Top(), r.Right + Left(), r.Bottom + Top()};
}

// A line is down while its submenu is open, and stays lit even when it is not the active one.
void TbsSkinPopupWindow::SetLineDown(int line, bool down) {
    lines_[static_cast<std::size_t>(line)].Down = down;
    RedrawLine(line);
}

void TbsSkinPopupWindow::ReleaseActiveLine() {
    for (int i = 0; i < level_->Count(); ++i) {
        if (LineDown(i)) SetLineDown(i, false);
    }
}

// The screen under a menu is kept while it is open, and the menu casts the
// platform's shadow where the platform has one.
void TbsSkinPopupWindow::CreateParams(cl::TCreateParams& params) {
    cl::TPopupWindow::CreateParams(params);
    params.ClassStyle |= CS_SAVEBITS;
    if (skincore::IsWindowsXPOrLater()) params.ClassStyle |= CS_DROPSHADOW;
}

void TbsSkinPopupWindow::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_ERASEBKGND) {
        m.Result = 1; // Paint covers every pixel
        return;
    }
    cl::TPopupWindow::WndProc(m);
}

// Yields nullptr when the skin does not morph; a negative line becomes a huge index and yields
// nullptr too.
const skincontrols::ButtonMorph* TbsSkinPopupWindow::LineMorph(int line) const {
    return static_cast<std::size_t>(line) < morphs_.size() ? morphs_[static_cast<std::size_t>(line)].get() : nullptr;
}

// The skin's element has hover frames and the skin plays its effects.
bool TbsSkinPopupWindow::LinesAnimate() const {
    if (!lineSkin_.Usable()) return false;
    const skincore::TbsDataSkinMenuItem& e = lineSkin_.Element();
    return !e.AnimateSkinRect.IsEmpty() && e.FrameCount > 0 && engine_.SkinData()->EnableSkinEffects;
}

bool TbsSkinPopupWindow::LineLit(int line) const {
    return level_ && (line == level_->Active() || LineDown(line));
}

// The frame a line shows now; 0 for its own picture.
int TbsSkinPopupWindow::LineFrame(int line) const {
    if (!LinesAnimate()) return 0;
    const int frame = lines_[static_cast<std::size_t>(line)].Frame;
    // The counter runs from 0 to FrameCount + 1. Both ends lie outside the frames and show the
    // line's own picture, so a finished animation rests there.
    return frame >= 1 && frame <= lineSkin_.Element().FrameCount ? frame : 0;
}

// A lit line plays its frames forward; one that went out plays them back
// when the element asks for that, else shows its picture at once.
void TbsSkinPopupWindow::AnimateLine(int line) {
    const skincore::TbsDataSkinMenuItem& e = lineSkin_.Element();
    // An element without an interval of its own gets 25 ms per frame.
    animateTimer_->SetInterval(static_cast<unsigned>(e.AnimateInterval > 0 ? e.AnimateInterval : 25));
    if (e.InActiveAnimation || LineLit(line))
        animateTimer_->SetEnabled(true);
    else
        lines_[static_cast<std::size_t>(line)].Frame = 0;
    if (HandleAllocated()) Invalidate();
}

// Lit lines count up and the others down, by one frame per tick. With 4 frames a lit line goes
// from 0 to 5 in five ticks and then rests. The timer stops itself at the first tick that moves no
// line.
void TbsSkinPopupWindow::AnimateTick() {
    const int frames = lineSkin_.Element().FrameCount;
    bool moved = false;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        int& frame = lines_[static_cast<std::size_t>(i)].Frame;
        if (LineLit(i) && frame <= frames) {
            ++frame;
            moved = true;
        } else if (!LineLit(i) && frame > 0) {
            --frame;
            moved = true;
        }
    }
    if (!moved) {
        animateTimer_->SetEnabled(false);
        return;
    }
    Invalidate();
}

// Everything is drawn into a bitmap and copied in one go, which avoids flicker. WndProc suppresses
// the background erase, so this must fill the whole window.
void TbsSkinPopupWindow::Paint() {
    if (!level_) return;
    cl::TBitmap buffer;
    buffer.SetSize(Width(), Height());
    cl::TCanvas& canvas = buffer.Canvas();
    canvas.Font().Assign(Canvas().Font());
    if (windowSkin_.Usable())
        windowSkin_.DrawFrame(canvas, cl::TSize{Width(), Height()});
    else
        DrawPlainMenuFrame(canvas, cl::TSize{Width(), Height()}, glyphWidth_);
    for (int i = level_->VisibleStart(); i < level_->VisibleStart() + level_->VisibleCount(); ++i) {
        // A header line draws in its own font: each line starts from the window's.
        canvas.Font().Assign(Canvas().Font());
        DrawSkinMenuLine(canvas,
                         MenuLinePaint{items_[static_cast<std::size_t>(i)], level_->LineRect(i), glyphWidth_,
                                       LineLit(i), LineMorph(i), &engine_.DefaultMenuItemFont(), LineFrame(i)},
                         lineSkin_, engine_.UseSkinSize);
    }
    // Drawn after the lines, so the scroll areas lie on top where they meet.
    if (level_->Scroll()) DrawScrollAreas(canvas);
    Canvas().Draw(0, 0, buffer);
}

// A skinned window's scroll areas lie at the ends of its items area; the
// plain window's inside its frame.
cl::TRect TbsSkinPopupWindow::UpScrollArea() const {
    constexpr int h = MenuLevel::kScrollAreaHeight;
    if (windowSkin_.Usable()) return cl::TRect{itemsRect_.Left, itemsRect_.Top, itemsRect_.Right, itemsRect_.Top + h};
    return cl::TRect{3, 3, Width() - 3, 3 + h};
}

cl::TRect TbsSkinPopupWindow::DownScrollArea() const {
    constexpr int h = MenuLevel::kScrollAreaHeight;
    if (windowSkin_.Usable())
        return cl::TRect{itemsRect_.Left, itemsRect_.Bottom - h, itemsRect_.Right, itemsRect_.Bottom};
    return cl::TRect{3, Height() - h, Width() - 3, Height() - 3};
}

void TbsSkinPopupWindow::DrawScrollAreas(cl::TCanvas& canvas) {
    const cl::TRect down = DownScrollArea();
    // Without a shown line there is no bottom edge from which to fill the gap.
    if (windowSkin_.Usable() && level_->VisibleCount() > 0) {
        // The room the last shown line leaves above the lower area.
        const int last = level_->VisibleStart() + level_->VisibleCount() - 1;
        DrawMenuItemBackground(canvas, cl::TRect{down.Left, level_->LineRect(last).Bottom, down.Right, down.Top},
                               lineSkin_);
    }
    DrawScrollArea(canvas, UpScrollArea(), true);
    DrawScrollArea(canvas, down, false);
}

// An arrow centred in the area, in the active colour while its direction scrolls.
void TbsSkinPopupWindow::DrawScrollArea(cl::TCanvas& canvas, const cl::TRect& area, bool up) {
    // scrollCode_ is 0 at rest, 1 while scrolling up and 2 while scrolling down.
    const bool scrolling = scrollCode_ == (up ? 1 : 2);
    cl::TColor color = scrolling ? cl::clBtnText : cl::clBtnShadow;
    if (windowSkin_.Usable()) {
        DrawMenuItemBackground(canvas, area, lineSkin_);
        color = windowSkin_.ScrollMarkerColor(scrolling);
    }
    skincore::DrawArrow(canvas, area, color, up ? skincore::ArrowDirection::Up : skincore::ArrowDirection::Down);
}

void TbsSkinPopupWindow::RedrawLine(int line) {
    // Frame animation takes precedence over morphing, and a plain repaint is left for skins with
    // neither.
    if (LinesAnimate()) return AnimateLine(line);
    if (static_cast<std::size_t>(line) < morphs_.size()) return morphs_[static_cast<std::size_t>(line)]->Start();
    if (HandleAllocated()) Invalidate();
}

void TbsSkinPopupWindow::PollMouse() {
    POINT screen{};
    ::GetCursorPos(&screen);
    // A resting pointer is ignored, so it cannot take the highlight back from the keyboard. A
    // running scroll goes on meanwhile, driven by its own timer.
    if (cl::TPoint{screen.x, screen.y} == lastPointer_) return;
    lastPointer_ = {screen.x, screen.y};
    const cl::TPoint point = ScreenToClient(lastPointer_);
    // Levels may overlap, so a window reacts only when it is the one directly under the pointer.
    // Once the pointer is elsewhere the active line stays, but scrolling stops.
    if (::WindowFromPoint(screen) == Handle()) {
        TestActive(point);
    } else if (level_->Scroll() && scrollCode_ != 0) {
        StopScroll();
    }
}

bool TbsSkinPopupWindow::TestScrollAreas(cl::TPoint point) {
    if (!level_->Scroll()) return false;
    // An area starts scrolling only from rest; otherwise each small move inside it would restart
    // the timer and delay the next step.
    if (scrollCode_ == 0 && UpScrollArea().Contains(point) && level_->CanScrollUp()) {
        StartScroll(1);
        return true;
    }
    if (scrollCode_ == 0 && DownScrollArea().Contains(point) && level_->CanScrollDown()) {
        StartScroll(2);
        return true;
    }
    if (scrollCode_ != 0 && !UpScrollArea().Contains(point) && !DownScrollArea().Contains(point)) StopScroll();
    return false;
}

void TbsSkinPopupWindow::TestActive(cl::TPoint point) {
    TestScrollAreas(point);
    if (level_->Count() == 0) return;
    const int old = level_->Active();
    const int under = level_->LineAt(point);
    // Off the lines the old one stays active, so the highlight does not vanish when the pointer
    // crosses a frame or goes to a submenu.
    const int now = under >= 0 ? under : old;
    if (now == old) {
        if (now < 0) return;
        LineState& state = lines_[static_cast<std::size_t>(now)];
        if (!state.WaitCommand) return;
        state.WaitCommand = false;
        if (LineItem(now).Count() > 0) LineEnter(now, false);
        return;
    }
    // Must precede the leave and enter calls, since LineLit asks the level which line is active
    // when they repaint.
    level_->SetActive(now);
    if (old >= 0 && level_->Selectable(old)) LineLeave(old);
    if (level_->Selectable(now))
        LineEnter(now, false);
    else
        RedrawLine(now);
}

// Other pressed lines are released first, so that one line at most looks as if its submenu were
// open. What follows depends on whether the line still waits for the pointer, already has its
// submenu open, or is entered afresh.
void TbsSkinPopupWindow::LineEnter(int line, bool keyboard) {
    if (LinesAnimate()) lines_[static_cast<std::size_t>(line)].Frame = 0;
    for (int i = 0; i < level_->Count(); ++i) {
        if (i != line && LineDown(i)) SetLineDown(i, false);
    }
    LineState& state = lines_[static_cast<std::size_t>(line)];
    if (state.WaitCommand && !keyboard) {
        RedrawLine(line);
    } else if (state.Down) {
        const int level = engine_.LevelOf(*this);
        // The line's own submenu, at level + 1, stays and anything deeper closes. From level 0
        // with four levels open, levels 2 and 3 go, and the submenu left on top releases its
        // pressed line.
        if (engine_.LevelCount() > level + 2) {
            engine_.CloseMenu(level + 2);
            if (TbsSkinPopupWindow* sub = engine_.TopWindow(); sub && sub != this) sub->ReleaseActiveLine();
        }
    } else {
        RedrawLine(line);
        engine_.CheckItem(*this, line, false, keyboard);
    }
    if (Hint() != LineItem(line).Hint()) SetHint(LineItem(line).Hint());
}

void TbsSkinPopupWindow::LineLeave(int line) {
    LineState& state = lines_[static_cast<std::size_t>(line)];
    // Starts at the far end, so that AnimateTick can play the frames backwards. A pressed line is
    // still lit and rests there until it is released.
    if (LinesAnimate()) state.Frame = lineSkin_.Element().FrameCount + 1;
    state.WaitCommand = false;
    if (!state.Down) RedrawLine(line);
    // Cancels a wait for this very line alone, so a wait started by the line entered just before
    // survives.
    engine_.CancelWait(*this, line);
}

void TbsSkinPopupWindow::LineClick(int line) {
    LineState& state = lines_[static_cast<std::size_t>(line)];
    state.WaitCommand = false;
    // A pressed line already has its submenu open, so clicking it again does nothing. CheckItem
    // comes last because the command it runs may free the engine.
    if (!state.Down && LineItem(line).Enabled()) engine_.CheckItem(*this, line, true, false);
}

void TbsSkinPopupWindow::MouseUp(cl::TMouseButton button, cl::TShiftState, int x, int y) {
    const cl::TPoint point{x, y};
    // The pointer may have moved since the last poll, so the active line is brought up to date
    // before the release is judged.
    TestActive(point);
    if (button != cl::mbLeft) return;
    const int active = level_->Active();
    // The active line can differ from the one under the pointer, for instance when the button is
    // released on the frame; that must not run a command.
    if (active < 0 || level_->LineAt(point) != active || level_->Line(active).Separator) return;
    LineClick(active);
}

// Does not set the active line itself but counts on PriorItem or NextItem having done so. Entering
// may close the menu, hence the test before the old line is left.
void TbsSkinPopupWindow::MoveActive(int oldLine, int newLine, bool keyboard) {
    if (newLine == oldLine) return;
    Invalidate(); // the run may have scrolled
    if (newLine >= 0) LineEnter(newLine, keyboard);
    if (oldLine >= 0 && engine_.LevelOf(*this) < engine_.LevelCount()) LineLeave(oldLine);
}

bool TbsSkinPopupWindow::KeyAccelerator(unsigned key) {
    const int old = level_->Active();
    // The virtual-key code of a letter or digit equals its upper-case character, which allows the
    // plain cast.
    const int line = level_->Accelerate(static_cast<char16_t>(key));
    if (line < 0) return false;
    if (old >= 0 && old != line) LineLeave(old);
    LineEnter(line, false);
    // Entering the line may already have closed the menu; a window no longer open must not click.
    if (engine_.LevelOf(*this) < engine_.LevelCount()) LineClick(line);
    return true;
}

void TbsSkinPopupWindow::PopupKeyDown(unsigned key) {
    if (!Visible() || !level_) return;
    // Accelerators are tried before the navigation keys, and a key that matched one goes no
    // further.
    if (KeyAccelerator(key)) return;
    const int active = level_->Active();
    switch (key) {
    case VK_RETURN:
        if (active >= 0) LineClick(active);
        break;
    case VK_ESCAPE:
        engine_.CloseTopLevel();
        break;
    case VK_LEFT:
        if (engine_.LevelCount() >= 2)
            engine_.CloseTopLevel();
        else
            cl::CallOutLast(engine_.SideKey, false);
        break;
    case VK_UP:
        MoveActive(active, level_->PriorItem(scrollCode_ != 0), true);
        break;
    case VK_RIGHT:
        // With no active line, Right moves the bar on as it does for a line without a submenu.
        if (active >= 0 && LineItem(active).Count() > 0)
            LineClick(active);
        else
            cl::CallOutLast(engine_.SideKey, true);
        break;
    case VK_DOWN:
        MoveActive(active, level_->NextItem(scrollCode_ != 0), true);
        break;
    default:
        break;
    }
}

void TbsSkinPopupWindow::StartScroll(int code) {
    scrollCode_ = code;
    const int level = engine_.LevelOf(*this);
    // The lines are about to move, and an open submenu would be left beside the wrong one.
    if (engine_.LevelCount() > level + 1) engine_.CloseMenu(level + 1);
    // Switching off and on restarts the interval, so the first step comes a full interval after
    // the pointer enters the area.
    scrollTimer_->SetEnabled(false);
    scrollTimer_->SetEnabled(true);
    Invalidate();
}

void TbsSkinPopupWindow::StopScroll() {
    scrollCode_ = 0;
    scrollTimer_->SetEnabled(false);
    // Repaints so that the arrow loses its active colour.
    Invalidate();
}

void TbsSkinPopupWindow::ScrollTick() {
    if (scrollCode_ == 1 && level_->CanScrollUp()) {
        level_->ScrollUp(false);
    } else if (scrollCode_ == 2 && level_->CanScrollDown()) {
        level_->ScrollDown(false);
    } else {
        // Reached when the end of the list is in view; StopScroll repaints by itself, so the tick
        // can return at once.
        StopScroll();
        return;
    }
    Invalidate();
}

} // namespace skinforms

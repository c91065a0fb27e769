// The tree's hint window: measuring, placing, animating and painting a hint.
#include "treeview/hints/TVTreeHintWindow.h"

#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/handles/WinColor.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/text/win/WideText.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/shared/VTAlphaBlend.h"
#include "treeview/tree/TVTWindowTree.h"

#include <algorithm>

namespace tv {

// Shows a tree's hint in a popup window, in steps that depend on their order. CalcHintRect copies
// the tree's hint data into hintData_, chooses the text and returns a size, and ActivateHint then
// places the window, copies the screen behind it and runs the effect. Each painting pass goes
// through PaintHintImage, which builds the image off screen and has ShowStep copy it to the
// window. The methods share hintData_, which is emptied when the window hides. This flag lives
// outside the object so that code still running after a message pump can learn that the window was
// destroyed without touching its members.
bool HintWindowDestroyed = false;

namespace {

// A zero or negative width or height counts as empty, so the {} that CalcHintRect returns for
// "nothing to show" is caught here.
bool IsEmptyRect(const cl::TRect& r) {
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

} // namespace

TVTreeHintWindow::TVTreeHintWindow(cl::TComponent* owner)
    : THintWindow(owner), background_(std::make_unique<cl::TBitmap>(0, 0, cl::pf32bit)),
      drawBuffer_(std::make_unique<cl::TBitmap>(0, 0, cl::pf32bit)),
      target_(std::make_unique<cl::TBitmap>(0, 0, cl::pf32bit)) {
    // An earlier hint window may have left the flag set, and RunEffect would then stop at the
    // first step.
    HintWindowDestroyed = false;
}

TVTreeHintWindow::~TVTreeHintWindow() {
    // RunEffect or ActivateHint may still be on the call stack when the window is destroyed, and
    // this tells them to leave its members alone.
    HintWindowDestroyed = true;
}

void TVTreeHintWindow::CreateParams(cl::TCreateParams& params) {
    THintWindow::CreateParams(params);
    // The style is replaced as a whole, leaving no caption or border. BuildImage draws the frame
    // itself, inside the client area.
    params.Style = WS_POPUP;
    params.ExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
}

void TVTreeHintWindow::WndProc(cl::TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // A result of 1 tells Windows that the background is dealt with. Erasing it before each
        // paint would make the hint flicker.
        message.Result = 1;
        return;
    // Neither message reaches the base class: the frame is part of the painted image, and the text
    // shown comes from hintData_.
    case WM_NCPAINT:
    case cl::CM_TEXTCHANGED:
        message.Result = 0;
        return;
    case WM_SHOWWINDOW:
        // A zero WParam means that the window is being hidden. hintData_ points to a tree and a
        // node it does not own, so it is emptied before either can go away.
        if (message.WParam == 0) {
            hintData_ = {};
            HintWindowDestroyed = false;
        }
        break;
    default:
        break;
    }
    THintWindow::WndProc(message);
}

bool TVTreeHintWindow::IsNodeTooltip() const {
    // A hint for the header or for the tree itself has no node, so it is treated as a plain hint
    // even in hmTooltip mode.
    return hintData_.Tree && hintData_.Node && hintData_.Tree->HintMode() == hmTooltip;
}

// Used for measuring as well as painting; with two different fonts the text would not match the
// size worked out for it.
void TVTreeHintWindow::ApplyHintFont(cl::TCanvas& canvas) {
    if (IsNodeTooltip())
        hintData_.Tree->ApplyTooltipFont(canvas, hintData_.Node, hintData_.Column);
    else if (cl::Screen)
        canvas.Font().Assign(&cl::Screen->HintFont());
}

bool TVTreeHintWindow::DrawnByTree() const {
    // Node is tested first because emptied hint data has no tree either. Where there is a node
    // there is a tree, since CalcHintRect turns away data without one.
    return hintData_.Node != nullptr && hintData_.Tree->DrawsOwnHints();
}

cl::TRect TVTreeHintWindow::CalcHintRect(int maxWidth, const cl::ustring&, void* data) {
    if (!data || !static_cast<const TVTHintData*>(data)->Tree) return {};
    hintData_ = *static_cast<const TVTHintData*>(data);
    // The owner-drawn tree sized this hint when it granted it.
    if (DrawnByTree()) return hintData_.HintRect;
    TVTWindowTree& tree = *hintData_.Tree;
    hintData_.BidiMode = bdLeftToRight;
    hintData_.Alignment = taLeftJustify;
    if (tree.Header().Columns().IsValidColumn(hintData_.Column)) {
        const TVTreeColumn& column = tree.Header().Columns()[hintData_.Column];
        hintData_.BidiMode = column.BiDiMode();
        hintData_.Alignment = column.Alignment();
    }
    // Right-to-left columns swap left and right alignment; centred text stays centred.
    if (hintData_.BidiMode != bdLeftToRight && hintData_.Alignment != taCenter)
        hintData_.Alignment = hintData_.Alignment == taLeftJustify ? taRightJustify : taLeftJustify;

    // The one-pixel bitmap just supplies a device context to measure with.
    cl::TBitmap measure(1, 1, cl::pf32bit);
    ApplyHintFont(measure.Canvas());
    TEXTMETRICW metrics{};
    {
        // GetTextMetricsW reports on the font selected in the device context, so the selection has
        // to come first.
        const cl::ObjectSelection font(measure.Canvas().Handle(), measure.Canvas().Font().Handle());
        ::GetTextMetricsW(measure.Canvas().Handle(), &metrics);
    }
    textHeight_ = metrics.tmHeight;
    hintData_.LineBreakStyle = hlbDefault;
    // DefaultHint takes precedence over the node's texts. A line break style that is still
    // hlbDefault after this is settled in NodeTooltipRect.
    if (!hintData_.DefaultHint.empty())
        hintData_.HintText = hintData_.DefaultHint;
    else if (tree.HintMode() == hmTooltip)
        hintData_.HintText = tree.NodeTooltipText(hintData_.Node, hintData_.Column, hintData_.LineBreakStyle);
    else
        hintData_.HintText = tree.NodeHintText(hintData_.Node, hintData_.Column, hintData_.LineBreakStyle);
    if (hintData_.HintText.empty()) return {};
    if (!IsNodeTooltip()) return PlainHintRect(maxWidth);
    return NodeTooltipRect();
}

cl::TRect TVTreeHintWindow::PlainHintRect(int maxWidth) {
    cl::TBitmap measure(1, 1, cl::pf32bit);
    ApplyHintFont(measure.Canvas());
    const HDC dc = measure.Canvas().Handle();
    const cl::ObjectSelection font(dc, measure.Canvas().Font().Handle());
    // DT_CALCRECT measures without drawing. The additions make room for the frame, the margins and
    // the top offset used in BuildImage: a text of 100 by 16 with a margin of 4 gives a hint of
    // 110 by 22.
    RECT r{0, 0, maxWidth, textHeight_};
    ::DrawTextW(dc, cl::WideText(hintData_.HintText), static_cast<int>(hintData_.HintText.size()), &r,
                DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
    const int margin = hintData_.Tree->TextMargin();
    return cl::Rect(0, 0, r.right + 2 * margin + 2, r.bottom + 6);
}

// Needs a node, which the IsNodeTooltip test in CalcHintRect ensures. An empty result means that
// the cell already shows its whole text.
cl::TRect TVTreeHintWindow::NodeTooltipRect() {
    TVTWindowTree& tree = *hintData_.Tree;
    PVNode node = hintData_.Node;
    if (hintData_.LineBreakStyle == hlbDefault)
        hintData_.LineBreakStyle = node->States.Contains(vsMultiline) ? hlbForceMultiLine : hlbForceSingleLine;
    cl::TRect r;
    if (hintData_.LineBreakStyle == hlbForceMultiLine) {
        r = tree.GetDisplayRect(node, hintData_.Column, false, false, true);
        cl::TBitmap measure(1, 1, cl::pf32bit);
        ApplyHintFont(measure.Canvas());
        const HDC dc = measure.Canvas().Handle();
        const cl::ObjectSelection font(dc, measure.Canvas().Font().Handle());
        // Measuring starts from the cell's rectangle, so the lines wrap at the cell's width and
        // the height follows from them.
        RECT text{r.Left, r.Top, r.Right, r.Bottom};
        ::DrawTextW(dc, cl::WideText(hintData_.HintText), static_cast<int>(hintData_.HintText.size()), &text,
                    DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
        // The margin is added on the side where lines end: the left when reading right to left,
        // otherwise the right.
        if (hintData_.BidiMode != bdLeftToRight)
            r.Left = text.left - tree.TextMargin() + 1;
        else
            r.Right = text.right + tree.TextMargin();
        r.Bottom = text.bottom;
        r.Right += 1;
        int columnWidth = tree.ClientWidth();
        if (tree.Header().Columns().IsValidColumn(hintData_.Column))
            columnWidth = tree.Header().Columns()[hintData_.Column].Width();
        // The tooltip is left out when the text fits its cell and lies inside the client area,
        // with a few pixels of tolerance. A node 18 high in a column 100 wide accepts a text
        // rectangle of up to 20 by 102.
        const bool fits = static_cast<int>(tree.NodeHeight(node)) + 2 >= r.Height() && columnWidth + 2 >= r.Width() &&
                          r.Left >= 0 && r.Top >= 0 && r.Right <= tree.ClientWidth() + 3 &&
                          r.Bottom <= tree.ClientHeight() + 3;
        if (fits) return {};
    } else {
        r = tree.LastHintRect();
        if (tree.TreeOptions().PaintOptions().Contains(toShowHorzGridLines)) r.Bottom -= 1;
    }
    // The result is moved to the origin with one more pixel on each side: 200 by 18 becomes -1,
    // -1, 201, 19, which is 202 by 20.
    return cl::Rect(-1, -1, r.Width() + 1, r.Height() + 1);
}

void TVTreeHintWindow::KeepOnDesktop(cl::TRect& rect) const {
    // The virtual screen spans all monitors, and its left and top are negative when a monitor lies
    // left of or above the primary one.
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int right = left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int bottom = top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int width = rect.Width();
    const int height = rect.Height();
    // The hint is moved, not shrunk: on a desktop ending at 1920, a hint from 1850 to 2000 moves
    // to 1770. Left and top are corrected last, so a hint larger than the desktop keeps its upper
    // left corner in view.
    if (rect.Right > right) rect.Left = right - width;
    if (rect.Bottom > bottom) rect.Top = bottom - height;
    if (rect.Left < left) rect.Left = left;
    if (rect.Top < top) rect.Top = top;
    rect.Right = rect.Left + width;
    rect.Bottom = rect.Top + height;
}

void TVTreeHintWindow::CaptureBackground(const cl::TRect& rect) {
    // ShowStep combines these bitmaps pixel for pixel, so they must have the same size.
    for (cl::TBitmap* bitmap : {background_.get(), drawBuffer_.get(), target_.get()})
        bitmap->SetSize(rect.Width(), rect.Height());
    // Pending paints of the tree are carried out first; otherwise the copy would hold outdated
    // content, which the effects would then show.
    if (hintData_.Tree && hintData_.Tree->HandleAllocated()) hintData_.Tree->Update();
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    if (!screen.Handle()) return;
    ::BitBlt(background_->Canvas().Handle(), 0, 0, rect.Width(), rect.Height(), screen.Handle(), rect.Left, rect.Top,
             SRCCOPY);
}

void TVTreeHintWindow::ActivateHint(cl::TRect rect, const cl::ustring&) {
    // An empty rectangle means there is nothing to show: the window stays
    // hidden (cancelling the application's hint here would free this window
    // inside its own call).
    if (IsEmptyRect(rect) || !hintData_.Tree) return;
    TVTWindowTree& tree = *hintData_.Tree;
    // A hint animation may still be running further down the call stack. Its state is cleared for
    // the new effect, and tsCancelHintAnimation is set afterwards so that the older one stops at
    // its next AnimationStep.
    const bool wasAnimating = tree.TreeStates().Contains(tsInAnimation);
    if (wasAnimating) tree.DoStateChange({}, {tsInAnimation});
    // A cancel request left from before would end the new effect at its first step.
    tree.DoStateChange({}, {tsCancelHintAnimation});
    // The window is hidden before the screen is copied, or the background would contain the
    // previous hint. It is shown again without activation, so the keyboard focus stays where it
    // is.
    const HWND window = Handle();
    ::SetWindowPos(window, nullptr, rect.Left, rect.Top, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOZORDER);
    // The position must be final here, because the bounds and the background copy both use it.
    KeepOnDesktop(rect);
    SetBoundsRect(rect);
    CaptureBackground(rect);
    ::SetWindowPos(window, HWND_TOPMOST, rect.Left, rect.Top, rect.Width(), rect.Height(),
                   SWP_SHOWWINDOW | SWP_NOACTIVATE);
    TControl::SetVisible(true);
    RunEffect(tree.EffectiveHintAnimation());
    // This window may be gone by now (the animation pumps messages): only
    // the process-wide flag may be read.
    if (wasAnimating && !HintWindowDestroyed) tree.DoStateChange({tsCancelHintAnimation});
}

void TVTreeHintWindow::RunEffect(THintAnimationType animation) {
    // The reference is taken once, since hintData_.Tree becomes null if the window is hidden while
    // the animation pumps messages.
    TVTWindowTree& tree = *hintData_.Tree;
    // Without a fade or slide, one ordinary paint shows the hint. The effects cancel that pending
    // paint instead, so the finished image does not flash up before they start.
    if (animation != hatFade && animation != hatSlide) {
        Invalidate();
        return;
    }
    ::ValidateRect(Handle(), nullptr);
    const bool fade = animation == hatFade;
    fading_ = fade;
    // A fade has 255 steps of opacity and a slide has one step per pixel row, so a hint 40 pixels
    // high slides in 40 steps. The fade is given twice the duration.
    const int steps = fade ? 255 : Height();
    const std::uint32_t duration = fade ? 2 * tree.AnimationDuration() : tree.AnimationDuration();
    tree.RunAnimation(static_cast<std::uint32_t>(steps), duration, [this, &tree](int step, int stepSize) {
        // Read the shared flag first: a destroyed window answers nothing else.
        if (HintWindowDestroyed) return false;
        return AnimationStep(tree, step, stepSize);
    });
}

bool TVTreeHintWindow::AnimationStep(TVTWindowTree& tree, int step, int stepSize) {
    if (!HandleAllocated() || !::IsWindowVisible(Handle()) || tree.TreeStates().Contains(tsCancelHintAnimation))
        return false;
    PaintHintImage(step, stepSize);
    // Pumping messages lets input end the hint in the middle of an effect. It can also destroy
    // this window, so no member may be used after this call.
    if (cl::Application) cl::Application->ProcessMessages();
    return true;
}

void TVTreeHintWindow::Paint() {
    // Step 0 rebuilds the image and step size 0 copies it whole, so a repaint shows the finished
    // hint.
    PaintHintImage(0, 0);
}

bool TVTreeHintWindow::IsHintMsg(const MSG& msg) {
    // Keys (and moves over a frame) leave the hint up. They are not
    // translated here while an animation runs: the message loop translates
    // them anyway, and a second translation would type every character twice.
    const bool keyboard = msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST;
    if (keyboard || msg.message == WM_NCMOUSEMOVE) return false;
    return THintWindow::IsHintMsg(msg) && HandleAllocated() && ::IsWindowVisible(Handle());
}

void TVTreeHintWindow::BuildImage() {
    const int width = ClientWidth();
    const int height = ClientHeight();
    drawBuffer_->SetSize(width, height);
    cl::TCanvas& canvas = drawBuffer_->Canvas();
    ApplyHintFont(canvas);
    canvas.Font().SetColor(cl::clInfoText);
    int top = 2;
    if (IsNodeTooltip()) {
        cl::TRect textRect;
        cl::ustring text;
        hintData_.Tree->GetTextInfo(hintData_.Node, hintData_.Column, textRect, text);
        // Multi-line text starts just below the frame, while a single line is centred: with a
        // height of 20 and text from 3 to 16 the top is (3 + 20 - 16) / 2 = 3.
        top = hintData_.LineBreakStyle == hlbForceMultiLine ? 1 : (textRect.Top + height - textRect.Bottom) / 2;
    }
    // A tree that draws its own hints fills the whole area, so the standard frame and text are
    // skipped.
    if (DrawnByTree()) {
        hintData_.Tree->DoDrawHint(canvas, hintData_.Node, cl::Rect(0, 0, width, height), hintData_.Column);
        return;
    }
    const HDC dc = canvas.Handle();
    canvas.Pen().SetColor(cl::clBlack);
    canvas.Brush().SetColor(cl::clInfoBk);
    canvas.Rectangle(cl::Rect(0, 0, width, height));
    // The text area lies one pixel inside the frame. With a margin of 4 and a width of 110,
    // left-to-right text starts at 5 and right-to-left text ends at 106.
    cl::TRect r = cl::Rect(1, top, width - 1, height - 1);
    UINT format = DT_NOPREFIX;
    const int margin = hintData_.Tree ? hintData_.Tree->TextMargin() : 0;
    if (hintData_.BidiMode != bdLeftToRight) {
        format |= DT_RIGHT | DT_RTLREADING;
        r.Right -= margin - 1;
    } else {
        r.Left += margin;
    }
    // The lines must break here as they did when NodeTooltipRect measured them.
    if (IsNodeTooltip() && hintData_.LineBreakStyle == hlbForceMultiLine) format |= DT_WORDBREAK;
    ::SetBkMode(dc, TRANSPARENT);
    // DrawTextW works on the device context directly, so the font and text colour are set there as
    // well as on the canvas.
    const cl::ObjectSelection font(dc, canvas.Font().Handle());
    ::SetTextColor(dc, cl::ToCOLORREF(cl::clInfoText));
    RECT text{r.Left, r.Top, r.Right, r.Bottom};
    ::DrawTextW(dc, cl::WideText(hintData_.HintText), static_cast<int>(hintData_.HintText.size()), &text, format);
}

void TVTreeHintWindow::ShowStep(HDC window, int step, int stepSize) {
    const int width = drawBuffer_->Width();
    const int height = drawBuffer_->Height();
    // A step size below 1 is an ordinary repaint, not part of an effect.
    if (stepSize < 1) {
        ::BitBlt(window, 0, 0, width, height, drawBuffer_->Canvas().Handle(), 0, 0, SRCCOPY);
        return;
    }
    // Each fade step starts again from the saved background; blending onto the previous step would
    // add up the opacity. The mix is made in target_, so the window receives a finished picture.
    // The step is scaled from 0..255 to 0..256.
    if (fading_) {
        const HDC target = target_->Canvas().Handle();
        ::BitBlt(target, 0, 0, width, height, background_->Canvas().Handle(), 0, 0, SRCCOPY);
        AlphaBlendRect(drawBuffer_->Canvas().Handle(), target, cl::Rect(0, 0, width, height), {0, 0}, bmConstantAlpha,
                       ::MulDiv(step, 256, 255), 0);
        ::BitBlt(window, 0, 0, width, height, target, 0, 0, SRCCOPY);
        return;
    }
    // The hint slides down from the top edge, its lower rows first. At step 10 of a hint 40 high,
    // rows 0 to 9 show image rows 30 to 39 and the rest shows the background. The clamp keeps both
    // heights from going negative.
    const int shown = std::clamp(step, 0, height);
    ::BitBlt(window, 0, 0, width, shown, drawBuffer_->Canvas().Handle(), 0, height - shown, SRCCOPY);
    ::BitBlt(window, 0, shown, width, height - shown, background_->Canvas().Handle(), 0, shown, SRCCOPY);
}

void TVTreeHintWindow::PaintHintImage(int step, int stepSize) {
    // Later steps of an effect reuse the image built at step 0, which spares them the text and
    // font work.
    if (step == 0) BuildImage();
    if (!HandleAllocated()) return;
    const cl::ClientDC window = cl::ClientDC::TryGet(Handle());
    if (window.Handle()) ShowStep(window.Handle(), step, stepSize);
}

} // namespace tv

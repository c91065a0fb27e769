#include "skin/controls/hints/TbsSkinHintWindow.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/ObjectSelection.h"
#include "classlib/gui/window/TTimer.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/drawing/win/SkinPlatform.h"

#include <windows.h>
#include <algorithm>

namespace skincontrols {

namespace {

constexpr unsigned kHintFadeIntervalMs = 10;
constexpr int kHintTitleGap = 5;

const skincore::TbsDataSkinHintWindow* SkinHintElement(TbsSkinHint& governor) {
    skincore::TbsSkinData* skin = governor.SkinData();
    if (skin == nullptr || skin->Empty || !skin->HintWindow || skin->HintWindow->WindowPictureIndex == -1)
        return nullptr;
    return skin->HintWindow.get();
}

} // namespace

TbsSkinHintWindow::TbsSkinHintWindow(cl::TComponent* owner) : THintWindow(owner) {}

TbsSkinHintWindow::~TbsSkinHintWindow() = default;

cl::TRect TbsSkinHintWindow::CalcHintRect(int, const cl::ustring& hint, void*) {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    const cl::ustring separator = governor ? governor->LineSeparator() : cl::ustring{};
    const cl::TSize text = MeasureText(skinmodel::HintLines(hint, separator), false);
    return cl::Rect(0, 0, text.cx + 4, text.cy + 4);
}

cl::TSize TbsSkinHintWindow::MeasureText(const cl::ustring& text, bool bold) {
    if (text.empty()) return {};
    cl::TFont font;
    font.Assign(&Font());
    if (bold) font.SetStyle(font.Style() + cl::TFontStyles{cl::fsBold});
    RECT r{0, 0, 0, 0};
    const cl::ClientDC screen = cl::ClientDC::TryGet();
    const cl::ObjectSelection selected(screen.Handle(), font.Handle());
    DrawTextW(screen.Handle(), reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &r, DT_CALCRECT);
    return {r.right, r.bottom};
}

void TbsSkinHintWindow::ActivateHint(cl::TRect rect, const cl::ustring& hint) {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    if (governor == nullptr) return;
    if (!governor->HintTitle().empty()) {
        ActivateHintEx(rect, governor->HintTitle(), hint);
        return;
    }
    extended_ = false;
    Show(rect, {}, hint);
}

void TbsSkinHintWindow::ActivateHintEx(cl::TRect rect, const cl::ustring& title, const cl::ustring& hint) {
    TbsSkinHint* governor = TbsSkinHint::Governing();
    if (governor == nullptr) return;
    extended_ = true;
    Show(rect, title, hint);
}

void TbsSkinHintWindow::Show(cl::TRect rect, const cl::ustring& title, const cl::ustring& hint) {
    TbsSkinHint& governor = *TbsSkinHint::Governing();
    const skincore::TbsDataSkinHintWindow* element = SkinHintElement(governor);
    if (element != nullptr && governor.UseSkinFont()) {
        Font().SetName(element->FontName);
        Font().SetHeight(element->FontHeight);
        Font().SetStyle(element->FontStyle);
        Font().SetColor(element->FontColor);
    } else {
        Font().Assign(&governor.DefaultFont());
        Font().SetColor(cl::clInfoText);
    }
    title_ = title;
    const cl::ustring text = skinmodel::HintLines(hint, governor.LineSeparator());
    SetCaption(text);
    skinmodel::HintContent content;
    content.Text = MeasureText(text, false);
    content.Extended = extended_;
    content.Title = MeasureText(title, false);
    const skinmodel::HintFrame frame = skinmodel::HintFrameFor(content, nullptr);
    const cl::TPoint at = rect.TopLeft();
    const cl::TRect placed = skinmodel::PlaceHint(at, frame.Size, cl::MonitorAreaAt(at, true));
    SetBoundsRect(placed);
    ApplyTranslucency(governor);
    SetWindowPos(Handle(), HWND_TOPMOST, placed.Left, placed.Top, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    TControl::SetVisible(true);
    Repaint();
    if (governor.AlphaBlend() && governor.AlphaBlendAnimation()) {
        fadeTarget_ = governor.AlphaBlendValue();
        fadeTimer_ = std::make_unique<cl::TTimer>();
        fadeTimer_->SetInterval(kHintFadeIntervalMs);
        fadeTimer_->SetOnTimer([this](cl::TObject*) { FadeStep(); });
        fadeTimer_->SetEnabled(true);
    }
}

void TbsSkinHintWindow::ApplyTranslucency(TbsSkinHint& governor) {
    fadeTimer_.reset();
    const HWND window = Handle();
    const LONG_PTR ex = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (governor.AlphaBlend() != layered_) {
        SetWindowLongPtrW(window, GWL_EXSTYLE, governor.AlphaBlend() ? ex | WS_EX_LAYERED : ex & ~WS_EX_LAYERED);
        layered_ = governor.AlphaBlend();
    }
    if (!layered_) {
        alpha_ = 255;
        return;
    }
    alpha_ = governor.AlphaBlendAnimation() ? 0 : governor.AlphaBlendValue();
    skincore::SetLayeredAlpha(window, alpha_);
}

// One step of the fade on the timer, so the program keeps answering while
// the hint fades in.
void TbsSkinHintWindow::FadeStep() {
    const int step = std::max(1, fadeTarget_ / 10);
    alpha_ = static_cast<std::uint8_t>(std::min<int>(alpha_ + step, fadeTarget_));
    if (HandleAllocated()) skincore::SetLayeredAlpha(Handle(), alpha_);
    if (alpha_ >= fadeTarget_ && fadeTimer_) fadeTimer_->SetEnabled(false);
}

void TbsSkinHintWindow::Paint() {
    cl::TCanvas& canvas = Canvas();
    const cl::TRect whole = ClientRect();
    canvas.Brush().SetStyle(cl::bsSolid);
    canvas.Brush().SetColor(cl::clInfoBk);
    canvas.FillRect(whole);
    canvas.Brush().SetColor(cl::clBtnShadow);
    canvas.FrameRect(whole);
    canvas.Brush().SetStyle(cl::bsClear);
    RECT text{2, 2, whole.Right - 2, whole.Bottom - 2};
    const HDC dc = canvas.Handle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(Font().Color())));
    if (extended_ && !title_.empty()) {
        cl::TFont bold;
        bold.Assign(&Font());
        bold.SetStyle(bold.Style() + cl::TFontStyles{cl::fsBold});
        const cl::ObjectSelection selected(dc, bold.Handle());
        RECT title = text;
        DrawTextW(dc, reinterpret_cast<LPCWSTR>(title_.c_str()), static_cast<int>(title_.size()), &title, 0);
        text.top += MeasureText(title_, false).cy + kHintTitleGap;
    }
    const cl::ObjectSelection selected(dc, Font().Handle());
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(Caption().c_str()), static_cast<int>(Caption().size()), &text, 0);
}

void TbsSkinHintWindow::WndProc(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_NCPAINT:
        return;
    case WM_ERASEBKGND:
        m.Result = 1;
        return;
    default:
        break;
    }
    THintWindow::WndProc(m);
}

} // namespace skincontrols

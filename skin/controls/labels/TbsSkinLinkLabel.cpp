#include "skin/controls/labels/TbsSkinLinkLabel.h"

#include "classlib/core/components/ReleaseQueue.h"
#include "classlib/gui/forms/LinkLauncher.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "skin/core/texteffects/win/TextEffects.h"

#include <windows.h>

namespace skincontrols {

TbsSkinLinkLabel::TbsSkinLinkLabel(cl::TComponent* owner)
    : TCustomLabel(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    defaultFont_->SetName(u"Arial");
    defaultFont_->SetHeight(14);
    defaultFont_->SetStyle(cl::TFontStyles{cl::fsUnderline});
    SetTransparent(true);
    SetCursor(cl::crHandPoint);
    Font().Assign(defaultFont_.get());
}

TbsSkinLinkLabel::~TbsSkinLinkLabel() {
    face_.Unlink(*this);
}

void TbsSkinLinkLabel::SetSkinData(skincore::TbsSkinData* value) {
    face_.SetSkinData(*this, value);
    if (value != nullptr) ChangeSkinData();
}

void TbsSkinLinkLabel::Notification(cl::TComponent* component, cl::TOperation operation) {
    TCustomLabel::Notification(component, operation);
    if (operation == cl::opRemove) face_.Forget(component);
}

void TbsSkinLinkLabel::SetUseUnderLine(bool value) {
    if (useUnderLine_ == value) return;
    useUnderLine_ = value;
    Repaint();
}

void TbsSkinLinkLabel::GetSkinData() {
    face_.Lookup();
}

void TbsSkinLinkLabel::ChangeSkinData() {
    GetSkinData();
    Repaint();
}

// OnClick fires for every click; a label with an address opens it after,
// unless the handler freed, hid or disabled the label.
void TbsSkinLinkLabel::Click() {
    const cl::Survival alive{this};
    TCustomLabel::Click();
    if (!alive || !Acting() || url_.empty()) return;
    const cl::ustring address = url_;
    cl::LinkLauncher::Open(address);
}

// Hiding or disabling the label's container tells the label nothing; nor
// does a release queued for the label or a container of it, which a
// handler asked for: the label is on its way out.
bool TbsSkinLinkLabel::Acting() const {
    for (const cl::TControl* c = this; c != nullptr; c = c->Parent())
        if (!c->Visible() || !c->Enabled() || cl::ReleaseQueue::Queued(c)) return false;
    return true;
}

void TbsSkinLinkLabel::MouseEnter() {
    if (ComponentState().Contains(cl::csDesigning)) return;
    mouseIn_ = true;
    Repaint();
}

void TbsSkinLinkLabel::MouseLeave() {
    if (ComponentState().Contains(cl::csDesigning)) return;
    mouseIn_ = false;
    Repaint();
}

void TbsSkinLinkLabel::SetLinkFont(cl::TCanvas& canvas) {
    face_.ApplyFont(canvas, useSkinFont_, *defaultFont_, Font());
    if (!face_.Skinned()) {
        if (mouseIn_) canvas.Font().SetColor(defaultActiveFontColor_);
    } else {
        canvas.Font().SetColor(!mouseIn_ || glowEffect_ ? face_.FontColor() : face_.ActiveFontColor());
    }
    // Without skin a link is underlined; only its enabled look lets
    // UseUnderLine take the line away.
    const bool underline = useUnderLine_ || (!face_.Skinned() && !Enabled());
    cl::TFontStyles style = canvas.Font().Style();
    if (underline)
        style.Include(cl::fsUnderline);
    else
        style.Exclude(cl::fsUnderline);
    canvas.Font().SetStyle(style);
}

// The rectangle passed in is never changed, also not when measuring: the
// label keeps the size it is given.
void TbsSkinLinkLabel::DoDrawText(cl::TRect& rect, UINT flags) {
    GetSkinData();
    const cl::ustring text = SkinLabelFace::TextToDraw(LabelText(), flags, ShowAccelChar());
    cl::TRect r = rect;
    if (glowEffect_) r = cl::OffsetRect(r, 0, glowSize_);
    cl::TCanvas& canvas = Canvas();
    SetLinkFont(canvas);
    const HDC dc = canvas.TextHandle();
    SetBkMode(dc, TRANSPARENT);
    RECT at{r.Left, r.Top, r.Right, r.Bottom};
    auto draw = [&](RECT& place) {
        DrawTextW(dc, reinterpret_cast<LPCWSTR>(text.c_str()), static_cast<int>(text.size()), &place, flags);
    };
    if (!Enabled()) {
        face_.DrawDisabled(dc, at, draw);
        return;
    }
    if (mouseIn_ && glowEffect_) {
        const cl::TColor glow = face_.Skinned() ? face_.ActiveFontColor() : defaultActiveFontColor_;
        skincore::DrawEffectText2(canvas, r, text, flags, 0, glow, glowSize_);
        return;
    }
    SetTextColor(dc, static_cast<COLORREF>(cl::ColorToRGB(canvas.Font().Color())));
    draw(at);
}

} // namespace skincontrols

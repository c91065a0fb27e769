/*
 * Keeps a view tied to its skin and its two scroll bars without owning any of them. Setting a skin
 * or bar registers the view for its removal notice, Forget clears the pointer when that notice
 * comes, and the destructor withdraws what is still registered. A lookup that finds no element
 * puts the stored default font and colour on the view. Bar updates collect their visibility
 * changes in one flag, which FinishBarUpdate turns into a single realign of the parent.
 */
#include "skin/controls/views/SkinViewLinks.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"

#include <windows.h>

namespace skincontrols {

namespace {

// The former bar stops notifying the view before the slot changes. The new one starts hidden, so
// the view's next bar update decides whether it shows.
void AttachViewBar(cl::TControl& view, TbsSkinScrollBar*& slot, TbsSkinScrollBar* value, std::function<void()> moved) {
    if (slot != nullptr) slot->RemoveFreeNotification(&view);
    slot = value;
    if (value == nullptr) return;
    value->FreeNotification(&view);
    value->SetEnabled(true);
    value->SetVisible(false);
    value->OnChange = [moved = std::move(moved)](cl::TObject*) { moved(); };
}

} // namespace

SkinViewLinks::SkinViewLinks(cl::TControl& view, cl::ustring skinDataName) : view_(view) {
    binding_.SetSkinDataName(std::move(skinDataName));
    defaultFont_.SetName(u"Arial");
    defaultFont_.SetHeight(14);
}

SkinViewLinks::~SkinViewLinks() {
    binding_.Unlink(view_);
    if (vBar_ != nullptr) vBar_->RemoveFreeNotification(&view_);
    if (hBar_ != nullptr) hBar_->RemoveFreeNotification(&view_);
}

// --- the skin

bool SkinViewLinks::SetSkin(skincore::TbsSkinData* value) {
    binding_.Link(view_, value);
    return SkinUsable();
}

bool SkinViewLinks::SkinUsable() const noexcept {
    return Skin() != nullptr && !Skin()->Empty;
}

int SkinViewLinks::LookUpIndex() {
    if (!binding_.LookupNamed()) {
        view_.SetColor(defaultColor_);
        view_.Font().Assign(defaultFont_);
    }
    return Index();
}

void SkinViewLinks::SetDefaultFont(const cl::TFont& value) {
    defaultFont_.Assign(value);
    // The default is stored in any case but reaches the view only while no element supplies the
    // look.
    if (Index() == -1) view_.Font().Assign(value);
}

void SkinViewLinks::SetDefaultColor(cl::TColor value) {
    defaultColor_ = value;
    if (Index() == -1) view_.SetColor(value);
}

// Called while the component is going away, so the pointers are only dropped and neither bar is
// called.
void SkinViewLinks::Forget(const cl::TComponent* component) noexcept {
    if (component != nullptr && component == Skin()) binding_.SetSkinData(nullptr);
    if (component == vBar_) vBar_ = nullptr;
    if (component == hBar_) hBar_ = nullptr;
}

bool SkinViewLinks::HandleFrameMessage(cl::TMessage& m) {
    switch (m.Msg) {
    case WM_NCCALCSIZE:
    case WM_NCPAINT:
        // Zero for WM_NCCALCSIZE leaves the proposed window rectangle as client area, so no frame
        // remains to paint.
        m.Result = 0;
        return true;
    case WM_NCHITTEST:
        m.Result = HTCLIENT;
        return true;
    case skincore::WM_PAINTSKINTODC:
        m.Result = skincore::PaintedSkinToDCReply;
        return true;
    default:
        return false;
    }
}

// --- the bars

void SkinViewLinks::SetVBar(TbsSkinScrollBar* value, std::function<void()> moved) {
    AttachViewBar(view_, vBar_, value, std::move(moved));
}

void SkinViewLinks::SetHBar(TbsSkinScrollBar* value, std::function<void()> moved) {
    AttachViewBar(view_, hBar_, value, std::move(moved));
}

// The bar must not be null. The flag is only ever set, never cleared, so one variable can collect
// both bars.
void SkinViewLinks::ShowBar(TbsSkinScrollBar* bar, bool show, bool& changed) const {
    show = show && view_.Visible();
    if (bar->Visible() == show) return;
    bar->SetVisible(show);
    changed = true;
}

void SkinViewLinks::HideBars() const {
    for (TbsSkinScrollBar* bar : {vBar_, hBar_})
        if (bar != nullptr) bar->SetVisible(false);
}

void SkinViewLinks::RealignBarParents() const {
    for (TbsSkinScrollBar* bar : {vBar_, hBar_})
        if (bar != nullptr && bar->Align() != cl::alNone && bar->Parent() != nullptr) bar->Parent()->Realign();
}

void SkinViewLinks::FinishBarUpdate(bool changed) {
    if (vBar_ != nullptr && hBar_ != nullptr) hBar_->SetBoth(vBar_->Visible());
    if (!changed || view_.Align() == cl::alNone || view_.Parent() == nullptr) return;
    // Realigning may resize the view and bring it back to its bar update; the flag lets the view
    // refuse that, and the guard clears it even on an exception.
    realigning_ = true;
    const auto unguard = cl::MakeScopeGuard([this] { realigning_ = false; });
    view_.Parent()->Realign();
}

} // namespace skincontrols

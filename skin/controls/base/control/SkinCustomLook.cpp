/*
 * Decides the size of a stretching control from its skin element, or from the default width and
 * height when no element is bound. ApplySkinSize adjusts the present bounds after a skin change,
 * and FitBounds corrects bounds about to be set. Both read the binding as the last lookup left it,
 * so the caller looks the element up first.
 */
#include "skin/controls/base/control/SkinCustomLook.h"

#include "classlib/gui/window/TControl.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/controls/base/control/SkinElementBinding.h"

namespace skincontrols {

SkinCustomLook::SkinCustomLook(cl::TControl& control, SkinElementBinding& binding)
    : control_(control), binding_(binding), defaultFont_(std::make_unique<cl::TFont>()) {
    defaultFont_->SetName(u"Arial");
    defaultFont_->SetHeight(14);
    // The default look shows the font at once; inner controls take a copy.
    defaultFont_->OnChange = [this] {
        DefaultFontChanged();
        if (!binding_.HasElement()) control_.Repaint();
    };
}

SkinCustomLook::~SkinCustomLook() {
    // The handler captures this and calls a virtual method, so it is taken off before the members
    // go.
    defaultFont_->OnChange = nullptr;
}

void SkinCustomLook::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    // With an element bound the value is only stored; ApplySkinSize uses it once a lookup finds
    // none.
    if (!binding_.HasElement() && value > 0) control_.SetWidth(value);
}

void SkinCustomLook::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (!binding_.HasElement() && value > 0) control_.SetHeight(value);
}

void SkinCustomLook::SetDefaultFont(const cl::TFont& font) {
    defaultFont_->Assign(&font);
    DefaultFontChanged();
}

cl::TRect SkinCustomLook::RealClientRect() const noexcept {
    return binding_.Sizing().Sized().ClRect;
}

bool SkinCustomLook::ApplySkinSize() {
    const cl::TSize current{control_.Width(), control_.Height()};
    const bool withElement = binding_.HasElement();
    cl::TSize wanted = current;
    if (withElement) {
        wanted = binding_.Sizing().CalcSize(current);
    } else {
        // Zero leaves that side alone: defaults of 120 and 0 turn 75 by 25 into 120 by 25.
        if (defaultWidth_ > 0) wanted.cx = defaultWidth_;
        if (defaultHeight_ > 0) wanted.cy = defaultHeight_;
    }
    if (wanted == current) return false;
    control_.SetBounds(control_.Left(), control_.Top(), wanted.cx, wanted.cy);
    // False also after a resize to the default size, so the caller still repaints then.
    return withElement;
}

skinmodel::BoundsChange SkinCustomLook::FitBounds(int& top, int width, int height) {
    const skinmodel::BoundsChange change =
        binding_.Sizing().SetBounds({control_.Width(), control_.Height()}, {width, height});
    // Uses the corrected height, not the requested one, so the control is placed by the size it
    // will really have.
    top = TbsSkinToolBar::ChildTop(control_.Parent(), top, change.Size.cy);
    return change;
}

} // namespace skincontrols

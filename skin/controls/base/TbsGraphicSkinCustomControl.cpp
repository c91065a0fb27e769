/*
 * Sizes a windowless control by its element's cut and composes its picture at that size. SetBounds
 * passes each requested size through the binding's sizing before the base sees it, and
 * ChangeSkinData does the same for the current size after a skin change. Without an element, the
 * default width and height apply where they are above 0.
 */
#include "skin/controls/base/TbsGraphicSkinCustomControl.h"

#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/core/bitmaps/TbsBitmap.h"

namespace skincontrols {

TbsGraphicSkinCustomControl::TbsGraphicSkinCustomControl(cl::TComponent* owner)
    : TbsGraphicSkinControl(owner), defaultFont_(std::make_unique<cl::TFont>()) {
    defaultFont_->SetName(u"Arial");
    defaultFont_->SetHeight(14);
    // The default look shows the font at once; inner controls take a copy.
    defaultFont_->OnChange = [this] {
        DefaultFontChanged();
        if (FIndex() == -1) Repaint();
    };
}

TbsGraphicSkinCustomControl::~TbsGraphicSkinCustomControl() {
    // The handler holds this, so it is detached before the members go.
    defaultFont_->OnChange = nullptr;
}

void TbsGraphicSkinCustomControl::SetDefaultWidth(int value) {
    defaultWidth_ = value;
    if (FIndex() == -1 && value > 0) SetWidth(value);
}

void TbsGraphicSkinCustomControl::SetDefaultHeight(int value) {
    defaultHeight_ = value;
    if (FIndex() == -1 && value > 0) SetHeight(value);
}

void TbsGraphicSkinCustomControl::ChangeSkinData() {
    GetSkinData();
    const cl::TSize current{Width(), Height()};
    cl::TSize wanted = current;
    if (Binding().HasElement()) {
        wanted = Binding().Sizing().CalcSize(current);
    } else {
        // Each default counts on its own: at 75 by 25, a default width of 100 and a default height
        // of 0 give 100 by 25.
        if (defaultWidth_ > 0) wanted.cx = defaultWidth_;
        if (defaultHeight_ > 0) wanted.cy = defaultHeight_;
    }
    // With an element, a new size is left to SetBounds, which repaints when the sizing reports a
    // resize. In the other cases the repaint is made here, so a new skin shows even at an
    // unchanged size.
    const bool resized = Binding().HasElement() && wanted != current;
    if (wanted != current) SetBounds(Left(), Top(), wanted.cx, wanted.cy);
    if (!resized) Repaint();
}

void TbsGraphicSkinCustomControl::SetBounds(int left, int top, int width, int height) {
    // The element is looked up first, so that the sizing judges the request by the current skin.
    GetSkinData();
    const skinmodel::BoundsChange change = Binding().Sizing().SetBounds({Width(), Height()}, {width, height});
    // Centring uses the height the element allows, not the one asked for: if 40 is asked for and
    // 22 allowed, the top is worked out for 22.
    top = TbsSkinToolBar::ChildTop(Parent(), top, change.Size.cy);
    TbsGraphicSkinControl::SetBounds(left, top, change.Size.cx, change.Size.cy);
    if (change.Resized) Repaint();
}

void TbsGraphicSkinCustomControl::DrawSkinImage(skincore::TbsBitmap& target) {
    Binding().Compose(target, Binding().Sizing().Cut().SkinRect, {Width(), Height()});
}

} // namespace skincontrols

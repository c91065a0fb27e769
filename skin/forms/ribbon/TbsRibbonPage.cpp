/*
 * Keeps a page fitted to its ribbon's page area and paints the background its controls sit on.
 * Requested bounds give way to the ribbon's page rectangle, and erasing takes picture and stretch
 * rule from the ribbon's skin element. Without a ribbon the page keeps the bounds it is given and
 * paints no background here. The destructor goes through Ribbon, so that pointer must be null or
 * still valid then.
 */
#include "skin/forms/ribbon/TbsRibbonPage.h"

#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/forms/ribbon/PageFace.h"
#include "skin/forms/ribbon/TbsRibbon.h"
#include "skin/forms/ribbon/TbsRibbonTabs.h"

namespace skinforms {

TbsRibbonPage::TbsRibbonPage(cl::TComponent* owner) : TbsRibbonCustomPage(owner) {
    IncludeControlStyle(cl::csAcceptsControls);
    SetAnchors({cl::akLeft, cl::akTop, cl::akRight, cl::akBottom});
}

TbsRibbonPage::~TbsRibbonPage() {
    // A page freed at run time takes itself off its tab.
    if (!Ribbon) return;
    const int index = Ribbon->TabIndexOfPage(this);
    if (index >= 0) Ribbon->Tabs().Items(index).SetPage(nullptr);
}

void TbsRibbonPage::SetPageCaption(cl::ustring value) {
    caption_ = std::move(value);
    if (Ribbon) Ribbon->Invalidate();
}

void TbsRibbonPage::SetBounds(int left, int top, int width, int height) {
    if (Parent() && Ribbon) {
        const cl::TRect r = Ribbon->GetPageRect();
        TbsRibbonCustomPage::SetBounds(r.Left, r.Top, r.Width(), r.Height());
        return;
    }
    TbsRibbonCustomPage::SetBounds(left, top, width, height);
}

void TbsRibbonPage::CreateParams(cl::TCreateParams& params) {
    TbsRibbonCustomPage::CreateParams(params);
    // Without these class styles a resize no longer invalidates the whole window by itself; the
    // WM_SIZE step in WndProc does that.
    params.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
    params.WinClassName = u"ZyrRibbonPage";
}

void TbsRibbonPage::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_ERASEBKGND) {
        if (m.WParam != 0) EraseBackground(reinterpret_cast<HDC>(m.WParam));
        // A nonzero result tells Windows the background is done, and the early return keeps the
        // base class from handling the message.
        m.Result = 1;
        return;
    }
    TbsRibbonCustomPage::WndProc(m);
    if (m.Msg == WM_SIZE) Invalidate();
}

void TbsRibbonPage::EraseBackground(HDC dc) {
    if (!Ribbon) return;
    const cl::TRect client = ClientRect();
    const skincore::TbsDataSkinTabControl* e = Ribbon->FData();
    const skincore::TbsSkinPicture* picture = nullptr;
    cl::TRect source;
    if (e) {
        if (e->BGPictureIndex != -1) {
            picture = skincore::SkinActivePicture(Ribbon->SkinData(), e->BGPictureIndex);
            if (picture) source = cl::Rect(0, 0, picture->Width(), picture->Height());
        } else {
            picture = skincore::SkinActivePicture(Ribbon->SkinData(), e->PictureIndex);
            // The client part is shifted by the element's corner to become picture coordinates: a
            // ClRect left of 4 with a SkinRect left of 100 gives 104.
            source = cl::OffsetRect(e->Cut.ClRect, e->SkinRect.Left, e->SkinRect.Top);
        }
    }
    PaintPageFace(dc, client, picture, source, e && e->Cut.StretchEffect, e ? e->Cut.StretchType : skincore::bsstFull,
                  cl::clBtnFace);
}

} // namespace skinforms

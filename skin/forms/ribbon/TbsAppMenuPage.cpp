/*
 * Places a page in the application menu and paints its background. Once the page has a parent and
 * a menu, the menu's page area decides its position and height, and a caller can influence the
 * width alone. The background comes from the menu's own skin element, so the page follows the
 * menu's skin.
 */
#include "skin/forms/ribbon/TbsAppMenuPage.h"

#include "skin/core/barelements/TbsDataSkinAppMenu.h"
#include "skin/core/compose/SkinImage.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/forms/ribbon/PageFace.h"
#include "skin/forms/ribbon/TbsAppMenu.h"
#include "skin/forms/ribbon/model/AppMenuLayout.h"

namespace skinforms {

TbsAppMenuPage::TbsAppMenuPage(cl::TComponent* owner) : TbsAppMenuCustomPage(owner) {
    IncludeControlStyle(cl::csAcceptsControls);
    IncludeControlStyle(cl::csNoDesignVisible);
}

void TbsAppMenuPage::SetDefaultWidth(int value) {
    // The new default is stored before SetWidth, so that a SetBounds reached from there already
    // works with it.
    if (value == defaultWidth_) return;
    defaultWidth_ = value;
    SetWidth(value);
}

void TbsAppMenuPage::SetBounds(int left, int top, int width, int height) {
    if (!Parent() || !AppMenu) {
        TbsAppMenuCustomPage::SetBounds(left, top, width, height);
        return;
    }
    // The left, top and height passed in are dropped here. The height never falls below 100, even
    // when the menu's area is shorter.
    const cl::TRect area = AppMenu->GetPageRect();
    TbsAppMenuCustomPage::SetBounds(area.Left, area.Top, AppMenuPageWidth(width, area.Width(), defaultWidth_),
                                    std::max(area.Height(), 100));
}

void TbsAppMenuPage::CreateParams(cl::TCreateParams& params) {
    TbsAppMenuCustomPage::CreateParams(params);
    // Without these class styles Windows does not redraw the whole window on a resize; WndProc
    // invalidates it on WM_SIZE instead.
    params.ClassStyle &= ~static_cast<UINT>(CS_HREDRAW | CS_VREDRAW);
    params.WinClassName = u"ZyrAppMenuPage";
}

void TbsAppMenuPage::Notification(cl::TComponent* component, cl::TOperation operation) {
    TbsAppMenuCustomPage::Notification(component, operation);
    // The control is not owned, so the pointer must go when the control does.
    if (operation == cl::opRemove && component == FirstActiveControl) FirstActiveControl = nullptr;
}

void TbsAppMenuPage::WndProc(cl::TMessage& m) {
    if (m.Msg == WM_ERASEBKGND) {
        if (m.WParam != 0) EraseBackground(reinterpret_cast<HDC>(m.WParam));
        // A result of 1 tells Windows that the background is done, so it does not fill it again.
        m.Result = 1;
        return;
    }
    TbsAppMenuCustomPage::WndProc(m);
    if (m.Msg == WM_SIZE) Invalidate();
}

void TbsAppMenuPage::EraseBackground(HDC dc) {
    const auto* e =
        AppMenu ? skincore::SkinControlNamed<skincore::TbsDataSkinAppMenu>(AppMenu->SkinData(), AppMenu->SkinDataName())
                : nullptr;
    const skincore::TbsSkinPicture* picture =
        e ? skincore::SkinActivePicture(AppMenu->SkinData(), e->PictureIndex) : nullptr;
    // ClRect counts from the element's corner, the picture from its own: a ClRect left of 4 in an
    // element at 100 becomes 104.
    const cl::TRect source = e ? cl::OffsetRect(e->Cut.ClRect, e->SkinRect.Left, e->SkinRect.Top) : cl::TRect{};
    PaintPageFace(dc, ClientRect(), picture, source, e && e->Cut.StretchEffect,
                  e ? e->Cut.StretchType : skincore::bsstFull, cl::clWindow);
}

} // namespace skinforms

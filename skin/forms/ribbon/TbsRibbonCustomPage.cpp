#include "skin/forms/ribbon/TbsRibbonCustomPage.h"

#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/forms/ribbon/TbsRibbon.h"

namespace skinforms {

skincore::TbsSkinData* TbsRibbonCustomPage::ButtonsSkin() const {
    return Ribbon && Ribbon->FData() ? Ribbon->SkinData() : nullptr;
}

void TbsRibbonCustomPage::ContentScrolled() {
    // A stretched background moves with the page's size, not with its content.
    if (Ribbon && Ribbon->FData() && Ribbon->FData()->Cut.StretchEffect) Invalidate();
}

} // namespace skinforms

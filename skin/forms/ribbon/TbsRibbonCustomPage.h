// The ribbon's page container: scrolls its controls across, its scroll
// buttons drawn from the ribbon's skin.
#pragma once

#include "skin/forms/ribbon/ScrollingPage.h"

namespace skinforms {

class TbsRibbon;

class TbsRibbonCustomPage : public ScrollingPage {
    CL_CLASS(TbsRibbonCustomPage, ScrollingPage)
public:
    explicit TbsRibbonCustomPage(cl::TComponent* owner) : ScrollingPage(owner, false) {}

    TbsRibbon* Ribbon = nullptr; // not owned

protected:
    skincore::TbsSkinData* ButtonsSkin() const override;
    void ContentScrolled() override;
};

} // namespace skinforms

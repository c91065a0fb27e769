// A page of the ribbon: a container for the user's controls that fills the
// ribbon's page area below the tab row and paints the skin's page background.
// The form owns it; its tab refers to it.
#pragma once

#include "skin/forms/ribbon/TbsRibbonCustomPage.h"

namespace skinforms {

class TbsRibbonPage : public TbsRibbonCustomPage {
    CL_CLASS(TbsRibbonPage, TbsRibbonCustomPage)
public:
    explicit TbsRibbonPage(cl::TComponent* owner);
    ~TbsRibbonPage() override;

    const cl::ustring& PageCaption() const noexcept { return caption_; }
    // Shown on the page's tab.
    void SetPageCaption(cl::ustring value);
    // Inside a ribbon the page takes the ribbon's page area whatever is asked.
    void SetBounds(int left, int top, int width, int height) override;

    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;

private:
    void EraseBackground(HDC dc);

    cl::ustring caption_;
};

} // namespace skinforms

// The lookups of another form's skinning component: a main form that is no
// MDI frame has neither a maximized nor an active MDI child, whatever
// skinning it carries itself.
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/mdi/MDISkinFormLookup.h"

#include "classlib/gui/forms/TApplication.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SkinFormLookup, AMainFormThatIsNoMDIFrameHasNoChildsComponent) {
    cl::TCustomForm* const oldMain = wintest::App().MainForm();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    auto* component = new skinforms::TbsBusinessSkinForm(form.get());
    form->Show();
    wintest::App().SetMainForm(form.get());
    component->SetWindowState(cl::wsMaximized);
    EXPECT_EQ(skinforms::GetSkinFormComponent(form.get()), component);
    EXPECT_EQ(skinforms::GetMaximizedMDIChildSkinForm(), nullptr);
    EXPECT_EQ(skinforms::GetActiveMDIChildSkinForm(), nullptr);
    component->SetWindowState(cl::wsNormal);
    wintest::App().SetMainForm(oldMain);
}

} // namespace

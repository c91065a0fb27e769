// A live change of a form's skin reaches every skinned control on it, of
// every class the skinned controls' library holds, and the skin components
// it owns: each lets go of what it took from the old skin before the new one
// is read, and takes the new one after.
#include "skin/forms/form/component/ControlsSkinChange.h"

#include "classlib/gui/forms/TCustomForm.h"
#include "skin/controls/bars/TbsSkinScrollBar.h"
#include "skin/controls/bars/TbsSkinStatusBar.h"
#include "skin/controls/bars/TbsSkinToolBar.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/controls/buttons/TbsSkinMenuButton.h"
#include "skin/controls/buttons/TbsSkinMenuSpeedButton.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/edits/TbsSkinUpDown.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/hints/TbsSkinHintWindow.h"
#include "skin/controls/labels/TbsSkinLinkLabel.h"
#include "skin/controls/labels/TbsSkinShadowLabel.h"
#include "skin/controls/labels/TbsSkinStdLabel.h"
#include "skin/controls/lists/TbsSkinComboBox.h"
#include "skin/controls/lists/TbsSkinListBox.h"
#include "skin/controls/panels/TbsSkinBevel.h"
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "skin/controls/panels/TbsSkinPaintPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/controls/views/TbsSkinCustomListView.h"
#include "skin/controls/views/TbsSkinCustomTreeView.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/elements/TbsDataSkinBevel.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace skincontrols;
using skincore::TbsSkinData;

namespace {

// A control as the test watches it: the index of the element it holds and
// the name it looks that element up by.
struct Watched {
    std::string what;
    // Functions rather than stored values, since the index is read three times: before, during and
    // after the change. They also let controls of different classes share one list.
    std::function<int()> index;
    std::function<cl::ustring()> name;
};

// Works for any class that has FIndex and SkinDataName. The functions keep the bare pointer, so
// the control must live as long as the entry is used.
template <class Control>
Watched Watch(std::string what, Control* control) {
    return {std::move(what), [control] { return control->FIndex(); }, [control] { return control->SkinDataName(); }};
}

// The form owns the control, while the parent decides where it lies, so the bounds count from the
// parent's corner. They are given as edges: 10, 10, 300, 40 makes a control 290 wide and 30 high.
// The skin comes last, on a control that already has its parent and size.
template <class Control>
Control* Place(cl::TCustomForm& form, cl::TWinControl& parent, TbsSkinData& skin, cl::TRect bounds) {
    auto* control = new Control(&form);
    control->SetParent(&parent);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->SetSkinData(&skin);
    return control;
}

} // namespace

// The form changes from the program's first stored skin to its second, which
// (changed as it is read) lists its elements one place later and gives labels
// a larger font. While it is read, every skinned control has let go of its
// element and the shown hint is gone; after it, each holds its element in the
// new skin, and what the bevel, the edits and an auto-sized label take from
// the skin is the new skin's.
TEST(ControlsSkinChangeTest, ALiveSkinChangeReachesEverySkinnedControlAndComponent) {
    // Declared before the form, so it is destroyed after it and the controls never outlive their
    // skin. This one object is given to the component and the controls and is later refilled in
    // place, so no control gets a second SetSkinData call to tell it of the change.
    auto skin = std::make_unique<TbsSkinData>();
    ASSERT_TRUE(skincore::LoadProgramSkin(0, *skin));
    wintest::FormPtr form{wintest::MakeShownForm(640, 440)};
    auto* component = new skinforms::TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    form->Show();
    wintest::WaitUntilOnScreen(form->Handle());
    cl::TCustomForm& f = *form;
    TbsSkinData& s = *skin;

    // Made ahead of the list below because other controls need it as their parent, as the bevel
    // needs the tool bar.
    auto* panel = Place<TbsSkinPanel>(f, f, s, cl::Rect(10, 210, 630, 430));
    auto* toolBar = Place<TbsSkinToolBar>(f, f, s, cl::Rect(10, 10, 300, 40));
    auto* bevel = Place<TbsSkinBevel>(f, *toolBar, s, cl::Rect(120, 2, 122, 26));
    auto* edit = Place<TbsSkinEdit>(f, *panel, s, cl::Rect(10, 10, 130, 31));
    auto* numericEdit = Place<TbsSkinNumericEdit>(f, *panel, s, cl::Rect(140, 10, 260, 31));
    auto* label = Place<TbsSkinStdLabel>(f, *panel, s, cl::Rect(10, 40, 90, 60));
    auto* linkLabel = Place<TbsSkinLinkLabel>(f, *panel, s, cl::Rect(100, 40, 180, 60));
    // Not made by Place, which would set the skin at once: this label is to look up the element
    // "label", and that name has to be in place before the skin is.
    auto* shadowLabel = new TbsSkinShadowLabel(form.get());
    shadowLabel->SetSkinDataName(u"label");
    shadowLabel->SetParent(panel);
    shadowLabel->SetBounds(190, 40, 80, 20);
    shadowLabel->SetSkinData(skin.get());
    label->SetCaption(u"Label");
    linkLabel->SetCaption(u"Link");
    shadowLabel->SetCaption(u"Shadow");
    const std::vector<Watched> watched{
        Watch("button", Place<TbsSkinButton>(f, f, s, cl::Rect(310, 10, 385, 35))),
        Watch("menu button", Place<TbsSkinMenuButton>(f, f, s, cl::Rect(390, 10, 470, 35))),
        Watch("speed button", Place<TbsSkinSpeedButton>(f, f, s, cl::Rect(480, 10, 505, 35))),
        Watch("menu speed button", Place<TbsSkinMenuSpeedButton>(f, f, s, cl::Rect(510, 10, 547, 35))),
        Watch("check box", Place<TbsSkinCheckRadioBox>(f, f, s, cl::Rect(10, 50, 160, 70))),
        Watch("scroll bar", Place<TbsSkinScrollBar>(f, f, s, cl::Rect(170, 50, 330, 67))),
        Watch("spin edit", Place<TbsSkinSpinEdit>(f, f, s, cl::Rect(340, 50, 440, 71))),
        Watch("up-down", Place<TbsSkinUpDown>(f, f, s, cl::Rect(450, 50, 484, 67))),
        Watch("list box", Place<TbsSkinListBox>(f, f, s, cl::Rect(10, 80, 130, 200))),
        Watch("combo box", Place<TbsSkinComboBox>(f, f, s, cl::Rect(140, 80, 260, 101))),
        Watch("expandable panel", Place<TbsSkinExPanel>(f, f, s, cl::Rect(270, 80, 390, 200))),
        Watch("paint panel", Place<TbsSkinPaintPanel>(f, f, s, cl::Rect(400, 80, 500, 140))),
        Watch("status bar", Place<TbsSkinStatusBar>(f, f, s, cl::Rect(400, 150, 630, 172))),
        Watch("group box", Place<TbsSkinGroupBox>(f, *panel, s, cl::Rect(280, 10, 400, 100))),
        Watch("tree view", Place<TbsSkinCustomTreeView>(f, *panel, s, cl::Rect(10, 110, 200, 210))),
        Watch("list view", Place<TbsSkinCustomListView>(f, *panel, s, cl::Rect(210, 110, 400, 210))),
        Watch("panel", panel),
        Watch("tool bar", toolBar),
        Watch("bevel", bevel),
        Watch("edit", edit),
        Watch("numeric edit", numericEdit),
        Watch("label", label),
        Watch("link label", linkLabel),
        Watch("shadow label", shadowLabel),
    };
    auto* hint = new TbsSkinHint(form.get());
    hint->SetSkinData(skin.get());
    hint->SetActive(true);
    // Shown directly, without the mouse, so that it is open when the change begins. The hint is
    // not in the watched list; its visible window is what gets checked.
    hint->Window().ActivateHint(cl::Rect(100, 100, 100, 100), u"A hint in the old skin");
    ASSERT_TRUE(IsWindowVisible(hint->Window().Handle()));
    // An index of -1 means no element. A control that started out with none would pass the check
    // during the change without having let go of anything.
    for (const Watched& w : watched) ASSERT_NE(w.index(), -1) << w.what << " has no element in the first skin";
    // Plain copies taken now, because the old skin's values are gone once the same object is
    // loaded again.
    const cl::TColor oldDark = bevel->DarkColor();
    const cl::TColor oldEditColor = edit->Font().Color();
    const int oldLabelHeight = label->Height();

    RedrawWindow(form->Handle(), nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testing_support::ScreenCapture::FromWindow(form->Handle())
        .SavePng(testing_support::ScreenshotPath("skin_forms", "skin_change_before.png"));
    // Shows that the handler ran at all. Without it, a handler that was never called would skip
    // the checks inside and the test could still pass.
    bool read = false;
    // Runs in the middle of the load: the controls must have let go already, while the new skin's
    // elements are there to be edited before the controls look them up.
    skin->OnLoadData = [&](cl::TObject*) {
        read = true;
        for (const Watched& w : watched)
            EXPECT_EQ(w.index(), -1) << w.what << " still holds an element while the skin changes";
        EXPECT_FALSE(IsWindowVisible(hint->Window().Handle())) << "the hint still shows while the skin changes";
        // Moves each element of the new skin one place on, so what would be number 5 becomes 6. A
        // control still using an index from before the change then points at the wrong element.
        skin->CtrlList.Insert(0, std::make_unique<skincore::TbsDataSkinControl>(u"spacer"));
        // Looked up after the insertion, so the index already counts the extra element. A failed
        // assertion in here leaves only this handler, not the test.
        const int labelAt = skin->GetControlIndex(u"stdlabel");
        ASSERT_GE(labelAt, 0);
        auto* labelElement = dynamic_cast<skincore::TbsDataSkinStdLabelControl*>(skin->CtrlList[labelAt]);
        ASSERT_NE(labelElement, nullptr);
        // Twice the font height makes the auto-sized label grow visibly, whatever height the
        // stored skin gives it.
        labelElement->FontHeight *= 2;
    };
    ASSERT_TRUE(skincore::LoadProgramSkin(1, *skin));
    ASSERT_TRUE(read);

    for (const Watched& w : watched) {
        SCOPED_TRACE(w.what);
        EXPECT_NE(w.index(), -1);
        // Having some element is not enough: it must be the one the control's own name finds in
        // the new skin, at its shifted place.
        EXPECT_EQ(w.index(), skin->GetControlIndex(w.name()));
    }
    const auto* bevelElement = skincore::SkinControlNamed<skincore::TbsDataSkinBevel>(skin.get(), u"bevel");
    const auto* editElement = skincore::SkinControlNamed<skincore::TbsDataSkinEditControl>(skin.get(), u"edit");
    ASSERT_NE(bevelElement, nullptr);
    ASSERT_NE(editElement, nullptr);
    // If both skins used the same colour, a bevel that kept the old one would pass the comparison
    // below. The next line guards the edits in the same way.
    ASSERT_NE(bevelElement->DarkColor, oldDark) << "the two skins must draw bevels apart";
    ASSERT_NE(editElement->FontColor, oldEditColor) << "the two skins must write edits apart";
    EXPECT_EQ(bevel->DarkColor(), bevelElement->DarkColor);
    EXPECT_EQ(bevel->LightColor(), bevelElement->LightColor);
    EXPECT_EQ(edit->Font().Color(), editElement->FontColor);
    // Both kinds of edit take their font colour from the one "edit" element.
    EXPECT_EQ(numericEdit->Font().Color(), editElement->FontColor);
    // Only growth is asked for, since the exact height depends on the font in use.
    EXPECT_GT(label->Height(), oldLabelHeight) << "the auto-sized label keeps the old font's height";
    EXPECT_FALSE(IsWindowVisible(hint->Window().Handle()));

    // The handler refers to locals of this test that are destroyed before the skin, so it is taken
    // off while they still exist.
    skin->OnLoadData = nullptr;
    RedrawWindow(form->Handle(), nullptr, nullptr,
                 RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testing_support::ScreenCapture::FromWindow(form->Handle())
        .SavePng(testing_support::ScreenshotPath("skin_forms", "skin_change_after.png"));
}

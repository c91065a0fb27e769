/*
 * Fills the registry of subclass kinds with an entry for each control kind, pairing its list name
 * with a factory for the handler object, two flags and, for two of the kinds, a callback that
 * collects further controls. Two orders matter: the order of the registrations decides where a
 * control's key is looked for first, and the list set at the end decides which kind collects a
 * form's controls first. The two callbacks find their target kind by name when they are called, so
 * they do not depend on where it stands in the registrations.
 */
#include "skin/adapter/subclasses/base/SubclassFamily.h"

#include "classlib/gui/buttons/TRadioButton.h"
#include "classlib/gui/comctrls/TPageControl.h"
#include "classlib/gui/comctrls/TTabSheet.h"
#include "classlib/gui/window/TWinControl.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/subclasses/bars/TbsaCoolBarSubclass.h"
#include "skin/adapter/subclasses/bars/TbsaProgressBarSubclass.h"
#include "skin/adapter/subclasses/bars/TbsaStatusBarSubclass.h"
#include "skin/adapter/subclasses/bars/TbsaToolBarSubclass.h"
#include "skin/adapter/subclasses/bars/TbsaTrackBarSubclass.h"
#include "skin/adapter/subclasses/bars/TbsaUpDownSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaButtonSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaCheckBoxSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaGroupBoxSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaSpeedButtonSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaComboBoxSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaComboListBoxSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaDateTimeSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaEditSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaListViewSubclass.h"
#include "skin/adapter/subclasses/tabs/TbsaTabSheetSubclass.h"
#include "skin/adapter/subclasses/tabs/TbsaTabSubclass.h"

namespace skinadapter {
namespace {

// A page control's pages, each as a page.
void CollectPages(TbsaSkinManager& manager, cl::TControl& control) {
    // The callback receives a plain control, so the cast also serves as the check: anything other
    // than a page control gives null and nothing is collected.
    auto* pages = dynamic_cast<cl::TPageControl*>(&control);
    // Looked up at the time of the call: the tab kind is registered before the tab sheet kind, so
    // a lookup made while registering the tab kind would come too early.
    const SubclassKind* kind = FindSubclassKind(kTabSheetKind);
    if (!pages || !kind) return;
    for (int i = 0; i < pages->PageCount(); ++i) manager.CollectControl(pages->Pages(i), *kind);
}

// The radio buttons placed on a group box.
void CollectRadioButtons(TbsaSkinManager& manager, cl::TControl& control) {
    // Any windowed control passes this cast, since only its list of children is needed.
    auto* group = dynamic_cast<cl::TWinControl*>(&control);
    const SubclassKind* kind = FindSubclassKind(kRadioButtonKind);
    if (!group || !kind) return;
    // Only direct children are looked at: a radio button on a panel inside the group box is not
    // reached from here. Children of other classes fail the cast and are skipped.
    for (int i = 0; i < group->ControlCount(); ++i)
        if (auto* radio = dynamic_cast<cl::TRadioButton*>(group->Controls(i))) manager.CollectControl(radio, *kind);
}

} // namespace

// Moving an entry changes which kind wins the key lookup, but not the order of collecting, which
// is set separately below.
void RegisterSubclassFamily() {
    // In the order a control's key is looked for in the kinds' lists, after the scroll kind.
    RegisterSubclassKind(
        {cl::ustring(kButtonKind), [] { return std::make_unique<TbsaButtonSubclass>(); }, false, false});
    // The only entry with the first flag set; it is also the kind the header marks as windowless.
    RegisterSubclassKind(
        {cl::ustring(kSpeedButtonKind), [] { return std::make_unique<TbsaSpeedButtonSubclass>(); }, true, false});
    // Shares its class with the radio button kind; false selects the check box element and keeps
    // the indeterminate state.
    RegisterSubclassKind(
        {cl::ustring(kCheckBoxKind), [] { return std::make_unique<TbsaCheckBoxSubclass>(false); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kUpDownKind), [] { return std::make_unique<TbsaUpDownSubclass>(); }, false, false});
    // Comes after the up-down kind here but before it in the collect order below, so the two lists
    // must be edited separately.
    RegisterSubclassKind(
        {cl::ustring(kRadioButtonKind), [] { return std::make_unique<TbsaCheckBoxSubclass>(true); }, false, false});
    // The callback lets a page control bring its pages along. The tab sheet kind is not in the
    // collect order below, so this is how its controls are reached here.
    RegisterSubclassKind(
        {cl::ustring(kTabKind), [] { return std::make_unique<TbsaTabSubclass>(); }, false, false, CollectPages});
    RegisterSubclassKind(
        {cl::ustring(kTabSheetKind), [] { return std::make_unique<TbsaTabSheetSubclass>(); }, false, false});
    // Radio buttons on the box are collected through it. The radio button list comes earlier in
    // the collect order, so a button that is also named there meets its own list first.
    RegisterSubclassKind({cl::ustring(kGroupBoxKind), [] { return std::make_unique<TbsaGroupBoxSubclass>(); }, false,
                          false, CollectRadioButtons});
    // The second flag is set for four kinds: list view, progress bar, edit and date-time.
    RegisterSubclassKind(
        {cl::ustring(kListViewKind), [] { return std::make_unique<TbsaListViewSubclass>(); }, false, true});
    RegisterSubclassKind({cl::ustring(kPanelKind), [] { return std::make_unique<TbsaPanelSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kToolBarKind), [] { return std::make_unique<TbsaToolBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kCoolBarKind), [] { return std::make_unique<TbsaCoolBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kProgressBarKind), [] { return std::make_unique<TbsaProgressBarSubclass>(); }, false, true});
    RegisterSubclassKind(
        {cl::ustring(kTrackBarKind), [] { return std::make_unique<TbsaTrackBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kStatusBarKind), [] { return std::make_unique<TbsaStatusBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kComboBoxKind), [] { return std::make_unique<TbsaComboBoxSubclass>(); }, false, false});
    RegisterSubclassKind({cl::ustring(kEditKind), [] { return std::make_unique<TbsaEditSubclass>(); }, false, true});
    RegisterSubclassKind(
        {cl::ustring(kDateTimeKind), [] { return std::make_unique<TbsaDateTimeSubclass>(); }, false, true});
    // Left out of the collect order below, because a drop-down list is hooked by its window handle
    // and not as a control named by the form.
    RegisterSubclassKind(
        {cl::ustring(kComboListKind), [] { return std::make_unique<TbsaComboListBoxSubclass>(); }, false, false});
    // A form's controls are collected in an order of their own: a control
    // named in two lists is hooked by the kind collected first.
    SetSubclassCollectOrder({cl::ustring(kScrollKind), cl::ustring(kButtonKind), cl::ustring(kSpeedButtonKind),
                             cl::ustring(kCheckBoxKind), cl::ustring(kRadioButtonKind), cl::ustring(kUpDownKind),
                             cl::ustring(kEditKind), cl::ustring(kDateTimeKind), cl::ustring(kComboBoxKind),
                             cl::ustring(kListViewKind), cl::ustring(kTabKind), cl::ustring(kGroupBoxKind),
                             cl::ustring(kPanelKind), cl::ustring(kToolBarKind), cl::ustring(kCoolBarKind),
                             cl::ustring(kProgressBarKind), cl::ustring(kTrackBarKind), cl::ustring(kStatusBarKind)});
}

} // namespace skinadapter

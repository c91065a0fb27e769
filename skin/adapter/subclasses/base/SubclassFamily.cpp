#include "skin/adapter/subclasses/base/SubclassFamily.h"

#include "skin/adapter/hooks/SubclassKinds.h"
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
#include "skin/adapter/subclasses/tabs/TbsaTabSubclass.h"

namespace skinadapter {

void RegisterSubclassFamily() {
    RegisterSubclassKind(
        {cl::ustring(kButtonKind), [] { return std::make_unique<TbsaButtonSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kCheckBoxKind), [] { return std::make_unique<TbsaCheckBoxSubclass>(false); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kRadioButtonKind), [] { return std::make_unique<TbsaCheckBoxSubclass>(true); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kComboListKind), [] { return std::make_unique<TbsaComboListBoxSubclass>(); }, false, false});
    RegisterSubclassKind({cl::ustring(kTabKind), [] { return std::make_unique<TbsaTabSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kUpDownKind), [] { return std::make_unique<TbsaUpDownSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kTrackBarKind), [] { return std::make_unique<TbsaTrackBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kProgressBarKind), [] { return std::make_unique<TbsaProgressBarSubclass>(); }, false, true});
    RegisterSubclassKind({cl::ustring(kEditKind), [] { return std::make_unique<TbsaEditSubclass>(); }, false, true});
    RegisterSubclassKind(
        {cl::ustring(kDateTimeKind), [] { return std::make_unique<TbsaDateTimeSubclass>(); }, false, true});
    RegisterSubclassKind(
        {cl::ustring(kComboBoxKind), [] { return std::make_unique<TbsaComboBoxSubclass>(); }, false, false});
    RegisterSubclassKind({cl::ustring(kPanelKind), [] { return std::make_unique<TbsaPanelSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kGroupBoxKind), [] { return std::make_unique<TbsaGroupBoxSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kToolBarKind), [] { return std::make_unique<TbsaToolBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kCoolBarKind), [] { return std::make_unique<TbsaCoolBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kStatusBarKind), [] { return std::make_unique<TbsaStatusBarSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kListViewKind), [] { return std::make_unique<TbsaListViewSubclass>(); }, false, true});
    RegisterSubclassKind(
        {cl::ustring(kSpeedButtonKind), [] { return std::make_unique<TbsaSpeedButtonSubclass>(); }, true, false});
}

} // namespace skinadapter

/*
 * Ties each control kind's name to a factory that makes a new painting subclass object on every
 * call, so registering the kinds builds no subclass yet.
 */
#include "skin/adapter/subclasses/SubclassFamily.h"

#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/subclasses/TbsaButtonSubclass.h"
#include "skin/adapter/subclasses/TbsaCheckBoxSubclass.h"
#include "skin/adapter/subclasses/TbsaComboListBoxSubclass.h"
#include "skin/adapter/subclasses/TbsaProgressBarSubclass.h"
#include "skin/adapter/subclasses/TbsaTabSubclass.h"
#include "skin/adapter/subclasses/TbsaTrackBarSubclass.h"
#include "skin/adapter/subclasses/TbsaUpDownSubclass.h"

namespace skinadapter {

void RegisterSubclassFamily() {
    RegisterSubclassKind(
        {cl::ustring(kButtonKind), [] { return std::make_unique<TbsaButtonSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kCheckBoxKind), [] { return std::make_unique<TbsaCheckBoxSubclass>(false); }, false, false});
    // Radio buttons share the check box class; the constructor argument, false for a check box and
    // true here, is what tells the two apart.
    RegisterSubclassKind(
        {cl::ustring(kRadioButtonKind), [] { return std::make_unique<TbsaCheckBoxSubclass>(true); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kComboListKind), [] { return std::make_unique<TbsaComboListBoxSubclass>(); }, false, false});
    RegisterSubclassKind({cl::ustring(kTabKind), [] { return std::make_unique<TbsaTabSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kUpDownKind), [] { return std::make_unique<TbsaUpDownSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kTrackBarKind), [] { return std::make_unique<TbsaTrackBarSubclass>(); }, false, false});
    // The last flag is true here and false in the other entries of this function, so this entry
    // cannot be copied to or from a neighbour unchanged.
    RegisterSubclassKind(
        {cl::ustring(kProgressBarKind), [] { return std::make_unique<TbsaProgressBarSubclass>(); }, false, true});
}

} // namespace skinadapter

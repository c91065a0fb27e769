#include "skin/adapter/subclasses/SubclassFamily.h"

#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/subclasses/TbsaButtonSubclass.h"
#include "skin/adapter/subclasses/TbsaProgressBarSubclass.h"

namespace skinadapter {

void RegisterSubclassFamily() {
    RegisterSubclassKind(
        {cl::ustring(kButtonKind), [] { return std::make_unique<TbsaButtonSubclass>(); }, false, false});
    RegisterSubclassKind(
        {cl::ustring(kProgressBarKind), [] { return std::make_unique<TbsaProgressBarSubclass>(); }, false, true});
}

} // namespace skinadapter

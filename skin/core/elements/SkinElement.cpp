/*
 * Clears an element's INI section, so keys from an earlier save don't linger.
 */
#include "skin/core/elements/SkinElement.h"

#include "classlib/io/CustomIniFile.h"

namespace skincore {

void SkinElement::SaveToFile(cl::CustomIniFile& ini) {
    ini.EraseSection(IDName);
}

} // namespace skincore

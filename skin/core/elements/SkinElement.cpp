#include "skin/core/elements/SkinElement.h"

#include "classlib/io/CustomIniFile.h"

void SkinElement::SaveToFile(cl::CustomIniFile& ini) {
    ini.EraseSection(IDName);
}

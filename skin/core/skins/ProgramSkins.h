// The program's own four skins: one layout, described once here, painted in
// each of the four palettes. Generating is deterministic, so the stored
// packages can be checked against a fresh run.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/skins/SkinBuilder.h"
#include "skin/core/skins/SkinPalette.h"

namespace skincore {

GeneratedSkin GenerateProgramSkin(const SkinPalette& palette);

// Writes the skin's INI file and pictures into folder (made when missing);
// answers the INI file's path.
cl::ustring WriteSkinFolder(const GeneratedSkin& skin, const cl::ustring& folder);
// The stored package (the bytes of a compressed skin file) of a skin.
cl::astring BuildSkinPackage(const GeneratedSkin& skin, const cl::ustring& workFolder);
// The package file names, by skin index.
cl::ustring ProgramSkinFileName(int index);

} // namespace skincore

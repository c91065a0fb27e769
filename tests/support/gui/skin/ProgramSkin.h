// The program's own four skins, each loaded once per test program from the
// stored packages the program carries as resources, for smoke tests and
// pictures of every control in the skins a user sees.
#pragma once

#include "skin/core/skins/win/ProgramSkinResources.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace testing_support {

constexpr int kProgramSkins = skincore::kProgramSkinCount;

// The skin of that index, loaded at the first call; raises when the test
// program carries no such resource. Owned by the test program.
skincore::TbsSkinData& ProgramSkin(int index = 0);

} // namespace testing_support

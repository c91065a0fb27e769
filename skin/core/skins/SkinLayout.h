// The one layout description of the program's skins: which elements exist,
// their sizes, states and keys, and how each state is painted from a palette.
#pragma once

#include "skin/core/skins/SkinBuilder.h"
#include "skin/core/skins/SkinPalette.h"

namespace skincore {

void DescribeSkinLayout(SkinBuilder& builder, const SkinPalette& palette);

} // namespace skincore

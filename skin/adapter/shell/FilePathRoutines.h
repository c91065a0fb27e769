// The file controls' look-ups on the file system and drives. None of them
// raises: a failing look-up gives an empty answer.
#pragma once

#include "classlib/core/Types.h"

namespace skinadapter {

bool IsExistingDirectory(cl::ustring_view name);
// "[label]" of the drive's volume, lower-cased for a lower-case letter,
// else upper-cased; "[]" when the drive has no medium (and no error box).
cl::ustring VolumeLabelText(char16_t drive);
// The remote name of a connected network drive, else VolumeLabelText.
cl::ustring NetworkDriveText(char16_t drive);

} // namespace skinadapter

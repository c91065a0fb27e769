// Checks a skin before it is stored: every key is one its section's class
// reads, every rectangle and point is well formed and inside the picture it
// refers to, state pictures have their element's size, picture indexes exist,
// the mask fits the frame, transparent colours are given where asked for, and
// the text is plain ASCII without repeated sections or keys.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/skins/SkinBuilder.h"

#include <vector>

namespace skincore {

// Each problem as one line of text; none for a sound skin.
std::vector<cl::ustring> ValidateSkin(const GeneratedSkin& skin);

// Where each element's pictures (its states) lie: for review sheets.
struct SkinElementPicture {
    cl::ustring key;
    int picture; // -1 the frame, else an active picture
    cl::TRect rect;
};
struct SkinElementPictures {
    cl::ustring name;
    cl::ustring kind;
    std::vector<SkinElementPicture> pictures;
};
std::vector<SkinElementPictures> ListElementPictures(const GeneratedSkin& skin);

} // namespace skincore

// The classes that the kind words of a skin's element lists name. Words are
// compared exactly; "button" is a caption object in one list and a control in
// the other.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace skincore {

class TbsDataSkinControl;
class TbsDataSkinObject;

// nullptr for a word that names no class of the list.
std::unique_ptr<TbsDataSkinObject> CreateSkinObject(cl::ustring_view kind, cl::ustring idName);
std::unique_ptr<TbsDataSkinControl> CreateSkinControl(cl::ustring_view kind, cl::ustring idName);

// An element list entry "name:kind": the text before and after the first
// colon; both empty when there is none.
struct SkinListEntry {
    cl::ustring name;
    cl::ustring kind;
};
SkinListEntry SplitSkinListEntry(cl::ustring_view value);

} // namespace skincore

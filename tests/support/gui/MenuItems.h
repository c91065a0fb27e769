// Building menus in tests: an item with a caption and a group index, added
// to its parent, which owns it.
#pragma once

#include "classlib/gui/menus/TMenuItem.h"

namespace wintest {

inline cl::TMenuItem* AddMenuItem(cl::TMenuItem& parent, const char16_t* caption, int group = 0) {
    auto* item = new cl::TMenuItem();
    item->SetCaption(caption);
    item->SetGroupIndex(group);
    parent.Add(item);
    return item;
}

} // namespace wintest

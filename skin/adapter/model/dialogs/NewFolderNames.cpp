/*
 * Keeps a running count in the object, so each call builds another name, numbered from the second
 * call on.
 */
#include "skin/adapter/model/dialogs/NewFolderNames.h"

#include "classlib/text/StrUtils.h"

namespace skinadapter {

cl::ustring NewFolderNames::Next(const std::function<bool(cl::ustring_view)>& taken) {
    ++count_;
    cl::ustring name = count_ > 1 ? base_ + u" (" + cl::IntToStr(count_) + u")" : base_;
    if (taken && taken(name)) return {};
    return name;
}

} // namespace skinadapter

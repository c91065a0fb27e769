// The small table of named string properties a skinned window's subclass
// object keeps ("mouseincontrol", "focused", "lbtndown"...): names compared
// exactly, one entry per name, "true" and "false" for flags.
#pragma once

#include "classlib/core/Types.h"

#include <utility>
#include <vector>

namespace skinadapter {

class SubclassProps {
public:
    // The value of name; empty when it was never written.
    cl::ustring Read(cl::ustring_view name) const;
    void Write(cl::ustring_view name, cl::ustring_view value);
    bool ReadBool(cl::ustring_view name) const { return Read(name) == u"true"; }
    void WriteBool(cl::ustring_view name, bool flag) { Write(name, flag ? u"true" : u"false"); }
    int Count() const noexcept { return static_cast<int>(entries_.size()); }

private:
    std::vector<std::pair<cl::ustring, cl::ustring>> entries_;
};

} // namespace skinadapter

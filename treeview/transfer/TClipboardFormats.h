// The names of the registered clipboard formats one tree may offer (the
// registry says which formats each kind of tree can render), sorted,
// without duplicates.
#pragma once

#include "classlib/core/Types.h"

#include <vector>

namespace tv {

class TBaseVTree;

class TClipboardFormats {
public:
    explicit TClipboardFormats(TBaseVTree& owner) : owner_(owner) {}
    TClipboardFormats(const TClipboardFormats&) = delete;
    TClipboardFormats& operator=(const TClipboardFormats&) = delete;

    // A name is taken only when the registry has it for the tree's kind: the
    // index of the name, -1 when refused.
    int Add(const cl::ustring& s);
    // Refused names are ignored; the list stays sorted.
    void Insert(int index, const cl::ustring& s);
    void Clear() { names_.clear(); }
    int Count() const { return static_cast<int>(names_.size()); }
    const std::vector<cl::ustring>& Names() const { return names_; }

private:
    // The registry's description of a format the tree's kind renders.
    const cl::ustring* Registered(const cl::ustring& name) const;

    TBaseVTree& owner_;
    std::vector<cl::ustring> names_;
};

} // namespace tv

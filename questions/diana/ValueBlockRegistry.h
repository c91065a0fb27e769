// The value-label blocks already written into one VAR text, with the name each
// was written under, so that a later equal block becomes a reference to the
// first. One registry serves one generation of the text.
#pragma once

#include "classlib/core/Types.h"

#include <unordered_map>

namespace qs {

class ValueBlockRegistry {
public:
    // Appends "=name" of an equal earlier block (letter case ignored), or else
    // stores and appends a non-empty block; an empty block leaves no trace.
    // exactCodes: codes whose letter case counts (a string variable's text
    // values), which an equal block must have written alike.
    void AddValueLabels(cl::ustring& out, const cl::ustring& block, const cl::ustring& name,
                        const cl::ustring& exactCodes = {});
    void Clear() {
        names_.clear();
        last_ = {};
    }

private:
    // Keyed by the block upper-cased and the exact codes; the first name stays.
    std::unordered_map<cl::ustring, cl::ustring> names_;
    // The block met last, exactly as given, and the name it is written under:
    // a grid repeats one block for each of its variables, and its key (the
    // whole block upper-cased) is then made once for the run.
    struct LastBlock {
        cl::ustring block;
        cl::ustring exactCodes;
        cl::ustring name;
    } last_;
};

} // namespace qs

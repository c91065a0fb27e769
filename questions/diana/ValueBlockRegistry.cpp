/*
 * Writes a repeated value-label block as a reference to its first name, trying the block met last
 * before the map of all blocks.
 */
#include "questions/diana/ValueBlockRegistry.h"

#include "classlib/text/StrUtils.h"
#include "scanner/kit/PYMStrings.h"

using scan::AppendLine;

namespace qs {

void ValueBlockRegistry::AddValueLabels(cl::ustring& out, const cl::ustring& block, const cl::ustring& name,
                                        const cl::ustring& exactCodes) {
    if (block.empty()) return;
    if (!last_.name.empty() && block == last_.block && exactCodes == last_.exactCodes) {
        AppendLine(out, u"=" + last_.name);
        return;
    }
    // The u'\0' keeps block and codes apart in the key; try_emplace leaves the name already stored
    // for an equal key.
    const auto [entry, added] = names_.try_emplace(cl::AnsiUpperCase(block) + u'\0' + exactCodes, name);
    if (added)
        out += block;
    else
        AppendLine(out, u"=" + entry->second);
    // Keeps entry->second, not name: after a repeat, the next reference must still point at the
    // name the block was written under.
    last_ = {block, exactCodes, entry->second};
}

} // namespace qs

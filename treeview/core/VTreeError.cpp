/*
 * Throws the tree's exception, moving the message into it without a copy.
 */
#include "treeview/core/VTreeError.h"

#include <utility>

namespace tv {

void RaiseTreeError(cl::ustring message, int helpContext) {
    throw EVTreeError(std::move(message), helpContext);
}

} // namespace tv

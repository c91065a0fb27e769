#include "treeview/core/VTreeError.h"

#include <utility>

void RaiseTreeError(cl::ustring message, int helpContext) {
    throw EVTreeError(std::move(message), helpContext);
}

// The window tree's editing messages.
#include "treeview/tree/VTWindowTree.h"

bool TVTWindowTree::EditMessage(cl::TMessage&) {
    return false;
}

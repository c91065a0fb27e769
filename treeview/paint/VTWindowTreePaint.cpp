// The window tree's painting messages.
#include "treeview/tree/VTWindowTree.h"

bool TVTWindowTree::PaintMessage(cl::TMessage&) {
    return false;
}

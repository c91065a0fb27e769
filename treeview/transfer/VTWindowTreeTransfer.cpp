// The window tree's transfer messages.
#include "treeview/tree/VTWindowTree.h"

bool TVTWindowTree::TransferMessage(cl::TMessage&) {
    return false;
}

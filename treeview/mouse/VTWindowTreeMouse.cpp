// The window tree's mouse messages.
#include "treeview/tree/VTWindowTree.h"

bool TVTWindowTree::MouseMessage(cl::TMessage&) {
    return false;
}

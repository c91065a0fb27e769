// The window tree's hints messages.
#include "treeview/tree/VTWindowTree.h"

bool TVTWindowTree::HintMessage(cl::TMessage&) {
    return false;
}

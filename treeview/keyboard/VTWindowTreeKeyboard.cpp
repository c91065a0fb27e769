// The window tree's keyboard messages.
#include "treeview/tree/VTWindowTree.h"

bool TVTWindowTree::KeyboardMessage(cl::TMessage&) {
    return false;
}

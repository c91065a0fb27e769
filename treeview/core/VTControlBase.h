// The control the tree stands on: the class library's custom control on
// Windows, a windowless stand-in with the same services elsewhere, so that the
// tree's model and its window logic build and run natively under sanitizers.
#pragma once

#ifdef _WIN32
#include "treeview/window/TVTWindowControl.h"
namespace tv {
using TVTControlBase = TVTWindowControl;
}
#else
#include "treeview/core/posix/TVTHeadlessControl.h"
namespace tv {
using TVTControlBase = TVTHeadlessControl;
}
#endif

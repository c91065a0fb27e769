/*
 * Pairs OleInitialize with OleUninitialize; a repeated call's S_FALSE passes OleCheck, so it is
 * balanced too.
 */
#include "classlib/gui/ole/OleInitializer.h"

#include "classlib/gui/ole/OleCheck.h"

#include <ole2.h>

namespace cl {

OleInitializer::OleInitializer() {
    OleCheck(::OleInitialize(nullptr));
}

OleInitializer::~OleInitializer() {
    ::OleUninitialize();
}

} // namespace cl

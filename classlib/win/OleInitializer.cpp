/*
 * Pairs OleInitialize with OleUninitialize; a throwing constructor skips the destructor, keeping
 * them balanced.
 */
#include "classlib/win/OleInitializer.h"

#include "classlib/win/OleCheck.h"

#include <ole2.h>

namespace cl {

OleInitializer::OleInitializer() {
    OleCheck(::OleInitialize(nullptr));
}

OleInitializer::~OleInitializer() {
    ::OleUninitialize();
}

} // namespace cl

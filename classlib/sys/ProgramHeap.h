// The Windows program's heap: one SmallBlockPool that every C++ block of the
// program comes from, its operators new and delete replacing the runtime's.
// It is the object library zyr_program_heap, which the program and its test
// programs link by name; a program that merely links the class library keeps
// the runtime's operators, and cannot call ProgramHeap.
#pragma once

#include "classlib/sys/SmallBlockPool.h"

namespace cl {

// The pool the program's operators new and delete serve, for the tests that
// check a program runs on it.
SmallBlockPool& ProgramHeap();

} // namespace cl

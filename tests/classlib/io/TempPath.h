// File names inside the test process's temporary folder, as the class library
// spells them.
#pragma once

#include "classlib/io/Paths.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

namespace classlib_test {

inline cl::ustring TempPath(cl::ustring_view name) {
    cl::ustring path = cl::Utf8Decode(testing_support::TempDir());
    path += cl::PathDelim;
    path += name;
    return path;
}

inline std::string Bytes(const cl::ustring& path) {
    return testing_support::ReadFileBytes(cl::Utf8Encode(path));
}

} // namespace classlib_test

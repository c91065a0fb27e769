// Where the Windows graphics tests find the picture fixtures kept beside the
// portable tests.
#pragma once

#include "classlib/Types.h"
#include "classlib/Utf8.h"
#include "tests/support/TestSupport.h"

#include <string>

namespace graphics_test {

inline cl::ustring FixturePath(const std::string& name) {
    return cl::Utf8Decode(testing_support::SourcePath("tests/classlib/fixtures/" + name));
}

} // namespace graphics_test

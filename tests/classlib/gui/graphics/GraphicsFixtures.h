// Where the Windows graphics tests find the picture fixtures kept beside the
// portable tests.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <string>

namespace graphics_test {

inline cl::ustring FixturePath(const std::string& name) {
    return cl::Utf8Decode(testing_support::SourcePath("tests/classlib/image/fixtures/" + name));
}

} // namespace graphics_test

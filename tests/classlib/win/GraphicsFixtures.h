// Where the Windows graphics tests find the picture fixtures kept beside the
// portable tests (Wine shows the Unix root as drive Z:).
#pragma once

#include "classlib/Types.h"
#include "classlib/Utf8.h"

#include <string>

namespace graphics_test {

inline cl::ustring FixturePath(const std::string& name) {
    std::string path = __FILE__;
    path = path.substr(0, path.find_last_of("/\\"));
    path = path.substr(0, path.find_last_of("/\\") + 1) + "fixtures/" + name;
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    for (char& c : path)
        if (c == '/') c = '\\';
    return cl::Utf8Decode(path);
}

} // namespace graphics_test

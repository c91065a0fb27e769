// Opens an address (a web page, a mail link, a file) the way the user's shell
// does. The program goes through the platform's shell; tests put a recorder in
// its place so that no browser ever starts.
#pragma once

#include "classlib/core/Types.h"

#include <functional>

namespace cl {

class LinkLauncher {
public:
    using Launch = std::function<void(const ustring& address)>;

    // Opens address with the launcher in place.
    static void Open(const ustring& address);
    // Puts launch in place of the shell (an empty one puts the shell back);
    // returns the launcher it replaced.
    static Launch Replace(Launch launch);
};

} // namespace cl

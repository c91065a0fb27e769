// The texts of the about box, all taken from the application's version record.
#pragma once

#include "base/TXWAppVersion.h"

namespace zyr {

struct AboutTexts {
    cl::ustring appName;
    cl::ustring appSubName;
    cl::ustring appVersion; // "v", the version, "." and the sub-version

    bool operator==(const AboutTexts&) const = default;

    static AboutTexts Of(const xw::TXWAppVersion& version);
};

} // namespace zyr

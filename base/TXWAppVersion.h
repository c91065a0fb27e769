// The application's name and version, shown in the main window's caption and the
// about box and written into every project file's identifier. One instance,
// AppVersion, lives for the whole run; it owns nothing.
#pragma once

#include "classlib/core/Types.h"

#include <memory>

namespace xw {

class TXWAppVersion {
public:
    TXWAppVersion(cl::ustring appName, cl::ustring appSubName, cl::ustring appVersion, cl::ustring appSubVersion);

    // "v" + version + "." + sub-version.
    cl::ustring GetAppVersion() const;
    // "UVRO " + name.
    cl::ustring GetAppName() const;
    cl::ustring GetFullAppName() const;

    cl::ustring FAppName;
    cl::ustring FAppSubName;
    cl::ustring FAppVersion;
    cl::ustring FAppSubVersion;
};

// Created by the main window before the first project; freed at the end of the run.
extern std::unique_ptr<TXWAppVersion> AppVersion;

} // namespace xw

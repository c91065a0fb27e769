/*
 * Holds the parts of the program's name and version and joins them on request.
 */
#include "base/TXWAppVersion.h"

namespace xw {

// Null until it is assigned, so it must be set before anything reads through it.
std::unique_ptr<TXWAppVersion> AppVersion;

TXWAppVersion::TXWAppVersion(cl::ustring appName, cl::ustring appSubName, cl::ustring appVersion,
                             cl::ustring appSubVersion)
    : FAppName(std::move(appName)), FAppSubName(std::move(appSubName)), FAppVersion(std::move(appVersion)),
      FAppSubVersion(std::move(appSubVersion)) {}

// Version "2" with sub-version "10" gives "v2.10".
cl::ustring TXWAppVersion::GetAppVersion() const {
    return u"v" + FAppVersion + u"." + FAppSubVersion;
}

cl::ustring TXWAppVersion::GetAppName() const {
    return u"UVRO " + FAppName;
}

// An empty sub-name still leaves its two surrounding spaces.
cl::ustring TXWAppVersion::GetFullAppName() const {
    return GetAppName() + u" " + FAppSubName + u" " + GetAppVersion();
}

} // namespace xw

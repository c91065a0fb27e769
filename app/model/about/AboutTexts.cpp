/*
 * Copies two name fields and asks the record for its version text.
 */
#include "app/model/about/AboutTexts.h"

using xw::TXWAppVersion;

namespace zyr {

AboutTexts AboutTexts::Of(const TXWAppVersion& version) {
    return {version.FAppName, version.FAppSubName, version.GetAppVersion()};
}

} // namespace zyr

#include "app/model/about/AboutTexts.h"

AboutTexts AboutTexts::Of(const TXWAppVersion& version) {
    return {version.FAppName, version.FAppSubName, version.GetAppVersion()};
}

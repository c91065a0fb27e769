#include "classlib/text/FormatSettings.h"

namespace cl {

namespace {

FormatSettings& Storage() {
    static FormatSettings settings = PlatformFormatSettings();
    return settings;
}

} // namespace

const FormatSettings& CurrentFormatSettings() {
    return Storage();
}

void SetFormatSettings(FormatSettings settings) {
    Storage() = settings;
}

} // namespace cl

#include "classlib/text/FormatSettings.h"

#include <windows.h>

namespace cl {

namespace {

// The first character of a locale string, or `fallback` when the locale gives none.
char16_t LocaleChar(LCTYPE type, char16_t fallback) {
    wchar_t buffer[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 8) <= 1) return fallback;
    return static_cast<char16_t>(buffer[0]);
}

} // namespace

FormatSettings PlatformFormatSettings() {
    FormatSettings settings;
    settings.DecimalSeparator = LocaleChar(LOCALE_SDECIMAL, u'.');
    settings.ThousandSeparator = LocaleChar(LOCALE_STHOUSAND, u',');
    return settings;
}

} // namespace cl

#include "classlib/sys/Platform.h"

#include "classlib/text/win/WideText.h"
#include <windows.h>

namespace cl {

ustring PlatformLocaleLanguageName() {
    wchar_t buffer[16] = {};
    const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, buffer, 16);
    if (n <= 1) return u"ENU";
    return FromWide(buffer, static_cast<std::size_t>(n - 1));
}

} // namespace cl

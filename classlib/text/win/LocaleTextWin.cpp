/*
 * Compares texts and formats file times by the current user's locale, with times shown in the
 * local zone.
 */
#include "classlib/text/LocaleText.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

namespace cl {

namespace {

ustring LocaleDatePart(const SYSTEMTIME& time) {
    wchar_t buffer[96] = {};
    const int length = ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, buffer, 96, nullptr);
    // The returned length includes the terminating NUL, so 1 means an empty string and 0 a
    // failure.
    return length > 1 ? FromWide(buffer) : ustring();
}

ustring LocaleTimePart(const SYSTEMTIME& time) {
    wchar_t buffer[96] = {};
    const int length = ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, buffer, 96);
    return length > 1 ? FromWide(buffer) : ustring();
}

} // namespace

int LocaleCompareText(ustring_view a, ustring_view b) {
    const int result =
        ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, WideChars(a), static_cast<int>(a.size()),
                          WideChars(b), static_cast<int>(b.size()), nullptr, nullptr, 0);
    // The API answers 1, 2 or 3 for less, equal and greater; subtracting CSTR_EQUAL (2) gives -1,
    // 0 or 1. A failed call (0) reads as equal.
    return result == 0 ? 0 : result - CSTR_EQUAL;
}

ustring FileTimeText(std::int64_t fileTime) {
    if (fileTime < 0) return {};
    FILETIME utc{static_cast<DWORD>(fileTime & 0xFFFFFFFF), static_cast<DWORD>(fileTime >> 32)};
    SYSTEMTIME utcTime{}, local{};
    if (!::FileTimeToSystemTime(&utc, &utcTime) || !::SystemTimeToTzSpecificLocalTime(nullptr, &utcTime, &local))
        return {};
    const ustring date = LocaleDatePart(local);
    const ustring time = LocaleTimePart(local);
    // A date without its time, or the reverse, is never returned.
    if (date.empty() || time.empty()) return {};
    return date + u' ' + time;
}

} // namespace cl

/*
 * Compares texts and formats file times without a platform locale; the time is shown in UTC as
 * year-month-day hour:minute.
 */
#include "classlib/text/LocaleText.h"
#include "classlib/text/StrUtils.h"

#include <cstdio>
#include <ctime>

namespace cl {

int LocaleCompareText(ustring_view a, ustring_view b) {
    const int result = AnsiCompareText(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

ustring FileTimeText(std::int64_t fileTime) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // File times count 100-nanosecond ticks from 1601, time_t seconds from 1970. A fileTime of 0
    // therefore gives "1601-01-01 00:00", and a negative one the empty text.
    constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    if (fileTime < 0) return {};
    const std::time_t seconds = static_cast<std::time_t>(fileTime / kTicksPerSecond - kSecondsFrom1601To1970);
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc)) return {};
    // Room for five numbers of any size, as the compiler reckons them.
    char buffer[64] = {};
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min);
    return ToUString(buffer);
}

} // namespace cl

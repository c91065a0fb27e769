/*
 * Keeps this program's own options in the "User" section of the settings file and gives them their
 * defaults. The constructor runs CreateMe_Private, so a load starts from the defaults, and each
 * read hands in the field's present value as the fallback for a missing key. Saving and loading
 * build their key names separately, so a renamed key must be changed in both.
 */
#include "app/settings/TZyrUser.h"

#include "classlib/io/CustomIniFile.h"
#include "classlib/text/StrUtils.h"

namespace zyr {

namespace {

constexpr cl::ustring_view kZyrUserSection = u"User";

// "CustomMiss1", "CustomMissFill2", ...: rows are numbered from 1 in the file.
cl::ustring CustomMissKey(cl::ustring_view stem, std::size_t row) {
    return cl::ustring(stem) + cl::IntToStr(static_cast<std::int64_t>(row) + 1);
}

// The reader trims blanks around a value and drops one pair of enclosing
// quotes, so a fill or end character of " " is written in quotes, as is a
// value that would lose its own quotes.
cl::ustring KeptByReader(const cl::ustring& value) {
    if (value.empty()) return value;
    const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
    // The length test keeps a lone quote from counting as a pair. A value of "a" with its quotes
    // is written as ""a"", and the reader takes off just the outer pair.
    const bool quoted =
        value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front();
    if (blank(value.front()) || blank(value.back()) || quoted) return u'"' + value + u'"';
    return value;
}

} // namespace

void TZyrUser::CreateMe_Private() {
    FFreqCaseSens = false;
    FSkipValList = false;
    FCustomMiss = true;
    // The first row starts enabled and covers values such as 99; the second, once enabled, covers
    // values such as 98.
    FCustomMissArr = {TZyrCustomMiss{true, u"9", u"9"}, TZyrCustomMiss{false, u"9", u"8"},
                      TZyrCustomMiss{false, u" ", u" "}};
}

void TZyrUser::SaveUserINI_Private(cl::CustomIniFile& ini) {
    ini.WriteBool(kZyrUserSection, u"FreqCaseSens", FFreqCaseSens);
    ini.WriteBool(kZyrUserSection, u"SkipValList", FSkipValList);
    // This key has no number, while the rows below add 1 to 3 to the same stem, so the four names
    // stay distinct.
    ini.WriteBool(kZyrUserSection, u"CustomMiss", FCustomMiss);
    for (std::size_t row = 0; row < FCustomMissArr.size(); ++row) {
        const TZyrCustomMiss& miss = FCustomMissArr[row];
        ini.WriteBool(kZyrUserSection, CustomMissKey(u"CustomMiss", row), miss.enabled);
        ini.WriteString(kZyrUserSection, CustomMissKey(u"CustomMissFill", row), KeptByReader(miss.fill));
        ini.WriteString(kZyrUserSection, CustomMissKey(u"CustomMissEnd", row), KeptByReader(miss.end));
    }
}

void TZyrUser::LoadUserINI_Private(const cl::CustomIniFile& ini) {
    FFreqCaseSens = ini.ReadBool(kZyrUserSection, u"FreqCaseSens", FFreqCaseSens);
    FSkipValList = ini.ReadBool(kZyrUserSection, u"SkipValList", FSkipValList);
    FCustomMiss = ini.ReadBool(kZyrUserSection, u"CustomMiss", FCustomMiss);
    for (std::size_t row = 0; row < FCustomMissArr.size(); ++row) {
        TZyrCustomMiss& miss = FCustomMissArr[row];
        miss.enabled = ini.ReadBool(kZyrUserSection, CustomMissKey(u"CustomMiss", row), miss.enabled);
        miss.fill = ini.ReadString(kZyrUserSection, CustomMissKey(u"CustomMissFill", row), miss.fill);
        miss.end = ini.ReadString(kZyrUserSection, CustomMissKey(u"CustomMissEnd", row), miss.end);
    }
}

TZyrUser& UserSettings() {
    static TZyrUser settings;
    return settings;
}

} // namespace zyr

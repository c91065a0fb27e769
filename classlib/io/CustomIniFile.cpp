/*
 * Builds the integer, boolean and existence calls on the string and section primitives that a
 * derived class supplies, so an override of ReadString also shapes what ReadInteger and ReadBool
 * see.
 */
#include "classlib/io/CustomIniFile.h"

#include "classlib/text/Numbers.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"

namespace cl {

int CustomIniFile::ReadInteger(ustring_view section, ustring_view key, int defaultValue) const {
    ustring text = ReadString(section, key, u"");
    // Hexadecimal written C-style is read as the "$" form.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) text = u"$" + text.substr(2);
    // "0x1F" has become "$1F" here and gives 31; a bare "0x" was left as it stood.
    int value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

void CustomIniFile::WriteInteger(ustring_view section, ustring_view key, int value) {
    WriteString(section, key, IntToStr(value));
}

bool CustomIniFile::ReadBool(ustring_view section, ustring_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void CustomIniFile::WriteBool(ustring_view section, ustring_view key, bool value) {
    WriteString(section, key, value ? u"1" : u"0");
}

// Judged by the keys listed, so a section without keys counts as missing.
bool CustomIniFile::SectionExists(ustring_view section) const {
    StringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

// Lists the whole section for one key; MemIniFile overrides this with an index lookup.
bool CustomIniFile::ValueExists(ustring_view section, ustring_view key) const {
    StringList keys;
    ReadSection(section, keys);
    return keys.IndexOf(key) >= 0;
}

} // namespace cl

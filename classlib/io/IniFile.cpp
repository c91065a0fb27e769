#include "classlib/io/IniFile.h"

namespace cl {

IniFile::IniFile(ustring fileName) : MemIniFile(std::move(fileName)) {}

IniFile::~IniFile() {
    // Saving from a destructor must not throw; callers that need to know call
    // UpdateFile themselves.
    try {
        UpdateFile();
    } catch (...) {}
}

ustring IniFile::ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const {
    if (!ValueExists(section, key)) return ustring(defaultValue);
    ustring value = MemIniFile::ReadString(section, key, defaultValue);
    // The profile readers drop one pair of enclosing quotes.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

void IniFile::UpdateFile() {
    if (Modified()) MemIniFile::UpdateFile();
}

} // namespace cl

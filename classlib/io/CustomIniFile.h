// The interface of INI settings: sections of "key=value" entries looked up
// case-insensitively. Integer and boolean entries are stored as text.
#pragma once

#include "classlib/core/Types.h"

namespace cl {

class Strings;

class CustomIniFile {
public:
    explicit CustomIniFile(ustring fileName) : fileName_(std::move(fileName)) {}
    virtual ~CustomIniFile() = default;
    CustomIniFile(const CustomIniFile&) = delete;
    CustomIniFile& operator=(const CustomIniFile&) = delete;

    const ustring& FileName() const noexcept { return fileName_; }

    // The default only when the key is absent; a present but empty key gives "".
    virtual ustring ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const = 0;
    virtual void WriteString(ustring_view section, ustring_view key, ustring_view value) = 0;
    // Decimal, "$hex" or "0xhex"; the default when absent or not a number.
    virtual int ReadInteger(ustring_view section, ustring_view key, int defaultValue) const;
    virtual void WriteInteger(ustring_view section, ustring_view key, int value);
    // Any non-zero integer is true.
    virtual bool ReadBool(ustring_view section, ustring_view key, bool defaultValue) const;
    // Writes "1" or "0".
    virtual void WriteBool(ustring_view section, ustring_view key, bool value);

    // The keys of a section, in file order (replaces keys' content).
    virtual void ReadSection(ustring_view section, Strings& keys) const = 0;
    virtual void ReadSections(Strings& sections) const = 0;
    // The "key=value" entries of a section.
    virtual void ReadSectionValues(ustring_view section, Strings& values) const = 0;
    virtual void EraseSection(ustring_view section) = 0;
    virtual void DeleteKey(ustring_view section, ustring_view key) = 0;
    // Writes pending changes; raises when they cannot be written.
    virtual void UpdateFile() = 0;

    // True only when the section holds at least one entry.
    bool SectionExists(ustring_view section) const;
    virtual bool ValueExists(ustring_view section, ustring_view key) const;

protected:
    void SetFileName(ustring fileName) { fileName_ = std::move(fileName); }

private:
    ustring fileName_;
};

} // namespace cl

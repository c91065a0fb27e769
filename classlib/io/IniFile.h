// File-backed INI settings with the platform's private-profile reading rules
// (a value in matching quotes loses them), kept in memory and written when
// UpdateFile is called or the object is destroyed. The destructor never throws:
// callers that must know about a failed save call UpdateFile first.
#pragma once

#include "classlib/io/MemIniFile.h"

namespace cl {

class IniFile : public MemIniFile {
public:
    // A missing file is an empty one.
    explicit IniFile(ustring fileName);
    ~IniFile() override;

    ustring ReadString(ustring_view section, ustring_view key, ustring_view defaultValue) const override;
    // Writes only when something changed.
    void UpdateFile() override;
};

} // namespace cl

// What every skin element is, control or object: a plain data object named by
// its IDName that reads and writes the INI section of that name. The element
// classes implement it through KeyedElement from their key tables.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <vector>

namespace cl {
class CustomIniFile;
}

namespace skincore {

class SkinElement {
public:
    explicit SkinElement(cl::ustring idName) : IDName(std::move(idName)) {}
    virtual ~SkinElement() = default;
    SkinElement(const SkinElement&) = delete;
    SkinElement& operator=(const SkinElement&) = delete;

    // Reads the section IDName; a missing key sets its field to the key's default.
    virtual void LoadFromFile(const cl::CustomIniFile&) {}
    // Erases the section IDName, then writes exactly the keys LoadFromFile reads.
    virtual void SaveToFile(cl::CustomIniFile& ini);
    // The word of the skin's element list that names this class; empty for a base.
    virtual cl::ustring_view KindWord() const { return {}; }
    // Every key of the element's section, inherited ones first.
    virtual std::vector<SkinKeyInfo> KeyInfos() const { return {}; }
    // Takes fontName and adds heightCorrection to each font the element has.
    virtual void ChangeFont(cl::ustring_view, int) {}

    cl::ustring IDName;
};

} // namespace skincore

// An INI table whose content is a text resource of the program (the kit's texts
// are compiled in); a missing resource raises cl::EResNotFound.
#pragma once

#include "classlib/io/MemIniFile.h"

namespace scan {

class TPYMResINIFile : public cl::MemIniFile {
public:
    TPYMResINIFile(cl::ustring AResType, cl::ustring AResName);
    const cl::ustring& ResType() const { return FResType; }

private:
    cl::ustring FResType;
};

} // namespace scan

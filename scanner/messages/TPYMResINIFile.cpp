/*
 * Fills an INI table from a compiled-in text resource.
 */
#include "scanner/messages/TPYMResINIFile.h"

#include "classlib/core/Exception.h"
#include "classlib/text/StringList.h"
#include "scanner/messages/KitTextResources.h"

namespace scan {

TPYMResINIFile::TPYMResINIFile(cl::ustring AResType, cl::ustring AResName) : FResType(std::move(AResType)) {
    const cl::ustring_view* content = FindKitTextResource(FResType, AResName);
    // The lookup comes before any filling, so an unknown name leaves no half-built table behind.
    if (!content) throw cl::EResNotFound(u"Resource " + AResName + u" not found");
    Rename(AResName, false);
    cl::StringList lines;
    lines.SetText(*content);
    SetStrings(lines);
}

} // namespace scan

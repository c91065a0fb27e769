/*
 * Passes the comparison of two file names on to the class library.
 */
#include "base/FileIdentity.h"

#include "classlib/io/Paths.h"

bool IsSameExistingFile(cl::ustring_view a, cl::ustring_view b) {
    return cl::SameExistingFile(a, b);
}

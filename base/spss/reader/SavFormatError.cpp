/*
 * Puts a format error's message together from fixed texts and the caller's reason, each picked by
 * PickLang, then the byte offset in decimal, and throws it.
 */
#include "base/spss/reader/SavFormatError.h"

#include "base/XWLang.h"
#include "classlib/text/StrUtils.h"

namespace xw {

void ThrowSavFormatError(int64_t offset, cl::ustring_view polish, cl::ustring_view english) {
    const cl::ustring prefix = PickLang(u"Niepoprawny plik danych SPSS: ", u"Invalid SPSS data file: ");
    const cl::ustring where = PickLang(u" (pozycja ", u" (offset ");
    throw ESAVFormatError(prefix + PickLang(polish, english) + where + cl::IntToStr(offset) + u")");
}

} // namespace xw

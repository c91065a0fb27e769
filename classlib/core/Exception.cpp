/*
 * Keeps the UTF-16 message and its UTF-8 copy in step, so what() can return a pointer without
 * converting.
 */
#include "classlib/core/Exception.h"

#include "classlib/text/Utf8.h"

namespace cl {

// utf8_ must read message_, since the parameter has been moved from; this relies on message_ being
// declared first.
Exception::Exception(ustring message, int helpContext)
    : message_(std::move(message)), helpContext_(helpContext), utf8_(Utf8Encode(message_)) {}

void Exception::SetMessage(ustring message) {
    message_ = std::move(message);
    utf8_ = Utf8Encode(message_);
}

void Assert(bool condition, ustring_view message) {
    if (!condition) throw EAssertionFailed(ustring(message));
}

} // namespace cl

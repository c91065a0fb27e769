/*
 * Makes the root's copy; a descendant without its own CopySelf would be copied as a bare
 * TXWObject.
 */
#include "base/TXWObject.h"

namespace xw {

std::unique_ptr<TXWObject> TXWObject::CopySelf() const {
    return Copy<TXWObject>(this);
}

} // namespace xw

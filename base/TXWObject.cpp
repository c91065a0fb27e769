#include "base/TXWObject.h"

std::unique_ptr<TXWObject> TXWObject::CopySelf() const {
    return Copy<TXWObject>(this);
}

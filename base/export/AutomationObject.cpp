/*
 * Turns a member read into an object or an exception, so that callers can chain reads without
 * checks.
 */
#include "base/export/AutomationObject.h"

#include "classlib/core/Exception.h"

namespace xw {

std::shared_ptr<AutomationObject> AutomationObject::Child(const cl::ustring& name, const AutomationArgs& args) {
    AutomationValue value = Get(name, args);
    // A null object pointer counts as none.
    if (auto* object = std::get_if<std::shared_ptr<AutomationObject>>(&value); object != nullptr && *object) {
        return *object;
    }
    throw cl::EOleError(u"Excel gave no object for " + name, 0);
}

} // namespace xw

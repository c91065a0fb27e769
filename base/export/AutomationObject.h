// One object of an automation server reached by late binding, with the values
// its members take and give. Objects are shared: a member may hand out an
// object that another call then takes as an argument.
#pragma once

#include "classlib/core/Types.h"

#include <memory>
#include <variant>
#include <vector>

namespace xw {

class AutomationObject;

// An argument left out, so the server takes its default.
struct AutomationMissing {
    bool operator==(const AutomationMissing&) const = default;
};

using AutomationValue =
    std::variant<std::monostate, AutomationMissing, bool, int, cl::ustring, std::shared_ptr<AutomationObject>>;
using AutomationArgs = std::vector<AutomationValue>;

// One object of the server, reached by member names as a script would.
// Failures raise cl::EOleError.
class AutomationObject {
public:
    virtual ~AutomationObject() = default;
    virtual AutomationValue Get(const cl::ustring& name, const AutomationArgs& args = {}) = 0;
    virtual void Put(const cl::ustring& name, const AutomationValue& value, const AutomationArgs& args = {}) = 0;
    virtual AutomationValue Call(const cl::ustring& name, const AutomationArgs& args = {}) = 0;

    // Get that must give an object; raises cl::EOleError otherwise.
    std::shared_ptr<AutomationObject> Child(const cl::ustring& name, const AutomationArgs& args = {});
};

} // namespace xw

// One object of an automation server reached by late binding: members are
// looked up by name through IDispatch on every call. Owns one reference to the
// object's interface.
#pragma once

#include "base/export/AutomationObject.h"
#include "classlib/core/ComRef.h"

struct IDispatch;

namespace xw {

class ComAutomationObject : public AutomationObject {
public:
    explicit ComAutomationObject(cl::ComRef<IDispatch> dispatch);
    ~ComAutomationObject() override;
    ComAutomationObject(const ComAutomationObject&) = delete;
    ComAutomationObject& operator=(const ComAutomationObject&) = delete;

    // Starts the server registered under progID in its own process, or for an
    // in-process server in this one; raises cl::EOleError when it cannot.
    static std::shared_ptr<ComAutomationObject> Create(const cl::ustring& progID);

    AutomationValue Get(const cl::ustring& name, const AutomationArgs& args = {}) override;
    void Put(const cl::ustring& name, const AutomationValue& value, const AutomationArgs& args = {}) override;
    AutomationValue Call(const cl::ustring& name, const AutomationArgs& args = {}) override;

    IDispatch* Dispatch() const { return dispatch_.Get(); }

private:
    AutomationValue Invoke(unsigned short flags, const cl::ustring& name, const AutomationArgs& args,
                           const AutomationValue* value);

    cl::ComRef<IDispatch> dispatch_;
};

} // namespace xw

/*
 * Carries property reads, property writes and method calls to an IDispatch object by member name.
 * Get, Put and Call differ in the flags they hand to Invoke, which looks up the member's id, packs
 * the arguments into VARIANTs, makes the call and unpacks the result. A failed call leaves as
 * cl::EOleError with its HRESULT. VariantList holds the VARIANTs for the span of one call, so
 * their strings and references are released also when an exception passes through.
 */
#include <windows.h>
#include <oleauto.h>

#include "base/export/win/ComAutomationObject.h"

#include "classlib/core/Exception.h"
#include "classlib/text/win/WideText.h"

#include <utility>
#include <vector>

namespace xw {

namespace {

// Variants that free what they hold.
class VariantList {
public:
    explicit VariantList(std::size_t count) : items_(count) {
        // VariantClear in the destructor reads the type tag, so each element needs a valid empty
        // one even if filling the list stops halfway.
        for (VARIANT& v : items_) VariantInit(&v);
    }
    ~VariantList() {
        for (VARIANT& v : items_) VariantClear(&v);
    }
    // A copy would hold the same strings and interface pointers and free them a second time.
    VariantList(const VariantList&) = delete;
    VariantList& operator=(const VariantList&) = delete;

    VARIANT* Data() { return items_.data(); }
    VARIANT& operator[](std::size_t i) { return items_[i]; }

private:
    std::vector<VARIANT> items_;
};

// Expects out freshly initialised: a null object pointer matches no branch and leaves it VT_EMPTY.
// Objects must be ComAutomationObject instances, as the cast below does not check.
void ToVariant(const AutomationValue& value, VARIANT& out) {
    if (std::holds_alternative<AutomationMissing>(value)) {
        out.vt = VT_ERROR;
        // This error code is how automation marks an optional argument as left out; VT_EMPTY would
        // count as a passed value.
        out.scode = DISP_E_PARAMNOTFOUND;
    } else if (const bool* b = std::get_if<bool>(&value)) {
        out.vt = VT_BOOL;
        // VARIANT_TRUE is -1, so a plain C++ true, which converts to 1, would not do.
        out.boolVal = *b ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (const int* i = std::get_if<int>(&value)) {
        out.vt = VT_I4;
        out.lVal = *i;
    } else if (const cl::ustring* s = std::get_if<cl::ustring>(&value)) {
        out.vt = VT_BSTR;
        out.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(s->data()), static_cast<UINT>(s->size()));
    } else if (const auto* o = std::get_if<std::shared_ptr<AutomationObject>>(&value); o != nullptr && *o) {
        // The variant owns a reference of its own, which clearing it releases.
        out.vt = VT_DISPATCH;
        out.pdispVal = cl::ComRef<IDispatch>::Share(static_cast<ComAutomationObject*>(o->get())->Dispatch()).Detach();
    }
}

AutomationValue FromVariant(VARIANT& in) {
    switch (in.vt) {
    case VT_DISPATCH:
        if (in.pdispVal == nullptr) return {};
        // The wrapper takes its own reference, because Invoke's result list releases the VARIANT's
        // one on return.
        return std::shared_ptr<AutomationObject>(
            std::make_shared<ComAutomationObject>(cl::ComRef<IDispatch>::Share(in.pdispVal)));
    case VT_BOOL:
        return in.boolVal != VARIANT_FALSE;
    case VT_I2:
        return static_cast<int>(in.iVal);
    case VT_I4:
        return static_cast<int>(in.lVal);
    case VT_BSTR:
        return cl::FromWide(in.bstrVal, SysStringLen(in.bstrVal));
    default:
        // Other types, a VT_R8 number for instance, come back as an empty value and not as an
        // error.
        return {};
    }
}

cl::ustring Describe(const cl::ustring& name, EXCEPINFO& info) {
    cl::ustring text = u"Excel: " + name;
    if (info.bstrDescription != nullptr) {
        text += u": " + cl::ustring(reinterpret_cast<const char16_t*>(info.bstrDescription),
                                    SysStringLen(info.bstrDescription));
    }
    // SysFreeString accepts null, so fields the server left unset need no test. The caller must
    // not use info's strings afterwards.
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    return text;
}

} // namespace

AutomationValue ComAutomationObject::Invoke(unsigned short flags, const cl::ustring& name, const AutomationArgs& args,
                                            const AutomationValue* value) {
    std::wstring member(name.begin(), name.end());
    LPOLESTR names[] = {member.data()};
    DISPID id = 0;
    HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) throw cl::EOleError(u"Excel has no member " + name, hr);
    // Arguments go in reverse order; a property's new value comes first.
    const std::size_t extra = value != nullptr ? 1 : 0;
    VariantList variants(args.size() + extra);
    if (value != nullptr) ToVariant(*value, variants[0]);
    // With arguments a, b and a new value v, extra is 1: a lands at index 2 and b at 1, giving v,
    // b, a.
    for (std::size_t i = 0; i < args.size(); ++i) ToVariant(args[i], variants[extra + args.size() - 1 - i]);
    // A property put must name its value argument with this id; it applies to the first element,
    // where the new value stands.
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params = {variants.Data(), value != nullptr ? &putId : nullptr, static_cast<UINT>(args.size() + extra),
                         value != nullptr ? 1u : 0u};
    VariantList result(1);
    // Zeroed because a call can fail without filling it, and Describe reads and frees its strings.
    EXCEPINFO info = {};
    // A put asks for no result, so result[0] stays empty and FromVariant yields an empty value.
    hr = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, value != nullptr ? nullptr : &result[0],
                           &info, nullptr);
    if (FAILED(hr)) throw cl::EOleError(Describe(name, info), hr);
    return FromVariant(result[0]);
}

ComAutomationObject::ComAutomationObject(cl::ComRef<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}

ComAutomationObject::~ComAutomationObject() = default;

AutomationValue ComAutomationObject::Get(const cl::ustring& name, const AutomationArgs& args) {
    // Both flags are passed because late-bound syntax cannot tell a property with arguments from a
    // method; the server picks what fits.
    return Invoke(DISPATCH_PROPERTYGET | DISPATCH_METHOD, name, args, nullptr);
}

void ComAutomationObject::Put(const cl::ustring& name, const AutomationValue& value, const AutomationArgs& args) {
    Invoke(DISPATCH_PROPERTYPUT, name, args, &value);
}

AutomationValue ComAutomationObject::Call(const cl::ustring& name, const AutomationArgs& args) {
    return Invoke(DISPATCH_METHOD, name, args, nullptr);
}

std::shared_ptr<ComAutomationObject> ComAutomationObject::Create(const cl::ustring& progID) {
    const std::wstring id(progID.begin(), progID.end());
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(id.c_str(), &clsid);
    cl::ComRef<IDispatch> dispatch;
    // When the lookup fails, clsid is not set; hr then skips the start and reaches the error
    // below.
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                              dispatch.PutVoid());
    if (FAILED(hr) || !dispatch) throw cl::EOleError(progID + u" cannot be started", hr);
    return std::make_shared<ComAutomationObject>(std::move(dispatch));
}

} // namespace xw

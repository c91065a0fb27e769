// The class library's exception family. Every error the program raises or catches
// carries a UTF-16 message; assertion failures are ordinary exceptions in every
// build, so a broken precondition never passes silently.
#pragma once

#include "classlib/core/Types.h"

#include <exception>

namespace cl {

class Exception : public std::exception {
public:
    explicit Exception(ustring message = {}, int helpContext = 0);

    const ustring& Message() const noexcept { return message_; }
    void SetMessage(ustring message);
    int HelpContext() const noexcept { return helpContext_; }

    // UTF-8 rendering of the message, for diagnostics only.
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    ustring message_;
    int helpContext_ = 0;
    std::string utf8_;
};

#define CL_DECLARE_EXCEPTION(Name, Base)                                                                               \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

CL_DECLARE_EXCEPTION(EAssertionFailed, Exception);
CL_DECLARE_EXCEPTION(EListError, Exception);
CL_DECLARE_EXCEPTION(EConvertError, Exception);
CL_DECLARE_EXCEPTION(EStreamError, Exception);
CL_DECLARE_EXCEPTION(EReadError, EStreamError);
CL_DECLARE_EXCEPTION(EWriteError, EStreamError);
CL_DECLARE_EXCEPTION(EFOpenError, EStreamError);
CL_DECLARE_EXCEPTION(EFCreateError, EStreamError);
CL_DECLARE_EXCEPTION(EInOutError, Exception);
CL_DECLARE_EXCEPTION(EResNotFound, Exception);
CL_DECLARE_EXCEPTION(EOSError, Exception);
CL_DECLARE_EXCEPTION(EOutOfResources, Exception);
CL_DECLARE_EXCEPTION(EInvalidCast, Exception);
CL_DECLARE_EXCEPTION(EInvalidPath, Exception);

class EOleError : public Exception {
public:
    EOleError(ustring message, long hresult) : Exception(std::move(message)), hresult_(hresult) {}
    long HResult() const noexcept { return hresult_; }

private:
    long hresult_;
};

// Raises EAssertionFailed when the condition does not hold. The message is
// "Assertion failure" unless the caller names the broken rule.
void Assert(bool condition, ustring_view message = u"Assertion failure");

} // namespace cl

/*
 * Reads the calling thread's last Windows error and turns error codes into text, choosing the
 * message table by the code's category.
 */
#include "classlib/sys/SystemError.h"

#include "classlib/text/Utf8.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <cstring>

namespace cl {

int LastSystemError() noexcept {
    // Later API calls may overwrite this value, so read it right after the failing call.
    return static_cast<int>(::GetLastError());
}

int AccessDeniedCode() noexcept {
    return ERROR_ACCESS_DENIED;
}

ustring SystemErrorMessage(int code) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    wchar_t buffer[512] = {};
    // No arguments are passed, so placeholders such as %1 must stay as text. A failed lookup
    // returns 0 and ends as an empty string.
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          static_cast<DWORD>(code), 0, buffer, 512, nullptr);
    ustring text = FromWide(buffer, length);
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) text.pop_back();
    return text;
}

ustring SystemErrorMessage(const std::error_code& code) {
    // The same number differs by category: 5 is access denied as a Windows code but an
    // input/output error as an errno value.
    if (code.category() == std::system_category()) return SystemErrorMessage(code.value());
    if (code.category() == std::generic_category()) {
        // The runtime's wide table, read without a code page.
        const wchar_t* text = ::_wcserror(code.value());
        return text ? FromWide(text) : ustring();
    }
    return Utf8Decode(code.message());
}

} // namespace cl

#include "classlib/text/CodePage.h"

#include <windows.h>

#include <climits>

namespace cl {

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

// A code page the platform converts.
class WindowsCodePage final : public CodePage {
public:
    explicit WindowsCodePage(UINT id) : CodePage(static_cast<int>(id)) {}

    ustring ToUnicode(astring_view bytes) const override {
        if (bytes.empty()) return {};
        const int inLength = ClampedLength(bytes.size());
        const int n = MultiByteToWideChar(Id(), 0, bytes.data(), inLength, nullptr, 0);
        if (n <= 0) return {};
        ustring out(static_cast<std::size_t>(n), u'\0');
        MultiByteToWideChar(Id(), 0, bytes.data(), inLength, reinterpret_cast<wchar_t*>(out.data()), n);
        return out;
    }

    // Without WC_NO_BEST_FIT_CHARS the platform writes a look-alike ("l" for
    // "ł") instead of the default character.
    astring FromUnicode(ustring_view text) const override {
        if (text.empty()) return {};
        const int inLength = ClampedLength(text.size());
        const auto* in = reinterpret_cast<const wchar_t*>(text.data());
        const DWORD flags = UsesFlags() ? WC_NO_BEST_FIT_CHARS : 0;
        const char* defaultChar = UsesFlags() ? "?" : nullptr;
        const int n = WideCharToMultiByte(Id(), flags, in, inLength, nullptr, 0, defaultChar, nullptr);
        if (n <= 0) return {};
        astring out(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(Id(), flags, in, inLength, out.data(), n, defaultChar, nullptr);
        return out;
    }

private:
    static int ClampedLength(std::size_t n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

    // UTF-7 and UTF-8 refuse both the flag and a default character.
    bool UsesFlags() const { return Id() != CP_UTF7 && Id() != CP_UTF8; }
};

} // namespace

std::unique_ptr<CodePage> CreatePlatformSystemCodePage() {
    return std::make_unique<WindowsCodePage>(GetACP());
}

std::unique_ptr<CodePage> CreatePlatformCodePage(int id) {
    if (id <= 0 || !IsValidCodePage(static_cast<UINT>(id))) return nullptr;
    return std::make_unique<WindowsCodePage>(static_cast<UINT>(id));
}

} // namespace cl

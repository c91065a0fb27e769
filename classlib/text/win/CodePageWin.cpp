#include "classlib/text/CodePage.h"
#include "classlib/text/Utf8.h"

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

    // The platform refuses bytes that are no character of the code page when
    // asked to: then the text is read a character at a time, a lead byte
    // with its trail byte, and each byte refused shows as it is.
    ustring ToUnicodeShowingBroken(astring_view bytes) const override {
        if (Id() == CP_UTF8) return Utf8DecodeShowingBroken(bytes);
        ustring out;
        if (Convert(bytes, out)) return out;
        // A few code pages take no flags at all, nor so refuse anything.
        if (GetLastError() == ERROR_INVALID_FLAGS) return ToUnicode(bytes);
        out.clear();
        ustring one;
        for (std::size_t i = 0; i < bytes.size();) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            const bool pair = i + 1 < bytes.size() && IsDBCSLeadByteEx(Id(), byte);
            if (pair && Convert(bytes.substr(i, 2), one)) {
                out += one;
                i += 2;
            } else if (Convert(bytes.substr(i, 1), one)) {
                out += one;
                ++i;
            } else {
                AppendBrokenByte(out, byte);
                ++i;
            }
        }
        return out;
    }

    bool IsSingleByte() const override {
        CPINFO info{};
        return GetCPInfo(Id(), &info) && info.MaxCharSize == 1;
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
    // The text of bytes that are whole characters of the code page; false
    // for any other.
    bool Convert(astring_view bytes, ustring& out) const {
        out.clear();
        if (bytes.empty()) return true;
        const int inLength = ClampedLength(bytes.size());
        const int n = MultiByteToWideChar(Id(), MB_ERR_INVALID_CHARS, bytes.data(), inLength, nullptr, 0);
        if (n <= 0) return false;
        out.resize(static_cast<std::size_t>(n));
        return MultiByteToWideChar(Id(), MB_ERR_INVALID_CHARS, bytes.data(), inLength,
                                   reinterpret_cast<wchar_t*>(out.data()), n) == n;
    }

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

#include "classlib/gui/ole/TClipboard.h"

#include "classlib/gui/window/UtilityWindow.h"
#include "classlib/sys/SystemError.h"
#include "classlib/text/CodePage.h"
#include "classlib/text/win/WideText.h"

#include <cstring>

namespace cl {

namespace {

// Another program may hold the clipboard for a moment; it is asked again
// until this long has passed.
constexpr ULONGLONG kOpenPatienceMs = 2000;
constexpr DWORD kOpenRetryMs = 20;

// The bytes of a clipboard handle, locked while the object lives.
class GlobalLock {
public:
    explicit GlobalLock(HGLOBAL memory) : memory_(memory), data_(memory ? ::GlobalLock(memory) : nullptr) {}
    GlobalLock(const GlobalLock&) = delete;
    GlobalLock& operator=(const GlobalLock&) = delete;
    ~GlobalLock() {
        if (data_) ::GlobalUnlock(memory_);
    }
    const void* Data() const noexcept { return data_; }
    void* Data() noexcept { return data_; }
    size_t Size() const noexcept { return data_ ? ::GlobalSize(memory_) : 0; }

private:
    HGLOBAL memory_;
    void* data_;
};

// Opens the clipboard for one call when the caller has not opened it.
class OpenScope {
public:
    explicit OpenScope(TClipboard& clipboard) : clipboard_(clipboard) { clipboard_.Open(); }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;
    ~OpenScope() { clipboard_.Close(); }

private:
    TClipboard& clipboard_;
};

// Waits a moment for the clipboard, taking the messages other threads send to
// this one meanwhile. The one holding the clipboard may be waiting on us:
// whoever empties it sends WM_DESTROYCLIPBOARD to the window that owned it
// last, and keeps it open until that window's thread has answered; when the
// last owner was one of ours (a copy a moment ago), a thread that only slept
// would wait for the holder while the holder waits for it. Posted messages
// stay queued: they would run the program's handlers in the middle of a copy.
void AwaitClipboard() {
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kOpenRetryMs, QS_SENDMESSAGE);
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

bool OpenClipboardFor(HWND owner) {
    const ULONGLONG giveUpAt = ::GetTickCount64() + kOpenPatienceMs;
    while (!::OpenClipboard(owner)) {
        if (::GetTickCount64() >= giveUpAt) return false;
        AwaitClipboard();
    }
    return true;
}

} // namespace

TClipboard::TClipboard() = default;

TClipboard::~TClipboard() {
    if (openCount_ > 0) ::CloseClipboard();
}

void TClipboard::Open() {
    if (openCount_ == 0) {
        // A clipboard opened without a window cannot take data after it was
        // emptied, so it is opened for a hidden window of our own.
        if (!window_) window_ = std::make_unique<UtilityWindow>(nullptr);
        if (!OpenClipboardFor(window_->Handle())) throw EClipboardException(u"Cannot open clipboard");
        emptied_ = false;
    }
    ++openCount_;
}

void TClipboard::Close() {
    if (openCount_ == 0) return;
    if (--openCount_ == 0) ::CloseClipboard();
}

void TClipboard::Clear() {
    OpenScope scope(*this);
    ::EmptyClipboard();
    emptied_ = true;
}

bool TClipboard::HasFormat(UINT format) const {
    return ::IsClipboardFormatAvailable(format) != FALSE;
}

ustring TClipboard::AsText() {
    OpenScope scope(*this);
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        GlobalLock lock(data);
        const auto* chars = static_cast<const char16_t*>(lock.Data());
        if (!chars) return {};
        const size_t capacity = lock.Size() / sizeof(char16_t);
        size_t length = 0;
        while (length < capacity && chars[length] != 0) ++length;
        return ustring(chars, length);
    }
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        GlobalLock lock(data);
        const auto* bytes = static_cast<const char*>(lock.Data());
        if (!bytes) return {};
        const size_t length = ::strnlen(bytes, lock.Size());
        return CodePage::System().ToUnicode(astring_view(bytes, length));
    }
    return {};
}

void TClipboard::SetAsText(ustring_view text) {
    OpenScope scope(*this);
    Clear();
    const ustring unicode(text);
    PutGlobal(CF_UNICODETEXT, unicode.c_str(), (unicode.size() + 1) * sizeof(char16_t));
    const astring ansi = CodePage::System().FromUnicode(text);
    PutGlobal(CF_TEXT, ansi.c_str(), ansi.size() + 1);
}

void TClipboard::SetBuffer(UINT format, const std::vector<uint8_t>& bytes) {
    OpenScope scope(*this);
    Clear();
    PutGlobal(format, bytes.data(), bytes.size());
}

void TClipboard::AddBuffer(UINT format, const std::vector<uint8_t>& bytes) {
    OpenScope scope(*this);
    if (!emptied_) Clear();
    PutGlobal(format, bytes.data(), bytes.size());
}

std::vector<uint8_t> TClipboard::GetBuffer(UINT format) {
    OpenScope scope(*this);
    HANDLE data = ::GetClipboardData(format);
    if (!data) return {};
    GlobalLock lock(data);
    const auto* bytes = static_cast<const uint8_t*>(lock.Data());
    return bytes ? std::vector<uint8_t>(bytes, bytes + lock.Size()) : std::vector<uint8_t>{};
}

UINT TClipboard::RegisterFormat(ustring_view name) {
    const ustring copy(name);
    const UINT format = ::RegisterClipboardFormatW(WideText(copy));
    if (format == 0) RaiseLastOSError();
    return format;
}

void TClipboard::PutGlobal(UINT format, const void* data, size_t size) {
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, size == 0 ? 1 : size);
    if (!memory) throw EOutOfResources(u"Out of memory while copying to the clipboard");
    {
        GlobalLock lock(memory);
        if (!lock.Data()) {
            ::GlobalFree(memory);
            RaiseLastOSError();
        }
        if (size > 0) std::memcpy(lock.Data(), data, size);
    }
    // The clipboard owns the memory once it took it; not before.
    if (!::SetClipboardData(format, memory)) {
        ::GlobalFree(memory);
        RaiseLastOSError();
    }
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

} // namespace cl

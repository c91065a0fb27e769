#include "questions/TextClipboard.h"

#include "base/XWLang.h"
#include "classlib/core/Exception.h"

#include <windows.h>

#include <cstring>

namespace {

[[noreturn]] void Fail() {
    throw cl::EOSError(PickLang(u"Nie można umieścić tekstu w schowku.", u"Cannot put the text on the clipboard."));
}

// Holds the clipboard open for one transfer.
class OpenedClipboard {
public:
    OpenedClipboard() {
        // Another program may hold the clipboard for a moment.
        bool opened = OpenClipboard(nullptr);
        for (int attempt = 0; attempt < 10 && !opened; ++attempt) {
            Sleep(20);
            opened = OpenClipboard(nullptr);
        }
        if (!opened) Fail();
    }
    ~OpenedClipboard() { CloseClipboard(); }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

// A movable global memory block, freed unless the clipboard took it over.
class GlobalText {
public:
    explicit GlobalText(const cl::ustring& text) : handle_(GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t))) {
        if (handle_ == nullptr) Fail();
        void* memory = GlobalLock(handle_);
        if (memory == nullptr) Fail();
        std::memcpy(memory, text.c_str(), (text.size() + 1) * sizeof(char16_t));
        GlobalUnlock(handle_);
    }
    ~GlobalText() {
        if (handle_ != nullptr) GlobalFree(handle_);
    }
    GlobalText(const GlobalText&) = delete;
    GlobalText& operator=(const GlobalText&) = delete;

    HGLOBAL Get() const { return handle_; }
    // The clipboard owns the block now.
    void Release() { handle_ = nullptr; }

private:
    HGLOBAL handle_;
};

class WindowsClipboard : public TextClipboard {
public:
    void PutText(const cl::ustring& text) override {
        GlobalText data(text);
        OpenedClipboard clipboard;
        if (!EmptyClipboard()) Fail();
        if (SetClipboardData(CF_UNICODETEXT, data.Get()) == nullptr) Fail();
        data.Release();
    }
};

} // namespace

std::unique_ptr<TextClipboard> PlatformClipboard() {
    return std::make_unique<WindowsClipboard>();
}

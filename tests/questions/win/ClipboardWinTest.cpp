/*
 * Puts text on the clipboard through the platform object and reads it back with plain Win32 calls,
 * so the check does not depend on the code being tested.
 */
#include "questions/TextClipboard.h"

#include <windows.h>
#include <gtest/gtest.h>

using namespace qs;

namespace {

cl::ustring ClipboardText() {
    if (!OpenClipboard(nullptr)) return u"<not opened>";
    // These marker texts keep a clipboard without Unicode text, or one that would not open, apart
    // from a stored empty string.
    cl::ustring text = u"<no text>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto chars = static_cast<const char16_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

TEST(WindowsClipboard, PutsUnicodeTextReplacingTheOldContent) {
    auto clipboard = PlatformClipboard();
    clipboard->PutText(u"first");
    clipboard->PutText(u"*Q1 1 : Płeć\r\n1: Mężczyzna\r\n");
    EXPECT_EQ(ClipboardText(), u"*Q1 1 : Płeć\r\n1: Mężczyzna\r\n");
    clipboard->PutText(u"");
    EXPECT_EQ(ClipboardText(), u"");
}

} // namespace

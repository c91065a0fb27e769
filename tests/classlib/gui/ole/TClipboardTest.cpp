#include "classlib/gui/ole/TClipboard.h"

#include "classlib/text/CodePage.h"

#include <gtest/gtest.h>

using namespace cl;

TEST(Clipboard, RoundTripsUnicodeTextWithAnAnsiCopy) {
    const ustring text = u"Zażółć gęślą jaźń: 12,5%";
    Clipboard().SetAsText(text);
    EXPECT_TRUE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_TRUE(Clipboard().HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard().AsText(), text);

    // The 8-bit copy is the text in the system code page, with its end mark.
    const std::vector<uint8_t> ansi = Clipboard().GetBuffer(CF_TEXT);
    const astring expected = CodePage::System().FromUnicode(text);
    ASSERT_GE(ansi.size(), expected.size() + 1);
    EXPECT_EQ(astring(reinterpret_cast<const char*>(ansi.data()), expected.size()), expected);
    EXPECT_EQ(ansi[expected.size()], 0);
}

TEST(Clipboard, ClearEmptiesItAndRegisteredFormatsKeepRawBytes) {
    Clipboard().SetAsText(u"x");
    Clipboard().Clear();
    EXPECT_FALSE(Clipboard().HasFormat(CF_UNICODETEXT));
    EXPECT_EQ(Clipboard().AsText(), u"");

    const UINT fill = TClipboard::RegisterFormat(u"GDI+ Fill");
    EXPECT_EQ(TClipboard::RegisterFormat(u"GDI+ Fill"), fill);
    const std::vector<uint8_t> bytes = {0, 1, 2, 0xFF, 0x80};
    Clipboard().SetBuffer(fill, bytes);
    EXPECT_TRUE(Clipboard().HasFormat(fill));
    const std::vector<uint8_t> back = Clipboard().GetBuffer(fill);
    ASSERT_GE(back.size(), bytes.size()); // the platform may round the block up
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 5), bytes);

    // Several formats in one opening: text and bytes side by side.
    Clipboard().Open();
    Clipboard().Clear();
    Clipboard().AddBuffer(fill, bytes);
    Clipboard().AddBuffer(CF_UNICODETEXT, {'a', 0, 0, 0});
    Clipboard().Close();
    EXPECT_TRUE(Clipboard().HasFormat(fill));
    EXPECT_EQ(Clipboard().AsText(), u"a");
}

namespace {

// Another thread of the program's (as the platform's clipboard manager is,
// when another program takes the clipboard): it opens the clipboard and
// empties it, which waits until the last owner's thread has taken the
// WM_DESTROYCLIPBOARD sent to it, then lets the clipboard go.
DWORD WINAPI EmptyTheClipboard(void* opened) {
    HWND window = ::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const bool open = ::OpenClipboard(window) != FALSE;
    ::SetEvent(opened);
    if (open) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    ::DestroyWindow(window);
    return open ? 0 : 1;
}

// Waits for a thread to end, taking the messages it sends to this one.
void JoinTakingSentMessages(HANDLE thread) {
    while (::MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) != WAIT_OBJECT_0) {
        MSG message;
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
}

} // namespace

// The last copy's owner is ours, so whoever empties the clipboard waits for
// this thread; a copy asked for meanwhile takes that message while it waits,
// and the copy lands.
TEST(Clipboard, ACopyWaitsOutAnotherThreadEmptyingOurLastCopy) {
    Clipboard().SetAsText(u"the last copy");
    HANDLE opened = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = ::CreateThread(nullptr, 0, EmptyTheClipboard, opened, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(::WaitForSingleObject(opened, INFINITE), WAIT_OBJECT_0);

    std::u16string failure;
    try {
        Clipboard().SetAsText(u"the new copy");
    } catch (const Exception& e) {
        failure = e.Message();
    }
    JoinTakingSentMessages(thread);
    DWORD code = 2;
    ::GetExitCodeThread(thread, &code);
    ::CloseHandle(thread);
    ::CloseHandle(opened);
    ASSERT_EQ(code, 0u) << "the other thread could not open the clipboard";
    EXPECT_EQ(failure, u"");
    EXPECT_EQ(Clipboard().AsText(), u"the new copy");
}

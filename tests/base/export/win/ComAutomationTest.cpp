/*
 * Exercises the COM automation layer against live Windows facilities instead of mocks. The
 * automation tests open an apartment with ComScope, create a late-bound object by its program
 * name, and drive it through Call, Get, Put and Child, with failures expected as cl::EOleError.
 * The clipboard test writes through ComExcelHost and reads back with plain Win32 calls, so the two
 * sides share only the system clipboard.
 */
#include <windows.h>
#include <objbase.h>

#include "base/export/ExcelAutomationPlatform.h"
#include "base/export/win/ComAutomationObject.h"
#include "base/export/win/ComExcelHost.h"
#include "classlib/core/Exception.h"

#include <gtest/gtest.h>

using namespace xw;

namespace {

// Declare it before any automation object in a test: locals are destroyed in reverse order, so the
// objects are released while COM is still initialized.
class ComScope {
public:
    ComScope() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComScope() { CoUninitialize(); }
};

// A dictionary object every Windows has takes the roles of Excel's objects:
// methods, properties with arguments, values of each kind going both ways.
TEST(ComAutomationTest, LateBoundCallsReachARealServer) {
    ComScope com;
    auto dictionary = ComAutomationObject::Create(u"Scripting.Dictionary");
    dictionary->Call(u"Add", {cl::ustring(u"name"), cl::ustring(u"Zażółć")});
    dictionary->Call(u"Add", {cl::ustring(u"count"), 41});
    dictionary->Call(u"Add", {cl::ustring(u"flag"), true});
    EXPECT_EQ(std::get<int>(dictionary->Get(u"Count")), 3);
    EXPECT_EQ(std::get<cl::ustring>(dictionary->Get(u"Item", {cl::ustring(u"name")})), u"Zażółć");
    // Put takes the new value first and the property's arguments last, so this replaces the 41
    // stored under "count" with 42.
    dictionary->Put(u"Item", 42, {cl::ustring(u"count")});
    EXPECT_EQ(std::get<int>(dictionary->Get(u"Item", {cl::ustring(u"count")})), 42);
    EXPECT_TRUE(std::get<bool>(dictionary->Get(u"Item", {cl::ustring(u"flag")})));
    EXPECT_TRUE(std::get<bool>(dictionary->Call(u"Exists", {cl::ustring(u"flag")})));
    // An object as an argument and as a result.
    auto inner = ComAutomationObject::Create(u"Scripting.Dictionary");
    dictionary->Call(u"Add", {cl::ustring(u"inner"), std::shared_ptr<AutomationObject>(inner)});
    auto back = dictionary->Child(u"Item", {cl::ustring(u"inner")});
    back->Call(u"Add", {cl::ustring(u"x"), 1});
    // The entry was added through back, so a count of 1 on inner shows that both wrappers reach
    // the same dictionary and not a copy.
    EXPECT_EQ(std::get<int>(inner->Get(u"Count")), 1);
}

TEST(ComAutomationTest, FailuresBecomeOleErrors) {
    ComScope com;
    auto dictionary = ComAutomationObject::Create(u"Scripting.Dictionary");
    EXPECT_THROW(dictionary->Call(u"NoSuchMember"), cl::EOleError);
    dictionary->Call(u"Add", {cl::ustring(u"k"), 1});
    EXPECT_THROW(dictionary->Call(u"Add", {cl::ustring(u"k"), 2}), cl::EOleError); // duplicate key
    EXPECT_THROW(ComAutomationObject::Create(u"No.Such.Server"), cl::EOleError);
}

// An absent server gives a null host here, whereas ComAutomationObject::Create throws for an
// unknown name.
TEST(ComAutomationTest, WithoutExcelTheWorkbookFallsBackToOurWriter) {
    // No Excel is registered on the test machines.
    EXPECT_EQ(CreatePlatformExcelHost(), nullptr);
}

// Failures come back as marker texts, so a comparison in the test shows which step went wrong. The
// clipboard keeps ownership of the data handle, so the text is copied out before unlocking and the
// handle is not freed.
std::u16string ClipboardText() {
    std::u16string text;
    if (!OpenClipboard(nullptr)) return u"<not opened>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const char16_t*>(GlobalLock(data));
        GlobalUnlock(data);
    } else {
        text = u"<empty>";
    }
    CloseClipboard();
    return text;
}

TEST(ComAutomationTest, TheRowsTravelThroughTheClipboard) {
    ComExcelHost host;
    host.SetClipboardText(u"ID\tBeg\r\nQ1\t5\r\nŻółw\t7\r\n");
    EXPECT_EQ(ClipboardText(), u"ID\tBeg\r\nQ1\t5\r\nŻółw\t7\r\n");
    host.ClearClipboard();
    EXPECT_EQ(ClipboardText(), u"<empty>");
}

} // namespace

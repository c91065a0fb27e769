// The inner edits in windows under Wine: Enter handed to the form, the
// read-only flag on every editing path, the context menu's place and
// captions, single-line text from paste and WM_SETTEXT, and the number
// field's keys and wheel with typing switched off.
#include "skin/controls/edits/TbsCustomEdit.h"
#include "skin/controls/edits/TbsSkinNumEdit.h"

#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/menus/TPopupMenuBase.h"
#include "classlib/gui/ole/TClipboard.h"
#include "classlib/text/FormatSettings.h"
#include "skin/controls/edits/RefusalBeep.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/support/gui/StdControlTestSupport.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

using skincontrols::TbsCustomEdit;
using skincontrols::TbsSkinNumEdit;

namespace {

// Drives real edit windows on a shown form with window messages, typed keys and direct calls, then
// checks the text, the events and the menus asked for. The fixture gives each test a new form and
// edit, and the two recording menus only note what they were told, so no test has to close an open
// menu. The clipboard, the format settings and the refusal sound outlive a single edit: tests put
// in the values they need, and the last two are put back afterwards.
class RecordingEditMenu : public skincontrols::SkinMenuPopup {
public:
    // Records nothing, so a keyboard menu asked for through a rectangle would leave openedFor null
    // and fail the test that expects the edit there.
    bool PopupFromRect2(cl::TControl&, const cl::TRect&, bool) override { return false; }
    void Popup2(cl::TControl& control, cl::TPoint screenPoint, std::vector<skincontrols::SkinMenuItem> shown) override {
        openedFor = &control;
        point = screenPoint;
        items = std::move(shown);
    }
    // Null until Popup2 runs, which is how a test tells that no skinned menu was asked for.
    cl::TControl* openedFor = nullptr; // not owned
    cl::TPoint point;
    std::vector<skincontrols::SkinMenuItem> items;
};

// A control's own popup menu: where it was asked to show.
class RecordingOwnMenu : public cl::TPopupMenuBase {
public:
    void Popup(int x, int y) override { shownAt.push_back({x, y}); }
    std::vector<cl::TPoint> shownAt;
};

// The edit's class is a parameter, so the plain edit and the number field share one setup while
// their tests stay in separate suites.
template <class Edit>
class InnerEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        // The form is passed as the owner; the fixture keeps a plain pointer and does not delete
        // the edit itself.
        edit = new Edit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 120, 22);
        // The window is made once the parent and bounds are set, so tests can send it messages
        // straight away.
        edit->HandleNeeded();
    }
    HWND Window() { return edit->Handle(); }

    wintest::FormPtr form{wintest::MakeShownForm(300, 120)};
    Edit* edit = nullptr;
};

using CustomEditTest = InnerEditTest<TbsCustomEdit>;
using NumEditTest = InnerEditTest<TbsSkinNumEdit>;

TEST_F(CustomEditTest, EnterClicksTheFormsDefaultButtonAndKeyPressSeesIt) {
    auto* button = new cl::TButton(form.get());
    button->SetParent(form.get());
    button->SetBounds(150, 10, 80, 24);
    button->SetDefault(true);
    int clicks = 0;
    button->OnClick = [&](cl::TObject*) { ++clicks; };
    std::vector<char16_t> keys;
    edit->OnKeyPress = [&](cl::TObject*, char16_t& key) { keys.push_back(key); };
    edit->SetText(u"abc");
    stdtest::Type(Window(), u"\r");
    EXPECT_EQ(clicks, 1);
    // Exactly one entry: Enter reaches OnKeyPress once. The text check after it shows that no line
    // break was put in, though the window is a multi-line edit.
    EXPECT_EQ(keys, std::vector<char16_t>{u'\r'});
    EXPECT_EQ(edit->Text(), u"abc");
}

TEST_F(CustomEditTest, ReadOnlyBlocksEveryEditingPathButCopyAndSelectAll) {
    // Differs from the edit's text, so a paste that got through would show.
    cl::Clipboard().SetAsText(u"pasted");
    edit->SetText(u"hello");
    edit->SetReadOnly(true);
    const std::vector<std::pair<const char*, std::function<void()>>> paths = {
        {"typing", [&] { stdtest::Type(Window(), u"x"); }}, {"Delete", [&] { stdtest::PressKey(Window(), VK_DELETE); }},
        {"cut", [&] { edit->CutToClipboard(); }},           {"paste", [&] { edit->PasteFromClipboard(); }},
        {"clear", [&] { edit->ClearSelection(); }},         {"undo", [&] { edit->Undo(); }},
    };
    for (const auto& [name, path] : paths) {
        // With all of "hello" selected, a path that got through would change the text: typing
        // would leave "x", a cut or Delete nothing.
        edit->SelectAll();
        path();
        EXPECT_EQ(edit->Text(), u"hello") << name;
    }
    edit->SetSelStart(0);
    edit->SetSelLength(2);
    edit->CopyToClipboard();
    // The copy has to replace "pasted" from the start of the test, so "he" proves that it ran on
    // the read-only edit.
    EXPECT_EQ(cl::Clipboard().AsText(), u"he");
    edit->SelectAll();
    EXPECT_EQ(edit->SelLength(), 5);
}

TEST_F(CustomEditTest, AKeyboardOpenedMenuSitsAtTheCentreWithTheSkinsCaptions) {
    RecordingEditMenu menu;
    skincore::TbsResourceStrData strings;
    cl::StringList lines;
    // Only Copy gets a caption here; Select All has none in the list and must fall back to its
    // built-in English one.
    lines.Add(u"EDIT_COPY=Kopieren");
    strings.SetResStrings(lines);
    edit->SetMenuPopup(&menu);
    edit->SetResourceStrings(&strings);
    edit->SetText(u"abc");
    edit->SetSelStart(0);
    // One character of three: enough for Copy to be enabled, and short of everything, so Select
    // All stays enabled too.
    edit->SetSelLength(1);
    ::SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(-1, -1));
    ASSERT_EQ(menu.openedFor, edit);
    // A position of -1, -1 is the platform's mark for a menu opened by keyboard, so there is no
    // mouse point to use. The middle of the 120 x 22 edit is 60, 11.
    EXPECT_EQ(menu.point, edit->ClientToScreen({60, 11}));
    ASSERT_EQ(menu.items.size(), 8u);
    EXPECT_EQ(menu.items[3].Caption, u"Kopieren");
    EXPECT_TRUE(menu.items[3].Enabled);
    EXPECT_EQ(menu.items[7].Caption, u"Select All");
    EXPECT_TRUE(menu.items[7].Enabled);
}

// The menu's entries follow the edit's state: Undo when the window can
// undo, Cut and Delete with a selection in an editable field, Copy with a
// selection, Paste with text on the clipboard in an editable field, Select
// All unless everything (an empty field's nothing included) is selected.
TEST_F(CustomEditTest, TheMenusEntriesAreEnabledByTheEditsState) {
    struct Case {
        const char* what;
        const char16_t* text;
        bool readOnly;
        bool typed; // "!" typed at the end before the selection is made
        int selStart, selLength;
        const char16_t* clipboard;
        // Undo, Cut, Copy, Paste, Delete, Select All
        std::array<bool, 6> enabled;
    };
    const Case cases[] = {
        {"nothing selected, nothing to paste", u"hello", false, false, 1, 0, u"", {0, 0, 0, 0, 0, 1}},
        {"a selection and text to paste", u"hello", false, false, 0, 2, u"x", {0, 1, 1, 1, 1, 1}},
        {"read-only with a selection and text to paste", u"hello", true, false, 0, 2, u"x", {0, 0, 1, 0, 0, 1}},
        {"everything selected", u"hello", false, false, 0, 5, u"", {0, 1, 1, 0, 1, 0}},
        {"after typing", u"hello", false, true, 1, 0, u"", {1, 0, 0, 0, 0, 1}},
        {"read-only after typing", u"hello", true, true, 1, 0, u"", {1, 0, 0, 0, 0, 1}},
        {"an empty field", u"", false, false, 0, 0, u"x", {0, 0, 0, 1, 0, 0}},
    };
    RecordingEditMenu menu;
    edit->SetMenuPopup(&menu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left the edit read-only, which would refuse the typed "!"
        // below.
        edit->SetReadOnly(false);
        edit->SetText(c.text);
        ::SendMessageW(Window(), EM_EMPTYUNDOBUFFER, 0, 0);
        if (c.typed) {
            // Puts the caret after the last character, so "hello" becomes "hello!" and the window
            // has something to undo.
            edit->SetSelStart(static_cast<int>(edit->Text().size()));
            stdtest::Type(Window(), u"!");
        }
        // Set only after the typing, so that a read-only edit can still have an undo waiting.
        edit->SetReadOnly(c.readOnly);
        edit->SetSelStart(c.selStart);
        edit->SetSelLength(c.selLength);
        cl::Clipboard().SetAsText(c.clipboard);
        // Entries left from the case before must not pass for this one's if no menu is built.
        menu.items.clear();
        ::SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(-1, -1));
        ASSERT_EQ(menu.items.size(), 8u);
        // Maps the six flags to their places in the menu of eight; places 1 and 6 are not checked.
        // In the read-only case with a selection, flags 2 and 5 are set, so only places 3 (Copy)
        // and 7 (Select All) may be enabled.
        const std::size_t entries[] = {0, 2, 3, 4, 5, 7};
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(menu.items[entries[i]].Enabled, c.enabled[i]) << "entry " << entries[i];
    }
    edit->SetReadOnly(false);
}

// An edit given a popup menu of its own shows that one, where the mouse
// asked, and builds no skinned menu.
TEST_F(CustomEditTest, AnEditsOwnPopupMenuShowsInsteadOfTheSkinnedOne) {
    RecordingEditMenu skinned;
    RecordingOwnMenu own;
    edit->SetMenuPopup(&skinned);
    edit->SetPopupMenu(&own);
    ::SendMessageW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), MAKELPARAM(150, 160));
    EXPECT_EQ(skinned.openedFor, nullptr);
    const std::vector<cl::TPoint> expected{{150, 160}};
    // Comparing the whole list also shows that the menu was opened just once, with the message's
    // screen point passed on unchanged.
    EXPECT_EQ(own.shownAt, expected);
    // The menu is a local that goes before the fixture's edit does, so the edit must let go of it
    // first.
    edit->SetPopupMenu(nullptr);
}

// The window is a multi-line edit: given text keeps its first line only.
TEST_F(CustomEditTest, PastedOrSetTextKeepsItsFirstLineOnly) {
    struct Case {
        const char* path;
        std::u16string given;
    };
    const std::vector<Case> cases = {
        {"paste", u"one\r\ntwo"}, {"paste", u"one\ntwo"}, {"set text", u"one\r\ntwo"}, {"set text", u"one\rtwo"}};
    for (const Case& c : cases) {
        // Starts each case empty; otherwise the "one" left by the case before could hide a paste
        // that did nothing or add to it.
        edit->SetText(u"");
        // Made a string so that the characters are compared, not the pointers.
        if (std::string(c.path) == "paste") {
            cl::Clipboard().SetAsText(c.given);
            edit->PasteFromClipboard();
        } else {
            ::SendMessageW(Window(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.given.c_str()));
        }
        EXPECT_EQ(edit->Text(), u"one") << c.path;
        // Asks the window itself, so a second line kept there would be noticed even if Text() left
        // it out.
        EXPECT_EQ(::SendMessageW(Window(), EM_GETLINECOUNT, 0, 0), 1) << c.path;
    }
}

TEST_F(NumEditTest, WithTypingOffDigitsAreRefusedWhileKeysAndWheelStillStep) {
    std::vector<const char*> events;
    edit->OnUpClick = [&](cl::TObject*) { events.push_back("up"); };
    edit->OnDownClick = [&](cl::TObject*) { events.push_back("down"); };
    edit->SetText(u"5");
    edit->SetEditorEnabled(false);
    // Puts the caret after the 5, so a Backspace let through on its own would have a digit to
    // remove.
    edit->SetSelStart(1);
    stdtest::Type(Window(), u"7\b");
    EXPECT_EQ(edit->Text(), u"5");
    stdtest::PressKey(Window(), VK_UP);
    stdtest::PressKey(Window(), VK_DOWN);
    ::SendMessageW(Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    ::SendMessageW(Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    // The keys give "up" then "down". The wheel runs the other way: a positive delta steps down
    // and a negative one up.
    EXPECT_EQ(events, (std::vector<const char*>{"up", "down", "down", "up"}));
}

// The refusal's sound, heard by a counter while a test runs.
struct HeardBeeps {
    // Replace hands back the sound it displaces, which is kept for the destructor. The new sound
    // holds a pointer to this object, so it must not stay installed after the object is gone.
    HeardBeeps() : previous(skincontrols::RefusalBeep::Replace([this] { ++count; })) {}
    ~HeardBeeps() { skincontrols::RefusalBeep::Replace(std::move(previous)); }
    // A copy would put the old sound back a second time, while the counting still went to the
    // first object.
    HeardBeeps(const HeardBeeps&) = delete;
    HeardBeeps& operator=(const HeardBeeps&) = delete;
    int count = 0;
    skincontrols::RefusalBeep::Sound previous;
};

// Every refused key sounds the beep; an accepted one is silent.
TEST_F(NumEditTest, ARefusedKeyBeepsAndAnAcceptedOneIsSilent) {
    struct Case {
        const char* what;
        bool editorEnabled;
        const char16_t* typed;
        int beeps;
        const char16_t* text;
    };
    // In "x1y" the x and the y are refused, giving two beeps, and the 1 goes in after the 5,
    // giving "51". With typing off, Backspace is refused and beeps just as the digit does.
    const Case cases[] = {
        {"a digit", true, u"7", 0, u"57"},
        {"a letter", true, u"a", 1, u"5"},
        {"letters round a digit", true, u"x1y", 2, u"51"},
        {"a digit and Backspace with typing off", false, u"7\b", 2, u"5"},
    };
    HeardBeeps heard;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit->SetEditorEnabled(c.editorEnabled);
        edit->SetText(u"5");
        edit->SetSelStart(1);
        // Reset after the text and caret are set, so only the typed keys count.
        heard.count = 0;
        stdtest::Type(Window(), c.typed);
        EXPECT_EQ(heard.count, c.beeps);
        EXPECT_EQ(edit->Text(), c.text);
    }
}

TEST_F(NumEditTest, ASecondMinusOrSeparatorIsRefused) {
    // A copy of the current settings, taken before they are replaced for the test.
    const cl::FormatSettings locale = cl::CurrentFormatSettings();
    cl::SetFormatSettings({u',', u'.'});
    edit->Float = true;
    edit->SetText(u"-1,5");
    // After the fourth and last character, so an accepted key is added at the end.
    edit->SetSelStart(4);
    // The minus and the comma are already in "-1,5", so a second of either is refused, and the
    // point is refused as well. Only the 2 goes in, which gives "-1,52".
    stdtest::Type(Window(), u"-,.2,");
    cl::SetFormatSettings(locale);
    EXPECT_EQ(edit->Text(), u"-1,52");
}

} // namespace

// The subclass base on windows under Wine: a window's caption is read up to
// 499 characters, a control's string properties by their exact name, the
// base's focus handling keeps "focused", and the base answers its own
// messages, passing on only those the window must still hear of.
#include "skin/adapter/hooks/TbsaSubclass.h"

#include "classlib/gui/window/Messages.h"
#include "skin/core/capture/CaptureMessages.h"
#include "tests/skin/adapter/hooks/AdapterTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlainSubclass : skinadapter::TbsaSubclass {
    void Paint(cl::TCanvas&) override {}
    void InitSkin() override { ++initSkins; }
    int initSkins = 0;
};

} // namespace

TEST(SubclassBaseTest, CaptionTextStopsAt499Characters) {
    const std::wstring text(600, L'x');
    // The 600 letters run past the limit, so the cut at 499 shows in the result; a shorter caption
    // would come back whole.
    const HWND window =
        ::CreateWindowExW(0, L"STATIC", text.c_str(), WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    PlainSubclass subclass;
    subclass.SetHandle(window);
    EXPECT_EQ(subclass.GetCaptionText(), cl::ustring(499, u'x'));
    ::DestroyWindow(window);
}

TEST(SubclassBaseTest, FocusMessagesKeepTheFocusedProperty) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo", 3);
    PlainSubclass subclass;
    subclass.AttachControl(memo);
    int passedOn = 0;
    const cl::TWndMethod previous = [&](cl::TMessage&) { ++passedOn; };
    for (const UINT msg : {UINT{WM_SETFOCUS}, UINT{WM_KILLFOCUS}}) {
        cl::TMessage m{msg, 0, 0, 0};
        subclass.BeginMessage(&previous);
        // Handled keeps its value between messages, so without this reset the true left by
        // WM_SETFOCUS would satisfy the check for WM_KILLFOCUS.
        subclass.Handled = false;
        subclass.Dispatch(m);
        subclass.BeginMessage(nullptr);
        EXPECT_TRUE(subclass.Handled);
        // The order of the loop matters: focus is set first, so the false expected after
        // WM_KILLFOCUS is a real change and not the starting state.
        EXPECT_EQ(subclass.IsFocused(), msg == WM_SETFOCUS);
    }
    EXPECT_EQ(passedOn, 2) << "the window still hears of its focus";
}

// The messages the base answers itself, and whether the window still hears of them.
TEST(SubclassBaseTest, TheBaseAnswersItsOwnMessages) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo", 3);
    struct Case {
        const char* name;
        UINT msg;
        bool ignoreStyleChanged;
        bool handled;
        // Counts forwards made by the base itself during Dispatch. A message can also pass on by
        // leaving Handled false, which is why the unhandled rows expect 0 here.
        int passedOn;
        LRESULT result; // kLeft: the result is left as it came
        int initSkins;
    };
    // Not zero, so an answer of 0 written by the base differs from a result nobody touched; the
    // counting lambda never writes one.
    constexpr LRESULT kLeft = 77;
    const Case cases[]{
        {"keyboard cues never reach the window", WM_UPDATEUISTATE, false, true, 0, 0, 0},
        {"a style change passes on", WM_STYLECHANGED, false, false, 0, kLeft, 0},
        {"a style change swallowed", WM_STYLECHANGED, true, true, 0, 0, 0},
        {"a coming style change swallowed", WM_STYLECHANGING, true, true, 0, 0, 0},
        {"the posted start runs InitSkin", skinadapter::WM_SUBCLASSSKIN, false, true, 0, kLeft, 1},
        {"enabled changed reaches the window", cl::CM_ENABLEDCHANGED, false, true, 1, kLeft, 0},
        {"text changed reaches the window", cl::CM_TEXTCHANGED, false, true, 1, kLeft, 0},
        {"a capture is told it was painted", skincore::WM_PAINTSKINTODC, false, true, 0, skincore::PaintedSkinToDCReply,
         0},
        {"a paint not taken over passes on", WM_PAINT, false, false, 0, kLeft, 0},
    };
    for (const Case& c : cases) {
        // A fresh subclass per row keeps initSkins and IgnoreStyleChanged from carrying over. The
        // rows expecting 0 also show that attaching a control does not itself run InitSkin.
        PlainSubclass subclass;
        subclass.AttachControl(memo);
        subclass.IgnoreStyleChanged = c.ignoreStyleChanged;
        int passedOn = 0;
        const cl::TWndMethod previous = [&](cl::TMessage&) { ++passedOn; };
        cl::TMessage m{c.msg, 0, 0, kLeft};
        subclass.BeginMessage(&previous);
        subclass.Handled = false;
        subclass.Dispatch(m);
        subclass.BeginMessage(nullptr);
        EXPECT_EQ(subclass.Handled, c.handled) << c.name;
        EXPECT_EQ(passedOn, c.passedOn) << c.name;
        EXPECT_EQ(m.Result, c.result) << c.name;
        EXPECT_EQ(subclass.initSkins, c.initSkins) << c.name;
    }
}

TEST(SubclassBaseTest, ControlStringPropertiesAreReadByTheirExactName) {
    wintest::FormPtr form{wintest::MakeShownForm(200, 100)};
    cl::TMemo* memo = adaptertest::AddMemo(*form, u"Memo", 3);
    memo->SetText(u"Zażółć");
    memo->SetHint(u"A hint");
    PlainSubclass subclass;
    struct Case {
        const char* name;
        cl::ustring_view property;
        cl::ustring expected;
    };
    // An unknown name and a property of another type both read as an empty string, so a caller
    // cannot tell them from a string property that is empty.
    const Case cases[]{
        {"the caption is the text", u"Caption", u"Zażółć"},
        {"text", u"Text", u"Zażółć"},
        {"hint", u"Hint", u"A hint"},
        {"name", u"Name", u"Memo"},
        {"names are compared exactly", u"caption", u""},
        {"a property that is no string", u"Color", u""},
    };
    EXPECT_EQ(subclass.ReadControlStrProp(u"Caption"), u"") << "without a control";
    subclass.AttachControl(memo);
    for (const Case& c : cases) EXPECT_EQ(subclass.ReadControlStrProp(c.property), c.expected) << c.name;
    PlainSubclass raw;
    // Given a handle alone, the subclass has no control to ask for a reading direction, even
    // though the window belongs to the memo.
    raw.SetHandle(memo->Handle());
    EXPECT_EQ(raw.BiDiFlags(DT_RIGHT), static_cast<UINT>(DT_RIGHT)) << "a raw window's flags stay";
}

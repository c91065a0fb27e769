// The combo boxes' drop, when the OnDropDown handler releases the form or the
// box itself: the released one still stands when the handler returns, but it
// is on its way out, so no list drops, nothing faults, and it goes once the
// queued free runs. The skinned combo box and the class library's one.
#include "skin/controls/lists/TbsSkinComboBox.h"

#include "classlib/core/components/CallOut.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using skincontrols::TbsSkinComboBox;

namespace {

// A combo box of either kind on a shown form, holding four items, and the
// ways the test reaches it.
struct DropCombo {
    const char* name;
    // Places the box and hooks handler to its OnDropDown.
    std::function<cl::TWinControl*(cl::TForm& form, std::function<void()> handler)> make;
    // Whether the box's list is down.
    std::function<bool(cl::TWinControl& box)> dropped;
};

template <class Box>
Box* PlaceCombo(cl::TForm& form, std::function<void()> handler) {
    auto* box = new Box(&form);
    box->SetParent(&form);
    box->SetBounds(10, 10, 150, 22);
    for (const char16_t* item : {u"Never", u"Sometimes", u"Often", u"Always"}) box->Items().Add(item);
    box->OnDropDown = [handler = std::move(handler)](cl::TObject*) { handler(); };
    box->HandleNeeded();
    return box;
}

const DropCombo kCombos[] = {
    {"skinned combo box",
     [](cl::TForm& form, std::function<void()> h) -> cl::TWinControl* {
         return PlaceCombo<TbsSkinComboBox>(form, std::move(h));
     },
     [](cl::TWinControl& box) {
         auto& combo = static_cast<TbsSkinComboBox&>(box);
         return combo.DroppedDown() || combo.List().Shown();
     }},
    {"class library combo box",
     [](cl::TForm& form, std::function<void()> h) -> cl::TWinControl* {
         auto* combo = PlaceCombo<cl::TComboBox>(form, std::move(h));
         combo->SetStyle(cl::csDropDownList);
         return combo;
     },
     [](cl::TWinControl& box) { return static_cast<cl::TComboBox&>(box).DroppedDown(); }},
};

} // namespace

TEST(ComboDropDeparting, AHandlerThatReleasesTheBoxOrItsFormDropsNoList) {
    for (const DropCombo& kind : kCombos) {
        for (const bool releaseForm : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << kind.name << (releaseForm ? ": Release the form" : ": Release the box"));
            wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
            form->Show();
            const cl::Survival formAlive{form.get()};
            cl::TWinControl* box = nullptr;
            int calls = 0;
            box = kind.make(static_cast<cl::TForm&>(*form), [&] {
                if (++calls > 1) return;
                if (releaseForm)
                    form.release()->Release();
                else
                    box->Release();
            });
            const cl::Survival boxAlive{box};
            const HWND window = box->Handle();
            ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 11));
            if (boxAlive) ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(20, 11));
            ::ReleaseCapture();
            EXPECT_EQ(calls, 1);
            ASSERT_TRUE(boxAlive) << "freed only once the handler and the press are over";
            EXPECT_FALSE(kind.dropped(*box)) << "a list dropped for a box on its way out";

            EXPECT_TRUE(wintest::PumpUntil([&] { return !boxAlive; }, 4000)) << "the box never went";
            EXPECT_EQ(static_cast<bool>(formAlive), !releaseForm);
            testing_support::FreedMemoryScrub scrub;
            scrub.Scrub({sizeof(TbsSkinComboBox), sizeof(skincontrols::TbsPopupListBox), sizeof(cl::TComboBox),
                         sizeof(cl::TForm)});
            wintest::App().ProcessMessages();
            EXPECT_TRUE(scrub.Untouched()) << "something wrote into a freed block";
        }
    }
}

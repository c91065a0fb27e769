// The edits' events under the handler table: the spin edit's and the
// up-down's change (by an arrow click and by a held arrow's repeat) and their
// arrow events, the number edit's steps (its arrow keys and wheel, which the
// spin edit turns into its arrow events), the cancel mode a press elsewhere
// on the form brings the focused edit, and the skinned edit's frame button
// and image buttons, each with every action a handler may take
// (tests/support/gui/HandlerTable.h) on the skinned stage; the image list the
// edit's buttons show is what the edit refers to. Where the input asks for
// one step, the control that outlives the handler holds that step, within its
// limits, and holds neither the mouse nor a repeat.
#include "skin/controls/base/presses/HeldButtonPair.h"
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/edits/TbsSkinNumEdit.h"
#include "skin/controls/edits/TbsSkinNumericEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/edits/TbsSkinUpDown.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/text/StrUtils.h"

#include "tests/skin/controls/HeldReachCases.h"
#include "tests/skin/controls/SkinHandlerStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using skincontrols::TbsCustomEdit;
using skincontrols::TbsSkinEdit;
using skincontrols::TbsSkinNumEdit;
using skincontrols::TbsSkinNumericEdit;
using skincontrols::TbsSkinSpinEdit;
using skincontrols::TbsSkinUpDown;

namespace {

using handlertable::CentreOf;

// What the row's input leaves the control in, when the control outlives the
// handler: set by the row's maker, checked once the input ended.
std::function<void()>& EditStateCheck() {
    static std::function<void()> check;
    return check;
}

// No window of the control (its own or its edit's) is left holding the mouse.
void ExpectEditHoldsNoMouse(cl::TWinControl& control) {
    const HWND captured = ::GetCapture();
    if (captured == nullptr) return;
    EXPECT_FALSE(control.HandleAllocated() && (captured == control.Handle() || ::IsChild(control.Handle(), captured)))
        << "the control still holds the mouse";
}

// The control outliving the handler shows what look finds, its arrows let
// go: an arrow left pressed would step on at its repeat, so a click's row
// waits past the repeat's first wait (a pause the check needs) before it
// looks.
void ExpectEditStateAfter(cl::TWinControl* control, bool clicked, std::function<void()> look) {
    EditStateCheck() = [control, clicked, look = std::move(look), alive = cl::Survival{control}] {
        if (clicked && alive)
            wintest::PumpFor(skincontrols::HeldButtonPair::kFirstRepeatMs + skincontrols::HeldButtonPair::kRepeatMs);
        if (!alive) return;
        look();
        ExpectEditHoldsNoMouse(*control);
    };
}

// The spin edit holds value and its edit shows it.
void ExpectSpinValueAt(TbsSkinSpinEdit* spin, int value, bool clicked) {
    ExpectEditStateAfter(spin, clicked, [spin, value] {
        EXPECT_EQ(spin->Value(), value);
        EXPECT_EQ(spin->Edit().Text(), cl::IntToStr(value));
    });
}

// The table's own check: what the row's maker expected, if anything.
void CheckEditState(handlertable::HandlerStage&) {
    const std::function<void()> check = std::exchange(EditStateCheck(), {});
    if (check) check();
}

// A spin edit raising its event from arrow button (0 up, 1 down).
handlertable::HandlerMaker MakeSpin(int button, handlertable::HandlerGesture::Kind kind) {
    return [button, kind](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* spin = new TbsSkinSpinEdit(stage.container);
        spin->SetParent(stage.container);
        spin->SetBounds(10, 10, 120, 24);
        spin->SetSkinData(skintest::StageSkin());
        spin->HandleNeeded();
        gesture.What = kind;
        gesture.From = CentreOf(spin->ButtonRect(button));
        if (kind == handlertable::HandlerGesture::Click) {
            spin->SetMinValue(0);
            spin->SetMaxValue(10);
            spin->SetValue(5);
            ExpectSpinValueAt(spin, button == 0 ? 6 : 4, true);
        }
        return spin;
    };
}

handlertable::HandlerMaker MakeUpDown(int button, handlertable::HandlerGesture::Kind kind) {
    return [button, kind](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* upDown = new TbsSkinUpDown(stage.container);
        upDown->SetParent(stage.container);
        upDown->SetBounds(10, 10, 50, 25);
        upDown->SetMin(-100);
        upDown->SetMax(100);
        upDown->SetSkinData(skintest::StageSkin());
        upDown->HandleNeeded();
        gesture.What = kind;
        const skinmodel::UpDownButtons& buttons = upDown->Buttons();
        gesture.From = CentreOf(button == 0 ? buttons.Up : buttons.Down);
        if (kind == handlertable::HandlerGesture::Click)
            ExpectEditStateAfter(upDown, true,
                                 [upDown, button] { EXPECT_EQ(upDown->Position(), button == 0 ? 1 : -1); });
        return upDown;
    };
}

// A skinned edit with its frame's button and an image button at each end of
// its text, clicked on part (one of the edit's hit codes for them).
handlertable::HandlerMaker MakeButtonEdit(LRESULT part) {
    return [part](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* images = new cl::TImageList(nullptr, 16, 16);
        skintest::ReferTo(stage, images);
        cl::TBitmap bitmap(16, 16);
        bitmap.Canvas().Brush().SetColor(cl::clRed);
        bitmap.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
        images->Add(bitmap, nullptr);
        auto* edit = new TbsSkinEdit(stage.container);
        edit->SetParent(stage.container);
        edit->SetBounds(10, 10, 200, 24);
        // The skin has no element of this name: the default look, whose
        // frame has its button (the skin's edit element has none).
        edit->SetSkinDataName(u"buttonedit");
        edit->SetSkinData(skintest::StageSkin());
        edit->SetButtonMode(true);
        edit->SetImages(images);
        edit->SetLeftImageIndex(0);
        edit->SetRightImageIndex(0);
        edit->HandleNeeded();
        gesture.What = handlertable::HandlerGesture::Click;
        if (part == TbsSkinEdit::kHitLeftImage) {
            gesture.From = CentreOf(edit->LeftImageRect());
        } else if (part == TbsSkinEdit::kHitRightImage) {
            gesture.From = CentreOf(edit->RightImageRect());
        } else {
            // The frame's button, in window coordinates: taken to the client's.
            RECT window{};
            ::GetWindowRect(edit->Handle(), &window);
            const cl::TPoint client = edit->ClientToScreen({0, 0});
            const cl::TPoint centre = CentreOf(edit->ButtonRect());
            gesture.From = {centre.X - (client.X - window.left), centre.Y - (client.Y - window.top)};
        }
        return edit;
    };
}

// A spin edit whose inner edit takes a key.
handlertable::HandlerMaker MakeSpinKey(WORD key) {
    return [key](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* spin = new TbsSkinSpinEdit(stage.container);
        spin->SetParent(stage.container);
        spin->SetBounds(10, 10, 120, 24);
        spin->SetSkinData(skintest::StageSkin());
        spin->HandleNeeded();
        gesture.What = handlertable::HandlerGesture::Keys;
        gesture.Key = key;
        gesture.Target = &spin->Edit();
        gesture.From = {5, 5};
        return spin;
    };
}

// A spin edit between 0 and 10 at start whose inner edit takes an arrow key:
// the edit's step event, which the spin edit turns into a step and its
// arrow's click event.
handlertable::HandlerMaker MakeSpinStep(WORD key, int start) {
    return [key, start](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* spin = new TbsSkinSpinEdit(stage.container);
        spin->SetParent(stage.container);
        spin->SetBounds(10, 10, 120, 24);
        spin->SetSkinData(skintest::StageSkin());
        spin->SetMinValue(0);
        spin->SetMaxValue(10);
        spin->SetValue(start);
        spin->HandleNeeded();
        gesture.What = handlertable::HandlerGesture::Keys;
        gesture.Key = key;
        gesture.Target = &spin->Edit();
        gesture.From = {5, 5};
        ExpectSpinValueAt(spin, std::clamp(start + (key == VK_UP ? 1 : -1), 0, 10), false);
        return spin;
    };
}

// A number edit of its own, holding "5", that takes an arrow key or the
// wheel: its step events step nothing themselves, so the text stays.
handlertable::HandlerMaker MakeNumEditStep(handlertable::HandlerGesture::Kind kind, WORD key = 0) {
    return [kind, key](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* edit = new TbsSkinNumEdit(stage.container);
        edit->SetParent(stage.container);
        edit->SetBounds(10, 10, 120, 24);
        edit->SetText(u"5");
        edit->HandleNeeded();
        gesture.What = kind;
        gesture.Key = key;
        gesture.From = {20, 10};
        ExpectEditStateAfter(edit, false, [edit] { EXPECT_EQ(edit->Text(), u"5"); });
        return edit;
    };
}

// The cancel mode a user brings the focused edit: a click into the edit's
// text, then a press on a plain panel beside it on the same form. The edit is
// a skinned edit of its own, or the spin edit's inner one (whose owner is the
// spin edit). The points are taken at the first play: a replay plays them
// again wherever the raiser went.
handlertable::HandlerMaker MakeCancelMode(bool spinInner) {
    return [spinInner](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        TbsCustomEdit* edit = nullptr;
        if (spinInner) {
            auto* spin = new TbsSkinSpinEdit(stage.container);
            spin->SetParent(stage.container);
            spin->SetBounds(10, 10, 120, 24);
            spin->SetSkinData(skintest::StageSkin());
            spin->SetValue(5);
            spin->HandleNeeded();
            edit = &spin->Edit();
        } else {
            auto* skinned = new TbsSkinEdit(stage.container);
            skinned->SetParent(stage.container);
            skinned->SetBounds(10, 10, 150, 24);
            skinned->SetSkinData(skintest::StageSkin());
            skinned->SetText(u"5");
            skinned->HandleNeeded();
            edit = skinned;
        }
        auto* elsewhere = new wintest::ColorPanel(stage.container, cl::clGray);
        elsewhere->SetParent(stage.container);
        elsewhere->SetBounds(10, 80, 80, 40);
        struct Points {
            cl::TPoint Text;
            cl::TPoint Elsewhere;
        };
        auto at = std::make_shared<std::optional<Points>>();
        gesture.What = handlertable::HandlerGesture::Play;
        gesture.Raise = [edit, elsewhere, at] {
            const bool replay = at->has_value();
            if (!replay) *at = Points{edit->ClientToScreen({5, 5}), elsewhere->ClientToScreen({40, 20})};
            const int deadline = replay ? handlertable::kReplayDeadlineMs : handlertable::kHandlerDeadlineMs;
            for (const cl::TPoint point : {(*at)->Text, (*at)->Elsewhere}) {
                for (const DWORD flags : {DWORD{0}, DWORD{MOUSEEVENTF_LEFTDOWN}, DWORD{MOUSEEVENTF_LEFTUP}}) {
                    const bool taken = testing_support::MouseTaken(point, flags, deadline);
                    EXPECT_TRUE(taken || replay);
                }
            }
        };
        ExpectEditStateAfter(edit, false, [edit] { EXPECT_EQ(edit->Text(), u"5"); });
        if (spinInner) {
            // The spin edit outliving its edit (released by the handler)
            // still sizes, paints and steps.
            auto* spin = static_cast<TbsSkinSpinEdit*>(edit->Owner());
            EditStateCheck() = [spin, alive = cl::Survival{spin}, edit = EditStateCheck()] {
                edit();
                if (!alive) return;
                spin->SetBounds(10, 10, 130, 30);
                spin->Repaint();
                spin->SetValue(6);
                EXPECT_EQ(spin->Value(), 6);
            };
        }
        return edit;
    };
}

// A spin edit clicked on its text, which takes the focus there.
handlertable::HandlerMaker MakeSpinTextClick() {
    return [](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* spin = new TbsSkinSpinEdit(stage.container);
        spin->SetParent(stage.container);
        spin->SetBounds(10, 10, 120, 24);
        spin->SetSkinData(skintest::StageSkin());
        spin->HandleNeeded();
        gesture.What = handlertable::HandlerGesture::Click;
        gesture.Target = &spin->Edit();
        gesture.From = {5, 5};
        return spin;
    };
}

// A skinned edit that takes a typed key (a letter; a digit for the numeric
// edit), a click on its text or the pointer moving over it.
template <class Edit = TbsSkinEdit>
handlertable::HandlerMaker MakeTypedEdit(handlertable::HandlerGesture::Kind kind, WORD key = 'A') {
    return [kind, key](handlertable::HandlerStage& stage, handlertable::HandlerGesture& gesture) {
        auto* edit = new Edit(stage.container);
        edit->SetParent(stage.container);
        edit->SetBounds(10, 10, 200, 24);
        edit->SetSkinData(skintest::StageSkin());
        edit->HandleNeeded();
        gesture.What = kind;
        gesture.Key = key;
        gesture.From = {20, 10};
        gesture.To = {150, 12};
        return edit;
    };
}

template <class Control, class Event>
skintest::HandlerHook HookAny(Event Control::*event) {
    return skintest::HookEvent(event);
}

template <class Control>
skintest::HandlerHook HookEdit(cl::TNotifyEvent Control::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<Control&>(raiser).*event = [fire = std::move(fire)](cl::TObject*) { fire(); };
    };
}

using Gesture = handlertable::HandlerGesture;

const handlertable::HandlerRow kEditRows[] = {
    {"SpinEdit OnChange by an arrow click", MakeSpin(0, Gesture::Click), HookEdit(&TbsSkinSpinEdit::OnChange),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnChange by a held arrow's repeat", MakeSpin(1, Gesture::Hold), HookEdit(&TbsSkinSpinEdit::OnChange),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnUpButtonClick", MakeSpin(0, Gesture::Click), HookEdit(&TbsSkinSpinEdit::OnUpButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnDownButtonClick", MakeSpin(1, Gesture::Click), HookEdit(&TbsSkinSpinEdit::OnDownButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"UpDown OnChange by an arrow click", MakeUpDown(0, Gesture::Click), HookEdit(&TbsSkinUpDown::OnChange),
     skintest::WithSkinSize({sizeof(TbsSkinUpDown)})},
    {"UpDown OnChange by a held arrow's repeat", MakeUpDown(1, Gesture::Hold), HookEdit(&TbsSkinUpDown::OnChange),
     skintest::WithSkinSize({sizeof(TbsSkinUpDown)})},
    {"UpDown OnUpButtonClick", MakeUpDown(0, Gesture::Click), HookEdit(&TbsSkinUpDown::OnUpButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinUpDown)})},
    {"UpDown OnDownButtonClick", MakeUpDown(1, Gesture::Click), HookEdit(&TbsSkinUpDown::OnDownButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinUpDown)})},
    {"Edit OnButtonClick", MakeButtonEdit(TbsSkinEdit::kHitButton), HookEdit(&TbsSkinEdit::OnButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinEdit), sizeof(cl::TImageList)})},
    {"Edit OnLeftButtonClick", MakeButtonEdit(TbsSkinEdit::kHitLeftImage), HookEdit(&TbsSkinEdit::OnLeftButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinEdit), sizeof(cl::TImageList)})},
    {"Edit OnRightButtonClick", MakeButtonEdit(TbsSkinEdit::kHitRightImage), HookEdit(&TbsSkinEdit::OnRightButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinEdit), sizeof(cl::TImageList)})},
};

// The keys and focus of the text, which the spin edit hands on from its inner
// edit, and the skinned and numeric edits' own keys, focus and pointer; the
// focus comes once: it does not come again to an edit that has it. An edit
// deleted outright from its keys' or focus's events does not outlive it (the
// caller's error, which the library names): no named cases.
const handlertable::HandlerRow kEditKeyRows[] = {
    {"SpinEdit OnChange by the Up key", MakeSpinKey(VK_UP), HookEdit(&TbsSkinSpinEdit::OnChange),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnEditKeyDown", MakeSpinKey('5'), HookAny(&TbsSkinSpinEdit::OnEditKeyDown),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnEditKeyPress", MakeSpinKey('5'), HookAny(&TbsSkinSpinEdit::OnEditKeyPress),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnEditKeyUp", MakeSpinKey('5'), HookAny(&TbsSkinSpinEdit::OnEditKeyUp),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"Edit OnChange by a typed letter", MakeTypedEdit(Gesture::Keys), HookAny(&TbsSkinEdit::OnChange),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"SpinEdit OnEditEnter by a click on its text", MakeSpinTextClick(), HookEdit(&TbsSkinSpinEdit::OnEditEnter),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)}), 1, false},
    {"Edit OnEnter by a click on its text", MakeTypedEdit(Gesture::Click), HookAny(&TbsSkinEdit::OnEnter),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)}), 1, false},
    {"Edit OnKeyDown", MakeTypedEdit(Gesture::Keys), HookAny(&TbsSkinEdit::OnKeyDown),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"Edit OnKeyPress", MakeTypedEdit(Gesture::Keys), HookAny(&TbsSkinEdit::OnKeyPress),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"Edit OnKeyUp", MakeTypedEdit(Gesture::Keys), HookAny(&TbsSkinEdit::OnKeyUp),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"Edit OnExit by Tab", MakeTypedEdit(Gesture::Keys, VK_TAB), HookAny(&TbsSkinEdit::OnExit),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"Edit OnMouseDown", MakeTypedEdit(Gesture::Click), HookAny(&TbsSkinEdit::OnMouseDown),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"Edit OnMouseMove", MakeTypedEdit(Gesture::Move), HookAny(&TbsSkinEdit::OnMouseMove),
     skintest::WithSkinSize({sizeof(TbsSkinEdit)})},
    {"NumericEdit OnChange by a typed digit", MakeTypedEdit<TbsSkinNumericEdit>(Gesture::Keys, '5'),
     HookAny(&TbsSkinNumericEdit::OnChange), skintest::WithSkinSize({sizeof(TbsSkinNumericEdit)})},
    {"NumericEdit OnKeyDown", MakeTypedEdit<TbsSkinNumericEdit>(Gesture::Keys, '5'),
     HookAny(&TbsSkinNumericEdit::OnKeyDown), skintest::WithSkinSize({sizeof(TbsSkinNumericEdit)})},
};

// The number edit's steps, by its arrow keys and its wheel, of its own and
// in the spin edit, where they step the value and raise the arrows' click
// events; and the cancel mode of the focused edit. An edit deleted outright
// from its keys' or its cancel mode's events does not outlive it (the
// caller's error, which the library names): no named cases.
const handlertable::HandlerRow kEditStepRows[] = {
    {"SpinEdit OnUpButtonClick by the Up key", MakeSpinStep(VK_UP, 5), HookEdit(&TbsSkinSpinEdit::OnUpButtonClick),
     skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnDownButtonClick by the Down key", MakeSpinStep(VK_DOWN, 5),
     HookEdit(&TbsSkinSpinEdit::OnDownButtonClick), skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"SpinEdit OnUpButtonClick by the Up key at its top", MakeSpinStep(VK_UP, 10),
     HookEdit(&TbsSkinSpinEdit::OnUpButtonClick), skintest::WithSkinSize({sizeof(TbsSkinSpinEdit)})},
    {"NumEdit OnUpClick by the Up key", MakeNumEditStep(Gesture::Keys, VK_UP), HookEdit(&TbsSkinNumEdit::OnUpClick),
     skintest::WithSkinSize({sizeof(TbsSkinNumEdit)})},
    {"NumEdit OnDownClick by the Down key", MakeNumEditStep(Gesture::Keys, VK_DOWN),
     HookEdit(&TbsSkinNumEdit::OnDownClick), skintest::WithSkinSize({sizeof(TbsSkinNumEdit)})},
    {"NumEdit OnUpClick by the wheel", MakeNumEditStep(Gesture::Wheel), HookEdit(&TbsSkinNumEdit::OnUpClick),
     skintest::WithSkinSize({sizeof(TbsSkinNumEdit)})},
    {"Edit OnEditCancelMode by a press elsewhere", MakeCancelMode(false), HookAny(&TbsSkinEdit::OnEditCancelMode),
     skintest::WithSkinSize({sizeof(TbsSkinEdit), sizeof(wintest::ColorPanel)})},
    {"SpinEdit's edit OnEditCancelMode by a press elsewhere", MakeCancelMode(true),
     HookAny(&TbsSkinNumEdit::OnEditCancelMode),
     skintest::WithSkinSize({sizeof(TbsSkinNumEdit), sizeof(TbsSkinSpinEdit), sizeof(wintest::ColorPanel)})},
};

class EditHandlerTable : public skintest::SkinHandlerTable {};

TEST_P(EditHandlerTable, TheProgramGoesOnAndTheEditStops) {
    EditStateCheck() = {};
    Play(CheckEditState);
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, EditHandlerTable,
                         handlertable::HandlerCases(kEditRows, skintest::EveryAction()), handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Keys, EditHandlerTable, handlertable::HandlerCases(kEditKeyRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Steps, EditHandlerTable, handlertable::HandlerCases(kEditStepRows, skintest::EveryAction()),
                         handlertable::HandlerCaseName);
// The caller's error, named: the edit outlives its own outright delete.
INSTANTIATE_TEST_SUITE_P(Named, EditHandlerTable, handlertable::HandlerCases(kEditRows, skintest::NamedDelete()),
                         handlertable::HandlerCaseName);

// A held arrow out of reach (its container or form hidden or disabled, the
// focus gone) steps no more, nor on its release.
TEST(EditHeldReach, AHeldArrowStopsOnceItIsOutOfReach) {
    {
        SCOPED_TRACE("spin edit");
        TbsSkinSpinEdit* spin = nullptr;
        skintest::ExpectHeldStopsOutOfReach(
            [&](skintest::HeldStage& stage, cl::TPoint& point) {
                spin = new TbsSkinSpinEdit(stage.form);
                spin->SetParent(stage.container);
                spin->SetBounds(10, 10, 120, 24);
                spin->HandleNeeded();
                point = CentreOf(spin->ButtonRect(0));
                return spin;
            },
            [&] { return static_cast<int>(spin->Value()); });
    }
    {
        SCOPED_TRACE("up-down");
        TbsSkinUpDown* upDown = nullptr;
        skintest::ExpectHeldStopsOutOfReach(
            [&](skintest::HeldStage& stage, cl::TPoint& point) {
                upDown = new TbsSkinUpDown(stage.form);
                upDown->SetParent(stage.container);
                upDown->SetBounds(10, 10, 50, 25);
                upDown->SetMax(1000);
                upDown->HandleNeeded();
                point = CentreOf(upDown->Buttons().Up);
                return upDown;
            },
            [&] { return upDown->Position(); });
    }
}

} // namespace

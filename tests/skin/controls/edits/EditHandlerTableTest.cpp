// The edits' events under the handler table: the spin edit's and the
// up-down's change (by an arrow click and by a held arrow's repeat) and their
// arrow events, and the skinned edit's frame button and image buttons, each
// with every action a handler may take on what raised it.
#include "skin/controls/edits/TbsSkinEdit.h"
#include "skin/controls/edits/TbsSkinSpinEdit.h"
#include "skin/controls/edits/TbsSkinUpDown.h"

#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TImageList.h"

#include "tests/skin/controls/HandlerActionTable.h"
#include "tests/skin/controls/HeldReachCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using skincontrols::TbsSkinEdit;
using skincontrols::TbsSkinSpinEdit;
using skincontrols::TbsSkinUpDown;

namespace {

using skintest::CentreOf;

// A spin edit raising its event from arrow button (0 up, 1 down).
skintest::HandlerMaker MakeSpin(int button, skintest::HandlerGesture::Kind kind) {
    return [button, kind](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* spin = new TbsSkinSpinEdit(stage.form);
        spin->SetParent(stage.container);
        spin->SetBounds(10, 10, 120, 24);
        spin->SetSkinData(stage.skin.get());
        spin->HandleNeeded();
        gesture.What = kind;
        gesture.From = CentreOf(spin->ButtonRect(button));
        return spin;
    };
}

skintest::HandlerMaker MakeUpDown(int button, skintest::HandlerGesture::Kind kind) {
    return [button, kind](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* upDown = new TbsSkinUpDown(stage.form);
        upDown->SetParent(stage.container);
        upDown->SetBounds(10, 10, 50, 25);
        upDown->SetMin(-100);
        upDown->SetMax(100);
        upDown->SetSkinData(stage.skin.get());
        upDown->HandleNeeded();
        gesture.What = kind;
        const skinmodel::UpDownButtons& buttons = upDown->Buttons();
        gesture.From = CentreOf(button == 0 ? buttons.Up : buttons.Down);
        return upDown;
    };
}

// A skinned edit with its frame's button and an image button at each end of
// its text, clicked on part (one of the edit's hit codes for them).
std::function<cl::TWinControl*(skintest::HandlerStage&, skintest::HandlerGesture&)> MakeButtonEdit(LRESULT part) {
    return [part](skintest::HandlerStage& stage, skintest::HandlerGesture& gesture) {
        auto* images = new cl::TImageList(stage.form, 16, 16);
        cl::TBitmap bitmap(16, 16);
        bitmap.Canvas().Brush().SetColor(cl::clRed);
        bitmap.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
        images->Add(bitmap, nullptr);
        auto* edit = new TbsSkinEdit(stage.form);
        edit->SetParent(stage.container);
        edit->SetBounds(10, 10, 200, 24);
        // The skin has no element of this name: the default look, whose
        // frame has its button (the skin's edit element has none).
        edit->SetSkinDataName(u"buttonedit");
        edit->SetSkinData(stage.skin.get());
        edit->SetButtonMode(true);
        edit->SetImages(images);
        edit->SetLeftImageIndex(0);
        edit->SetRightImageIndex(0);
        edit->HandleNeeded();
        gesture.What = skintest::HandlerGesture::Click;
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

template <class Control>
skintest::HandlerHook HookEdit(cl::TNotifyEvent Control::*event) {
    return [event](cl::TControl& raiser, std::function<void()> fire) {
        static_cast<Control&>(raiser).*event = [fire = std::move(fire)](cl::TObject*) { fire(); };
    };
}

using Gesture = skintest::HandlerGesture;

const skintest::HandlerRow kEditRows[] = {
    {"SpinEdit OnChange by an arrow click",
     MakeSpin(0, Gesture::Click),
     HookEdit(&TbsSkinSpinEdit::OnChange),
     {sizeof(TbsSkinSpinEdit)}},
    {"SpinEdit OnChange by a held arrow's repeat",
     MakeSpin(1, Gesture::Hold),
     HookEdit(&TbsSkinSpinEdit::OnChange),
     {sizeof(TbsSkinSpinEdit)}},
    {"SpinEdit OnUpButtonClick",
     MakeSpin(0, Gesture::Click),
     HookEdit(&TbsSkinSpinEdit::OnUpButtonClick),
     {sizeof(TbsSkinSpinEdit)}},
    {"SpinEdit OnDownButtonClick",
     MakeSpin(1, Gesture::Click),
     HookEdit(&TbsSkinSpinEdit::OnDownButtonClick),
     {sizeof(TbsSkinSpinEdit)}},
    {"UpDown OnChange by an arrow click",
     MakeUpDown(0, Gesture::Click),
     HookEdit(&TbsSkinUpDown::OnChange),
     {sizeof(TbsSkinUpDown)}},
    {"UpDown OnChange by a held arrow's repeat",
     MakeUpDown(1, Gesture::Hold),
     HookEdit(&TbsSkinUpDown::OnChange),
     {sizeof(TbsSkinUpDown)}},
    {"UpDown OnUpButtonClick",
     MakeUpDown(0, Gesture::Click),
     HookEdit(&TbsSkinUpDown::OnUpButtonClick),
     {sizeof(TbsSkinUpDown)}},
    {"UpDown OnDownButtonClick",
     MakeUpDown(1, Gesture::Click),
     HookEdit(&TbsSkinUpDown::OnDownButtonClick),
     {sizeof(TbsSkinUpDown)}},
    {"Edit OnButtonClick",
     MakeButtonEdit(TbsSkinEdit::kHitButton),
     HookEdit(&TbsSkinEdit::OnButtonClick),
     {sizeof(TbsSkinEdit), sizeof(cl::TImageList)}},
    {"Edit OnLeftButtonClick",
     MakeButtonEdit(TbsSkinEdit::kHitLeftImage),
     HookEdit(&TbsSkinEdit::OnLeftButtonClick),
     {sizeof(TbsSkinEdit), sizeof(cl::TImageList)}},
    {"Edit OnRightButtonClick",
     MakeButtonEdit(TbsSkinEdit::kHitRightImage),
     HookEdit(&TbsSkinEdit::OnRightButtonClick),
     {sizeof(TbsSkinEdit), sizeof(cl::TImageList)}},
};

class EditHandlerTable : public skintest::HandlerTable {};

TEST_P(EditHandlerTable, TheProgramGoesOnAndTheEditStops) {
    Play();
}

INSTANTIATE_TEST_SUITE_P(EveryEventAndAction, EditHandlerTable, skintest::HandlerCases(kEditRows),
                         skintest::HandlerCaseName);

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

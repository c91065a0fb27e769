// The events a form raises itself, skinned and plain, under every action a
// handler may take: its OnResize while the caption buttons maximize, minimize
// and restore it and a double click rolls it up, its close events by the close
// box, Alt+F4 and Close, its activation and its show and hide; and the
// skinning component's window-state events, by the caption buttons and the
// state commands. Besides the harness's checks, a form a handler leaves is on
// the screen exactly when Visible() says so, and its caption holds no pressed
// button nor the mouse; after a window-state event it lies in the state the
// input asked for.
#include "tests/skin/forms/form/FormStage.h"
#include "tests/skin/forms/form/WindowRects.h"

#include "classlib/gui/forms/MonitorArea.h"
#include "skin/forms/form/caption/CaptionButtons.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/fade/SkinFormFade.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/state/SkinFormWindowState.h"

#include <string>

namespace form_events_table {

using namespace handlertable;
using formstage::SkinOf;

class SkinnedFormTable : public HandlerTable {};
class PlainFormTable : public HandlerTable {};
class SkinFormStateTable : public HandlerTable {};

const std::vector<std::size_t> kFormSizes{sizeof(cl::TForm), sizeof(skinforms::TbsBusinessSkinForm)};

// The raiser is the stage's form; prepare readies it, gesture says how the
// input reaches it.
HandlerMaker FormRaises(std::function<void(HandlerStage&, HandlerGesture&)> prepare) {
    return [prepare = std::move(prepare)](HandlerStage& stage, HandlerGesture& gesture) -> cl::TComponent* {
        prepare(stage, gesture);
        return stage.form;
    };
}

// A click on the k-th caption button (0: close, 1: maximize or restore, 2: minimize).
HandlerMaker ClickCaptionButton(int k, std::function<void(HandlerStage&)> before = {}) {
    return FormRaises([k, before = std::move(before)](HandlerStage& stage, HandlerGesture& gesture) {
        if (before) before(stage);
        gesture.What = HandlerGesture::Click;
        gesture.From = formstage::CaptionButtonAt(*stage.form, k);
    });
}

// A call of the form's own (an event that starts from code).
HandlerMaker CallOnForm(std::function<void(cl::TCustomForm&)> call, std::function<void(HandlerStage&)> before = {}) {
    return FormRaises(
        [call = std::move(call), before = std::move(before)](HandlerStage& stage, HandlerGesture& gesture) {
            if (before) before(stage);
            gesture.What = HandlerGesture::Call;
            cl::TCustomForm* form = stage.form;
            gesture.Raise = [call, form] { call(*form); };
        });
}

void MaximizeFirst(HandlerStage& stage) {
    SkinOf(stage)->SetWindowState(cl::wsMaximized);
    wintest::App().ProcessMessages();
}

void MinimizeFirst(HandlerStage& stage) {
    SkinOf(stage)->SetWindowState(cl::wsMinimized);
    wintest::App().ProcessMessages();
}

// Minimized by the platform, as an unskinned window: the component's state
// stays normal and the restore command goes on to the platform.
void MinimizeByPlatformFirst(HandlerStage& stage) {
    SkinOf(stage)->States().SetMinimizeDefault(true);
    MinimizeFirst(stage);
    ASSERT_TRUE(wintest::PumpUntil([&] { return ::IsIconic(stage.form->Handle()) != FALSE; }));
}

void RollUpFirst(HandlerStage& stage) {
    SkinOf(stage)->SetRollUpState(true);
    wintest::App().ProcessMessages();
}

// Rolled up while maximized: the restore rolls it down on its way.
void MaximizeAndRollUpFirst(HandlerStage& stage) {
    MaximizeFirst(stage);
    RollUpFirst(stage);
}

void HideFirst(HandlerStage& stage) {
    stage.form->Hide();
    wintest::App().ProcessMessages();
}

void FadeInAndHideFirst(HandlerStage& stage) {
    SkinOf(stage)->Fade().SetAlphaBlendAnimation(true);
    HideFirst(stage);
}

// The platform's command for the form's window, as its caption's boxes send it.
HandlerMaker SystemCommand(WPARAM command, std::function<void(HandlerStage&)> before = {}) {
    return CallOnForm([command](cl::TCustomForm& form) { ::SendMessageW(form.Handle(), WM_SYSCOMMAND, command, 0); },
                      std::move(before));
}

HandlerMaker AltF4() {
    return FormRaises([](HandlerStage&, HandlerGesture& gesture) {
        gesture.What = HandlerGesture::Keys;
        gesture.Modifier = VK_MENU;
        gesture.Key = VK_F4;
    });
}

HandlerMaker ClickOnForm() {
    return FormRaises([](HandlerStage& stage, HandlerGesture& gesture) {
        formstage::Activate(*stage.otherForm);
        gesture.What = HandlerGesture::Click;
        gesture.From = {30, 30};
    });
}

HandlerMaker ClickOnOtherForm() {
    return FormRaises([](HandlerStage& stage, HandlerGesture& gesture) {
        gesture.What = HandlerGesture::Click;
        gesture.Target = stage.otherContainer;
        gesture.From = {150, 100};
    });
}

void HookResize(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnResize = [fire](cl::TObject*) { fire(); };
}
void HookCloseQuery(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnCloseQuery = [fire](cl::TObject*, bool&) { fire(); };
}
void HookClose(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnClose = [fire](cl::TObject*, cl::TCloseAction&) { fire(); };
}
void HookActivate(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnActivate = [fire](cl::TObject*) { fire(); };
}
void HookDeactivate(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnDeactivate = [fire](cl::TObject*) { fire(); };
}
void HookShow(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnShow = [fire](cl::TObject*) { fire(); };
}
void HookHide(cl::TComponent& raiser, std::function<void()> fire) {
    static_cast<cl::TCustomForm&>(raiser).OnHide = [fire](cl::TObject*) { fire(); };
}

// The component's window-state events; the hook finds the component of the
// form the table raises on.
using StateEvent = skinforms::SkinFormWindowState::TNotifyEvent skinforms::SkinFormWindowState::*;

HandlerHook HookState(StateEvent event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        skinforms::TbsBusinessSkinForm* component =
            skinforms::GetSkinFormComponent(&static_cast<cl::TCustomForm&>(raiser));
        ASSERT_NE(component, nullptr);
        component->States().*event = [fire](cl::TObject*) { fire(); };
    };
}

const HandlerHook kHookMaximize = HookState(&skinforms::SkinFormWindowState::OnMaximize);
const HandlerHook kHookMinimize = HookState(&skinforms::SkinFormWindowState::OnMinimize);
const HandlerHook kHookRestore = HookState(&skinforms::SkinFormWindowState::OnRestore);
const HandlerHook kHookRollUp = HookState(&skinforms::SkinFormWindowState::OnChangeRollUpState);

const auto kShow = [](cl::TCustomForm& form) { form.Show(); };
const auto kHide = [](cl::TCustomForm& form) { form.Hide(); };
const auto kClose = [](cl::TCustomForm& form) { form.Close(); };

const HandlerRow kSkinnedFormRows[] = {
    {"OnResize by the maximize button", ClickCaptionButton(1), HookResize, kFormSizes},
    {"OnResize by the minimize button", ClickCaptionButton(2), HookResize, kFormSizes},
    {"OnResize by the restore button", ClickCaptionButton(1, MaximizeFirst), HookResize, kFormSizes},
    // The system menu's roll-up command: a press on the caption starts the
    // platform's move loop, which a test's input cannot end by a double click.
    {"OnResize by the roll up command", SystemCommand(skinforms::kSysCommandRollUp), HookResize, kFormSizes},
    {"OnCloseQuery by the close button", ClickCaptionButton(0), HookCloseQuery, kFormSizes},
    {"OnClose by the close button", ClickCaptionButton(0), HookClose, kFormSizes},
    {"OnHide by the close button", ClickCaptionButton(0), HookHide, kFormSizes},
    {"OnClose by Alt F4", AltF4(), HookClose, kFormSizes},
    {"OnClose by Close", CallOnForm(kClose), HookClose, kFormSizes},
    {"OnActivate by a click", ClickOnForm(), HookActivate, kFormSizes},
    {"OnDeactivate by a click elsewhere", ClickOnOtherForm(), HookDeactivate, kFormSizes},
    {"OnShow by Show", CallOnForm(kShow, HideFirst), HookShow, kFormSizes, 1, false},
    {"OnShow by Show fading in", CallOnForm(kShow, FadeInAndHideFirst), HookShow, kFormSizes, 1, false},
};

const HandlerRow kPlainFormRows[] = {
    {"OnResize by the maximize command", SystemCommand(SC_MAXIMIZE), HookResize, kFormSizes},
    {"OnResize by the minimize command", SystemCommand(SC_MINIMIZE), HookResize, kFormSizes},
    {"OnCloseQuery by Alt F4", AltF4(), HookCloseQuery, kFormSizes},
    {"OnClose by Alt F4", AltF4(), HookClose, kFormSizes},
    {"OnCloseQuery by Close", CallOnForm(kClose), HookCloseQuery, kFormSizes},
    {"OnClose by Close", CallOnForm(kClose), HookClose, kFormSizes},
    {"OnActivate by a click", ClickOnForm(), HookActivate, kFormSizes},
    {"OnDeactivate by a click elsewhere", ClickOnOtherForm(), HookDeactivate, kFormSizes},
    {"OnShow by Show", CallOnForm(kShow, HideFirst), HookShow, kFormSizes, 1, false},
    {"OnHide by Hide", CallOnForm(kHide), HookHide, kFormSizes, 1, false},
};

// The component's window-state events raise with the component as their
// sender, but a component has no window to hide, disable or move: the table's
// raiser is its form, which a handler of the component may hide, disable or
// move, and releasing the component itself is the stage's ReleaseSkinning.
// The skin a handler may delete is freed with them.
const std::vector<std::size_t> kStateSizes{sizeof(cl::TForm), sizeof(skinforms::TbsBusinessSkinForm),
                                           sizeof(skincore::TbsSkinData)};

// Where a row's input leaves the form: the state the component reports.
struct StateAfter {
    cl::TWindowState State;
    bool RolledUp;
};
constexpr StateAfter kMaximized{cl::wsMaximized, false};
constexpr StateAfter kMinimized{cl::wsMinimized, false};
constexpr StateAfter kRestored{cl::wsNormal, false};
constexpr StateAfter kRolledUp{cl::wsNormal, true};

// The state the row being played leaves, which its maker sets as it readies
// the form; one row plays at a time.
StateAfter expectedAfter = kRestored;

HandlerMaker Leaving(StateAfter after, HandlerMaker make) {
    return [after, make = std::move(make)](HandlerStage& stage, HandlerGesture& gesture) {
        expectedAfter = after;
        return make(stage, gesture);
    };
}

const HandlerRow kSkinFormStateRows[] = {
    {"OnMaximize by the maximize button", Leaving(kMaximized, ClickCaptionButton(1)), kHookMaximize, kStateSizes},
    {"OnMaximize by the maximize command", Leaving(kMaximized, SystemCommand(SC_MAXIMIZE)), kHookMaximize, kStateSizes},
    {"OnMinimize by the minimize button", Leaving(kMinimized, ClickCaptionButton(2)), kHookMinimize, kStateSizes},
    {"OnMinimize by the minimize command", Leaving(kMinimized, SystemCommand(SC_MINIMIZE)), kHookMinimize, kStateSizes},
    {"OnRestore by the restore button", Leaving(kRestored, ClickCaptionButton(1, MaximizeFirst)), kHookRestore,
     kStateSizes},
    {"OnRestore by the restore button of a minimized form", Leaving(kRestored, ClickCaptionButton(1, MinimizeFirst)),
     kHookRestore, kStateSizes},
    {"OnRestore by the restore command", Leaving(kRestored, SystemCommand(SC_RESTORE, MaximizeFirst)), kHookRestore,
     kStateSizes},
    {"OnRestore by the restore command of a form the platform minimized",
     Leaving(kRestored, SystemCommand(SC_RESTORE, MinimizeByPlatformFirst)), kHookRestore, kStateSizes},
    {"OnChangeRollUpState by the roll up command", Leaving(kRolledUp, SystemCommand(skinforms::kSysCommandRollUp)),
     kHookRollUp, kStateSizes},
    {"OnChangeRollUpState by the restore command", Leaving(kRestored, SystemCommand(SC_RESTORE, RollUpFirst)),
     kHookRollUp, kStateSizes},
    // The restore rolls the form down on its way, and goes on after the event.
    {"OnChangeRollUpState by the restore button of a form rolled up while maximized",
     Leaving(kRestored, ClickCaptionButton(1, MaximizeAndRollUpFirst)), kHookRollUp, kStateSizes},
};

// The form a handler left: on the screen exactly while Visible() says so, no
// caption button left pressed, the mouse not held.
void ExpectFormSettled(HandlerStage& stage) {
    cl::TCustomForm& form = *stage.form;
    testing_support::ParkPointer();
    wintest::App().ProcessMessages();
    EXPECT_EQ(::IsWindowVisible(form.Handle()) != FALSE, form.Visible())
        << "the window is on the screen while Visible() says otherwise, or the other way round";
    if (skinforms::TbsBusinessSkinForm* component = SkinOf(stage)) {
        EXPECT_EQ(component->Buttons().Pressed(), -1) << "a caption button stays pressed";
        if (!form.Visible()) {
            EXPECT_FALSE(component->LayerBorder().Visible()) << "the border outlived its form";
        }
    }
    EXPECT_NE(::GetCapture(), form.Handle()) << "the form holds the mouse";
}

// The state the row's input asked for is the one the component reports and
// the one the form lies in, whatever the handler did beside it; the platform
// holds no state of its own behind the component's back. A form its handler
// moved into another form, or whose component went, keeps the platform's
// states in step with its own. The component is gone exactly when the
// handler released it.
void ExpectStateSane(HandlerStage& stage, HandlerAction action, const StateAfter& after) {
    cl::TCustomForm& form = *stage.form;
    HWND window = form.Handle();
    skinforms::TbsBusinessSkinForm* component = SkinOf(stage);
    EXPECT_EQ(component == nullptr, action == HandlerAction::ReleaseSkinning)
        << "the skinning component is gone though the handler kept it, or stays though it was released";
    if (component == nullptr || form.Parent() != nullptr) {
        EXPECT_EQ(::IsZoomed(window) != FALSE, form.WindowState() == cl::wsMaximized);
        EXPECT_EQ(::IsIconic(window) != FALSE, form.WindowState() == cl::wsMinimized);
        return;
    }
    EXPECT_EQ(component->WindowState(), after.State);
    EXPECT_EQ(component->RollUpState(), after.RolledUp);
    EXPECT_FALSE(::IsZoomed(window)) << "the platform maximized the skinned form";
    EXPECT_FALSE(::IsIconic(window)) << "the platform minimized the skinned form";
    const int captionHeight = component->States().SizeLimitsNow().GetMinHeight();
    const cl::TRect bounds = form.BoundsRect();
    if (after.State == cl::wsMaximized) {
        // Where no task bar takes any of the screen, the form stops a pixel
        // short of each side, for a task bar that hides itself.
        const cl::TRect area = cl::MonitorAreaOf(window, true);
        const bool fills = bounds.Left - area.Left <= 1 && bounds.Top - area.Top <= 1 &&
                           area.Right - bounds.Right <= 1 && area.Bottom - bounds.Bottom <= 1 &&
                           cl::IntersectRect(bounds, area) == bounds;
        EXPECT_TRUE(fills) << "maximized, the form lies at " << skin_forms_test::RectText(bounds)
                           << ", not over its work area " << skin_forms_test::RectText(area);
    } else if (after.State == cl::wsMinimized) {
        EXPECT_EQ(bounds.Height(), captionHeight) << "minimized, the form is more than its caption";
        EXPECT_EQ(bounds.Bottom, cl::MonitorAreaOf(window, true).Bottom) << "minimized, the form is off the bottom row";
    } else if (after.RolledUp) {
        EXPECT_EQ(bounds.Height(), captionHeight) << "rolled up, the form is more than its caption";
        EXPECT_EQ(bounds.TopLeft(), formstage::kFormBounds.TopLeft()) << "rolled up, the form moved";
    } else {
        EXPECT_TRUE(bounds == formstage::kFormBounds)
            << "restored, the form lies at " << skin_forms_test::RectText(bounds) << ", not back at "
            << skin_forms_test::RectText(formstage::kFormBounds);
    }
}

TEST_P(SkinFormStateTable, SkinnedForm) {
    const HandlerAction action = std::get<1>(GetParam());
    formstage::PlayFormRow(*std::get<0>(GetParam()), action, true, [action](HandlerStage& stage) {
        ExpectStateSane(stage, action, expectedAfter);
        ExpectFormSettled(stage);
    });
}

TEST_P(SkinnedFormTable, SkinnedForm) {
    formstage::PlayFormRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), true, ExpectFormSettled);
}

TEST_P(PlainFormTable, PlainForm) {
    formstage::PlayFormRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), false, ExpectFormSettled);
}

INSTANTIATE_TEST_SUITE_P(Form, SkinnedFormTable,
                         HandlerCases(kSkinnedFormRows, {std::begin(kEveryAction), std::end(kEveryAction)}),
                         HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Form, SkinFormStateTable,
                         HandlerCases(kSkinFormStateRows, {std::begin(kEveryAction), std::end(kEveryAction)}),
                         HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Form, PlainFormTable,
                         HandlerCases(kPlainFormRows, {std::begin(kEveryAction), std::end(kEveryAction)}),
                         HandlerCaseName);

// The caller's error, named: the form deleted outright inside its own
// activation, which the libraries survive (not its close events: Close goes
// on with the form).
const HandlerRow kNamedFormRows[] = {kPlainFormRows[6], kPlainFormRows[7]};
INSTANTIATE_TEST_SUITE_P(FormNamed, PlainFormTable, HandlerCases(kNamedFormRows, {HandlerAction::DeleteRaiser}),
                         HandlerCaseName);

} // namespace form_events_table

// Handlers that free or change what raised them, on a skinned form: the
// fade-in of the form's own Show, the form animation's show with the layered
// border held back for it, the caption objects' mouse events, and a form
// released while another fades in. Each row does one thing a handler may do;
// freed memory is refilled right after the free, so a later read of it shows.
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/controls/buttons/TbsSkinButton.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataUserObject.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/fade/SkinFormFade.h"
#include "skin/forms/form/layer/TbsFormLayerBorder.h"
#include "skin/forms/form/layer/TbsFormLayerWindow.h"
#include "skin/forms/form/mouse/SkinFormCaptionMouse.h"
#include "skin/forms/form/paint/SkinFormPainter.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The batched build compiles the form's tests together.
namespace skin_form_handlers_test {

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;

namespace {

std::unique_ptr<TbsSkinData> HandlersLayerSkin() {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin);
    testing_support::AddSyntheticLayerFrame(*skin);
    return skin;
}

// What a handler does in a row.
enum class Act { DeleteForm, ReleaseForm, DeleteComponent, HideForm, DisableForm, ChangeSkin };

struct ActRow {
    const char* name;
    Act act;
};

constexpr ActRow kActs[] = {{"delete the form", Act::DeleteForm},           {"release the form", Act::ReleaseForm},
                            {"delete the component", Act::DeleteComponent}, {"hide the form", Act::HideForm},
                            {"disable the form", Act::DisableForm},         {"change the skin", Act::ChangeSkin}};

// A skinned form (not shown yet) with its component and a second skin to
// change to; frees with a refill of the freed blocks.
struct HandlerForm {
    using SkinMaker = std::unique_ptr<TbsSkinData> (*)();

    std::unique_ptr<TbsSkinData> skin;
    std::unique_ptr<TbsSkinData> otherSkin;
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    TbsBusinessSkinForm* component = nullptr;
    bool formFreed = false;
    bool componentFreed = false;
    testing_support::FreedMemoryScrub scrub;

    explicit HandlerForm(SkinMaker make = HandlersLayerSkin) : skin(make()), otherSkin(make()) {
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(skin.get());
        form->SetBounds(200, 150, 300, 200);
        new testing_support::FreeWatch(form.get(), formFreed);
        new testing_support::FreeWatch(component, componentFreed);
    }
    ~HandlerForm() {
        if (component) component->SetSkinData(nullptr);
    }

    void Do(Act act) {
        // The outright deletes are the caller's error where an event is
        // under way: named, and survived.
        testing_support::ExpectCallerErrors named;
        switch (act) {
        case Act::DeleteForm:
            component = nullptr;
            form.reset();
            break;
        case Act::ReleaseForm:
            form->Release();
            break;
        case Act::DeleteComponent:
            cl::FreeComponent(std::exchange(component, nullptr));
            break;
        case Act::HideForm:
            form->Hide();
            break;
        case Act::DisableForm:
            form->SetEnabled(false);
            break;
        case Act::ChangeSkin:
            component->SetSkinData(otherSkin.get());
            break;
        }
        scrub.Scrub({sizeof(TbsBusinessSkinForm), sizeof(cl::TForm), sizeof(skinforms::TbsFormLayerBorder),
                     sizeof(skinforms::TbsFormLayerWindow)});
    }

    // Until a released form has gone; the fixture lets go of it then.
    bool AwaitFreed() {
        if (!wintest::PumpUntil([this] { return formFreed; })) return false;
        component = nullptr;
        static_cast<void>(form.release());
        return true;
    }

    // The form that stayed shows and hides again, skinned or not.
    void StillWorks() {
        ASSERT_TRUE(form);
        const HWND window = form->Handle();
        form->SetEnabled(true);
        form->Show();
        EXPECT_TRUE(::IsWindowVisible(window));
        form->Hide();
        EXPECT_FALSE(::IsWindowVisible(window));
        form->Show();
        EXPECT_TRUE(::IsWindowVisible(window));
    }
};

bool ShowsWindow(const cl::TMessage& m) {
    return m.Msg == WM_WINDOWPOSCHANGED && (reinterpret_cast<const WINDOWPOS*>(m.LParam)->flags & SWP_SHOWWINDOW) != 0;
}

} // namespace

// The fade-in runs inside the form's own Show and pumps messages: a handler
// run there (a message posted as the show starts, as a timer's would come)
// does each thing in turn. The form freed outright there was read again by
// the form's show after the pump.
TEST(SkinFormHandlersTest, AHandlerDuringTheFadeInOfTheFormsOwnShowTakesEachAction) {
    constexpr UINT kActNow = WM_APP + 0x3B1;
    for (const ActRow& row : kActs) {
        SCOPED_TRACE(row.name);
        HandlerForm f;
        f.component->Fade().SetAlphaBlendAnimation(true);
        int stepsAfter = 0;
        bool acted = false;
        bool posted = false;
        f.component->Fade().OnFadeStep = [&](int) {
            if (acted) ++stepsAfter;
        };
        const HWND window = f.form->Handle();
        f.form->InstallWindowProcHook([&, window](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg == kActNow) {
                acted = true;
                return f.Do(row.act);
            }
            // The first show only: the form's later shows are its check.
            if (ShowsWindow(m) && !std::exchange(posted, true)) ::PostMessageW(window, kActNow, 0, 0);
            next(m);
        });
        f.form->Show();
        ASSERT_TRUE(acted);
        switch (row.act) {
        case Act::DeleteForm:
            EXPECT_TRUE(f.formFreed);
            EXPECT_FALSE(::IsWindow(window));
            continue;
        case Act::ReleaseForm:
            EXPECT_FALSE(f.formFreed) << "a release waits for the fade's pump";
            ASSERT_TRUE(f.AwaitFreed());
            EXPECT_FALSE(::IsWindow(window));
            continue;
        case Act::DeleteComponent:
            EXPECT_EQ(stepsAfter, 0);
            EXPECT_FALSE(f.formFreed);
            break;
        case Act::HideForm:
            EXPECT_EQ(stepsAfter, 0) << "the fade went on behind the hidden form";
            EXPECT_FALSE(::IsWindowVisible(window)) << "the fade showed the form again";
            break;
        default:
            break;
        }
        f.StillWorks();
    }
}

// A form hidden or freed at one of the steps of its fade-in (the step's own
// handler does it): the fade stops there. A form hidden stays hidden, its
// layered border with it, and shows again at its next Show; nothing that went
// is touched.
TEST(SkinFormHandlersTest, TheFadeInStopsAtAStepWhoseHandlerHidesOrFreesTheForm) {
    const ActRow rows[] = {{"hide the form", Act::HideForm},
                           {"delete the form", Act::DeleteForm},
                           {"release the form", Act::ReleaseForm},
                           {"delete the component", Act::DeleteComponent}};
    constexpr int kActingStep = 3;
    for (const ActRow& row : rows) {
        SCOPED_TRACE(row.name);
        HandlerForm f;
        f.component->Fade().SetAlphaBlendAnimation(true);
        int steps = 0;
        int stepsAfter = 0;
        bool acted = false;
        f.component->Fade().OnFadeStep = [&](int) {
            if (acted) {
                ++stepsAfter;
                return;
            }
            if (++steps < kActingStep) return;
            acted = true;
            f.Do(row.act);
        };
        const HWND window = f.form->Handle();
        f.form->Show();
        ASSERT_TRUE(acted);
        switch (row.act) {
        case Act::DeleteForm:
            EXPECT_FALSE(::IsWindow(window));
            continue;
        case Act::ReleaseForm:
            // The form goes once the show is over: its fade may end first.
            EXPECT_FALSE(f.formFreed);
            ASSERT_TRUE(f.AwaitFreed());
            EXPECT_FALSE(::IsWindow(window));
            continue;
        case Act::HideForm:
            EXPECT_EQ(stepsAfter, 0) << "the fade went on";
            wintest::App().ProcessMessages();
            EXPECT_FALSE(::IsWindowVisible(window)) << "the fade showed the form again";
            EXPECT_FALSE(f.component->LayerBorder().Visible()) << "the border came back without its form";
            f.component->Fade().OnFadeStep = nullptr;
            break;
        default:
            EXPECT_EQ(stepsAfter, 0) << "the fade went on";
            EXPECT_TRUE(::IsWindowVisible(window));
            break;
        }
        f.StillWorks();
    }
}

// A form released from its skinned button's click while another form fades
// in: the release waits until the fade's pump has ended, the click's code
// returns into a whole button, and the form goes after.
TEST(SkinFormHandlersTest, AFormReleasedWhileAnotherFadesInGoesAfterTheShow) {
    HandlerForm a;
    HandlerForm b;
    b.component->Fade().SetAlphaBlend(true);
    b.component->Fade().SetAlphaBlendAnimation(true);
    auto* button = new skincontrols::TbsSkinButton(a.form.get());
    button->SetParent(a.form.get());
    button->SetBounds(20, 20, 100, 30);
    a.form->Show();
    wintest::WaitUntilOnScreen(a.form->Handle());
    bool freedInsideShow = true;
    bool clicked = false;
    button->OnClick = [&](cl::TObject*) {
        clicked = true;
        a.form->Release();
        b.form->Show();
        freedInsideShow = a.formFreed;
        a.scrub.Scrub({sizeof(skincontrols::TbsSkinButton), sizeof(cl::TForm)});
    };
    // The input alone is waited for: the button is gone once the form is.
    const cl::TPoint centre = button->ClientToScreen({50, 15});
    ASSERT_TRUE(testing_support::MouseTaken(centre));
    ASSERT_TRUE(testing_support::MouseTaken(centre, MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(testing_support::MouseTaken(centre, MOUSEEVENTF_LEFTUP));
    ASSERT_TRUE(wintest::PumpUntil([&] { return clicked; }));
    testing_support::ParkPointer();
    EXPECT_FALSE(freedInsideShow);
    ASSERT_TRUE(a.AwaitFreed());
    EXPECT_TRUE(::IsWindowVisible(b.form->Handle()));
}

// The form animation tells the skinned form to hold its layered border back
// while its show plays: freed during that play, or from the form's OnActivate
// before the play, it still lets the border come in.
TEST(SkinFormHandlersTest, TheFormAnimationFreedBeforeItsShowEndsLetsTheBorderIn) {
    constexpr UINT kFreeAnimator = WM_APP + 0x3B2;
    enum class When { DuringPlay, OnActivate };
    struct Case {
        const char* name;
        When when;
    };
    const Case cases[] = {{"during its show play", When::DuringPlay}, {"from OnActivate", When::OnActivate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerForm f;
        auto* list = new skincore::TseAnimationList(f.form.get());
        auto* item = new skincore::TseAnimation(f.form.get());
        item->SetParentComponent(list);
        item->SetEffect(u"[ FADE ] - Fade");
        item->SetTime(200);
        auto* animator = new skincore::TseAnimationForm(f.form.get());
        animator->SetShowAnimation(item);
        animator->Loaded();
        bool animatorFreed = false;
        new testing_support::FreeWatch(animator, animatorFreed);
        const HWND window = f.form->Handle();
        f.form->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeAnimator) return next(m);
            // The caller's error where the animation's event is under way: named, and survived.
            testing_support::ExpectCallerErrors named;
            cl::FreeComponent(animator);
            f.scrub.Scrub({sizeof(skincore::TseAnimationForm)});
        });
        if (c.when == When::DuringPlay)
            item->SetOnStart([window](cl::TObject*) { ::PostMessageW(window, kFreeAnimator, 0, 0); });
        else
            f.form->OnActivate = [&](cl::TObject*) {
                if (!animatorFreed) ::SendMessageW(window, kFreeAnimator, 0, 0);
            };
        f.form->Show();
        ASSERT_TRUE(wintest::PumpUntil([&] { return animatorFreed; }));
        EXPECT_TRUE(wintest::PumpUntil([&] { return f.component->LayerBorder().Visible(); }))
            << "the border is held back for good";
        EXPECT_TRUE(f.component->LayerBorderInUse());
        f.form->OnActivate = nullptr;
    }
}

// The caption objects' mouse events, by real input on the maximize button,
// each with a handler that does one thing: nothing freed is touched, a
// release on the button whose handler took the form or the component away
// runs no command, and a form that stays still works.
namespace {

enum class CaptionEvent { Enter, Move, Down, Up };

struct CaptionEventRow {
    const char* name;
    CaptionEvent event;
};

constexpr CaptionEventRow kCaptionEvents[] = {{"mouse enter", CaptionEvent::Enter},
                                              {"mouse move", CaptionEvent::Move},
                                              {"mouse down", CaptionEvent::Down},
                                              {"mouse up", CaptionEvent::Up}};

// The centre of the k-th caption button from the right end of the row.
cl::TPoint CaptionSlot(HWND window, int k) {
    RECT r{};
    ::GetWindowRect(window, &r);
    const int right = (r.right - r.left) - testing_support::kFormBorder -
                      k * (testing_support::kCaptionButtonWidth + testing_support::kButtonsGap);
    return {r.left + right - testing_support::kCaptionButtonWidth / 2,
            r.top + testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
}

std::unique_ptr<TbsSkinData> HandlersCaptionSkin() {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin, true, false);
    return skin;
}

} // namespace

TEST(SkinFormHandlersTest, EachCaptionObjectEventTakesEachHandlersAction) {
    for (const CaptionEventRow& event : kCaptionEvents) {
        for (const ActRow& row : kActs) {
            SCOPED_TRACE(std::string(event.name) + ", " + row.name);
            HandlerForm f(HandlersCaptionSkin);
            f.form->Show();
            wintest::WaitUntilOnScreen(f.form->Handle());
            ::SetForegroundWindow(f.form->Handle());
            ASSERT_TRUE(wintest::PumpUntil([&] { return f.component->FormActive(); }));
            const HWND window = f.form->Handle();
            const cl::TPoint button = CaptionSlot(window, 1);
            bool acted = false;
            const auto act = [&] {
                if (std::exchange(acted, true)) return;
                f.Do(row.act);
            };
            skinforms::SkinFormCaptionMouse& mouse = f.component->Mouse();
            switch (event.event) {
            case CaptionEvent::Enter:
                mouse.OnMouseEnterEvent = [&](const std::u16string&) { act(); };
                break;
            case CaptionEvent::Move:
                mouse.OnMouseMoveEvent = [&](const std::u16string&, int, int, const cl::TRect&) { act(); };
                break;
            case CaptionEvent::Down:
                mouse.OnMouseDownEvent = [&](const std::u16string&, int, int, const cl::TRect&, cl::TMouseButton) {
                    act();
                };
                break;
            case CaptionEvent::Up:
                mouse.OnMouseUpEvent = [&](const std::u16string&, int, int, const cl::TRect&, cl::TMouseButton) {
                    act();
                };
                break;
            }
            testing_support::InjectMouse(button);
            testing_support::InjectMouse({button.X + 1, button.Y});
            testing_support::InjectMouse(button, MOUSEEVENTF_LEFTDOWN);
            testing_support::InjectMouse(button, MOUSEEVENTF_LEFTUP);
            ASSERT_TRUE(wintest::PumpUntil([&] { return acted; }));
            testing_support::ParkPointer();
            if (row.act == Act::ReleaseForm) {
                ASSERT_TRUE(f.AwaitFreed());
                EXPECT_FALSE(::IsWindow(window));
                continue;
            }
            if (row.act == Act::DeleteForm) {
                EXPECT_FALSE(::IsWindow(window));
                continue;
            }
            if (::GetCapture() == window) ::ReleaseCapture();
            if (row.act == Act::DeleteComponent) {
                EXPECT_EQ(f.form->WindowState(), cl::wsNormal) << "a command ran after the component went";
                EXPECT_FALSE(::IsZoomed(window));
            } else {
                EXPECT_EQ(f.component->Buttons().Pressed(), -1);
                mouse.OnMouseEnterEvent = nullptr;
                mouse.OnMouseMoveEvent = nullptr;
                mouse.OnMouseDownEvent = nullptr;
                mouse.OnMouseUpEvent = nullptr;
            }
            f.StillWorks();
        }
    }
}

// A caption button's OnMouseDownEvent that puts the form inside another form,
// by real input: the button does not stay pressed, the form does not keep
// the mouse, and a click on a third form reaches it.
TEST(SkinFormHandlersTest, ACaptionPressWhoseHandlerReparentsTheFormLeavesTheMouseFree) {
    // Made first, so that it outlives the form it takes in.
    wintest::FormPtr host(wintest::MakeShownForm(400, 300));
    host->SetBounds(560, 120, 420, 340);
    host->Show();
    wintest::FormPtr other(wintest::MakeShownForm(200, 100));
    other->SetBounds(40, 420, 220, 140);
    other->Show();
    auto* target = new wintest::ColorPanel(other.get());
    target->SetParent(other.get());
    target->SetBounds(10, 10, 100, 50);
    HandlerForm f(HandlersCaptionSkin);
    f.form->Show();
    wintest::WaitUntilOnScreen(f.form->Handle());
    ::SetForegroundWindow(f.form->Handle());
    ASSERT_TRUE(wintest::PumpUntil([&] { return f.component->FormActive(); }));
    const cl::TPoint button = CaptionSlot(f.form->Handle(), 1);
    bool reparented = false;
    f.component->Mouse().OnMouseDownEvent = [&](const std::u16string&, int, int, const cl::TRect&, cl::TMouseButton) {
        f.form->SetParent(host.get());
        f.form->SetBounds(10, 10, 300, 200);
        reparented = true;
    };
    testing_support::InjectMouse(button);
    testing_support::InjectMouse({button.X + 1, button.Y});
    ASSERT_TRUE(testing_support::MouseTaken(button, MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(wintest::PumpUntil([&] { return reparented; }));
    // The release lands where the form no longer is: nothing of ours may
    // take it unless the form still holds the mouse.
    testing_support::InjectMouse(button, MOUSEEVENTF_LEFTUP);
    testing_support::ParkPointer();
    wintest::App().ProcessMessages();
    EXPECT_EQ(f.component->Buttons().Pressed(), -1) << "the button stays pressed";
    EXPECT_NE(::GetCapture(), f.form->Handle()) << "the form holds the mouse";
    {
        testing_support::InputDriver input(*target);
        EXPECT_TRUE(input.Click()) << "a click on another form never arrived";
    }
    f.component->Mouse().OnMouseDownEvent = nullptr;
    f.form->SetParent(nullptr);
}

// The caption with a user object of the skin, which the application paints.
std::unique_ptr<TbsSkinData> HandlersUserObjectSkin() {
    auto skin = HandlersCaptionSkin();
    auto user = std::make_unique<skincore::TbsDataUserObject>(u"logo");
    user->SkinRect = cl::Rect(30, 4, 46, 18);
    skin->ObjectList.Add(std::move(user));
    return skin;
}

// The application's caption paint and its paint of a user object run inside
// the frame's own painting: a handler there does each thing in turn, and the
// painting reads nothing of a form or component that went; a form that stays
// still works.
TEST(SkinFormHandlersTest, TheFramesPaintHandlersTakeEachAction) {
    enum class Paint { Caption, UserObject };
    struct PaintRow {
        const char* name;
        Paint paint;
    };
    const PaintRow paints[] = {{"OnCaptionPaint", Paint::Caption},
                               {"OnPaintEvent of a user object", Paint::UserObject}};
    for (const PaintRow& paint : paints) {
        for (const ActRow& row : kActs) {
            SCOPED_TRACE(std::string(paint.name) + ", " + row.name);
            HandlerForm f(HandlersUserObjectSkin);
            f.form->Show();
            wintest::WaitUntilOnScreen(f.form->Handle());
            const HWND window = f.form->Handle();
            bool acted = false;
            const auto act = [&] {
                if (std::exchange(acted, true)) return;
                f.Do(row.act);
            };
            if (paint.paint == Paint::Caption)
                f.component->Painter().OnCaptionPaint = [&](HDC, const cl::TRect&, bool) { act(); };
            else
                f.component->OnPaintEvent = [&](const std::u16string&, HDC, const cl::TRect&) { act(); };
            ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
            ASSERT_TRUE(wintest::PumpUntil([&] { return acted; }));
            if (row.act == Act::ReleaseForm) {
                ASSERT_TRUE(f.AwaitFreed());
                EXPECT_FALSE(::IsWindow(window));
                continue;
            }
            if (row.act == Act::DeleteForm) {
                EXPECT_FALSE(::IsWindow(window));
                continue;
            }
            if (f.component) {
                f.component->Painter().OnCaptionPaint = nullptr;
                f.component->OnPaintEvent = nullptr;
            }
            f.StillWorks();
        }
    }
}

} // namespace skin_form_handlers_test

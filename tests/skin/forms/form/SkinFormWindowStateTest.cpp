// The skinned form's one window state and its system menu: every way into a
// state change (caption button, caption double click, system menu line, the
// platform's system command) goes through the component, the form stays on
// its work area and never counts as maximized or minimized by the platform
// behind the component's back; the menu's lines follow the component's state
// and speak the skin's language; roll-up and minimize-to-tray run; a caption
// button goes dark when the pointer leaves the window from it; a skin change
// brings a form up to the skin's minimum size.
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "classlib/gui/window/services/TTimer.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/form/tray/FormTrayIcon.h"
#include "skin/forms/menus/SkinMenuHost.h"
#include "skin/forms/menus/TbsSkinMenu.h"
#include "skin/forms/menus/TbsSkinPopupWindow.h"
#include "tests/skin/forms/form/TrayStub.h"
#include "tests/skin/forms/form/WindowRects.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/CaptionDragRelease.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace skin_form_window_state_test {

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;

namespace {

constexpr skinframe::BorderIcons kAllIcons{.SystemMenu = true, .Minimize = true, .Maximize = true, .RollUp = true};

RECT BoundsOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(MONITORINFO);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

LPARAM ScreenPointOf(HWND window, cl::TPoint windowPoint) {
    const RECT box = BoundsOf(window);
    return MAKELPARAM(box.left + windowPoint.X, box.top + windowPoint.Y);
}

// The centre of the k-th button slot from the right end of the buttons row:
// close, maximize, minimize.
cl::TPoint ButtonSlot(HWND window, int k) {
    const RECT r = BoundsOf(window);
    const int right = (r.right - r.left) - testing_support::kFormBorder -
                      k * (testing_support::kCaptionButtonWidth + testing_support::kButtonsGap);
    return {right - testing_support::kCaptionButtonWidth / 2,
            testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
}

// A press and release on the button, as the captured mouse reports the release.
void ClickButton(HWND window, int k) {
    const LPARAM at = ScreenPointOf(window, ButtonSlot(window, k));
    SendMessageW(window, WM_NCMOUSEMOVE, HTOBJECT, at);
    SendMessageW(window, WM_NCLBUTTONDOWN, HTOBJECT, at);
    POINT client{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    ScreenToClient(window, &client);
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
}

void DoubleClickCaption(HWND window) {
    const RECT r = BoundsOf(window);
    SendMessageW(window, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(r.left + 40, r.top + 12));
}

// The names of the system menu's lines as it was built last.
std::vector<std::u16string> LineNames(TbsBusinessSkinForm& component) {
    std::vector<std::u16string> names;
    cl::TMenuItem& items = component.Menus().SysMenu().Items();
    for (int i = 0; i < items.Count(); ++i)
        names.push_back(items.Items(i)->Caption() == u"-" ? u"-" : items.Items(i)->Name());
    return names;
}

std::vector<std::u16string> LineCaptions(TbsBusinessSkinForm& component) {
    std::vector<std::u16string> captions;
    cl::TMenuItem& items = component.Menus().SysMenu().Items();
    for (int i = 0; i < items.Count(); ++i) captions.push_back(items.Items(i)->Caption());
    return captions;
}

void CloseMenu(TbsBusinessSkinForm& component) {
    component.Menus().Host().CloseMenu();
}

// Chooses the system menu's line of that name, as a click on it does, and lets
// the command it posts arrive.
bool ChooseLine(TbsBusinessSkinForm& component, const std::u16string& name) {
    component.PopupSysMenu({200, 200});
    cl::TMenuItem& items = component.Menus().SysMenu().Items();
    cl::TMenuItem* line = nullptr;
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Name() == name) line = items.Items(i);
    CloseMenu(component);
    if (!line) return false;
    line->Click();
    wintest::App().ProcessMessages();
    return true;
}

struct StateForm {
    std::unique_ptr<TbsSkinData> skin;
    wintest::FormPtr form;
    TbsBusinessSkinForm* component = nullptr;
    HWND window = nullptr;
    RECT normal{};

    // Without a skin of the program's, the synthetic one.
    explicit StateForm(cl::TFormBorderStyle border = cl::bsSizeable, TbsSkinData* programSkin = nullptr) {
        skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin);
        form.reset(wintest::MakeShownForm(300, 200));
        form->SetBorderStyle(border);
        form->SetCaption(u"Pytania");
        component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(programSkin ? programSkin : skin.get());
        component->SetBorderIcons(kAllIcons);
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
        window = form->Handle();
        SetWindowPos(window, nullptr, 60, 50, 320, 240, SWP_NOZORDER | SWP_NOACTIVATE);
        normal = BoundsOf(window);
        // A caption button lights, and so acts, only on the active form; a
        // busy machine hands the activation over late.
        SetForegroundWindow(window);
        EXPECT_TRUE(wintest::PumpUntil([this] { return component->FormActive(); }, 8000));
    }
    ~StateForm() { CloseMenu(*component); }

    // The component's state and what the window shows agree.
    ::testing::AssertionResult Shows(cl::TWindowState state) const {
        if (component->WindowState() != state)
            return ::testing::AssertionFailure() << "the component's state is " << int(component->WindowState());
        if (IsZoomed(window) || IsIconic(window))
            return ::testing::AssertionFailure() << "the platform counts the window as maximized or minimized";
        const RECT now = BoundsOf(window);
        if (!Inside(now, WorkAreaOf(window)))
            return ::testing::AssertionFailure() << skin_forms_test::RectText(now) << " leaves the work area";
        if (state == cl::wsNormal && !SameRect(now, normal))
            return ::testing::AssertionFailure()
                   << skin_forms_test::RectText(now) << " is not the old place " << skin_forms_test::RectText(normal);
        if (state == cl::wsMaximized && !SameRect(now, skin_forms_test::MaximizedAreaOf(window)))
            return ::testing::AssertionFailure() << skin_forms_test::RectText(now) << " does not fill the work area";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

// Each way in maximizes and restores through the component: afterwards the
// form is where the component put it and the platform has no state of its own.
TEST(SkinFormWindowState, EveryWayInMaximizesAndRestoresThroughTheComponent) {
    struct Way {
        const char* what;
        std::function<void(StateForm&)> maximize;
        std::function<void(StateForm&)> restore;
    };
    const Way ways[] = {
        {"caption button", [](StateForm& f) { ClickButton(f.window, 1); },
         [](StateForm& f) { ClickButton(f.window, 1); }},
        {"caption double click", [](StateForm& f) { DoubleClickCaption(f.window); },
         [](StateForm& f) { DoubleClickCaption(f.window); }},
        {"system menu", [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MAXITEM")); },
         [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_RESTORE")); }},
        {"the platform's system command (keyboard, task bar)",
         [](StateForm& f) { SendMessageW(f.window, WM_SYSCOMMAND, SC_MAXIMIZE, 0); },
         [](StateForm& f) { SendMessageW(f.window, WM_SYSCOMMAND, SC_RESTORE, 0); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        StateForm f;
        way.maximize(f);
        EXPECT_TRUE(f.Shows(cl::wsMaximized));
        way.restore(f);
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
}

// The ways mixed: maximized by the button, restored by the menu, maximized by
// the platform's command, restored by a double click, and so on: one state.
TEST(SkinFormWindowState, TheWaysInMixedKeepOneState) {
    StateForm f;
    ClickButton(f.window, 1);
    EXPECT_TRUE(f.Shows(cl::wsMaximized));
    EXPECT_FALSE(ChooseLine(*f.component, u"BSF_MAXITEM")) << "a maximized form offers no Maximize";
    SendMessageW(f.window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    EXPECT_TRUE(f.Shows(cl::wsMaximized));
    ClickButton(f.window, 1);
    EXPECT_TRUE(f.Shows(cl::wsNormal));
    ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MAXITEM"));
    EXPECT_TRUE(f.Shows(cl::wsMaximized));
    DoubleClickCaption(f.window);
    EXPECT_TRUE(f.Shows(cl::wsNormal));
    // Restored, the form moves again: a move is not held at the maximized place.
    RECT moving{f.normal.left + 30, f.normal.top + 20, f.normal.right + 30, f.normal.bottom + 20};
    SendMessageW(f.window, WM_MOVING, 0, reinterpret_cast<LPARAM>(&moving));
    EXPECT_EQ(moving.left, f.normal.left + 30);
}

// Minimized by each way, a form other than the main one lies on the work
// area's bottom row; a double click on its caption, sizeable or not, brings
// it back.
TEST(SkinFormWindowState, AMinimizedFormStaysOnTheScreenAndADoubleClickRestoresIt) {
    struct Way {
        const char* what;
        cl::TFormBorderStyle border;
        std::function<void(StateForm&)> minimize;
    };
    const Way ways[] = {
        {"caption button", cl::bsSizeable, [](StateForm& f) { ClickButton(f.window, 2); }},
        {"system menu", cl::bsSizeable, [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MINITEM")); }},
        {"the platform's command", cl::bsSizeable,
         [](StateForm& f) { SendMessageW(f.window, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
        {"a dialog, by the platform's command", cl::bsDialog,
         [](StateForm& f) { SendMessageW(f.window, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        StateForm f(way.border);
        way.minimize(f);
        EXPECT_TRUE(f.Shows(cl::wsMinimized));
        EXPECT_EQ(BoundsOf(f.window).bottom, WorkAreaOf(f.window).bottom);
        DoubleClickCaption(f.window);
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
}

// The menu's lines are built from the component's own state.
TEST(SkinFormWindowState, TheSystemMenuLinesFollowTheComponentsState) {
    struct Case {
        const char* what;
        std::function<void(StateForm&)> arrange;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {"normal", [](StateForm&) {}, {u"BSF_MINITEM", u"BSF_MAXITEM", u"BSF_ROLLUP", u"-", u"BSF_CLOSE"}},
        {"maximized by its button",
         [](StateForm& f) { ClickButton(f.window, 1); },
         {u"BSF_MINITEM", u"BSF_RESTORE", u"BSF_ROLLUP", u"-", u"BSF_CLOSE"}},
        {"rolled up",
         [](StateForm& f) { f.component->SetRollUpState(true); },
         {u"BSF_MINITEM", u"BSF_MAXITEM", u"BSF_RESTORE", u"-", u"BSF_CLOSE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StateForm f;
        c.arrange(f);
        f.component->PopupSysMenu({200, 200});
        EXPECT_EQ(LineNames(*f.component), c.lines);
    }
}

namespace {

class ProgramStrings {
public:
    explicit ProgramStrings(skincore::ProgramUiLanguage language) {
        data_.SetResStrings(skincore::ProgramUiStrings(language));
    }
    skincore::TbsResourceStrData* Get() noexcept { return &data_; }

private:
    skincore::TbsResourceStrData data_;
};

// The menu's window has painted its lines: its text shows dark, and no
// part of it is still the black of a window not yet painted.
bool MenuLinesShow(const testing_support::ScreenCapture& shot) {
    if (shot.Width() <= 0 || shot.Height() <= 0) return false;
    int dark = 0;
    int black = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x) {
            const uint32_t p = shot.Pixel(x, y) & 0xFFFFFFu;
            black += p == 0;
            dark += ((p >> 16) & 0xFF) < 96 && ((p >> 8) & 0xFF) < 96 && (p & 0xFF) < 96;
        }
    return dark >= 100 && black * 20 <= shot.Width() * shot.Height();
}

// The system menu as the screen shows it, read back until its lines show,
// kept for review.
void ShootMenu(TbsBusinessSkinForm& component, const std::string& name) {
    skinforms::TbsSkinPopupWindow* top = component.Menus().Host().Engine().TopWindow();
    ASSERT_NE(top, nullptr);
    const testing_support::ScreenCapture shot = wintest::CaptureWhen(top->Handle(), MenuLinesShow, 3000);
    EXPECT_TRUE(MenuLinesShow(shot)) << name << ": the menu's lines never showed";
    shot.SavePng(testing_support::ScreenshotPath("forms", name));
}

} // namespace

// The lines take the skin's texts in the language the skin holds now, and
// follow a switch of language; without texts they keep their own.
TEST(SkinFormWindowState, TheSystemMenuSpeaksTheSkinsLanguage) {
    ProgramStrings polish(skincore::ProgramUiLanguage::Polish);
    ProgramStrings english(skincore::ProgramUiLanguage::English);
    StateForm f;
    // The menus are drawn with a skin of the program, for the pictures.
    f.component->SetMenusSkinData(&testing_support::ProgramSkin(0));
    f.skin->SetResourceStrData(polish.Get());
    f.component->PopupSysMenu({200, 200});
    const std::vector<std::u16string> polishLines = LineCaptions(*f.component);
    ASSERT_EQ(polishLines.size(), 5u);
    EXPECT_EQ(polishLines[0], u"Mi&nimalizuj");
    EXPECT_EQ(polishLines[1], u"Ma&ksymalizuj");
    EXPECT_EQ(polishLines[4], u"&Zamknij");
    CloseMenu(*f.component);
    ClickButton(f.window, 1);
    f.component->PopupSysMenu({200, 200});
    EXPECT_EQ(LineCaptions(*f.component)[1], u"&Przywróć");
    CloseMenu(*f.component);
    ClickButton(f.window, 1);
    f.component->SetRollUpState(true);
    f.component->PopupSysMenu({200, 200});
    CloseMenu(*f.component);
    f.component->SetRollUpState(false);

    f.skin->SetResourceStrData(english.Get());
    f.component->PopupSysMenu({200, 200});
    EXPECT_EQ(LineCaptions(*f.component)[0], u"Mi&nimize");
    CloseMenu(*f.component);
    f.skin->SetResourceStrData(nullptr);
    f.component->PopupSysMenu({200, 200});
    EXPECT_EQ(LineCaptions(*f.component)[4], u"&Close");
}

// Pictures of the system menu in each state of the form, in Polish and in
// English, each read back from the screen once the menu's lines show there.
TEST(SkinFormWindowState, PicturesOfTheSystemMenuInEachStateAndLanguage) {
    struct State {
        const char* name;
        std::function<void(StateForm&)> arrange;
        const char16_t* polishLine; // a line the Polish menu shows in that state
        const char16_t* englishLine;
    };
    const State states[] = {
        {"normal", [](StateForm&) {}, u"Ma&ksymalizuj", u"Ma&ximize"},
        {"maximized", [](StateForm& f) { ClickButton(f.window, 1); }, u"&Przywróć", u"&Restore"},
        {"minimized", [](StateForm& f) { ClickButton(f.window, 2); }, u"&Przywróć", u"&Restore"},
        {"rolled_up", [](StateForm& f) { f.component->SetRollUpState(true); }, u"&Przywróć", u"&Restore"},
    };
    for (const skincore::ProgramUiLanguage language :
         {skincore::ProgramUiLanguage::Polish, skincore::ProgramUiLanguage::English}) {
        const bool polish = language == skincore::ProgramUiLanguage::Polish;
        ProgramStrings strings(language);
        for (const State& state : states) {
            SCOPED_TRACE(std::string(state.name) + (polish ? " polish" : " english"));
            StateForm f;
            f.component->SetMenusSkinData(&testing_support::ProgramSkin(0));
            f.skin->SetResourceStrData(strings.Get());
            state.arrange(f);
            f.component->PopupSysMenu({200, 200});
            const std::vector<std::u16string> lines = LineCaptions(*f.component);
            EXPECT_NE(std::find(lines.begin(), lines.end(), polish ? state.polishLine : state.englishLine),
                      lines.end());
            ShootMenu(*f.component,
                      std::string("system_menu_") + (polish ? "polish_" : "english_") + state.name + ".png");
            CloseMenu(*f.component);
            f.skin->SetResourceStrData(nullptr);
        }
    }
}

namespace {

using tray_stub::TrayStub;

} // namespace

// The roll-up and minimize-to-tray commands run, from the menu and from
// their caption buttons.
TEST(SkinFormWindowState, TheRollUpAndTrayCommandsRun) {
    {
        SCOPED_TRACE("system menu");
        StateForm f;
        TrayStub tray;
        f.component->Tray().SetTrayIcon(&tray);
        f.component->SetBorderIcons({.SystemMenu = true, .RollUp = true, .MinimizeToTray = true});
        ASSERT_TRUE(ChooseLine(*f.component, u"BSF_ROLLUP"));
        EXPECT_TRUE(f.component->RollUpState());
        ASSERT_TRUE(ChooseLine(*f.component, u"BSF_RESTORE"));
        EXPECT_FALSE(f.component->RollUpState());
        EXPECT_TRUE(SameRect(BoundsOf(f.window), f.normal));
        ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MINTOTRAY"));
        EXPECT_TRUE(tray.minimizedToTray);
        EXPECT_TRUE(tray.iconVisible);
        f.component->Tray().RestoreFromTray();
        f.component->Tray().SetTrayIcon(nullptr);
    }
    {
        SCOPED_TRACE("caption buttons");
        auto skin = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*skin, true, false);
        // The minimize button's element becomes a roll-up and then a tray button.
        skincore::TbsDataSkinStdButton* minimize = nullptr;
        for (int i = 0; i < skin->ObjectList.Count(); ++i)
            if (auto* b = dynamic_cast<skincore::TbsDataSkinStdButton*>(skin->ObjectList[i]);
                b && b->Command == skincore::cmMinimize)
                minimize = b;
        ASSERT_NE(minimize, nullptr);
        for (const skincore::TbsStdCommand command : {skincore::cmRollUp, skincore::cmMinimizeToTray}) {
            minimize->Command = command;
            StateForm f;
            f.component->SetSkinData(skin.get());
            TrayStub tray;
            f.component->Tray().SetTrayIcon(&tray);
            f.component->SetBorderIcons({.SystemMenu = true, .Maximize = true, .RollUp = true, .MinimizeToTray = true});
            ClickButton(f.window, 2);
            if (command == skincore::cmRollUp) {
                EXPECT_TRUE(f.component->RollUpState());
            } else {
                EXPECT_TRUE(tray.minimizedToTray);
                f.component->Tray().RestoreFromTray();
            }
            f.component->Tray().SetTrayIcon(nullptr);
        }
    }
}

// A roll-up and a maximize undo each other in turn: a form rolled up while
// maximized comes back whole when restored; one rolled up before the maximize
// shows whole while maximized, refuses a roll-down there and goes back to its
// caption when restored; the system menu's Restore on a form rolled up while
// maximized rolls it down and leaves it maximized.
TEST(SkinFormWindowState, RollUpAndMaximizeUndoEachOtherInTurn) {
    {
        SCOPED_TRACE("rolled up while maximized");
        StateForm f;
        f.component->SetWindowState(cl::wsMaximized);
        f.component->SetRollUpState(true);
        ASSERT_TRUE(f.component->RollUpState());
        EXPECT_LT(BoundsOf(f.window).bottom - BoundsOf(f.window).top, 100);
        f.component->SetWindowState(cl::wsNormal);
        EXPECT_FALSE(f.component->RollUpState());
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
    {
        SCOPED_TRACE("rolled up before the maximize");
        StateForm f;
        f.component->SetRollUpState(true);
        const RECT rolled = BoundsOf(f.window);
        f.component->SetWindowState(cl::wsMaximized);
        EXPECT_TRUE(f.Shows(cl::wsMaximized));
        f.component->SetRollUpState(false);
        EXPECT_TRUE(f.component->RollUpState()) << "no roll-down while it shows whole";
        f.component->SetWindowState(cl::wsNormal);
        EXPECT_TRUE(f.component->RollUpState());
        EXPECT_TRUE(SameRect(BoundsOf(f.window), rolled)) << skin_forms_test::RectText(BoundsOf(f.window));
        f.component->SetRollUpState(false);
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
    {
        SCOPED_TRACE("the system menu's Restore");
        StateForm f;
        f.component->SetWindowState(cl::wsMaximized);
        f.component->SetRollUpState(true);
        ASSERT_TRUE(ChooseLine(*f.component, u"BSF_RESTORE"));
        EXPECT_FALSE(f.component->RollUpState());
        EXPECT_TRUE(f.Shows(cl::wsMaximized));
    }
}

// Rolled up and then maximized, a skinned form shows whole and its client
// answers as a client: a real click there reaches the form. The picture shows
// it in a program skin.
TEST(SkinFormWindowState, ARolledUpFormMaximizedTakesClicksInItsClient) {
    for (const bool programSkin : {false, true}) {
        SCOPED_TRACE(programSkin ? "a program skin" : "the synthetic skin");
        StateForm f(cl::bsSizeable, programSkin ? &testing_support::ProgramSkin(0) : nullptr);
        f.component->SetRollUpState(true);
        f.component->SetWindowState(cl::wsMaximized);
        ASSERT_TRUE(f.Shows(cl::wsMaximized));
        ASSERT_TRUE(f.component->RollUpState());
        const cl::TPoint centre{f.form->ClientWidth() / 2, f.form->ClientHeight() / 2};
        const cl::TPoint screen = f.form->ClientToScreen(centre);
        EXPECT_EQ(SendMessageW(f.window, WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y)), HTCLIENT);
        {
            testing_support::InputDriver input(*f.form);
            EXPECT_TRUE(input.Click(centre));
        }
        // A skin change keeps it whole.
        f.component->SetSkinData(&testing_support::ProgramSkin(1));
        EXPECT_TRUE(f.Shows(cl::wsMaximized));
        f.component->SetSkinData(programSkin ? &testing_support::ProgramSkin(0) : f.skin.get());
        EXPECT_TRUE(f.Shows(cl::wsMaximized));
        if (programSkin) {
            EXPECT_TRUE(wintest::CaptureWhenStill(f.window).SavePng(
                testing_support::ScreenshotPath("skin/forms/form", "rolled_up_then_maximized.png")));
        }
    }
}

// A caption button lit by the pointer goes dark when the pointer leaves the
// window straight from it, by real input.
TEST(SkinFormWindowState, ACaptionButtonGoesDarkWhenThePointerLeavesTheWindowFromIt) {
    StateForm f;
    SetWindowPos(f.window, HWND_TOP, 200, 200, 320, 240, SWP_NOACTIVATE);
    SetForegroundWindow(f.window);
    const RECT r = BoundsOf(f.window);
    const cl::TPoint close = ButtonSlot(f.window, 0);
    testing_support::InjectMouse({r.left + close.X, r.top + close.Y});
    ASSERT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Hot() >= 0; }, 2000))
        << "the button lit under the pointer";
    // Straight up and out of the window, over the desktop.
    testing_support::InjectMouse({r.left + close.X, r.top - 40});
    EXPECT_TRUE(wintest::PumpUntil([&] { return f.component->Buttons().Hot() < 0; }, 2000));
    testing_support::ParkPointer();
}

// A skin applied to a form smaller than the skin allows brings the form up
// to the skin's minimum size, and the frame is painted.
TEST(SkinFormWindowState, ASkinChangeBringsTheFormUpToTheSkinsMinimumSize) {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin);
    skin->FormMinWidth = 420;
    skin->FormMinHeight = 150;
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
    form->Show();
    auto* component = new TbsBusinessSkinForm(form.get());
    form->SetBounds(40, 40, 360, 120);
    component->SetSkinData(skin.get());
    const RECT r = BoundsOf(form->Handle());
    EXPECT_EQ(r.right - r.left, 420);
    EXPECT_EQ(r.bottom - r.top, 150);
}

// A form rolled up or minimized to its caption keeps to the caption of a new
// skin: its height, and minimized its width too, become the new skin's least,
// smaller here than the old one's, a minimized one staying on its work area's
// bottom row; rolled down or restored it comes back to where it was.
TEST(SkinFormWindowState, ACollapsedFormTakesTheNewSkinsLeastSize) {
    auto large = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*large);
    large->FormMinWidth = 260;
    large->FormMinHeight = 60;
    const int captionOnly = testing_support::kFormCaptionHeight + testing_support::kFormBorder;
    {
        SCOPED_TRACE("rolled up");
        StateForm f;
        f.component->SetSkinData(large.get());
        f.component->SetRollUpState(true);
        ASSERT_EQ(BoundsOf(f.window).bottom - BoundsOf(f.window).top, 60);
        f.component->SetSkinData(f.skin.get());
        const RECT r = BoundsOf(f.window);
        EXPECT_EQ(r.bottom - r.top, captionOnly);
        EXPECT_EQ(r.right - r.left, 320);
        f.component->SetRollUpState(false);
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
    {
        SCOPED_TRACE("minimized");
        StateForm f;
        f.component->SetSkinData(large.get());
        f.component->SetWindowState(cl::wsMinimized);
        ASSERT_EQ(BoundsOf(f.window).right - BoundsOf(f.window).left, 260);
        f.component->SetSkinData(f.skin.get());
        const RECT r = BoundsOf(f.window);
        EXPECT_EQ(r.bottom - r.top, captionOnly);
        EXPECT_LT(r.right - r.left, 260);
        EXPECT_EQ(r.bottom, WorkAreaOf(f.window).bottom) << "the smaller caption is off the bottom row";
        f.component->SetWindowState(cl::wsNormal);
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
}

} // namespace skin_form_window_state_test

namespace skin_form_window_state_test {

// Pictures for review: a form in the default look (no skin), a form rolled
// up to its caption, and the caption title of each of the program's skins on
// an active and an inactive form. Each is read back from the screen until
// the frame shows there.
TEST(SkinFormWindowState, PicturesOfTheDefaultLookARolledUpFormAndTheCaptionTitles) {
    const auto shoot = [](HWND window, const std::string& name) {
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const testing_support::ScreenCapture shot = wintest::CaptureWhen(
            window, [](const testing_support::ScreenCapture& s) { return s.Width() > 0 && s.Pixel(1, 1) != 0; });
        shot.SavePng(testing_support::ScreenshotPath("skin/forms/form", name));
        return shot;
    };
    {
        wintest::FormPtr form{wintest::MakeShownForm(300, 160)};
        form->SetCaption(u"Zmienne");
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetBorderIcons(kAllIcons);
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
        EXPECT_EQ(shoot(form->Handle(), "default_look.png").Width(),
                  BoundsOf(form->Handle()).right - BoundsOf(form->Handle()).left);
    }
    {
        StateForm f;
        f.component->SetRollUpState(true);
        const testing_support::ScreenCapture shot = shoot(f.window, "rolled_up.png");
        EXPECT_EQ(shot.Height(), testing_support::kFormCaptionHeight + testing_support::kFormBorder);
    }
    for (int index = 0; index < testing_support::kProgramSkins; ++index)
        for (const bool active : {true, false}) {
            wintest::FormPtr form{new cl::TForm(&wintest::App())};
            form->SetCaption(u"Częstości - pytanie Q1");
            form->SetBounds(80, 80, 480, 200);
            auto* component = new TbsBusinessSkinForm(form.get());
            component->SetSkinData(&testing_support::ProgramSkin(index));
            component->SetBorderIcons(kAllIcons);
            form->Show();
            wintest::WaitUntilOnScreen(form->Handle());
            SendMessageW(form->Handle(), WM_NCACTIVATE, active, 0);
            shoot(form->Handle(),
                  "caption_title_skin" + std::to_string(index) + (active ? "_active" : "_inactive") + ".png");
        }
}

} // namespace skin_form_window_state_test

namespace skin_form_window_state_test {

namespace {

// The application's main form for the test's span: the application, not the
// component, minimizes it.
class MainFormScope {
public:
    explicit MainFormScope(cl::TCustomForm& form) : oldMain_(wintest::App().MainForm()) {
        wintest::App().SetMainForm(&form);
    }
    ~MainFormScope() { wintest::App().SetMainForm(oldMain_); }

private:
    cl::TCustomForm* oldMain_;
};

void SysCommand(HWND window, WPARAM command) {
    SendMessageW(window, WM_SYSCOMMAND, command, 0);
    wintest::App().ProcessMessages();
}

} // namespace

// The main window minimized, restored and maximized, by its buttons and by
// the platform's commands (the keyboard, the task bar), fills its work area
// at the end and restores to where it was: it never stays at the bottom
// edge of the screen with only its caption showing.
TEST(SkinFormWindowState, TheMainWindowMinimizedRestoredAndMaximizedFillsItsWorkArea) {
    struct Way {
        const char* what;
        std::function<void(StateForm&)> minimize;
        std::function<void(StateForm&)> restore;
        std::function<void(StateForm&)> maximize;
    };
    const auto command = [](WPARAM c) { return [c](StateForm& f) { SysCommand(f.window, c); }; };
    const Way ways[] = {
        {"the platform's commands", command(SC_MINIMIZE), command(SC_RESTORE), command(SC_MAXIMIZE)},
        {"the buttons, restored by the task bar", [](StateForm& f) { ClickButton(f.window, 2); }, command(SC_RESTORE),
         [](StateForm& f) { ClickButton(f.window, 1); }},
        {"the menu, restored by the task bar",
         [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MINITEM")); }, command(SC_RESTORE),
         [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MAXITEM")); }},
        {"the application's restore", command(SC_MINIMIZE), [](StateForm&) { wintest::App().Restore(); },
         command(SC_MAXIMIZE)},
        {"a double click on the minimized caption, then the button", command(SC_MINIMIZE),
         [](StateForm& f) { DoubleClickCaption(f.window); }, [](StateForm& f) { ClickButton(f.window, 1); }},
        {"the restore button on the minimized caption, then the button", command(SC_MINIMIZE),
         [](StateForm& f) { ClickButton(f.window, 1); }, [](StateForm& f) { ClickButton(f.window, 1); }},
        {"the menu on the minimized caption", command(SC_MINIMIZE),
         [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_RESTORE")); },
         [](StateForm& f) { ASSERT_TRUE(ChooseLine(*f.component, u"BSF_MAXITEM")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        StateForm f;
        MainFormScope main(*f.form);
        way.minimize(f);
        EXPECT_TRUE(IsIconic(f.window)) << "the application minimizes the main window";
        way.restore(f);
        EXPECT_FALSE(IsIconic(f.window));
        EXPECT_TRUE(f.Shows(cl::wsNormal)) << "restored to its old place";
        wintest::App().ProcessMessages();
        way.maximize(f);
        EXPECT_TRUE(f.Shows(cl::wsMaximized));
        SysCommand(f.window, SC_RESTORE);
        EXPECT_TRUE(f.Shows(cl::wsNormal));
    }
}

} // namespace skin_form_window_state_test

namespace skin_form_window_state_test {

// A timer that releases a skinned form while the user drags it by the skin's
// caption: the free waits for the platform's move loop, and runs once the
// user lets go.
TEST(SkinFormWindowState, AFormReleasedWhileTheUserDragsItByTheSkinnedCaptionGoesWhenTheDragEnds) {
    const std::unique_ptr<TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin);
    cl::TForm* form = wintest::MakeShownForm(300, 200);
    form->SetCaption(u"Pytania");
    auto* component = new TbsBusinessSkinForm(form);
    component->SetSkinData(skin.get());
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    const cl::Survival formAlive{form};
    const HWND window = form->Handle();
    const RECT frame = BoundsOf(window);
    const cl::TPoint grip{frame.left + 60,
                          frame.top + testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
    ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(grip.X, grip.Y)), HTCAPTION);
    const auto drag = testing_support::CaptionDragRelease::Play(*form, grip, 8000);
    EXPECT_TRUE(drag.played);
    EXPECT_TRUE(drag.releasedInTheLoop) << "the timer never came inside the move loop";
    EXPECT_TRUE(drag.aliveAtTheLoopsEnd) << "freed inside the move loop";
    EXPECT_TRUE(wintest::PumpUntil([&] { return !formAlive; }, 8000)) << "the release never ran";
    EXPECT_FALSE(IsWindow(window));
    testing_support::ParkPointer();
}

} // namespace skin_form_window_state_test

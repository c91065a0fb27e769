// The events of plain controls skinned by the adapter, and the adapter's own,
// under every action a handler may take. The adapter's object sees each
// message before the control and goes on after the platform has answered it
// (and raised the event): what the handler did must not leave it drawing a
// freed control, skin or adapter. The family's own actions release the
// adapter, delete the skin it draws from, give it another skin, and put the
// Polish texts on its skin.
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/buttons/TGroupBox.h"
#include "classlib/gui/buttons/TRadioButton.h"
#include "classlib/gui/comctrls/TDateTimePicker.h"
#include "classlib/gui/comctrls/TTabControl.h"
#include "classlib/gui/comctrls/TTrackBar.h"
#include "classlib/gui/comctrls/TUpDown.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TListBox.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "classlib/gui/views/TListItem.h"
#include "classlib/gui/views/TListView.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaScrollSubclass.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaWinScroll.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/ProgramUiStrings.h"
#include "skin/core/strings/TbsResourceStrData.h"
#include "tests/support/gui/HandlerTable.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace handlertable;
using skinadapter::TbsaSkinAdapter;

// The adapter of the cell under way, on the stage's form, and the skin it
// draws from (a handler may free either).
TbsaSkinAdapter* gAdapter = nullptr;

void SetUpAdapter(HandlerStage& stage) {
    skinadapter::RegisterSubclassFamily();
    auto* adapter = new TbsaSkinAdapter(stage.form);
    gAdapter = adapter;
    auto* skin = testing_support::MakeSyntheticSkin().release();
    auto* polish = new skincore::TbsResourceStrData();
    polish->SetResStrings(skincore::ProgramUiStrings(skincore::ProgramUiLanguage::Polish));
    adapter->SetSkinData(skin);
    const auto adapterAlive = std::make_shared<cl::Survival>(cl::Survival{adapter});
    const auto skinAlive = std::make_shared<cl::Survival>(cl::Survival{skin});
    stage.releaseSkinning = [adapter] { adapter->Release(); };
    stage.deleteReferred = [skin] { delete skin; };
    stage.changeSkin = [adapter, adapterAlive] {
        if (!*adapterAlive) return;
        adapter->SetSkinData(&testing_support::ProgramSkin(1));
        adapter->ChangeSkinData();
    };
    stage.changeLanguage = [skin, skinAlive, polish] {
        if (*skinAlive) skin->SetResourceStrData(polish);
    };
    stage.cleanUps.push_back([skin, skinAlive, polish] {
        gAdapter = nullptr;
        if (*skinAlive) delete skin;
        delete polish;
    });
}

// Places control on the stage's panel and hooks it as the adapter's kind.
template <class Control>
Control* Adapted(HandlerStage& stage, cl::ustring_view kind, cl::TRect bounds) {
    auto* control = new Control(stage.container);
    control->SetName(u"Raiser");
    control->SetParent(stage.container);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    gAdapter->AddControl(control, gAdapter->KindList(kind));
    return control;
}

cl::TComponent* Clicked(cl::TControl* control, HandlerGesture& gesture, cl::TPoint at) {
    gesture.What = HandlerGesture::Click;
    gesture.From = at;
    return control;
}

cl::TComponent* Keyed(cl::TControl* control, HandlerGesture& gesture, WORD key) {
    gesture.What = HandlerGesture::Keys;
    gesture.Key = key;
    return control;
}

cl::TButton* MakeButton(HandlerStage& stage) {
    auto* button = Adapted<cl::TButton>(stage, skinadapter::kButtonKind, cl::Bounds(20, 20, 120, 40));
    button->SetCaption(u"Raiser");
    return button;
}

template <class Control>
std::function<void(cl::TComponent&, std::function<void()>)> HookNotify(cl::TNotifyEvent Control::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<Control&>(raiser).*event = [fire](cl::TObject*) { fire(); };
    };
}

template <class Control>
std::function<void(cl::TComponent&, std::function<void()>)> HookMouse(cl::TMouseEvent Control::*event) {
    return [event](cl::TComponent& raiser, std::function<void()> fire) {
        static_cast<Control&>(raiser).*
            event = [fire](cl::TObject*, cl::TMouseButton, cl::TShiftState, int, int) { fire(); };
    };
}

// What a row's frees may release: the raiser's own size is added by each row.
std::vector<std::size_t> Freed(std::size_t raiser) {
    return {raiser, sizeof(TbsaSkinAdapter), sizeof(skincore::TbsSkinData)};
}

const HandlerRow kAdaptedRows[] = {
    {"Button_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         return Clicked(MakeButton(s), g, {60, 20});
     },
     HookNotify<cl::TControl>(&cl::TControl::OnClick), Freed(sizeof(cl::TButton))},
    {"Button_OnMouseDown",
     [](HandlerStage& s, HandlerGesture& g) {
         return Clicked(MakeButton(s), g, {60, 20});
     },
     HookMouse<cl::TControl>(&cl::TControl::OnMouseDown), Freed(sizeof(cl::TButton))},
    {"Button_OnMouseUp",
     [](HandlerStage& s, HandlerGesture& g) {
         return Clicked(MakeButton(s), g, {60, 20});
     },
     HookMouse<cl::TControl>(&cl::TControl::OnMouseUp), Freed(sizeof(cl::TButton))},
    {"Button_OnKeyDown", [](HandlerStage& s, HandlerGesture& g) { return Keyed(MakeButton(s), g, 'A'); },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TWinControl&>(raiser).OnKeyDown = [fire](cl::TObject*, WORD&, cl::TShiftState) { fire(); };
     },
     Freed(sizeof(cl::TButton))},
    // Focus comes once: a second click does not enter again.
    {"Button_OnEnter",
     [](HandlerStage& s, HandlerGesture& g) {
         return Clicked(MakeButton(s), g, {60, 20});
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TWinControl&>(raiser).OnEnter = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TButton)), 1, false},
    {"CheckBox_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* box = Adapted<cl::TCheckBox>(s, skinadapter::kCheckBoxKind, cl::Bounds(20, 20, 140, 24));
         box->SetCaption(u"Raiser");
         return Clicked(box, g, {8, 12});
     },
     HookNotify<cl::TControl>(&cl::TControl::OnClick), Freed(sizeof(cl::TCheckBox))},
    {"RadioButton_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* radio = Adapted<cl::TRadioButton>(s, skinadapter::kRadioButtonKind, cl::Bounds(20, 20, 140, 24));
         radio->SetCaption(u"Raiser");
         return Clicked(radio, g, {8, 12});
     },
     HookNotify<cl::TControl>(&cl::TControl::OnClick), Freed(sizeof(cl::TRadioButton)), 1, false},
    {"Edit_OnChange",
     [](HandlerStage& s, HandlerGesture& g) {
         return Keyed(Adapted<cl::TEdit>(s, skinadapter::kEditKind, cl::Bounds(20, 20, 160, 24)), g, 'A');
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TEdit&>(raiser).OnChange = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TEdit))},
    {"Memo_OnChange",
     [](HandlerStage& s, HandlerGesture& g) {
         return Keyed(Adapted<cl::TMemo>(s, skinadapter::kScrollKind, cl::Bounds(20, 20, 200, 100)), g, 'A');
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TMemo&>(raiser).OnChange = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TMemo))},
    {"ListBox_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* list = Adapted<cl::TListBox>(s, skinadapter::kScrollKind, cl::Bounds(20, 20, 160, 120));
         for (const char16_t* line : {u"one", u"two", u"three"}) list->Items().Add(line);
         return Clicked(list, g, {40, 6});
     },
     HookNotify<cl::TControl>(&cl::TControl::OnClick), Freed(sizeof(cl::TListBox))},
    {"ComboBox_OnChange",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* combo = Adapted<cl::TComboBox>(s, skinadapter::kComboBoxKind, cl::Bounds(20, 20, 160, 24));
         combo->SetStyle(cl::csDropDownList);
         for (const char16_t* line : {u"one", u"two", u"three", u"four"}) combo->Items().Add(line);
         combo->SetItemIndex(0);
         return Keyed(combo, g, VK_DOWN);
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TComboBox&>(raiser).OnChange = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TComboBox))},
    {"TrackBar_OnChange",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* bar = Adapted<cl::TTrackBar>(s, skinadapter::kTrackBarKind, cl::Bounds(20, 20, 200, 40));
         bar->SetMax(10);
         return Keyed(bar, g, VK_RIGHT);
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TTrackBar&>(raiser).OnChange = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TTrackBar))},
    {"UpDown_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* updown = Adapted<cl::TUpDown>(s, skinadapter::kUpDownKind, cl::Bounds(20, 20, 24, 48));
         updown->SetMax(100);
         return Clicked(updown, g, {12, 10});
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TUpDown&>(raiser).OnClick = [fire](cl::TObject*, cl::TUDBtnType) { fire(); };
     },
     Freed(sizeof(cl::TUpDown))},
    // The second tab is chosen once: a second click on it changes nothing.
    {"TabControl_OnChange",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* tabs = Adapted<cl::TTabControl>(s, skinadapter::kTabKind, cl::Bounds(20, 20, 240, 120));
         for (const char16_t* tab : {u"First", u"Second"}) tabs->Tabs().Add(tab);
         tabs->HandleNeeded();
         RECT second{};
         TabCtrl_GetItemRect(tabs->Handle(), 1, &second);
         return Clicked(tabs, g, CentreOf(cl::Rect(second.left, second.top, second.right, second.bottom)));
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TTabControl&>(raiser).OnChange = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TTabControl)), 1, false},
    {"Panel_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* panel = Adapted<cl::TPanel>(s, skinadapter::kPanelKind, cl::Bounds(20, 20, 160, 80));
         panel->SetCaption(u"Raiser");
         return Clicked(panel, g, {80, 40});
     },
     HookNotify<cl::TControl>(&cl::TControl::OnClick), Freed(sizeof(cl::TPanel))},
    {"GroupBox_OnMouseDown",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* group = Adapted<cl::TGroupBox>(s, skinadapter::kGroupBoxKind, cl::Bounds(20, 20, 160, 80));
         group->SetCaption(u"Raiser");
         return Clicked(group, g, {80, 40});
     },
     HookMouse<cl::TControl>(&cl::TControl::OnMouseDown), Freed(sizeof(cl::TGroupBox))},
    {"ListView_OnClick",
     [](HandlerStage& s, HandlerGesture& g) {
         auto* view = Adapted<cl::TListView>(s, skinadapter::kListViewKind, cl::Bounds(20, 20, 200, 120));
         view->SetViewStyle(cl::vsList);
         for (const char16_t* caption : {u"one", u"two"}) view->AddItem()->SetCaption(caption);
         return Clicked(view, g, {20, 8});
     },
     HookNotify<cl::TControl>(&cl::TControl::OnClick), Freed(sizeof(cl::TListView))},
    {"DateTimePicker_OnChange",
     [](HandlerStage& s, HandlerGesture& g) {
         return Keyed(Adapted<cl::TDateTimePicker>(s, skinadapter::kDateTimeKind, cl::Bounds(20, 20, 160, 24)), g,
                      VK_UP);
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<cl::TDateTimePicker&>(raiser).OnChange = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(cl::TDateTimePicker))},
};

// The adapter's own events start from code: the form collected, a skin applied.
const HandlerRow kAdapterRows[] = {
    {"Adapter_OnCollectForm",
     [](HandlerStage& s, HandlerGesture& g) -> cl::TComponent* {
         MakeButton(s);
         g.What = HandlerGesture::Call;
         g.Raise = [adapter = gAdapter, alive = cl::Survival{gAdapter}] {
             if (alive) adapter->CollectForms();
         };
         return gAdapter;
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<TbsaSkinAdapter&>(raiser).OnCollectForm = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(TbsaSkinAdapter))},
    {"Adapter_OnChangeSkinData",
     [](HandlerStage& s, HandlerGesture& g) -> cl::TComponent* {
         MakeButton(s);
         g.What = HandlerGesture::Call;
         g.Raise = [adapter = gAdapter, alive = cl::Survival{gAdapter}] {
             if (alive) adapter->ChangeSkinData();
         };
         return gAdapter;
     },
     [](cl::TComponent& raiser, std::function<void()> fire) {
         static_cast<TbsaSkinAdapter&>(raiser).OnChangeSkinData = [fire](cl::TObject*) { fire(); };
     },
     Freed(sizeof(TbsaSkinAdapter))},
};

// --- the overlay's scroll bars

// A memo of 200 lines skinned by the scroll kind: the overlay's bar, which the
// user drags by its thumb or holds by its down arrow.
cl::TMemo* ScrolledMemo(HandlerStage& stage) {
    auto* memo = Adapted<cl::TMemo>(stage, skinadapter::kScrollKind, cl::Bounds(20, 20, 220, 150));
    memo->SetScrollBars(cl::ssBoth);
    memo->SetWordWrap(false);
    cl::ustring text;
    for (int i = 1; i <= 200; ++i) {
        for (const char c : "line " + std::to_string(i)) text += static_cast<char16_t>(c);
        text += u"\r\n";
    }
    memo->SetText(text);
    memo->HandleNeeded();
    wintest::App().ProcessMessages();
    return memo;
}

skinadapter::TbsaScrollSubclass& ScrollOf(const cl::TControl& control) {
    return dynamic_cast<skinadapter::TbsaScrollSubclass&>(*gAdapter->Manager().SubclassOf(&control));
}

// A point of the control's window (non-client area included) in its client coordinates.
cl::TPoint ClientPointOf(cl::TWinControl& control, cl::TPoint inWindow) {
    RECT frame{};
    ::GetWindowRect(control.Handle(), &frame);
    POINT at{frame.left + inWindow.X, frame.top + inWindow.Y};
    ::ScreenToClient(control.Handle(), &at);
    return {at.x, at.y};
}

// The thumb dragged a quarter of its track down.
cl::TComponent* ThumbDragged(HandlerStage& stage, HandlerGesture& gesture) {
    cl::TMemo* memo = ScrolledMemo(stage);
    const skinadapter::TbsaScrollSubclass& scroll = ScrollOf(*memo);
    const cl::TRect thumb = scroll.GetVThumbRect();
    gesture.What = HandlerGesture::Drag;
    gesture.From = ClientPointOf(*memo, CentreOf(thumb));
    gesture.To = {gesture.From.X, gesture.From.Y + scroll.GetVTrackRect().Height() / 4};
    return memo;
}

// The down arrow held through the platform's repeats.
cl::TComponent* ArrowHeld(HandlerStage& stage, HandlerGesture& gesture) {
    cl::TMemo* memo = ScrolledMemo(stage);
    const cl::TRect bar = ScrollOf(*memo).GetVScrollRect();
    const int arrow = bar.Width();
    gesture.What = HandlerGesture::Hold;
    gesture.From = ClientPointOf(*memo, {(bar.Left + bar.Right) / 2, bar.Bottom - arrow / 2 - 1});
    return memo;
}

// The control's own handling of the scroll message the overlay's bar sends it.
void HookVScroll(cl::TComponent& raiser, std::function<void()> fire) {
    auto& memo = static_cast<cl::TMemo&>(raiser);
    memo.InstallWindowProcHook([fire](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_VSCROLL && LOWORD(m.WParam) != SB_ENDSCROLL) fire();
        next(m);
    });
}

const HandlerRow kScrollRows[] = {
    // The thumb stands elsewhere once dragged: the drag played again misses it.
    {"Memo_WM_VSCROLL by a thumb drag", ThumbDragged, HookVScroll, Freed(sizeof(cl::TMemo)), 1, false},
    {"Memo_WM_VSCROLL by a held down arrow", ArrowHeld, HookVScroll, Freed(sizeof(cl::TMemo)), 1, false},
};

// The overlays of the stage: those of the one control the scroll kind skins.
std::vector<skinadapter::TbsaWinScroll*> OverlaysOn(cl::TWinControl& top) {
    std::vector<skinadapter::TbsaWinScroll*> found;
    for (int i = 0; i < top.ControlCount(); ++i) {
        if (auto* overlay = dynamic_cast<skinadapter::TbsaWinScroll*>(top.Controls(i))) found.push_back(overlay);
        if (auto* inner = dynamic_cast<cl::TWinControl*>(top.Controls(i))) {
            const std::vector<skinadapter::TbsaWinScroll*> deeper = OverlaysOn(*inner);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

cl::TRect ScreenRectOf(HWND window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

// The platform's own bar of the control on the screen, where its overlay stands.
cl::TRect PlatformBarOf(cl::TWinControl& control, bool vertical) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    ::GetScrollBarInfo(control.Handle(), vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &info);
    const RECT& r = info.rcScrollBar;
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

// The drag or the hold ended cleanly: no capture kept, no drag going on; the
// overlays went with a control freed and stand beside one still there, shown
// as it is; and the control shows the line its bar says, below the top once
// its input went on unhindered.
void ExpectScrollEnded(HandlerStage& stage, HandlerAction action) {
    EXPECT_EQ(::GetCapture(), nullptr) << "the capture was kept";
    // The form went, and what it held with it.
    if (handlertable::FreesTheForm(action)) return;
    std::vector<skinadapter::TbsaWinScroll*> overlays = OverlaysOn(*stage.form);
    if (stage.otherForm != nullptr) {
        const std::vector<skinadapter::TbsaWinScroll*> moved = OverlaysOn(*stage.otherForm);
        overlays.insert(overlays.end(), moved.begin(), moved.end());
    }
    auto* memo = static_cast<cl::TMemo*>(stage.raiser);
    if (memo == nullptr || handlertable::FreesTheRaiser(action)) {
        EXPECT_TRUE(overlays.empty()) << "an overlay outlived its control";
        return;
    }
    const skinadapter::TbsaSubclass* subclass = gAdapter != nullptr ? gAdapter->Manager().SubclassOf(memo) : nullptr;
    if (const auto* scroll = dynamic_cast<const skinadapter::TbsaScrollSubclass*>(subclass)) {
        EXPECT_FALSE(scroll->Dragging()) << "the thumb is still held";
        for (skinadapter::TbsaWinScroll* overlay : overlays) {
            EXPECT_EQ(overlay->Parent(), memo->Parent()) << "an overlay stayed where its control was";
            EXPECT_EQ(overlay->Visible(), memo->Visible());
            if (overlay->HandleAllocated() && memo->HandleAllocated() && ::IsWindowVisible(memo->Handle())) {
                EXPECT_EQ(ScreenRectOf(overlay->Handle()), PlatformBarOf(*memo, overlay->Vertical()))
                    << "an overlay does not cover its bar";
            }
        }
    }
    const int line = static_cast<int>(::SendMessageW(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
    EXPECT_EQ(line, ::GetScrollPos(memo->Handle(), SB_VERT)) << "the bar and the text disagree";
    if (!handlertable::SilencesRaiser(action)) {
        EXPECT_GT(line, 0) << "the input did not scroll";
    }
}

class ScrollBarTable : public HandlerTable {};

TEST_P(ScrollBarTable, TheDragOrHoldEndsCleanly) {
    const HandlerAction action = std::get<1>(GetParam());
    PlayHandlerRow(*std::get<0>(GetParam()), action, SetUpAdapter,
                   [action](HandlerStage& stage) { ExpectScrollEnded(stage, action); });
}

INSTANTIATE_TEST_SUITE_P(OverlayBars, ScrollBarTable,
                         HandlerCases(kScrollRows, {HandlerAction::ReleaseRaiser, HandlerAction::ReleaseForm,
                                                    HandlerAction::HideRaiser, HandlerAction::HideContainer,
                                                    HandlerAction::Disable, HandlerAction::ReparentRaiser,
                                                    HandlerAction::ReparentContainer, HandlerAction::ChangeSkin,
                                                    HandlerAction::ChangeLanguage, HandlerAction::OpenModal}),
                         HandlerCaseName);

TEST_P(HandlerTable, AdaptedControls) {
    PlayHandlerRow(*std::get<0>(GetParam()), std::get<1>(GetParam()), SetUpAdapter);
}

// Every adapted control's row under every action: a key no longer reaches a
// control whose container a handler hid, and a plain up-down disabled or moved
// in its click lets go of the mouse.
INSTANTIATE_TEST_SUITE_P(Adapted, HandlerTable,
                         HandlerCases(kAdaptedRows, {std::begin(kEveryAction), std::end(kEveryAction)}),
                         HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(Adapter, HandlerTable,
                         HandlerCases(kAdapterRows, {HandlerAction::ReleaseRaiser, HandlerAction::ReleaseForm,
                                                     HandlerAction::ReleaseSkinning, HandlerAction::DeleteReferred,
                                                     HandlerAction::HideRaiser, HandlerAction::HideContainer,
                                                     HandlerAction::Disable, HandlerAction::ReparentRaiser,
                                                     HandlerAction::ReparentContainer, HandlerAction::ChangeSkin,
                                                     HandlerAction::ChangeLanguage, HandlerAction::OpenModal}),
                         HandlerCaseName);
// The caller's error, named: the adapter's object outlives its control freed
// outright by the handler the platform's call ran. The rows of the buttons,
// the check box, the radio button, the edit, the memo and the list box;
// OnEnter is left out, as of the plain button: the focus change goes on with
// the deleted button.
std::vector<const HandlerRow*> NamedRows() {
    std::vector<const HandlerRow*> rows;
    for (std::size_t i = 0; i < 10; ++i)
        if (std::string_view(kAdaptedRows[i].event) != "Button_OnEnter") rows.push_back(&kAdaptedRows[i]);
    return rows;
}
INSTANTIATE_TEST_SUITE_P(AdaptedNamed, HandlerTable,
                         ::testing::Combine(::testing::ValuesIn(NamedRows()),
                                            ::testing::Values(HandlerAction::DeleteRaiser)),
                         HandlerCaseName);

} // namespace

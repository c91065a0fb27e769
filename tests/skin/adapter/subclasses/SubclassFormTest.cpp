// One form with a platform control of every per-control kind, all registered
// with one adapter (some by name, some by class), in the synthetic skin with
// the container and bar elements it lacks added here: each control is drawn
// from its element, the list view's header is hooked late and shows its
// pressed section (none for a press on a divider), cut captions end in "...",
// a flat speed button shows a face only when hot or down, a time picker keeps
// its own arrows, removing the skin
// gives back the platform look and unregistering gives back every window
// procedure.
#include "skin/adapter/subclasses/base/SubclassFamily.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/buttons/TGroupBox.h"
#include "classlib/gui/buttons/TRadioButton.h"
#include "classlib/gui/buttons/TRadioGroup.h"
#include "classlib/gui/comctrls/TDateTimePicker.h"
#include "classlib/gui/comctrls/TPageControl.h"
#include "classlib/gui/comctrls/TProgressBar.h"
#include "classlib/gui/comctrls/TReBar.h"
#include "classlib/gui/comctrls/TStatusBar.h"
#include "classlib/gui/comctrls/TTabControl.h"
#include "classlib/gui/comctrls/TTabSheet.h"
#include "classlib/gui/comctrls/TToolBar.h"
#include "classlib/gui/comctrls/TTrackBar.h"
#include "classlib/gui/comctrls/TUpDown.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/handles/UniqueHandle.h"
#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/stdctrls/TMemo.h"
#include "classlib/gui/views/TListColumn.h"
#include "classlib/gui/views/TListView.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcLink.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/hooks/TbsaSkinManager.h"
#include "skin/adapter/hooks/TbsaSubclass.h"
#include "skin/adapter/subclasses/bars/TbsaToolBarSubclass.h"
#include "skin/adapter/subclasses/base/AdapterDrawing.h"
#include "skin/adapter/subclasses/buttons/TbsaButtonSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaCheckBoxSubclass.h"
#include "skin/adapter/subclasses/buttons/TbsaPanelSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaComboBoxSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaComboListBoxSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaEditSubclass.h"
#include "skin/adapter/subclasses/edits/TbsaListViewSubclass.h"
#include "skin/adapter/subclasses/tabs/TbsaTabSheetSubclass.h"
#include "skin/controls/buttons/TbsSkinSpeedButton.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/bitmaps/TbsBitmap.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinElementLookup.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ControlRender.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <commoncontrols.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing_support::SkinPiece;
using testing_support::SkinState;
using testing_support::SyntheticColor;

namespace {

// The value is in BGR order, so its red is 0x56, its green 0x34 and its blue 0x12. Pixels read
// from a capture are in 0xRRGGBB order, so a test passes this through wintest::Rgb before it
// compares.
constexpr cl::TColor kLabelInk = 0x00123456; // the "stdlabel" font colour (BGR)

// The skin must hold an element named "button" of this type, because the result of the lookup is
// dereferenced as it comes. The reference points into the skin, so it must not outlive it.
const skincore::TbsDataSkinButtonControl& Cells(const skincore::TbsSkinData& skin) {
    return *skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(&skin, u"button");
}

// Borrows the picture and the cut points of the button cells and differs from them only in name
// and rectangle. A control drawn from such an element therefore shows the colours of the chosen
// cell, which is how a probe tells from one pixel which element was used. The caller owns the
// result until it hands it to the skin's list.
std::unique_ptr<skincore::TbsDataSkinPanelControl> PanelOver(const skincore::TbsSkinData& skin, cl::ustring name,
                                                             const cl::TRect& cell) {
    const auto& cells = Cells(skin);
    auto e = std::make_unique<skincore::TbsDataSkinPanelControl>(std::move(name));
    e->PictureIndex = cells.PictureIndex;
    e->Cut = cells.Cut;
    e->SkinRect = cell;
    return e;
}

// The elements the synthetic skin leaves out, over its cells: "memo" starts
// one pixel before the normal cell's client piece, so its border colours are
// the normal top-left corner outside and the normal client inside; "panel"
// the normal cell; "resizetoolpanel" and "statusbar" the disabled cell, with
// "statuspanel" the focused one; "tab" as the family's tab test has it.
void AddContainerElements(skincore::TbsSkinData& skin) {
    // This reference stays in use while elements are added to the same skin below, so it counts on
    // the button element keeping its address as the list grows. The list takes its elements by
    // unique_ptr.
    const auto& cells = Cells(skin);
    auto memo = std::make_unique<skincore::TbsDataSkinControl>(u"memo");
    memo->PictureIndex = cells.PictureIndex;
    memo->SkinRect =
        cl::Rect(cells.SkinRect.Left + testing_support::kCorner - 1, cells.SkinRect.Top + testing_support::kCorner - 1,
                 cells.SkinRect.Right, cells.SkinRect.Bottom);
    skin.CtrlList.Add(std::move(memo));
    skin.CtrlList.Add(PanelOver(skin, u"panel", cells.SkinRect));
    skin.CtrlList.Add(PanelOver(skin, u"resizetoolpanel", cells.DisabledSkinRect));
    skin.CtrlList.Add(PanelOver(skin, u"statusbar", cells.DisabledSkinRect));
    // Built by hand and not through PanelOver, because a status part is drawn from a label element
    // and the look-up of an element goes by type as well as by name. The focused cell keeps the
    // parts apart from the strip, which wears the disabled cell.
    auto panel = std::make_unique<skincore::TbsDataSkinLabelControl>(u"statuspanel");
    panel->PictureIndex = cells.PictureIndex;
    panel->Cut = cells.Cut;
    panel->SkinRect = cells.FocusedSkinRect;
    skin.CtrlList.Add(std::move(panel));
    // This element has no picture here, just a font colour. A flat speed button at rest takes the
    // ink of its caption from it.
    auto label = std::make_unique<skincore::TbsDataSkinStdLabelControl>(u"stdlabel");
    label->FontColor = kLabelInk;
    skin.CtrlList.Add(std::move(label));
    // The cells are spread so that a colour names the part: an unselected tab shows the hot cell
    // (ActiveSkinRect), the selected one the down cell, the strip behind the tabs the disabled
    // cell and the page frame the normal cell. Swapping two of these rectangles breaks the tab
    // tests, which look for the hot colours on the second tab.
    auto tab = std::make_unique<skincore::TbsDataSkinTabControl>(u"tab");
    tab->PictureIndex = cells.PictureIndex;
    tab->SkinRect = cells.SkinRect;
    tab->Cut = cells.Cut;
    tab->TabRect = cells.ActiveSkinRect;
    tab->ActiveTabRect = cells.DownSkinRect;
    tab->TabsBGRect = cells.DisabledSkinRect;
    tab->TabLeftOffset = testing_support::kCorner;
    tab->TabRightOffset = testing_support::kCorner;
    skin.CtrlList.Add(std::move(tab));
}

// Makes the lower-case key under which a control's name or class goes into the adapter's lists,
// for example "OkButton" becomes "okbutton". It folds the letters A to Z and leaves other
// characters as they are, which is enough for the plain names used here.
cl::ustring LowerKey(cl::ustring_view text) {
    cl::ustring key(text);
    for (char16_t& c : key)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return key;
}

// Creates a control with the form as its owner, so the caller gets a plain pointer that it need
// not delete. The name is set here because the adapter can look a control up by it later. The
// bounds come last, once the control has a parent to be placed in. Controls that belong inside
// another container are given a new parent afterwards or are built by hand.
template <class C>
C* Place(cl::TCustomForm& form, const char16_t* name, int x, int y, int w, int h) {
    auto* control = new C(&form);
    control->SetName(name);
    control->SetParent(&form);
    control->SetBounds(x, y, w, h);
    return control;
}

// Narrows each 16-bit unit to one char, so it is meant for text within ASCII. Here it turns
// control names and keys into readable failure messages.
std::string Ascii(cl::ustring_view text) {
    return std::string(text.begin(), text.end());
}

// A client rectangle starts at (0, 0), so Right and Bottom are also the client width and height.
// If the call fails, the zeroed structure gives an empty rectangle.
cl::TRect ClientRectOf(HWND window) {
    RECT r{};
    ::GetClientRect(window, &r);
    return cl::Rect(r.left, r.top, r.right, r.bottom);
}

} // namespace

// Builds the same form anew for each test: a synthetic skin in which a colour stands for one state
// and one piece, the controls, and the adapter that hooks them. A test then changes a control, a
// setting or the skin and reads single pixels of a rendered control. Since gtest makes a fresh
// fixture for each test, nothing has to be put back for the next one, but a test must not leave
// global state such as the pointer or the mouse capture changed.
class SubclassFormTest : public ::testing::Test {
protected:
    // The order matters. The container elements go into the skin before the adapter receives it,
    // and the form is built before Register, which copies the control pointers into its table and
    // would find null pointers if it ran earlier.
    void SetUp() override {
        skinadapter::RegisterSubclassFamily();
        AddContainerElements(*skin);
        BuildForm();
        adapter->SetSkinData(skin.get());
        Register();
    }

    // The places and sizes here are part of the tests: many probes are written as fixed pixels
    // inside these controls. The speed button's 90 x 26, for example, is what puts its glyph at
    // (41, 9), and the tool bar's 250 pixels leave an empty stretch round x = 245. Changing a size
    // means going through the probes of that control.
    void BuildForm() {
        cl::TCustomForm& f = *form;
        button = Place<cl::TButton>(f, u"OkButton", 10, 10, 90, 26);
        button->SetCaption(u"OK");
        check = Place<cl::TCheckBox>(f, u"Check", 10, 42, 110, 20);
        check->SetCaption(u"Check");
        radio = Place<cl::TRadioButton>(f, u"Radio", 10, 66, 110, 20);
        radio->SetCaption(u"Radio");
        speed = Place<skincontrols::TbsSkinSpeedButton>(f, u"Speed", 10, 90, 90, 26);
        speed->SetCaption(u"Speed");
        edit = Place<cl::TEdit>(f, u"Edit", 10, 122, 120, 24);
        memo = Place<cl::TMemo>(f, u"Memo", 10, 152, 120, 60);
        date = Place<cl::TDateTimePicker>(f, u"Date", 10, 218, 130, 24);
        const cl::TComboBoxStyle styles[]{cl::csDropDown, cl::csSimple, cl::csDropDownList};
        const char16_t* names[]{u"ComboDropDown", u"ComboSimple", u"ComboPick"};
        for (int i = 0; i < 3; ++i) {
            combos[i] = Place<cl::TComboBox>(f, names[i], 150, 10 + 34 * i, 130, i == 1 ? 30 : 24);
            combos[i]->SetStyle(styles[i]);
            for (const char16_t* item : {u"Alpha", u"Beta", u"Gamma", u"Delta"}) combos[i]->Items().Add(item);
        }
        // The simple combo box shows its list all the time and gets 80 pixels for it, so it
        // reaches from 44 to 124. The loop above placed the third box at 10 + 34 * 2 = 78, inside
        // that range, which is why it moves down to 130.
        combos[1]->SetBounds(150, 44, 130, 80);
        combos[2]->SetBounds(150, 130, 130, 24);
        // Selects "Beta", so the closed drop-down list has a text to show. The test of a box
        // without a selection sets the index to -1 itself.
        combos[2]->SetItemIndex(1);
        list = Place<cl::TListView>(f, u"List", 150, 162, 180, 80);
        list->SetViewStyle(cl::vsReport);
        // The columns are 80 and 60 pixels wide in a list of 180. The second caption cannot fit in
        // 60 pixels and has to be cut, and the 40 pixels or so to the right of both sections leave
        // an empty rest of the header. Tests look at both.
        const char16_t* columns[]{u"Name", u"A caption far too long for its column"};
        for (int i = 0; i < 2; ++i) {
            cl::TListColumn* column = list->AddColumn();
            column->SetCaption(columns[i]);
            column->SetWidth(i == 0 ? 80 : 60);
        }
        tabs = Place<cl::TTabControl>(f, u"Tabs", 340, 10, 200, 120);
        tabs->Tabs().Add(u"First");
        tabs->Tabs().Add(u"Second");
        tabs->SetTabIndex(0);
        tabs->SetTabPosition(cl::tpLeft);
        upDown = Place<cl::TUpDown>(f, u"Spin", 550, 10, 20, 40);
        panel = Place<cl::TPanel>(f, u"Panel", 340, 140, 120, 50);
        // Without bevels the panel is plain client colour right to its edge, which the probes at
        // (0, 0) and (5, 5) expect. Tests that want the skin's border turn the outer bevel on.
        panel->SetBevelOuter(cl::bvNone);
        panel->SetBevelInner(cl::bvNone);
        panel->SetCaption(u"Panel");
        group = Place<cl::TGroupBox>(f, u"Group", 470, 140, 120, 60);
        group->SetCaption(u"Group");
        tools = Place<cl::TToolBar>(f, u"Tools", 340, 210, 250, 30);
        // Place gave the bounds while the bar still had the alignment it was created with, and an
        // aligned control is laid out by its parent. Taking the alignment off and giving the
        // bounds once more makes them hold.
        tools->SetAlign(cl::alNone);
        tools->SetBounds(340, 210, 250, 30);
        tools->SetShowCaptions(true);
        tools->AddButton(u"One", -1);
        tools->AddSeparator();
        tools->AddButton(u"Two", -1, cl::tbsCheck);
        // Button indices count the separator: "One" is 0, the separator 1 and "Two" 2. The same
        // index is used later to ask the window for the rectangle of the checked button.
        tools->SetButtonDown(2, true);
        cool = Place<cl::TReBar>(f, u"Cool", 340, 250, 250, 30);
        cool->SetAlign(cl::alNone);
        cool->SetBounds(340, 250, 250, 30);
        // Not made by Place, because its parent is the cool bar and not the form. It is the child
        // window of the bar's one band, and Register does not add it to the adapter.
        bandEdit = new cl::TEdit(form.get());
        bandEdit->SetParent(cool);
        cool->AddBand(bandEdit, u"Band", 22);
        progress = Place<cl::TProgressBar>(f, u"Progress", 10, 250, 150, 20);
        progress->SetPosition(40);
        track = Place<cl::TTrackBar>(f, u"Track", 10, 276, 150, 36);
        status = Place<cl::TStatusBar>(f, u"Status", 0, 380, 640, 22);
        // The two parts take 120 and 200 pixels of a bar 640 wide. A probe at x = 3 therefore
        // falls in the first part, and one at x = 638 on the bare strip beyond both.
        status->AddPanel(u"Ready", 120);
        status->AddPanel(u"Second part", 200);
    }

    // The adapter finds a control's kind by its name: the first kind whose
    // list's text holds it, so no name here is part of another's. Most lists
    // also name the class.
    void Register() {
        using namespace skinadapter;
        // A kind may stand in several rows: the edit and the memo share the edit kind, and the
        // three combo boxes share theirs. The table is built at each call from the fixture's
        // pointers, so BuildForm must have run.
        const std::vector<std::pair<cl::ustring_view, cl::TControl*>> kinds{
            {kButtonKind, button},      {kCheckBoxKind, check},     {kRadioButtonKind, radio},
            {kSpeedButtonKind, speed},  {kEditKind, edit},          {kEditKind, memo},
            {kDateTimeKind, date},      {kComboBoxKind, combos[0]}, {kComboBoxKind, combos[1]},
            {kComboBoxKind, combos[2]}, {kListViewKind, list},      {kTabKind, tabs},
            {kUpDownKind, upDown},      {kPanelKind, panel},        {kGroupBoxKind, group},
            {kToolBarKind, tools},      {kCoolBarKind, cool},       {kProgressBarKind, progress},
            {kTrackBarKind, track},     {kStatusBarKind, status},
        };
        for (const auto& [kind, control] : kinds) {
            // The button, the edit and the panel are entered by name, the others by class name, so
            // both ways of matching are covered. Controls of one class add the same key again: the
            // three combo boxes put their class into the list three times. A test may also call
            // this method a second time after ResetForms, which enters the keys once more.
            const bool byName = control == button || control == edit || control == panel;
            adapter->KindList(kind).Add(byName ? LowerKey(control->Name()) : LowerKey(control->ClassName()));
            adapter->AddControl(control, adapter->KindList(kind));
        }
        wintest::App().ProcessMessages(); // the posted first message of each object
    }

    std::vector<cl::TWinControl*> Windowed() const {
        return {button, check,  radio, edit,  memo,  date, combos[0], combos[1], combos[2], list,
                tabs,   upDown, panel, group, tools, cool, progress,  track,     status};
    }

    // Members are destroyed in reverse order, so the skin, declared first, outlives the form and
    // the controls on it. The adapter holds a plain pointer to the skin, and moving this line
    // below the form would take the skin away while the controls still exist.
    std::unique_ptr<skincore::TbsSkinData> skin = testing_support::MakeSyntheticSkin();
    wintest::FormPtr form{wintest::MakeShownForm(640, 420)};
    // Created with the form as its owner and not deleted here. It must stand after the form, whose
    // pointer it is given when the fixture is constructed.
    skinadapter::TbsaSkinAdapter* adapter = new skinadapter::TbsaSkinAdapter(form.get());
    cl::TButton* button = nullptr;
    cl::TCheckBox* check = nullptr;
    cl::TRadioButton* radio = nullptr;
    skincontrols::TbsSkinSpeedButton* speed = nullptr;
    cl::TEdit* edit = nullptr;
    cl::TMemo* memo = nullptr;
    cl::TDateTimePicker* date = nullptr;
    // Index 0 is the editable drop-down, 1 the simple box with its open list and 2 the drop-down
    // list that can only be picked from. Tests use these numbers directly.
    cl::TComboBox* combos[3]{};
    cl::TListView* list = nullptr;
    cl::TTabControl* tabs = nullptr;
    cl::TUpDown* upDown = nullptr;
    cl::TPanel* panel = nullptr;
    cl::TGroupBox* group = nullptr;
    cl::TToolBar* tools = nullptr;
    cl::TReBar* cool = nullptr;
    cl::TEdit* bandEdit = nullptr;
    cl::TProgressBar* progress = nullptr;
    cl::TTrackBar* track = nullptr;
    cl::TStatusBar* status = nullptr;
};

// Looks at one or two pixels for each kind. As the synthetic skin gives a state and a piece its
// own colour, one pixel proves both which cell the control took and which part of it lies there.
// Positions that depend on the system's metrics or on the layout of a tool bar or cool bar are
// asked for first and not written as numbers.
TEST_F(SubclassFormTest, EachKindIsDrawnFromTheSyntheticSkin) {
    const std::uint32_t memoOuter = SyntheticColor(SkinState::Normal, SkinPiece::TopLeft);
    const std::uint32_t memoInner = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    // The drop-down buttons of the combo boxes and the date picker are as wide as the system's
    // vertical scroll bar. In a combo box the button also stands two pixels in from the edge: with
    // a bar of 17 pixels and a box of 130 it starts at 130 - 2 - 17 = 111, and the probe five
    // pixels further, at 116, is past the corner piece.
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    // Serves only as a holder for the button's left edge, and the other three sides are not used.
    // A date picker's client area already lies inside its border, so the two pixels taken off for
    // a combo box are not taken off here.
    const cl::TRect dateButton = cl::Rect(ClientRectOf(date->Handle()).Right - cx, 0, 0, 0);
    // Index 2 is the checked button "Two", as the separator counts as an item.
    const RECT toolTwo = [&] {
        RECT r{};
        ::SendMessageW(tools->Handle(), TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
        return r;
    }();
    RECT band{};
    ::SendMessageW(cool->Handle(), RB_GETRECT, 0, reinterpret_cast<LPARAM>(&band));
    // The coordinates are relative to the control's own top-left corner, as in the picture that
    // RenderControl returns.
    struct Probe {
        const char* what;
        cl::TControl* control;
        int x;
        int y;
        std::uint32_t expected;
    };
    // A few fixed positions follow from BuildForm. The group box is 60 pixels high, so row 59 is
    // the last line of its frame, and x = 60 is halfway along it. The tool bar is 250 wide, so x =
    // 245 lies to the right of its buttons and shows the bar's own tile.
    const Probe probes[]{
        {"speed button: the tool button's normal face", speed, 6, 13,
         SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"combo, drop-down list: border outside", combos[2], 0, 12, memoOuter},
        {"combo, drop-down list: border inside", combos[2], 1, 12, memoInner},
        {"combo, drop-down list: the button's face", combos[2], combos[2]->Width() - 2 - cx + 5,
         2 + testing_support::kCorner, SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"combo, drop-down: border outside", combos[0], 0, 12, memoOuter},
        {"combo, drop-down: the button's face", combos[0], combos[0]->Width() - 2 - cx + 5,
         2 + testing_support::kCorner, SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"combo, simple: border outside", combos[1], 0, 5, memoOuter},
        {"date-time: the drop-down button", date, dateButton.Left + 5, testing_support::kCorner,
         SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"panel without bevel: the client tile to the edge", panel, 0, 0,
         SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {"group box: the frame's colour from the panel picture's bottom", group, 60, 59,
         SyntheticColor(SkinState::Normal, SkinPiece::Bottom)},
        {"tool bar: the tool panel's tile", tools, 245, 15, SyntheticColor(SkinState::Disabled, SkinPiece::Client)},
        {"tool bar: a checked button's down face", tools, toolTwo.left + 5, toolTwo.top + testing_support::kCorner,
         SyntheticColor(SkinState::Down, SkinPiece::Client)},
        {"cool bar: a gripper's lit edge", cool, band.left + 3, (band.top + band.bottom) / 2,
         wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcBtnHighLight))},
        {"status bar: the strip's right end", status, 638, 10, SyntheticColor(SkinState::Disabled, SkinPiece::Right)},
        {"status bar: the first part's strip", status, 3, 10, SyntheticColor(SkinState::Focused, SkinPiece::Left)},
    };
    for (const Probe& p : probes) {
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*p.control);
        EXPECT_EQ(drawn.Pixel(p.x, p.y), p.expected) << p.what << " at " << p.x << "," << p.y;
    }
    // BuildForm asked for 22 pixels, but the skinned bar takes the height of the cell that its
    // strip is drawn from.
    EXPECT_EQ(status->Height(), testing_support::kCellHeight) << "the status bar takes the strip's height";
}

// The border of these three controls belongs to the window frame and not to the client area. The
// form is therefore shown, a repaint that includes the frame is forced with RDW_FRAME, and the
// pixels are read from the screen.
TEST_F(SubclassFormTest, EditsAndDatePickerWearTheMemoBorder) {
    form->Show();
    EXPECT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    for (cl::TWinControl* control : std::vector<cl::TWinControl*>{edit, memo, date}) {
        ::RedrawWindow(control->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        // Once the screen shows the repainted frame.
        const testing_support::ScreenCapture shot =
            wintest::CaptureWhen(control->Handle(), [](const testing_support::ScreenCapture& s) {
                // The wait looks at the outer border pixel alone. The checks below repeat it, so a
                // border that does not come in time is reported as a wrong colour under the
                // control's name.
                return s.Pixel(0, s.Height() / 2) == SyntheticColor(SkinState::Normal, SkinPiece::TopLeft);
            });
        const std::string name = Ascii(control->Name());
        EXPECT_EQ(shot.Pixel(0, shot.Height() / 2), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)) << name;
        EXPECT_EQ(shot.Pixel(1, shot.Height() / 2), SyntheticColor(SkinState::Normal, SkinPiece::Client)) << name;
        // A point on the inner line in the top right corner, at x = 118 and y = 1 on a control 120
        // wide. It shows that the inner line goes round the corner and is not just drawn down the
        // left side.
        EXPECT_EQ(shot.Pixel(shot.Width() - 2, 1), SyntheticColor(SkinState::Normal, SkinPiece::Client)) << name;
    }
}

// A time picker's up-down arrows are the platform's own: the skin draws no
// drop-down button over them, as it does on a date picker.
TEST_F(SubclassFormTest, TimePickerKeepsItsOwnArrows) {
    // Five pixels into the place where a date picker has its drop-down button. The same point is
    // read in both kinds, so the kind is all that changes between the two renders.
    const int x = ClientRectOf(date->Handle()).Right - ::GetSystemMetrics(SM_CXVSCROLL) + 5;
    const std::uint32_t skinButton = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    date->SetKind(cl::dtkTime);
    // Without this check the next comparison could pass for the wrong reason: a picker that lost
    // its hook when its kind changed would not show the skin's button either.
    ASSERT_NE(adapter->Manager().SubclassOf(date), nullptr);
    EXPECT_NE(testing_support::RenderControl(*date).Pixel(x, testing_support::kCorner), skinButton);
    date->SetKind(cl::dtkDate);
    EXPECT_EQ(testing_support::RenderControl(*date).Pixel(x, testing_support::kCorner), skinButton);
}

// The frame-only capture request of an edit, a memo and a date picker: the
// memo border into the given context, answered with the request's tag; with
// another tag it goes to the control's own procedure.
TEST_F(SubclassFormTest, EditsAnswerTheFrameOnlyCaptureRequest) {
    for (cl::TWinControl* control : std::vector<cl::TWinControl*>{edit, memo, date}) {
        const std::string name = Ascii(control->Name());
        // The first tag is the one the hook answers to, and 1 stands for any other value. Both go
        // through the same message and the same drawing, so the tag alone decides the outcome.
        for (const LPARAM tag : {LPARAM{skincore::PaintSkinToDC2Tag}, LPARAM{1}}) {
            const int w = control->Width();
            const int h = control->Height();
            LRESULT answer = 0;
            const auto shot =
                testing_support::DrawnByMessage(control->Handle(), w, h, skincore::WM_PAINTSKINTODC2, tag, &answer);
            const auto at = [&](int x, int y) { return shot.Pixel(x, y); };
            if (tag == skincore::PaintSkinToDC2Tag) {
                EXPECT_EQ(answer, skincore::PaintSkinToDC2Tag) << name;
                EXPECT_EQ(at(0, h / 2), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)) << name;
                EXPECT_EQ(at(1, h / 2), SyntheticColor(SkinState::Normal, SkinPiece::Client)) << name;
            } else {
                EXPECT_NE(answer, skincore::PaintSkinToDC2Tag) << name << ", another tag";
                // 0xFF00FF is the colour a pixel keeps when nothing is drawn on it, so finding it
                // at the border shows that the request with another tag painted no skin border.
                EXPECT_EQ(at(0, h / 2), 0xFF00FFu) << name << ", another tag";
            }
        }
    }
}

// Goes through the header's states in turn: not hooked, hooked by a notification, pressed,
// released, and pressed on a divider. The steps build on each other, because without the hook the
// header would draw itself and none of the skin's colours would be found.
TEST_F(SubclassFormTest, ListViewHeaderIsHookedAtTheFirstNotificationAndShowsThePressedSection) {
    const HWND header = ListView_GetHeader(list->Handle());
    ASSERT_TRUE(header);
    // Read before the notification goes out, since the hook replaces the procedure and the old
    // value is needed to see that it did.
    const LONG_PTR own = ::GetWindowLongPtrW(header, GWLP_WNDPROC);
    auto* subclass = dynamic_cast<skinadapter::TbsaListViewSubclass*>(adapter->Manager().SubclassOf(list));
    ASSERT_NE(subclass, nullptr);
    EXPECT_EQ(subclass->HeaderHandle(), nullptr) << "nothing hooked before a notification";
    // The list view looks at its header when a WM_NOTIFY from it arrives. The test sends one
    // itself, with the header as the sender, so that the moment of hooking is known exactly.
    NMHDR note{header, 0, NM_RELEASEDCAPTURE};
    ::SendMessageW(list->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(subclass->HeaderHandle(), header);
    EXPECT_NE(::GetWindowLongPtrW(header, GWLP_WNDPROC), own) << "hooked by the notification";
    RECT second{};
    ::SendMessageW(header, HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left + 20, 5));
    // Rendered between the press and the release, because a section looks pressed only while the
    // button is held. The press is 20 pixels inside the second section, well away from the divider
    // at its left edge. ReleaseCapture follows the release, so that no mouse capture is left
    // behind for the later steps.
    const testing_support::ScreenCapture pressed = testing_support::RenderControl(*list);
    ::SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(second.left + 20, 5));
    ::ReleaseCapture();
    RECT headerRect{};
    ::GetClientRect(header, &headerRect);
    const int y = headerRect.bottom / 2;
    EXPECT_EQ(pressed.Pixel(second.left + 1, y), SyntheticColor(SkinState::Down, SkinPiece::Left)) << "pressed";
    EXPECT_EQ(pressed.Pixel(1, y), SyntheticColor(SkinState::Normal, SkinPiece::Left)) << "the other section";
    // This picture is used twice: for the section's colour after the release and, further down,
    // for the ink of its cut caption.
    const testing_support::ScreenCapture released = testing_support::RenderControl(*list);
    EXPECT_EQ(released.Pixel(second.left + 1, y), SyntheticColor(SkinState::Normal, SkinPiece::Left)) << "released";
    // A press on the divider between two sections presses neither.
    ::SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left, 5));
    const testing_support::ScreenCapture onDivider = testing_support::RenderControl(*list);
    ::SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(second.left, 5));
    ::ReleaseCapture();
    EXPECT_EQ(onDivider.Pixel(second.left + 1, y), SyntheticColor(SkinState::Normal, SkinPiece::Left)) << "divider";
    EXPECT_EQ(onDivider.Pixel(1, y), SyntheticColor(SkinState::Normal, SkinPiece::Left)) << "divider";
    // The second caption is cut: whatever the font, the last ink of the
    // caption is a dot, no more than 3 pixels tall, where a letter would be taller.
    const std::uint32_t face = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    // The search keeps to the area between the corner pieces. Border pieces have colours of their
    // own, and counted in they would pass for ink, because ink here means any pixel that is not
    // the client colour.
    const int top = testing_support::kCorner;
    const int bottom = headerRect.bottom - testing_support::kCorner;
    int last = -1;
    // The columns run from left to right, so "last" ends as the rightmost column with ink in it,
    // or stays -1 when the caption is missing.
    for (int x = second.left + testing_support::kCorner; x < second.right - testing_support::kCorner; ++x)
        for (int row = top; row < bottom; ++row)
            if (released.Pixel(x, row) != face) last = x;
    ASSERT_GT(last, second.left + 3) << "the caption shows";
    // Looks at the last two inked columns. A dot fills at most three rows of each, while the
    // upright of a letter from a caption cut without dots would fill more.
    for (int x = last - 1; x <= last; ++x) {
        int inked = 0;
        for (int row = top; row < bottom; ++row) inked += released.Pixel(x, row) != face ? 1 : 0;
        EXPECT_LE(inked, 3) << "column " << x;
    }
    released.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_list_header.png"));
}

// A capture draws the list view's client area and then ends: the header,
// a child window the client picture leaves out, is painted at the end.
TEST_F(SubclassFormTest, ListViewCaptureShowsItsHeaderWhenItEnds) {
    const HWND header = ListView_GetHeader(list->Handle());
    ASSERT_TRUE(header);
    // The header has to be hooked first, or it would not be drawn from the skin's pieces.
    NMHDR note{header, 0, NM_RELEASEDCAPTURE};
    ::SendMessageW(list->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    RECT headerRect{};
    ::GetClientRect(header, &headerRect);
    const cl::TRect client = ClientRectOf(list->Handle());
    const int w = client.Width();
    const int h = client.Height();
    // Only the message that ends a capture is sent, with no drawing request before it. Whatever
    // appears in the picture was therefore painted at the end, and the rest keeps the 0xFF00FF it
    // started with.
    const auto shot = testing_support::DrawnByMessage(list->Handle(), w, h, skincore::WM_ENDPAINTSKINTODC);
    const auto at = [&](int x, int y) { return shot.Pixel(x, y); };
    const int y = headerRect.bottom / 2;
    EXPECT_EQ(at(1, y), SyntheticColor(SkinState::Normal, SkinPiece::Left)) << "the first section";
    // The two sections end at 80 + 60 = 140, and the list is 180 wide, so two pixels from the
    // right edge is the part of the header that belongs to no section.
    EXPECT_EQ(at(w - 2, y), SyntheticColor(SkinState::Normal, SkinPiece::Right)) << "the empty rest";
    EXPECT_EQ(at(w / 2, headerRect.bottom + 4), 0xFF00FFu) << "the list's own part is the capture's";
}

// Sends the drawing message that Windows would send to the form for an owner-drawn combo box and
// reads the result from a bitmap of the test's own. It checks two things for each item state: the
// picture behind the item and that a text was written on it.
TEST_F(SubclassFormTest, OwnerDrawnComboItemsComeFromTheListItems) {
    auto* combo = Place<cl::TComboBox>(*form, u"ComboDrawn", 150, 300, 130, 24);
    combo->SetStyle(cl::csOwnerDrawVariable);
    // The item drawn is Polish text, outside the 8-bit code pages of the west.
    for (const char16_t* item : {u"Alpha", u"Zażółć gęślą jaźń"}) combo->Items().Add(item);
    // No key is added first: the fixture has already entered the class name of the combo boxes in
    // this list.
    adapter->AddControl(combo, adapter->KindList(skinadapter::kComboBoxKind));
    const int w = 120;
    const int h = 20;
    const cl::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    const cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), w, h, &bits);
    // The old bitmap is kept so that it can be selected back at the end. The bitmap is destroyed
    // before the device context, as it was declared after it, and GDI does not delete a bitmap
    // that is still selected.
    const HGDIOBJ old = ::SelectObject(dc.Get(), dib.Get());
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // Reads the bitmap's memory directly, row after row from the top, with the unused top byte
    // masked off. Pixel (3, 2) of this 120 wide bitmap is entry 2 * 120 + 3 = 243.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF; };
    struct Case {
        const char* name;
        UINT state;
        SkinState picture;
    };
    const Case cases[]{
        {"plain", 0, SkinState::Disabled},
        {"selected", ODS_SELECTED, SkinState::Hot},
        {"focused", ODS_SELECTED | ODS_FOCUS, SkinState::Focused},
    };
    for (const Case& c : cases) {
        // The structure is filled the way the system fills it, with the combo box as hwndItem,
        // which is how the form can tell whose item it is. Item 1 is the Polish text. GdiFlush
        // after the message matters, because GDI may hold drawing back and the pixels are then
        // read without GDI knowing.
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_COMBOBOX;
        draw.hwndItem = combo->Handle();
        draw.itemID = 1;
        draw.itemState = c.state;
        draw.hDC = dc.Get();
        draw.rcItem = {0, 0, w, h};
        ::SendMessageW(form->Handle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
        ::GdiFlush();
        // The item pictures are one colour each: the far end shows it, past any text.
        EXPECT_EQ(at(w - 3, h / 2), SyntheticColor(c.picture, SkinPiece::Client)) << c.name;
        // Counts the pixels of the left half that differ from the item's plain picture. Text
        // starts at the left, so any ink is found there, and the colour check at the far right end
        // stays clear of it.
        int inked = 0;
        for (int x = 0; x < w / 2; ++x)
            for (int y = 0; y < h; ++y) inked += at(x, y) != SyntheticColor(c.picture, SkinPiece::Client) ? 1 : 0;
        EXPECT_GT(inked, 0) << c.name << ": the item's text";
    }
    ::SelectObject(dc.Get(), old);
}

// Hooks combo box windows that have no control object behind them, by handle. The window's style
// gains a bit on the way, and the test shows that this bit leaves the two low bits, which hold the
// combo box kind, as they were: CBS_DROPDOWN is 2, with the bit it reads 6, and 6 & 3 is 2 again.
TEST_F(SubclassFormTest, RawComboWindowKeepsItsKindWithTheAddedStyleBit) {
    for (const DWORD kind : {static_cast<DWORD>(CBS_DROPDOWN), static_cast<DWORD>(CBS_DROPDOWNLIST)}) {
        const HWND raw = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | kind, 300, 300,
                                           120, 100, form->Handle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(raw);
        // An ASSERT leaves the test at once, so the guard destroys the window on that path. It is
        // dismissed at the end of the round, after the window was destroyed by hand.
        cl::ScopeGuard destroy([&] { ::DestroyWindow(raw); });
        // The kind is looked up by its list name and handed over as an object, because a bare
        // window has no control name or class list to be matched against.
        const skinadapter::SubclassKind* combo = skinadapter::FindSubclassKind(skinadapter::kComboBoxKind);
        ASSERT_NE(combo, nullptr);
        adapter->Manager().CollectWindow(raw, *combo);
        const LONG_PTR style = ::GetWindowLongPtrW(raw, GWL_STYLE);
        EXPECT_NE(style & 0x0004, 0) << kind;
        EXPECT_EQ(static_cast<DWORD>(style & 3), kind) << "the kind stays";
        auto* subclass = adapter->Manager().SubclassOfWindow(raw);
        ASSERT_NE(subclass, nullptr);
        EXPECT_EQ(subclass->WindowHandle(), raw);
        ::DestroyWindow(raw);
        // Destroying the window must take its entry out of the manager, or a later window that
        // gets the same handle value would be taken for this one.
        EXPECT_EQ(adapter->Manager().SubclassOfWindow(raw), nullptr) << "a window destroyed while hooked is let go";
        destroy.Dismiss();
    }
}

// Sets the two states directly and reads the same inner pixel each time. At rest a flat button
// draws no face, so the form's own colour shows through there.
TEST_F(SubclassFormTest, FlatSpeedButtonShowsAFaceOnlyWhenHotOrDown) {
    speed->SetFlat(true);
    skinadapter::TbsaSubclass* subclass = adapter->Manager().SubclassOf(speed);
    ASSERT_NE(subclass, nullptr);
    struct Case {
        const char* name;
        bool down, hot;
        std::uint32_t face; // 0: no face, the parent's background shows
    };
    const Case cases[]{
        {"normal", false, false, 0},
        {"hot", false, true, SyntheticColor(SkinState::Hot, SkinPiece::Client)},
        {"down", true, false, SyntheticColor(SkinState::Down, SkinPiece::Client)},
    };
    for (const Case& c : cases) {
        speed->SetDown(c.down);
        // The hook keeps its hot state in a property of its own. Writing the property stands in
        // for a real pointer, so the result does not depend on where the mouse happens to be.
        subclass->Props().WriteBool(u"mouseincontrol", c.hot);
        const std::uint32_t at = testing_support::RenderControl(*speed).Pixel(6, 13);
        EXPECT_EQ(at, c.face ? c.face : wintest::Rgb(cl::ColorToRGB(form->Color()))) << c.name;
    }
    speed->SetDown(false);
}

// A flat speed button at rest writes its caption in the "stdlabel" colour,
// and in black in a skin without that element.
TEST_F(SubclassFormTest, AFlatSpeedButtonsCaptionIsBlackWithoutAStdLabel) {
    speed->SetFlat(true);
    auto bare = testing_support::MakeSyntheticSkin();
    // Makes sure that the second skin really lacks the element. If the synthetic skin ever gained
    // it, the black case below would no longer test anything.
    ASSERT_EQ((skincore::SkinControlNamed<skincore::TbsDataSkinStdLabelControl>(bare.get(), u"stdlabel")), nullptr);
    struct Case {
        const char* name;
        skincore::TbsSkinData* skin;
        // Both inks are looked for in each case: "ink" must appear and "other" must not. That
        // tells a caption in the right colour from one drawn in both, and from a missing caption.
        std::uint32_t ink;
        std::uint32_t other;
    };
    const Case cases[]{
        {"with stdlabel", skin.get(), wintest::Rgb(kLabelInk), 0x000000},
        {"without stdlabel", bare.get(), 0x000000, wintest::Rgb(kLabelInk)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->SetSkinData(c.skin);
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*speed);
        int inked = 0;
        int otherInk = 0;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x) {
                // Counts exact matches over the whole button, so the test does not depend on the
                // font or on where the caption stands. A few full-colour pixels are enough for the
                // first check.
                inked += drawn.Pixel(x, y) == c.ink;
                otherInk += drawn.Pixel(x, y) == c.other;
            }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(otherInk, 0);
    }
    // The bare skin is destroyed when this test returns, before the fixture's form and adapter.
    // The adapter therefore gets the fixture's skin back first.
    adapter->SetSkinData(skin.get());
}

// With the skin's size asked for, a push button or speed button whose element
// has no corner points takes the element's height, at once on a skin change;
// an element that stretches, or the size not asked for, leaves it alone.
TEST_F(SubclassFormTest, ButtonsTakeTheSkinsHeightOnlyFromAnElementOfFixedSize) {
    // The height expected of a button that follows a fixed element. The two cases that leave the
    // button alone expect the 26 it was given at the start of the round.
    const int skinHeight = testing_support::kCellHeight;
    struct Case {
        const char* name;
        const char16_t* element;
        bool useSkinSize;
        int height;
    };
    const Case cases[]{
        {"fixed element, asked", u"fixedbutton", true, skinHeight},
        {"stretching element, asked", u"resizebutton", true, 26},
        {"fixed element, not asked", u"fixedbutton", false, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts from 26 again, because the first case changes the height and the next
        // would otherwise begin with the skin's.
        button->SetHeight(26);
        speed->SetHeight(26);
        adapter->SetButtonSkinDataName(c.element);
        adapter->SetSpeedButtonSkinDataName(c.element);
        adapter->SetButtonUseSkinSize(c.useSkinSize);
        adapter->SetSpeedButtonUseSkinSize(c.useSkinSize);
        // The names and flags alone are settings. This call makes the adapter apply them, and the
        // heights are checked right after it, before anything is painted.
        adapter->ChangeSkinData();
        EXPECT_EQ(button->Height(), c.height) << "push button";
        EXPECT_EQ(speed->Height(), c.height) << "speed button";
        // Rendered to let a paint have its say: the height must already be final, so the same
        // values are checked again afterwards.
        testing_support::RenderControl(*button);
        testing_support::RenderControl(*speed);
        EXPECT_EQ(button->Height(), c.height) << "push button, painted";
        EXPECT_EQ(speed->Height(), c.height) << "speed button, painted";
    }
}

// A radio button knows no third state: one answering 2 to the check question
// shows the unchecked picture.
TEST_F(SubclassFormTest, ARadioButtonAnsweringTwoShowsTheUncheckedPicture) {
    // The skin's check box element serves as the pattern for a "radiobox" element with the same
    // picture and rectangles. The marker colours of the check box then hold for the radio button
    // too: the normal marker means unchecked and the down marker checked.
    const auto* box = skincore::SkinControlNamed<skincore::TbsDataSkinCheckRadioControl>(skin.get(), u"checkbox");
    ASSERT_NE(box, nullptr);
    auto round = std::make_unique<skincore::TbsDataSkinCheckRadioControl>(u"radiobox");
    round->PictureIndex = box->PictureIndex;
    round->Cut = box->Cut;
    round->SkinRect = box->SkinRect;
    round->ActiveSkinRect = box->ActiveSkinRect;
    round->CheckImageArea = box->CheckImageArea;
    round->TextArea = box->TextArea;
    round->CheckImageRect = box->CheckImageRect;
    round->UnCheckImageRect = box->UnCheckImageRect;
    skin->CtrlList.Add(std::move(round));
    LRESULT answer = 0;
    // Sits in front of the radio button's message handling and answers BM_GETCHECK with the value
    // of the current case, while other messages go on to the next handler. The lambda holds
    // "answer" by reference, so the loop changes the reply just by assigning to it.
    cl::WindowProcLink asked(nullptr, radio, [&answer](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != BM_GETCHECK) return next(m);
        m.Result = answer;
    });
    struct Case {
        LRESULT answer;
        std::uint32_t image;
    };
    const Case cases[]{
        {BST_UNCHECKED, testing_support::SyntheticMarkerColor(SkinState::Normal)},
        {BST_CHECKED, testing_support::SyntheticMarkerColor(SkinState::Down)},
        {BST_INDETERMINATE, testing_support::SyntheticMarkerColor(SkinState::Normal)},
    };
    for (const Case& c : cases) {
        answer = c.answer;
        // On a button 20 pixels high, row 10 is the middle, and column 2 lies in the check image
        // at the left end.
        EXPECT_EQ(testing_support::RenderControl(*radio).Pixel(2, 10), c.image) << c.answer;
    }
}

// Draws a glyph strip with a colour for each frame, sets the button's state and sees which frame's
// colour appears. The frames in the strip do not follow the order in which the states are tried,
// so a plain count of the states would pick wrong ones.
TEST_F(SubclassFormTest, SpeedButtonShowsTheFrameOfItsStateFromItsGlyphStrip) {
    // Four 8 x 8 frames (up, disabled, down, hot), each one colour with its
    // bottom-left pixel in the see-through colour.
    const cl::TColor frames[]{cl::MakeColor(0xC0, 0x10, 0x10), cl::MakeColor(0x80, 0x80, 0x80),
                              cl::MakeColor(0x10, 0x10, 0xC0), cl::MakeColor(0x10, 0xC0, 0x10)};
    cl::TBitmap strip;
    strip.SetSize(32, 8);
    for (int i = 0; i < 4; ++i) {
        strip.Canvas().Brush().SetColor(frames[i]);
        strip.Canvas().FillRect(cl::Rect(i * 8, 0, i * 8 + 8, 8));
    }
    // Marks the bottom-left pixel of each frame, at x = 0, 8, 16 and 24 in row 7. This has to come
    // after the fills, which would paint over it.
    for (int i = 0; i < 4; ++i) strip.Canvas().SetPixel(i * 8, 7, cl::MakeColor(0xFF, 0x00, 0xFF));
    speed->SetGlyph(strip);
    speed->SetNumGlyphs(4);
    // An empty caption leaves the glyph alone in the middle, so its place can be worked out
    // without knowing the font.
    speed->SetCaption(u"");
    skinadapter::TbsaSubclass* subclass = adapter->Manager().SubclassOf(speed);
    ASSERT_NE(subclass, nullptr);
    struct Case {
        const char* name;
        bool down, hot, enabled;
        // Index of the frame in the strip: 0 up, 1 disabled, 2 down and 3 hot. The "down" case is
        // hot as well, and the down frame wins.
        int frame;
    };
    const Case cases[]{
        {"up", false, false, true, 0},
        {"hot", false, true, true, 3},
        {"down", true, true, true, 2},
        {"disabled", false, false, false, 1},
    };
    // The 90 x 26 button centres the glyph block of 8 + 1 spacing: at (41, 9).
    for (const Case& c : cases) {
        speed->SetDown(c.down);
        speed->SetEnabled(c.enabled);
        subclass->Props().WriteBool(u"mouseincontrol", c.hot);
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*speed);
        // With the glyph at (41, 9), the point (45, 13) is pixel (4, 4) of the frame. The point
        // (41, 16) is its pixel (0, 7), the marked corner, which must not be painted. The point
        // (41, 15), just above it, must have the frame's colour again, which shows that the corner
        // alone is left out.
        EXPECT_EQ(drawn.Pixel(45, 13), wintest::Rgb(frames[c.frame])) << c.name;
        EXPECT_NE(drawn.Pixel(41, 16), 0xFF00FFu) << c.name << ": the see-through corner";
        EXPECT_EQ(drawn.Pixel(41, 15), wintest::Rgb(frames[c.frame])) << c.name;
        drawn.SavePng(
            testing_support::ScreenshotPath("skin/adapter", std::string("subclass_speed_glyph_") + c.name + ".png"));
    }
}

// A report counts its vertical position in rows and scrolls by pixels: a
// thumb dragged by a quarter of the track brings a quarter of the rows up.
TEST_F(SubclassFormTest, ReportListFollowsTheDraggedThumbRowByRow) {
    // Runs however the test ends, a failed ASSERT included, so that the pointer moved by the
    // injected input does not stay over the windows of later tests.
    const cl::ScopeGuard park([] { testing_support::ParkPointer(); });
    // Injected mouse input goes to whatever window is on the screen under the pointer, so the form
    // has to be visible.
    form->Show();
    list->SetBounds(150, 162, 180, 150);
    for (int i = 0; i < 100; ++i) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        // A named string and not a temporary, because pszText is a pointer to writable characters.
        // It stays alive until SendMessageW has returned, by which time the list has its own copy.
        std::wstring text = L"Row " + std::to_wstring(i);
        item.pszText = text.data();
        ::SendMessageW(list->Handle(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    wintest::App().ProcessMessages();
    auto* scroll = dynamic_cast<skinadapter::TbsaListViewSubclass*>(adapter->Manager().SubclassOf(list));
    ASSERT_NE(scroll, nullptr);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ::GetScrollInfo(list->Handle(), SB_VERT, &info);
    // With too few rows there would be no real thumb to drag, and the sums below would mean
    // nothing.
    ASSERT_GT(info.nMax, 50) << "rows beyond the view";
    const cl::TRect thumb = scroll->GetVThumbRect();
    ASSERT_FALSE(thumb.IsEmpty());
    RECT frame{};
    ::GetWindowRect(list->Handle(), &frame);
    // The thumb's rectangle is relative to the whole window and not to its client area, so the
    // window's screen position is added to it. The press is aimed at the middle of the thumb.
    const cl::TPoint start{frame.left + (thumb.Left + thumb.Right) / 2, frame.top + (thumb.Top + thumb.Bottom) / 2};
    const int track = scroll->GetVTrackRect().Height();
    // A quarter of the track. The drag is made in four equal steps, so a track of 100 pixels gives
    // a move of 25 and stops at 6, 12, 18 and 25.
    const int move = track / 4;
    testing_support::InjectMouse(start, MOUSEEVENTF_LEFTDOWN);
    // Injected input arrives through the system's queue, so the test pumps messages until the hook
    // says that the drag has begun. Moving earlier could be taken for a plain pointer move.
    ASSERT_TRUE(wintest::PumpUntil([&] { return scroll->Dragging(); }));
    for (int step = 1; step <= 4; ++step) {
        EXPECT_TRUE(testing_support::MouseTaken({start.X, start.Y + move * step / 4}));
    }
    testing_support::InjectMouse({start.X, start.Y + move}, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !scroll->Dragging(); }));
    wintest::App().ProcessMessages();
    // The share of the track that the thumb covered, applied to the range of rows. With a track of
    // 100, a move of 25 and a range from 0 to 99 this is 0.25 * 99 = 24.75. The list can only stop
    // at whole rows and pixels are rounded, hence the tolerance of two rows.
    const double expected = static_cast<double>(move) / track * (info.nMax - info.nMin);
    EXPECT_NEAR(static_cast<double>(::SendMessageW(list->Handle(), LVM_GETTOPINDEX, 0, 0)), expected, 2.0);

    // The pointer leaves the list far below while dragging: the list stops at its last rows.
    const cl::TRect again = scroll->GetVThumbRect();
    // The thumb has moved since the first drag, so its rectangle is asked for again. The old point
    // might now lie on the bare track, where a press does not start a drag.
    const cl::TPoint from{frame.left + (again.Left + again.Right) / 2, frame.top + (again.Top + again.Bottom) / 2};
    const cl::TPoint away{from.X, ::GetSystemMetrics(SM_CYSCREEN) - 2};
    testing_support::InjectMouse(from, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return scroll->Dragging(); }));
    EXPECT_TRUE(testing_support::MouseTaken(away));
    testing_support::InjectMouse(away, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !scroll->Dragging(); }));
    // The highest possible top row is the row count less the rows that fit on a page: if 6 rows
    // fit, the list stops with row 94 on top. The wait allows a second for the last scrolling to
    // arrive.
    const int perPage = static_cast<int>(::SendMessageW(list->Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
    EXPECT_TRUE(wintest::PumpUntil(
        [&] { return ::SendMessageW(list->Handle(), LVM_GETTOPINDEX, 0, 0) == 100 - perPage; }, 1000))
        << ::SendMessageW(list->Handle(), LVM_GETTOPINDEX, 0, 0) << " of " << 100 - perPage;
}

// Reads the two opposite edges of an unselected tab in each of the four positions. As the edges
// have different colours, a tab that was not turned, or turned the wrong way, shows them swapped.
TEST_F(SubclassFormTest, TabsOnEachSideAreTurnedToFaceThePage) {
    // The unselected tab's face is the hot cell: its top edge (the cell's
    // top piece) lies away from the page, its bottom edge against it.
    const std::uint32_t top = SyntheticColor(SkinState::Hot, SkinPiece::Top);
    const std::uint32_t bottom = SyntheticColor(SkinState::Hot, SkinPiece::Bottom);
    struct Case {
        cl::TTabPosition position;
        bool vertical;
        std::uint32_t nearEdge; // left or top edge of the tab
        std::uint32_t farEdge; // right or bottom edge
    };
    const Case cases[]{
        {cl::tpTop, false, top, bottom},
        {cl::tpBottom, false, bottom, top},
        {cl::tpLeft, true, top, bottom},
        {cl::tpRight, true, bottom, top},
    };
    for (const Case& c : cases) {
        tabs->SetTabPosition(c.position);
        // Tab 1 is "Second". The fixture selected tab 0, so this one wears the unselected face.
        // The rectangle is asked for after the position is set, because the tabs move with it.
        const cl::TRect r = tabs->TabRect(1);
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*tabs);
        const int position = static_cast<int>(c.position);
        if (c.vertical) {
            // Halfway along the edge keeps the point clear of the corners. Right and Bottom lie
            // just outside the tab, so the last pixel is one less.
            const int y = r.Top + r.Height() / 2;
            EXPECT_EQ(drawn.Pixel(r.Left, y), c.nearEdge) << position;
            EXPECT_EQ(drawn.Pixel(r.Right - 1, y), c.farEdge) << position;
        } else {
            const int x = r.Left + r.Width() / 2;
            EXPECT_EQ(drawn.Pixel(x, r.Top), c.nearEdge) << position;
            EXPECT_EQ(drawn.Pixel(x, r.Bottom - 1), c.farEdge) << position;
        }
        drawn.SavePng(testing_support::ScreenshotPath("skin/adapter",
                                                      "subclass_tab_turned_" + std::to_string(position) + ".png"));
    }
}

// Probes a point at the top-left corner and one at the right edge. Raised and lowered bevels must
// give the same skin border, and without a bevel both points fall on the plain client tile.
TEST_F(SubclassFormTest, PanelShowsTheSkinBorderOnlyWithABevel) {
    struct Case {
        cl::TBevelCut outer;
        std::uint32_t corner;
    };
    const Case cases[]{
        {cl::bvNone, SyntheticColor(SkinState::Normal, SkinPiece::Client)},
        {cl::bvRaised, SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)},
        {cl::bvLowered, SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)},
    };
    for (const Case& c : cases) {
        panel->SetBevelOuter(c.outer);
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*panel);
        const int bevel = static_cast<int>(c.outer);
        EXPECT_EQ(drawn.Pixel(1, 1), c.corner) << bevel;
        EXPECT_EQ(drawn.Pixel(drawn.Width() - 2, drawn.Height() / 2),
                  c.outer == cl::bvNone ? SyntheticColor(SkinState::Normal, SkinPiece::Client)
                                        : SyntheticColor(SkinState::Normal, SkinPiece::Right))
            << bevel;
    }
}

// Resizes a container and watches the messages that reach its first child. A child that paints its
// parent's background has to be told when that background changes. The buttons that a radio group
// makes for itself are the exception, and the test expects no message there.
TEST_F(SubclassFormTest, ContainersTellTheirChildrenWhenTheirBackgroundChanges) {
    auto* choices = Place<cl::TRadioGroup>(*form, u"Choices", 470, 300, 120, 70);
    choices->Items().Add(u"Yes");
    choices->Items().Add(u"No");
    adapter->AddControl(choices, adapter->KindList(skinadapter::kGroupBoxKind));
    struct Case {
        const char* name;
        cl::TWinControl* container;
        bool told;
    };
    auto* inPanel = new cl::TCheckBox(form.get());
    inPanel->SetParent(panel);
    inPanel->SetBounds(2, 2, 60, 18);
    auto* inGroup = new cl::TCheckBox(form.get());
    inGroup->SetParent(group);
    inGroup->SetBounds(8, 20, 60, 18);
    const Case cases[]{
        {"panel", panel, true},
        {"group box", group, true},
        {"radio group: its buttons are its own", choices, false},
    };
    for (const Case& c : cases) {
        // The first child is the check box put in below for the panel and the group box, and for
        // the radio group the button of its first item.
        cl::TControl* child = c.container->Controls(0);
        testing_support::MessageLog log(*child);
        // Growing by 10 and 4 pixels is a real change of size, so the container's background has
        // to be drawn anew.
        c.container->SetBounds(c.container->Left(), c.container->Top(), c.container->Width() + 10,
                               c.container->Height() + 4);
        EXPECT_EQ(log.Count(skinadapter::WM_PARENTBACKGROUNDCHANGED) > 0, c.told) << c.name;
    }
}

// A paint box has no window, so the panel has to paint it as part of its own picture. If the hook
// drew the panel's face and then left the windowless children out, the box would be missing.
TEST_F(SubclassFormTest, WindowlessChildrenShowOverTheSkinnedFace) {
    constexpr cl::TColor kInk = 0x004080C0;
    auto* box = new cl::TPaintBox(form.get());
    box->SetParent(panel);
    box->SetBounds(4, 4, 20, 10);
    box->OnPaint = [box](cl::TObject*) {
        box->Canvas().Brush().SetColor(kInk);
        box->Canvas().FillRect(cl::Rect(0, 0, box->Width(), box->Height()));
    };
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*panel);
    // The box covers x from 4 to 23 and y from 4 to 13 of the panel. (10, 8) is therefore inside
    // it and (40, 8) to its right.
    EXPECT_EQ(drawn.Pixel(10, 8), wintest::Rgb(kInk)) << "the paint box";
    EXPECT_EQ(drawn.Pixel(40, 8), SyntheticColor(SkinState::Normal, SkinPiece::Client)) << "the panel's face";
}

// Works through the hot and down faces with messages sent straight to the controls, without moving
// the real pointer. The state carries over from one step to the next, so the order of the messages
// is part of the test.
TEST_F(SubclassFormTest, FacesFollowThePointerAndTheDropDowns) {
    const std::uint32_t normal = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    const std::uint32_t hot = SyntheticColor(SkinState::Hot, SkinPiece::Client);
    const std::uint32_t down = SyntheticColor(SkinState::Down, SkinPiece::Client);
    // A flat tool bar's button has no face until the pointer is over it.
    RECT one{};
    ::SendMessageW(tools->Handle(), TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&one));
    // The same point is read before and after the pointer comes. It lies just inside the face's
    // client piece, near the left edge and above the caption's middle.
    const int toolX = one.left + 5;
    const int toolY = one.top + testing_support::kCorner;
    EXPECT_NE(testing_support::RenderControl(*tools).Pixel(toolX, toolY), hot) << "tool button at rest";
    ::SendMessageW(tools->Handle(), WM_MOUSEMOVE, 0,
                   MAKELPARAM((one.left + one.right) / 2, (one.top + one.bottom) / 2));
    EXPECT_EQ(testing_support::RenderControl(*tools).Pixel(toolX, toolY), hot) << "tool button under the pointer";
    // The date-time picker's button is down while its calendar is open.
    const int dateX = ClientRectOf(date->Handle()).Right - ::GetSystemMetrics(SM_CXVSCROLL) + 5;
    const int dateY = testing_support::kCorner;
    // A date picker's notifications go to its parent, which hands them back to the control as
    // CN_NOTIFY. The test performs that second step itself, so no calendar really opens.
    NMHDR note{date->Handle(), 0, static_cast<UINT>(DTN_DROPDOWN)};
    date->Perform(cl::CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    EXPECT_EQ(testing_support::RenderControl(*date).Pixel(dateX + 1, dateY + 1), down) << "calendar open";
    // Closing takes two messages: the close-up notification, and then a WM_TIMER with the id 1.
    // The timer message is sent here directly and not waited for, and the normal face is checked
    // after both.
    note.code = static_cast<UINT>(DTN_CLOSEUP);
    date->Perform(cl::CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    ::SendMessageW(date->Handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(testing_support::RenderControl(*date).Pixel(dateX, dateY), normal) << "calendar closed";
    // Hot while the pointer is over the button, not elsewhere on the picker.
    const int middle = ClientRectOf(date->Handle()).Bottom / 2;
    ::SendMessageW(date->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(dateX + 2, middle));
    EXPECT_EQ(testing_support::RenderControl(*date).Pixel(dateX, dateY), hot) << "pointer on the button";
    ::SendMessageW(date->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, middle));
    EXPECT_EQ(testing_support::RenderControl(*date).Pixel(dateX, dateY), normal) << "pointer on the text";
}

// Asks the two boxes with a drop-down button to paint themselves whole into a given context. The
// reply tells the sender that the picture is complete, and the two pixels show the skin's border
// and the skin's button lying over what the control printed.
TEST_F(SubclassFormTest, ComboBoxCaptureShowsItsPrintedImageUnderTheSkinnedFrame) {
    for (cl::TComboBox* combo : {combos[0], combos[2]}) {
        const int w = combo->Width();
        const int h = combo->Height();
        LRESULT answer = 0;
        const auto shot =
            testing_support::DrawnByMessage(combo->Handle(), w, h, skincore::WM_PAINTSKINTODC, 0, &answer);
        const auto at = [&](int x, int y) { return shot.Pixel(x, y); };
        const std::string name = Ascii(combo->Name());
        EXPECT_EQ(answer, skincore::PaintedSkinToDCReply) << name;
        EXPECT_EQ(at(0, h / 2), SyntheticColor(SkinState::Normal, SkinPiece::TopLeft)) << name;
        EXPECT_EQ(at(w - 2 - ::GetSystemMetrics(SM_CXVSCROLL) + 5, 2 + testing_support::kCorner),
                  SyntheticColor(SkinState::Normal, SkinPiece::Client))
            << name;
    }
}

// Gives two buttons the same picture and disables the second. The first must keep its red and show
// no grey, the second the other way round, and neither may show the mask colour.
TEST_F(SubclassFormTest, DisabledToolButtonsShowTheirImagesInGrey) {
    auto* images = new cl::TImageList(form.get());
    images->SetSize(16, 16);
    // The left half is red and the right half is the mask colour. AddMasked turns the second half
    // see-through, so any fuchsia in the result would mean that the mask was lost.
    cl::TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas().Brush().SetColor(cl::clRed);
    picture.Canvas().FillRect(cl::Rect(0, 0, 8, 16));
    picture.Canvas().Brush().SetColor(cl::clFuchsia);
    picture.Canvas().FillRect(cl::Rect(8, 0, 16, 16));
    images->AddMasked(picture, cl::clFuchsia);
    auto* bar = Place<cl::TToolBar>(*form, u"Greys", 10, 320, 200, 40);
    bar->SetAlign(cl::alNone);
    bar->SetBounds(10, 320, 200, 40);
    bar->SetImages(images);
    bar->AddButton(u"", 0);
    bar->AddButton(u"", 0);
    bar->SetButtonEnabled(1, false);
    adapter->AddControl(bar, adapter->KindList(skinadapter::kToolBarKind));
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
    // Red (0xFF0000 as RGB) turns to (61 x 255) >> 8 in each channel; the
    // masked half stays see-through.
    constexpr std::uint32_t kRed = 0xFF0000;
    // 61 * 255 is 15555, and shifted right by 8 it gives 60, which is 0x3C in each of the three
    // channels.
    constexpr std::uint32_t kGrey = 0x3C3C3C;
    struct Case {
        int button;
        bool red;
        bool grey;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}}) {
        RECT r{};
        ::SendMessageW(bar->Handle(), TB_GETITEMRECT, static_cast<WPARAM>(c.button), reinterpret_cast<LPARAM>(&r));
        int red = 0;
        int grey = 0;
        int fuchsia = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                // Counts within the button's own rectangle, so the picture of one button cannot be
                // counted for the other. Exact colours are compared, because a flat picture drawn
                // at its own size has no blended pixels.
                red += drawn.Pixel(x, y) == kRed ? 1 : 0;
                grey += drawn.Pixel(x, y) == kGrey ? 1 : 0;
                fuchsia += drawn.Pixel(x, y) == 0xFF00FF ? 1 : 0;
            }
        EXPECT_EQ(red > 0, c.red) << c.button;
        EXPECT_EQ(grey > 0, c.grey) << c.button;
        EXPECT_EQ(fuchsia, 0) << c.button;
    }
}

namespace {

// A raw image list of one opaque 16 by 16 picture in one colour (0xRRGGBB),
// owned by the caller.
HIMAGELIST SolidImageList(std::uint32_t rgb) {
    // The top byte is the alpha value. At 0xFF the picture is opaque in a 32-bit image list, and
    // its colour comes out unchanged wherever it is drawn.
    const std::vector<std::uint32_t> pixels(16 * 16, 0xFF000000u | rgb);
    // The image list takes a copy of the bitmap, so this one may be freed when the function
    // returns.
    const cl::UniqueBitmap picture(::CreateBitmap(16, 16, 1, 32, pixels.data()));
    const HIMAGELIST list = ::ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    ::ImageList_Add(list, picture.Get(), nullptr);
    return list;
}

// The list's object with one more reference, taken through comctl32's own entry
// (the import library lacks it); nullptr when it cannot be had.
IImageList* ImageListObject(HIMAGELIST list) {
    using QueryInterface = HRESULT(WINAPI*)(HIMAGELIST, REFIID, void**);
    // GetModuleHandleW finds a library that is already loaded and does not load it, so comctl32
    // must be in the process by then. The cast goes through void* because the two function pointer
    // types have nothing in common.
    const auto query = reinterpret_cast<QueryInterface>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"comctl32.dll"), "HIMAGELIST_QueryInterface")));
    static const IID kImageList = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};
    void* object = nullptr;
    // Covers both a missing entry and a refused interface. On success the caller holds a reference
    // and has to release it.
    if (!query || FAILED(query(list, kImageList, &object))) return nullptr;
    return static_cast<IImageList*>(object);
}

// Counts exact matches over the whole picture. For a flat picture drawn at its own size the count
// is its area, so 256 means one whole image of 16 by 16.
int PixelsOf(const testing_support::ScreenCapture& drawn, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) n += drawn.Pixel(x, y) == rgb ? 1 : 0;
    return n;
}

// A bar of two image buttons with no images of its own yet, hooked.
cl::TToolBar* HookedImageBar(cl::TCustomForm& form, skinadapter::TbsaSkinAdapter& adapter) {
    auto* bar = Place<cl::TToolBar>(form, u"Pictures", 10, 320, 200, 40);
    bar->SetAlign(cl::alNone);
    bar->SetBounds(10, 320, 200, 40);
    // Both buttons ask for image 0. As long as the bar has no image list there is nothing to draw
    // for it, and a list given later serves both.
    bar->AddButton(u"", 0);
    bar->AddButton(u"", 0);
    adapter.AddControl(bar, adapter.KindList(skinadapter::kToolBarKind));
    return bar;
}

} // namespace

TEST_F(SubclassFormTest, ToolBarPaintsTheImagesItIsGivenAfterItWasHooked) {
    cl::TToolBar* bar = HookedImageBar(*form, *adapter);
    // The starting point: no red before a list is given, so red found later can only come from the
    // list.
    EXPECT_EQ(PixelsOf(testing_support::RenderControl(*bar), 0xFF0000), 0);
    // Red, then blue in its place: each list given is the one painted.
    const cl::UniqueImageList red(SolidImageList(0xFF0000));
    // Both lists belong to this test. The bar just points to one of them, so it is set to none at
    // the end, before the two are destroyed.
    const cl::UniqueImageList blue(SolidImageList(0x0000FF));
    struct Case {
        HIMAGELIST list;
        std::uint32_t shown;
        std::uint32_t gone;
        const char* name;
    };
    for (const Case c : {Case{red.Get(), 0xFF0000, 0x0000FF, "red"}, Case{blue.Get(), 0x0000FF, 0xFF0000, "blue"}}) {
        ::SendMessageW(bar->Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(c.list));
        // The two buttons together show 2 * 16 * 16 = 512 pixels of the new colour. The colour of
        // the other list must be absent, which in the second round proves that the hook does not
        // go on painting the first list.
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
        drawn.SavePng(
            testing_support::ScreenshotPath("skin/adapter", std::string("subclass_tool_bar_later_") + c.name + ".png"));
        // Both buttons show the whole 16 by 16 picture.
        EXPECT_EQ(PixelsOf(drawn, c.shown), 2 * 16 * 16) << c.name;
        EXPECT_EQ(PixelsOf(drawn, c.gone), 0) << c.name;
    }
    ::SendMessageW(bar->Handle(), TB_SETIMAGELIST, 0, 0);
}

// Here the bar has its images before it is hooked, the other way round from the test before. The
// hook must take what it needs at that moment, because the list is gone by the time the bar is
// painted.
TEST_F(SubclassFormTest, ToolBarKeepsItsImagesWhenTheirOwnerDestroysTheList) {
    cl::UniqueImageList red(SolidImageList(0xFF0000));
    auto* bar = Place<cl::TToolBar>(*form, u"Pictures", 10, 320, 200, 40);
    bar->SetAlign(cl::alNone);
    bar->SetBounds(10, 320, 200, 40);
    ::SendMessageW(bar->Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(red.Get()));
    bar->AddButton(u"", 0);
    adapter->AddControl(bar, adapter->KindList(skinadapter::kToolBarKind));
    // Destroys the list while the bar still carries its handle. The 256 red pixels expected below
    // can then only come from a copy that the hook made for itself.
    red.Reset();
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
    drawn.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_tool_bar_list_destroyed.png"));
    EXPECT_EQ(PixelsOf(drawn, 0xFF0000), 16 * 16);
    ::SendMessageW(bar->Handle(), TB_SETIMAGELIST, 0, 0);
}

// Counts references to see that the hook frees its copy, and checks that it leaves the original
// alone.
TEST_F(SubclassFormTest, ToolBarFreesItsCopyOfTheImagesWhenUnhooked) {
    cl::TToolBar* bar = HookedImageBar(*form, *adapter);
    const cl::UniqueImageList red(SolidImageList(0xFF0000));
    ::SendMessageW(bar->Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(red.Get()));
    auto* subclass = dynamic_cast<skinadapter::TbsaToolBarSubclass*>(adapter->Manager().SubclassOf(bar));
    ASSERT_NE(subclass, nullptr);
    ASSERT_NE(subclass->ImageListCopy(), nullptr);
    // It must be a list of its own. If it were the owner's list, freeing it with the hook would
    // take the images away from the program.
    EXPECT_NE(subclass->ImageListCopy(), red.Get());
    // A reference of the test's own on the copy: once the hook is gone it is the last.
    IImageList* copy = ImageListObject(subclass->ImageListCopy());
    ASSERT_NE(copy, nullptr);
    adapter->RemoveControl(bar);
    EXPECT_EQ(adapter->Manager().SubclassOf(bar), nullptr);
    // Release returns the number of references that are left. Any value above zero would mean that
    // the hook went away without giving up its own.
    EXPECT_EQ(copy->Release(), 0u);
    // The bar's own list is its owner's and stays.
    EXPECT_EQ(::ImageList_GetImageCount(red.Get()), 1);
    ::SendMessageW(bar->Handle(), TB_SETIMAGELIST, 0, 0);
}

TEST_F(SubclassFormTest, ToolButtonCaptionsOfAnyLengthArePaintedWhole) {
    // Captions longer than any fixed buffer: the platform copies a caption
    // whole, so a short buffer would be overrun.
    for (const int length : {299, 400, 4000}) {
        // The bar is made anew for each length and deleted at the end of the round, so the same
        // name and place can be used again.
        auto* bar = Place<cl::TToolBar>(*form, u"LongTools", 10, 320, 600, 30);
        bar->SetAlign(cl::alNone);
        bar->SetBounds(10, 320, 600, 30);
        bar->SetShowCaptions(true);
        bar->AddButton(cl::ustring(static_cast<std::size_t>(length), u'W'), -1);
        bar->AddButton(u"Two", -1);
        adapter->AddControl(bar, adapter->KindList(skinadapter::kToolBarKind));
        RECT second{};
        ::SendMessageW(bar->Handle(), TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
        // The first button's caption runs over the whole bar in the button's ink.
        const std::uint32_t face = drawn.Pixel(3, testing_support::kCorner);
        // Counts the pixels that differ from the button's face. On a bar 600 pixels wide more than
        // 150 are required, which a row of wide letters across the whole bar passes easily and a
        // lost caption does not.
        int inked = 0;
        for (int x = 0; x < drawn.Width(); ++x)
            for (int y = 0; y < drawn.Height(); ++y) inked += drawn.Pixel(x, y) != face ? 1 : 0;
        EXPECT_GT(inked, drawn.Width() / 4) << length;
        if (length == 400)
            drawn.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_tool_button_long_caption.png"));
        delete bar;
    }
}

// Only the page control and the group box are added to the adapter. The test then finds hooks on
// the two pages and on the radio button, which were never added by hand: the containers bring them
// in.
TEST_F(SubclassFormTest, PageControlBringsItsPagesAndGroupBoxItsRadioButtons) {
    auto* pages = Place<cl::TPageControl>(*form, u"Pages", 10, 320, 200, 90);
    cl::TTabSheet* sheets[2]{};
    for (int i = 0; i < 2; ++i) {
        sheets[i] = new cl::TTabSheet(form.get());
        // Attaching the sheet to the page control makes it one of its pages. This has to be done
        // before the page control is added, so that the pages are there to be found.
        sheets[i]->SetPageControl(pages);
        sheets[i]->SetCaption(i == 0 ? u"First" : u"Second");
    }
    auto* choices = Place<cl::TGroupBox>(*form, u"Choices", 220, 320, 120, 60);
    auto* choice = new cl::TRadioButton(form.get());
    choice->SetParent(choices);
    choice->SetBounds(8, 20, 100, 20);
    adapter->AddControl(pages, adapter->KindList(skinadapter::kTabKind));
    adapter->AddControl(choices, adapter->KindList(skinadapter::kGroupBoxKind));
    skinadapter::TbsaSkinManager& manager = adapter->Manager();
    for (cl::TTabSheet* sheet : sheets)
        EXPECT_NE(dynamic_cast<skinadapter::TbsaTabSheetSubclass*>(manager.SubclassOf(sheet)), nullptr);
    EXPECT_NE(dynamic_cast<skinadapter::TbsaCheckBoxSubclass*>(manager.SubclassOf(choice)), nullptr);
    // The page is the tab element's client piece, like the frame's inside.
    const testing_support::ScreenCapture page = testing_support::RenderControl(*sheets[0]);
    EXPECT_EQ(page.Pixel(page.Width() / 2, page.Height() / 2), SyntheticColor(SkinState::Normal, SkinPiece::Client));
    page.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_tab_sheet.png"));
}

// A label has no window. The test checks the properties that the adapter changes on it, first when
// it is added and then after everything is let go.
TEST_F(SubclassFormTest, ListedLabelsTakeTheSkinsTextColourAndGiveItBack) {
    auto* label = Place<cl::TLabel>(*form, u"Caption1", 10, 320, 100, 16);
    label->SetCaption(u"Caption");
    // Set to opaque first, so that finding it transparent afterwards is a change the adapter made.
    label->SetTransparent(false);
    adapter->KindList(skinadapter::kLabelKind).Add(u"caption1");
    adapter->AddControl(label, adapter->KindList(skinadapter::kLabelKind));
    EXPECT_EQ(label->Font().Color(), skin->SkinColors().FcBtnText);
    EXPECT_TRUE(label->Transparent());
    adapter->ResetForms();
    EXPECT_EQ(label->Font().Color(), cl::clBtnText);
}

TEST_F(SubclassFormTest, KeyInSeveralListsTakesTheFirstKindInTheLookUpOrder) {
    // The button list comes before the combo box list, the check box list before the edit list.
    struct Case {
        cl::TWinControl* control;
        cl::ustring_view first;
        cl::ustring_view later;
        bool (*isFirst)(skinadapter::TbsaSubclass*);
    };
    // Lets go of what the fixture registered, because both controls of the table are already
    // hooked there and are to be matched anew.
    adapter->ResetForms();
    const Case cases[]{
        {combos[0], skinadapter::kButtonKind, skinadapter::kComboBoxKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaButtonSubclass*>(s) != nullptr; }},
        {edit, skinadapter::kCheckBoxKind, skinadapter::kEditKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaCheckBoxSubclass*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        const cl::ustring key = LowerKey(c.control->Name());
        // The later kind gets the key first, and its list is also the one passed to AddControl.
        // The earlier kind still wins, so neither the order of entering nor the list that is
        // passed decides.
        adapter->KindList(c.later).Add(key);
        adapter->KindList(c.first).Add(key);
        adapter->AddControl(c.control, adapter->KindList(c.later));
        EXPECT_TRUE(c.isFirst(adapter->Manager().SubclassOf(c.control))) << Ascii(key);
        // Unhooks the control again, so that no hook of the wrong kind stays on it.
        adapter->RemoveControl(c.control);
    }
}

// Collecting the form goes kind by kind in an order of its own, not the
// look-up order of a single control: the edit list before the panel list, the
// combo box list before the list view list.
TEST_F(SubclassFormTest, KeyInSeveralListsTakesTheFirstKindCollected) {
    struct Case {
        cl::TWinControl* control;
        cl::ustring_view first;
        cl::ustring_view later;
        bool (*isFirst)(skinadapter::TbsaSubclass*);
    };
    const Case cases[]{
        {edit, skinadapter::kEditKind, skinadapter::kPanelKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaEditSubclass*>(s) != nullptr; }},
        {combos[0], skinadapter::kComboBoxKind, skinadapter::kListViewKind,
         [](skinadapter::TbsaSubclass* s) { return dynamic_cast<skinadapter::TbsaComboBoxSubclass*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        // Done at the start of each round, because CollectForms hooks the controls of the whole
        // form and the second round must start without them.
        adapter->ResetForms();
        const cl::ustring key = LowerKey(c.control->Name());
        adapter->KindList(c.later).Add(key);
        adapter->KindList(c.first).Add(key);
        // No control is passed here: the adapter walks the form itself. That is the difference
        // from the test before, which adds one control at a time.
        adapter->CollectForms();
        EXPECT_TRUE(c.isFirst(adapter->Manager().SubclassOf(c.control))) << Ascii(key);
    }
}

// Checks the names that hold until a program sets others, then exchanges two of them. The panel
// and the tool bar swap looks, which shows that the name is read from the setting and not fixed in
// the hook.
TEST_F(SubclassFormTest, ElementNamesComeFromTheAdaptersSettings) {
    EXPECT_EQ(adapter->ButtonSkinDataName(), u"resizebutton");
    EXPECT_EQ(adapter->SpeedButtonSkinDataName(), u"resizetoolbutton");
    EXPECT_EQ(adapter->PanelSkinDataName(), u"panel");
    EXPECT_EQ(adapter->ToolBarSkinDataName(), u"resizetoolpanel");
    EXPECT_EQ(adapter->CoolBarSkinDataName(), u"panel");
    EXPECT_EQ(skinadapter::TbsaSkinAdapter::Version(), u"SkinAdapter Version 4.68");
    // The panel drawn from the tool bar's element: the disabled cell's client.
    adapter->SetPanelSkinDataName(u"resizetoolpanel");
    EXPECT_EQ(testing_support::RenderControl(*panel).Pixel(5, 5),
              SyntheticColor(SkinState::Disabled, SkinPiece::Client));
    // The tool bar now takes the panel's element over the normal cell. The probe at x = 245 lies
    // beyond its buttons and sees the tile alone.
    adapter->SetToolBarSkinDataName(u"panel");
    EXPECT_EQ(testing_support::RenderControl(*tools).Pixel(245, 15),
              SyntheticColor(SkinState::Normal, SkinPiece::Client));
}

// A flag that was set reads as true only while the adapter works in the way it belongs to. The
// value is kept meanwhile: AutoAddClasses, set at the start while names are matched, reads false
// there and true once the type is changed to classes.
TEST_F(SubclassFormTest, AutoAddFlagsHoldOnlyInTheirOwnAdapterType) {
    adapter->SetAutoAddClasses(true);
    EXPECT_FALSE(adapter->AutoAddClasses()) << "names are matched";
    adapter->SetAutoAddNames(true);
    EXPECT_TRUE(adapter->AutoAddNames());
    adapter->SetAdapterType(skinadapter::bsaUseClasses);
    EXPECT_FALSE(adapter->AutoAddNames());
    EXPECT_TRUE(adapter->AutoAddClasses());
}

// Opens the list of a drop-down box and works the skinned scroll bar in its window. The list's top
// item is followed all the way: 0 when it opens, 1 after a turn of the wheel and 2 after a click
// on the down arrow.
TEST_F(SubclassFormTest, DropDownListWearsTheSkinsBarAndWorksItsArrowsAndWheel) {
    adapter->SetSkinData(&testing_support::ProgramSkin(0));
    cl::TComboBox& combo = *combos[2];
    // Adds 40 items to the four of the fixture, far more than fit. The letters start again at A
    // after 26 items.
    for (int i = 0; i < 40; ++i) combo.Items().Add(u"Item " + cl::ustring(1, static_cast<char16_t>(u'A' + i % 26)));
    // The platform takes the list's height from the height the combo box is given.
    combo.SetBounds(150, 130, 130, 160);
    combo.SetItemIndex(0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(::GetComboBoxInfo(combo.Handle(), &info));
    const HWND listWindow = info.hwndList;
    ::SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    // Closes the list however the test ends, so that no open drop-down window stays on the screen.
    const cl::ScopeGuard closeUp([&] { ::SendMessageW(combo.Handle(), CB_SHOWDROPDOWN, FALSE, 0); });
    wintest::PumpUntil([&] { return ::IsWindowVisible(listWindow) != FALSE; }, 2000);
    // The list is a window of the system without a control object, so its hook is looked up by
    // handle.
    auto* bar = dynamic_cast<skinadapter::TbsaComboListBoxSubclass*>(adapter->Manager().SubclassOfWindow(listWindow));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(::GetWindowLongPtrW(listWindow, GWL_STYLE) & WS_VSCROLL, 0) << "more items than fit";
    RECT window{};
    ::GetWindowRect(listWindow, &window);
    RECT client{};
    ::GetClientRect(listWindow, &client);
    const int cy = ::GetSystemMetrics(SM_CYVSCROLL);
    // With a value of 17 for the bar and a window 130 pixels wide, the client area is 130 - 1 - 17
    // - 1 = 111 pixels wide. The items must end there, or they would run under the bar.
    EXPECT_EQ(client.right, window.right - window.left - 1 - cy - 1) << "a one-pixel border each side and the bar";
    EXPECT_EQ(bar->ThumbRect().Top, bar->TrackRect().Top) << "the first item on top";
    ::RedrawWindow(listWindow, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const testing_support::ScreenCapture shot = wintest::CaptureWhenStill(listWindow);
    shot.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_combo_drop_down_list.png"));

    const auto top = [&] { return static_cast<int>(::SendMessageW(listWindow, LB_GETTOPINDEX, 0, 0)); };
    ::SendMessageW(listWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_EQ(top(), 1) << "the wheel moves one item";
    const cl::TRect arrow = bar->DownArrowRect();
    // The middle of the arrow. The rectangle counts from the window's edge and a mouse message
    // from the client area, which starts inside the one-pixel border, so one pixel is taken off
    // each way.
    const LPARAM onArrow = MAKELPARAM(arrow.Left + arrow.Width() / 2 - 1, arrow.Top + arrow.Height() / 2 - 1);
    ::SendMessageW(listWindow, WM_LBUTTONDOWN, MK_LBUTTON, onArrow);
    // The press just puts the arrow into its pressed state. The list moves on the release, from 1
    // to 2, so a check in between tells the two apart.
    EXPECT_EQ(top(), 1) << "not on the press";
    EXPECT_EQ(bar->DownState(), skinadapter::TbsaComboListBoxSubclass::PartState::Pressed);
    ::SendMessageW(listWindow, WM_LBUTTONUP, 0, onArrow);
    EXPECT_EQ(top(), 2) << "on the release";
    EXPECT_GT(bar->ThumbRect().Top, bar->TrackRect().Top) << "the thumb follows";
}

// Compares the middle row of the box in both reading directions, column by column. The box is
// moved and not mirrored: with a box 13 wide on a control of 110, column 97 must equal the former
// column 0 and column 109 the former column 12.
TEST_F(SubclassFormTest, RightToLeftCheckBoxPutsItsBoxAtTheRightEnd) {
    const int iw = skincore::SkinControlNamed<skincore::TbsDataSkinCheckRadioControl>(skin.get(), u"checkbox")
                       ->CheckImageRect.Width();
    const testing_support::ScreenCapture leftToRight = testing_support::RenderControl(*check);
    check->SetBiDiMode(cl::bdRightToLeft);
    const testing_support::ScreenCapture rightToLeft = testing_support::RenderControl(*check);
    const int w = check->Width();
    const int y = check->Height() / 2;
    for (int x = 0; x < iw; ++x)
        EXPECT_EQ(rightToLeft.Pixel(w - iw + x, y), leftToRight.Pixel(x, y)) << "column " << x << " of the box";
    rightToLeft.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_check_box_right_to_left.png"));
}

// Asks what lies at the bottom right corner, where the platform has its size grip. WM_NCHITTEST
// takes screen coordinates, so the window rectangle is used and not the client one.
TEST_F(SubclassFormTest, SkinnedStatusBarHasNoSizeGrip) {
    RECT bounds{};
    ::GetWindowRect(status->Handle(), &bounds);
    const LPARAM corner = MAKELPARAM(bounds.right - 2, bounds.bottom - 2);
    EXPECT_EQ(::SendMessageW(status->Handle(), WM_NCHITTEST, 0, corner), HTCLIENT);
    // The same question without a skin must give the grip back. It also shows that the point was
    // well chosen.
    adapter->SetSkinData(nullptr);
    EXPECT_EQ(::SendMessageW(status->Handle(), WM_NCHITTEST, 0, corner), HTBOTTOMRIGHT) << "the platform's grip";
}

TEST_F(SubclassFormTest, MissingElementsLeaveTheParentsBackground) {
    // A skin with the button cells but none of the container elements.
    auto bare = testing_support::MakeSyntheticSkin();
    adapter->SetSkinData(bare.get());
    const std::uint32_t parent = wintest::Rgb(form->Color());
    for (cl::TControl* control : std::vector<cl::TControl*>{panel, tools, status, cool}) {
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*control);
        // Near the right edge, to the right of the tool bar's buttons and the status bar's two
        // parts, so the point sees the control's own background and nothing that lies on it.
        EXPECT_EQ(drawn.Pixel(drawn.Width() - 3, drawn.Height() / 2), parent) << Ascii(control->Name());
    }
}

TEST_F(SubclassFormTest, RemovingTheSkinGivesBackThePlatformLook) {
    struct Probe {
        cl::TControl* control;
        int x;
        int y;
    };
    const Probe probes[]{{panel, 5, 5}, {tools, 245, 15}, {status, 3, 10}, {combos[2], 1, 12}, {speed, 6, 13}};
    // The skinned pixels have to be read before the skin is taken away. What the platform draws
    // depends on the user's theme, so the test can only ask for a colour that differs from the
    // skinned one.
    std::vector<std::uint32_t> skinned;
    for (const Probe& p : probes) skinned.push_back(testing_support::RenderControl(*p.control).Pixel(p.x, p.y));
    adapter->SetSkinData(nullptr);
    for (std::size_t i = 0; i < std::size(probes); ++i) {
        const Probe& p = probes[i];
        EXPECT_NE(testing_support::RenderControl(*p.control).Pixel(p.x, p.y), skinned[i]) << Ascii(p.control->Name());
    }
}

TEST_F(SubclassFormTest, UnregisteringGivesBackEveryWindowProcedure) {
    // The raw windows the kinds hook by handle: the header and the combo boxes' lists.
    const HWND header = ListView_GetHeader(list->Handle());
    // The header stands first, so own[0] below is its procedure, and the three lists of the combo
    // boxes follow. A simple box has a list window too.
    std::vector<HWND> raw{header};
    for (cl::TComboBox* combo : combos) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(::GetComboBoxInfo(combo->Handle(), &info));
        raw.push_back(info.hwndList);
    }
    // The fixture has already hooked these windows, so their own procedures can be read only after
    // everything has been let go. Then all is registered a second time and the real test begins.
    adapter->ResetForms();
    std::vector<LONG_PTR> own;
    for (HWND window : raw) own.push_back(::GetWindowLongPtrW(window, GWLP_WNDPROC));
    Register();
    NMHDR note{header, 0, NM_RELEASEDCAPTURE};
    ::SendMessageW(list->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    for (std::size_t i = 0; i < raw.size(); ++i)
        EXPECT_NE(::GetWindowLongPtrW(raw[i], GWLP_WNDPROC), own[i]) << "hooked: window " << i;
    // Removed on its own before the general reset, to show that the header goes with its list view
    // and does not wait for the whole form to be let go.
    adapter->RemoveControl(list);
    EXPECT_EQ(::GetWindowLongPtrW(header, GWLP_WNDPROC), own[0]) << "the list view's removal frees its header";
    adapter->ResetForms();
    for (std::size_t i = 0; i < raw.size(); ++i)
        EXPECT_EQ(::GetWindowLongPtrW(raw[i], GWLP_WNDPROC), own[i]) << "restored: window " << i;
    EXPECT_EQ(adapter->Manager().SubclassCount(), 0);
    EXPECT_NE(testing_support::RenderControl(*panel).Pixel(5, 5), SyntheticColor(SkinState::Normal, SkinPiece::Client))
        << "the skin reaches no control";
}

namespace {

// A procedure another part of a program puts over the header after the adapter's.
WNDPROC headerBelowOuter = nullptr;
// The counter and the procedure below are globals because a window procedure is a plain function
// with no object to keep them in. The test sets both itself before it relies on them.
int outerHeaderMessages = 0;

// Counts the message and passes it on to the procedure it replaced. That pointer must be filled in
// before the first message arrives, as each message goes through it.
LRESULT CALLBACK OuterHeaderProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    ++outerHeaderMessages;
    return ::CallWindowProcW(headerBelowOuter, window, msg, wParam, lParam);
}

} // namespace

TEST_F(SubclassFormTest, AHeaderProcedurePutOverOursKeepsItsPlaceWhenTheListViewGoes) {
    const HWND header = ListView_GetHeader(list->Handle());
    NMHDR note{header, 0, NM_RELEASEDCAPTURE};
    ::SendMessageW(list->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    const auto outer = reinterpret_cast<LONG_PTR>(&OuterHeaderProc);
    // SetWindowLongPtrW returns the procedure that was there, which at this point is the
    // adapter's. The chain is now the outer one, then the adapter's, then the header's own.
    headerBelowOuter = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(header, GWLP_WNDPROC, outer));
    adapter->RemoveControl(list);
    // Writing the header's own procedure back at this point would cut the outer one out of the
    // chain, so the adapter has to leave the window as it is when it is no longer on top.
    EXPECT_EQ(::GetWindowLongPtrW(header, GWLP_WNDPROC), outer);
    // Set to zero here, so that messages sent while the list view was being removed do not count.
    // The one message below must pass the outer procedure exactly once and still reach the header,
    // which answers with its two columns.
    outerHeaderMessages = 0;
    EXPECT_EQ(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 2) << "the header's own procedure still answers";
    EXPECT_EQ(outerHeaderMessages, 1);
    ::SetWindowLongPtrW(header, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(headerBelowOuter));
}

// Saves a picture of the whole form in the synthetic skin, in each of the program skins and
// without any skin, for looking at by eye. The check itself is just that each file could be
// written.
TEST_F(SubclassFormTest, PicturesOfEveryKindInEachSkin) {
    const auto snap = [&](const std::string& name) {
        const testing_support::ScreenCapture shot = testing_support::RenderControl(*form);
        EXPECT_TRUE(
            shot.SavePng(testing_support::ScreenshotPath("skin/adapter", "subclass_all_kinds_" + name + ".png")));
    };
    // The list view's header is hooked at its first notification, as on screen.
    const HWND header = ListView_GetHeader(list->Handle());
    NMHDR note{header, 0, NM_RELEASEDCAPTURE};
    ::SendMessageW(list->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    // The kinds the fixture leaves out: a page control with its pages, a label
    // and a memo with skinned bars.
    auto* pages = Place<cl::TPageControl>(*form, u"Pages", 10, 318, 180, 58);
    for (const char16_t* caption : {u"First", u"Second"}) {
        auto* sheet = new cl::TTabSheet(form.get());
        sheet->SetPageControl(pages);
        sheet->SetCaption(caption);
    }
    adapter->AddControl(pages, adapter->KindList(skinadapter::kTabKind));
    auto* label = Place<cl::TLabel>(*form, u"Caption1", 200, 320, 60, 16);
    label->SetCaption(u"Label");
    adapter->AddControl(label, adapter->KindList(skinadapter::kLabelKind));
    // The fixture's memo is hooked as an edit. This one has eight lines in a height of 58 pixels
    // and a vertical bar, and it is added with the scroll kind, so that the pictures include
    // skinned scroll bars.
    auto* lines = Place<cl::TMemo>(*form, u"Lines", 270, 318, 70, 58);
    lines->SetScrollBars(cl::ssVertical);
    lines->SetText(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    adapter->AddControl(lines, adapter->ScrollSubclass());
    wintest::App().ProcessMessages();
    snap("synthetic");
    for (int i = 0; i < testing_support::kProgramSkins; ++i) {
        adapter->SetSkinData(&testing_support::ProgramSkin(i));
        adapter->ChangeSkinData();
        snap("program_skin_" + std::to_string(i));
    }
    // Comes last, so the unskinned picture also shows whether anything of the skins before it was
    // left behind.
    adapter->SetSkinData(nullptr);
    snap("unskinned");
}

namespace {

// A 10 x 4 background picture of four flat quarters.
constexpr std::uint32_t kQuarterTL = 0x102030;
constexpr std::uint32_t kQuarterTR = 0x405060;
constexpr std::uint32_t kQuarterBL = 0x708090;
constexpr std::uint32_t kQuarterBR = 0xA0B0C0;

// Rows 0 and 1 form the upper quarters and columns 0 to 4 the left ones. The picture goes to the
// end of the list, so the index returned is the count less one, and it stays right only while
// nothing before it is removed.
int AddQuarterPicture(skincore::TbsSkinData& skin) {
    cl::PixelBuffer pixels(10, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            pixels.SetPixel(
                x, y, 0xFF000000u | (y < 2 ? (x < 5 ? kQuarterTL : kQuarterTR) : (x < 5 ? kQuarterBL : kQuarterBR)));
    skin.FActivePictures.Add(testing_support::SkinPictureOf(pixels));
    return skin.FActivePictures.Count() - 1;
}

} // namespace

// Fills one area in four ways and reads two points that together tell them apart, because no two
// ways give the same pair of colours.
TEST(AdapterDrawingTest, ElementBackgroundRepeatsOrStretchesTheTile) {
    auto skin = testing_support::MakeSyntheticSkin();
    const int quarters = AddQuarterPicture(*skin);
    struct Case {
        const char* name;
        bool stretch;
        skincore::TbsStretchType type;
        // The expected colours at (2, 6) and (7, 1). Tiled, row 6 is row 2 of the second tile, so
        // the first point is bottom left, and column 7 makes the second top right. Stretched over
        // the area, both points fall in the first quarter of 20 x 8. Stretched down only, row 6
        // stays in the upper half; stretched across only, column 7 stays in the left half.
        std::uint32_t at2x6;
        std::uint32_t at7x1;
    };
    // A 40 x 16 area: tiles repeat every 10 x 4, a stretched tile's quarters are 20 x 8.
    const Case cases[]{
        {"tiled", false, skincore::bsstFull, kQuarterBL, kQuarterTR},
        {"stretched over the area", true, skincore::bsstFull, kQuarterTL, kQuarterTL},
        {"stretched down, repeated across", true, skincore::bsstHorz, kQuarterTL, kQuarterTR},
        {"stretched across, repeated down", true, skincore::bsstVert, kQuarterBL, kQuarterTL},
    };
    for (const Case& c : cases) {
        skincore::TbsNinePieceCut cut;
        cut.StretchEffect = c.stretch;
        cut.StretchType = c.type;
        skincore::TbsBitmap target;
        target.SetSize(40, 16);
        ASSERT_TRUE(skinadapter::FillElementBackground(
            target.Canvas().Handle(), skin.get(), {-1, cl::TRect{}, &cut, quarters}, cl::Rect(0, 0, 40, 16), {40, 16}))
            << c.name;
        ::GdiFlush();
        // The pixels are read from memory, hence the GdiFlush before. The mask drops the top byte,
        // which is no part of the colour.
        EXPECT_EQ(*target.PixelPtr(2, 6) & 0xFFFFFF, c.at2x6) << c.name;
        EXPECT_EQ(*target.PixelPtr(7, 1) & 0xFFFFFF, c.at7x1) << c.name;
    }
}

// Draws the frame on a black bitmap and checks that it is two lines, each one pixel wide, with
// nothing painted inside them.
TEST(AdapterDrawingTest, MemoFrameTakesItsTwoColoursFromThePicture) {
    auto skin = testing_support::MakeSyntheticSkin();
    AddContainerElements(*skin);
    skincore::TbsBitmap target;
    target.SetSize(30, 20);
    // Black with a full top byte. A point that the frame does not touch reads as 0 after masking,
    // which the last two cases expect.
    target.Clear(0xFF000000u);
    cl::TCanvas& canvas = target.Canvas();
    ASSERT_TRUE(skinadapter::DrawMemoFrame(canvas, skin.get(), cl::Rect(0, 0, 30, 20)));
    struct Case {
        int x;
        int y;
        std::uint32_t expected;
    };
    const std::uint32_t outer = SyntheticColor(SkinState::Normal, SkinPiece::TopLeft);
    const std::uint32_t inner = SyntheticColor(SkinState::Normal, SkinPiece::Client);
    // On an area of 30 x 20 the outer line runs through columns 0 and 29 and rows 0 and 19, and
    // the inner one through columns 1 and 28 and rows 1 and 18. (2, 2) is the first pixel inside
    // both lines.
    const Case cases[]{{0, 0, outer},   {29, 19, outer}, {15, 0, outer}, {1, 1, inner},
                       {28, 18, inner}, {1, 10, inner},  {2, 2, 0},      {15, 10, 0}};
    ::GdiFlush();
    for (const Case& c : cases) EXPECT_EQ(*target.PixelPtr(c.x, c.y) & 0xFFFFFF, c.expected) << c.x << "," << c.y;
    // A skin without the element makes the function return false, so a caller can tell that no
    // frame was drawn.
    auto bare = testing_support::MakeSyntheticSkin();
    EXPECT_FALSE(skinadapter::DrawMemoFrame(canvas, bare.get(), cl::Rect(0, 0, 30, 20))) << "no memo element";
}

// A drop-down list without a selected item is filled with the skin's window
// colour inside, focused or not.
TEST_F(SubclassFormTest, ADropDownListWithoutASelectionShowsTheWindowColourInside) {
    cl::TComboBox* pick = combos[2];
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    const std::uint32_t window = wintest::Rgb(cl::ColorToRGB(skin->SkinColors().FcWindow));
    struct Case {
        const char* name;
        int index;
        bool focused;
        std::uint32_t inside;
    };
    const Case cases[]{
        {"no selection", -1, false, window},
        {"no selection, focused", -1, true, window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An index of -1 means no selection. The fixture had chosen item 1, so it has to be
        // cleared.
        pick->SetItemIndex(c.index);
        if (c.focused)
            pick->SetFocus();
        else
            button->SetFocus();
        // The focus goes to the combo box or to the push button, and the test waits until the box
        // reports the state wanted. The unfocused case needs the other control, because otherwise
        // the box might keep the focus.
        ASSERT_TRUE(wintest::PumpUntil([&] { return pick->Focused() == c.focused; }));
        EXPECT_EQ(testing_support::RenderControl(*pick).Pixel(5, pick->Height() / 2), c.inside);
    }
}

// The pointer leaving a combo box's button repaints the button alone, as its
// coming did.
TEST_F(SubclassFormTest, ThePointerLeavingAComboButtonRepaintsOnlyTheButton) {
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    for (cl::TComboBox* combo : {combos[0], combos[2]}) {
        SCOPED_TRACE(Ascii(combo->Name()));
        const HWND window = combo->Handle();
        const int w = combo->Width();
        const int h = combo->Height();
        // The button stands inside the two-pixel frame. In a box 130 wide with a scroll bar of 17
        // pixels it covers the columns from 111 up to, but not including, 128.
        const int buttonLeft = w - 2 - ::GetSystemMetrics(SM_CXVSCROLL);
        const cl::UniqueRegion button(::CreateRectRgn(buttonLeft, 2, w - 2, h - 2));
        // Clears whatever was waiting to be painted, sends one pointer move and returns the area
        // that this move alone marked for repainting. Without the ValidateRect, older areas would
        // be mixed in and the comparison with the button would fail.
        const auto repaintedBy = [window](int x, int y) {
            ::ValidateRect(window, nullptr);
            ::SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
            // GetUpdateRgn writes into a region that already exists, so an empty one is made
            // first.
            cl::UniqueRegion update(::CreateRectRgn(0, 0, 0, 0));
            ::GetUpdateRgn(window, update.Get(), FALSE);
            return update;
        };
        const cl::UniqueRegion coming = repaintedBy((buttonLeft + w - 2) / 2, h / 2);
        EXPECT_TRUE(::EqualRgn(coming.Get(), button.Get())) << "coming";
        // Depends on the step before: the button is hot because the pointer was just on it, and
        // leaving it for x = 5 is what changes it back. Sent on its own, this move would mark
        // nothing.
        const cl::UniqueRegion leaving = repaintedBy(5, h / 2);
        EXPECT_TRUE(::EqualRgn(leaving.Get(), button.Get())) << "leaving";
    }
}

// A tool button with a drop-down part shows two faces, the narrow one with
// the arrow; a whole drop-down button one face with the arrow on it.
TEST_F(SubclassFormTest, ADropDownToolButtonShowsTwoFacesTheNarrowOneWithTheArrow) {
    // Width in pixels of the narrow part with the arrow, at the right end of the button.
    constexpr int kArrowPart = 13;
    const HWND window = tools->Handle();
    ::SendMessageW(window, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    const auto* element =
        skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin.get(), adapter->SpeedButtonSkinDataName());
    ASSERT_NE(element, nullptr);
    // The button is checked below, so it is drawn in its down state and the arrow takes the ink of
    // that state.
    const std::uint32_t arrowInk = wintest::Rgb(cl::ColorToRGB(element->DownFontColor));
    struct Case {
        const char* name;
        BYTE style;
        bool twoFaces;
    };
    const Case cases[]{
        {"drop-down", BTNS_DROPDOWN, true},
        {"whole drop-down", BTNS_WHOLEDROPDOWN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBBUTTONINFOW info{};
        info.cbSize = sizeof(info);
        info.dwMask = TBIF_BYINDEX | TBIF_STYLE | TBIF_STATE;
        ::SendMessageW(window, TB_GETBUTTONINFOW, 0, reinterpret_cast<LPARAM>(&info));
        // Both drop-down styles are cleared before the one of this case is set. The second round
        // works on the same button and would otherwise keep the style of the first as well.
        info.fsStyle = static_cast<BYTE>((info.fsStyle & ~(BTNS_DROPDOWN | BTNS_WHOLEDROPDOWN)) | c.style);
        // A checked button always shows a face. On a flat bar an unchecked one at rest would have
        // none, and there would be no pieces to look at.
        info.fsState = static_cast<BYTE>(info.fsState | TBSTATE_CHECKED);
        ::SendMessageW(window, TB_SETBUTTONINFOW, 0, reinterpret_cast<LPARAM>(&info));
        ::SendMessageW(window, TB_AUTOSIZE, 0, 0);
        RECT r{};
        ::SendMessageW(window, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
        ASSERT_GT(r.right - r.left, 2 * kArrowPart);
        const int h = r.bottom - r.top;
        // The first column of the narrow part. On a button from 0 to 60 this is 47, so the two
        // points below are 45 in the wide part and 48 in the narrow one.
        const int split = r.right - kArrowPart;
        const int y = r.top + testing_support::kCorner;
        const testing_support::ScreenCapture drawn = testing_support::RenderControl(*tools);
        // PieceAt tells which of the nine pieces lies at a point of a face of a given size. With
        // two faces the points by the split fall near the right end of one and the left end of the
        // other; with one face they lie somewhere in its middle. The sizes are what make the
        // expected colours differ.
        const cl::TSize mainPart{split - r.left, h};
        const cl::TSize arrowPart{kArrowPart, h};
        const cl::TSize whole{r.right - r.left, h};
        EXPECT_EQ(drawn.Pixel(split - 2, y),
                  SyntheticColor(
                      SkinState::Down,
                      c.twoFaces ? testing_support::PieceAt(mainPart, {split - 2 - r.left, testing_support::kCorner})
                                 : testing_support::PieceAt(whole, {split - 2 - r.left, testing_support::kCorner})))
            << "the wide part's face by the split";
        EXPECT_EQ(drawn.Pixel(split + 1, y),
                  SyntheticColor(SkinState::Down,
                                 c.twoFaces
                                     ? testing_support::PieceAt(arrowPart, {1, testing_support::kCorner})
                                     : testing_support::PieceAt(whole, {split + 1 - r.left, testing_support::kCorner})))
            << "the narrow part's face by the split";
        // Looks for the arrow's ink in the columns of the narrow part. It must be there for both
        // styles, whether that part is a face of its own or not.
        int arrowPixels = 0;
        for (int x = split; x < r.right; ++x)
            for (int row = r.top; row < r.bottom; ++row) arrowPixels += drawn.Pixel(x, row) == arrowInk;
        EXPECT_GT(arrowPixels, 0) << "the arrow";
    }
}

// A tool button with a drop-down part centres its image and its text in the
// wide part, clear of the narrow part with the arrow.
TEST_F(SubclassFormTest, ADropDownToolButtonCentresItsImageAndTextInTheWidePart) {
    constexpr int kArrowPart = 13;
    auto* images = new cl::TImageList(form.get());
    images->SetSize(16, 16);
    cl::TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas().Brush().SetColor(cl::clRed);
    picture.Canvas().FillRect(cl::Rect(0, 0, 16, 16));
    images->AddMasked(picture, cl::clFuchsia);
    auto* bar = Place<cl::TToolBar>(*form, u"DropDowns", 10, 320, 300, 40);
    bar->SetAlign(cl::alNone);
    bar->SetBounds(10, 320, 300, 40);
    bar->SetShowCaptions(true);
    bar->SetImages(images);
    bar->AddButton(u"Wide caption", 0);
    const HWND window = bar->Handle();
    ::SendMessageW(window, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    TBBUTTONINFOW info{};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_BYINDEX | TBIF_STYLE;
    ::SendMessageW(window, TB_GETBUTTONINFOW, 0, reinterpret_cast<LPARAM>(&info));
    info.fsStyle = static_cast<BYTE>(info.fsStyle | BTNS_DROPDOWN);
    ::SendMessageW(window, TB_SETBUTTONINFOW, 0, reinterpret_cast<LPARAM>(&info));
    ::SendMessageW(window, TB_AUTOSIZE, 0, 0);
    // Hooked after the style and the size are final, so the button is painted as it stands here.
    adapter->AddControl(bar, adapter->KindList(skinadapter::kToolBarKind));
    const auto* element =
        skincore::SkinControlNamed<skincore::TbsDataSkinButtonControl>(skin.get(), adapter->SpeedButtonSkinDataName());
    ASSERT_NE(element, nullptr);
    RECT r{};
    ::SendMessageW(window, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    const int split = r.right - kArrowPart;
    // Keeps the wide part much wider than the arrow's, so that being centred in it and being
    // centred in the whole button are clearly different places.
    ASSERT_GT(split - r.left, 2 * kArrowPart);
    const testing_support::ScreenCapture drawn = testing_support::RenderControl(*bar);
    struct Ink {
        const char* name;
        std::uint32_t rgb;
        int searchTo; // the arrow is drawn in the text's colour
    };
    const Ink inks[]{
        {"image", 0xFF0000, static_cast<int>(r.right)},
        {"text", wintest::Rgb(cl::ColorToRGB(element->FontColor)), split},
    };
    for (const Ink& ink : inks) {
        SCOPED_TRACE(ink.name);
        // Starts from an impossible range, with the left end beyond the right one. If no pixel of
        // the ink is found it stays that way, and the ASSERT below reports it before any position
        // is compared.
        int left = r.right;
        int right = r.left - 1;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < ink.searchTo; ++x)
                if (drawn.Pixel(x, y) == ink.rgb) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_LE(left, right) << "drawn at all";
        // The image is searched for over the whole button, so this check can catch it reaching
        // into the arrow's part. The check after it compares doubled centres and so avoids halves:
        // a 16 pixel image from 32 to 47 in a wide part from 0 to 80 gives 32 + 47 + 1 = 80. Its
        // tolerance of 3 is therefore one and a half pixels, while centring in the whole button
        // would be off by 13.
        EXPECT_LT(right, split) << "clear of the arrow's part";
        // Centred in the whole button the middle would stand six pixels further right.
        EXPECT_NEAR(left + right + 1, r.left + split, 3);
    }
}

// A group box added to the adapter after the form's first paint, then moved
// over its parent, shows the parent's skinned background at each place. Its
// face is read only after a paint of its own: until then the screen under it
// still shows the panel, which is the very picture expected.
TEST_F(SubclassFormTest, AMovedGroupBoxShowsTheParentsBackgroundAtItsNewPlace) {
    form->Show();
    ASSERT_TRUE(wintest::WaitUntilOnScreen(form->Handle()));
    // With a bevel the panel wears the skin's border round a plain inside.
    panel->SetBevelOuter(cl::bvRaised);
    const testing_support::ScreenCapture panelFace = testing_support::RenderControl(*panel);
    // The two points are the places on the panel that end up under the same point of the box. The
    // box is probed at (2, 20): standing at (20, 5) it covers the panel's (22, 25), and moved to
    // (0, 5) it covers (2, 25), which lies on the border.
    const std::uint32_t edge = panelFace.Pixel(2, 25);
    const std::uint32_t inside = panelFace.Pixel(22, 25);
    ASSERT_NE(edge, inside);
    auto* box = Place<cl::TGroupBox>(*form, u"MovedGroup", 0, 0, 60, 40);
    // Place put the box on the form itself, so it gets the panel as its parent here. Its bounds
    // are given again, as they now count from the panel's corner.
    box->SetParent(panel);
    box->SetBounds(20, 5, 60, 40);
    adapter->AddControl(box, adapter->KindList(skinadapter::kGroupBoxKind));
    ASSERT_NE(adapter->Manager().SubclassOf(box), nullptr);
    // Starts to listen only now, so the paints counted are those that come after the box was
    // placed and hooked.
    testing_support::MessageLog paints(*box);
    // A point clear of the frame's lines and the caption, after the box painted.
    const auto paintedFace = [&] {
        EXPECT_TRUE(wintest::PumpUntil([&] { return paints.Count(WM_PAINT) > 0; }));
        const std::uint32_t face = testing_support::RenderControl(*box).Pixel(2, 20);
        paints.Clear(); // the render's own paint included
        return face;
    };
    EXPECT_EQ(paintedFace(), inside);
    // The move stays within the panel and keeps the size. If the box kept the background it had
    // copied at its old place, the probe would still show the plain inside colour.
    box->SetBounds(0, 5, 60, 40);
    EXPECT_EQ(paintedFace(), edge);
    testing_support::RenderControl(*box).SavePng(
        testing_support::ScreenshotPath("skin/adapter", "subclass_group_box_moved.png"));
}

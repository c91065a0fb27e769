// The class library's own list box's and combo box's events under every
// action a handler may take.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "classlib/gui/stdctrls/TComboBox.h"
#include "classlib/gui/stdctrls/TListBox.h"

namespace {

using namespace controlrows;

// Both makers start from these eight entries. The text a Call gesture adds later, Nine, is not
// among them, so it never makes a duplicate.
void Fill(cl::Strings& items) {
    for (const char16_t* item : {u"One", u"Two", u"Three", u"Four", u"Five", u"Six", u"Seven", u"Eight"})
        items.Add(item);
}

// The gesture and the style are fixed when a table row is built, while the lambda runs later, once
// the list exists. That is why the style is captured by value: a reference to this parameter would
// dangle by then.
HandlerMaker List(GestureOf gesture, cl::TListBoxStyle style = cl::lbStandard) {
    return Place<cl::TListBox>(cl::Bounds(20, 20, 160, 120), std::move(gesture),
                               [style](cl::TListBox& list, HandlerStage&, HandlerGesture& g) {
                                   // The style is set while the list is still empty, so every
                                   // entry is added to a list that already has its final drawing
                                   // mode.
                                   list.SetStyle(style);
                                   Fill(list.Items());
                                   // The gesture cannot name the list, which does not exist when
                                   // the table is built, so it only sets What to Call and the
                                   // action is filled in here. This works only if the gesture has
                                   // been applied to g before this lambda runs. Gestures of
                                   // another kind keep whatever Raise they have.
                                   if (g.What == HandlerGesture::Call) g.Raise = [&list] { list.Items().Add(u"Nine"); };
                               });
}

// The default style has no edit field, so keys pick among the items; a row that needs typed text
// has to ask for csDropDown.
HandlerMaker Combo(GestureOf gesture, cl::TComboBoxStyle style = cl::csDropDownList) {
    return Place<cl::TComboBox>(cl::Bounds(20, 20, 160, 24), std::move(gesture),
                                [style](cl::TComboBox& combo, HandlerStage&, HandlerGesture& g) {
                                    combo.SetStyle(style);
                                    Fill(combo.Items());
                                    // An index of 0 is valid only after Fill. It also gives the
                                    // Down key somewhere to go: the selection moves from 0 to 1,
                                    // from One to Two, which is a real change for the OnChange and
                                    // OnSelect rows.
                                    combo.SetItemIndex(0);
                                    if (g.What == HandlerGesture::Call)
                                        g.Raise = [&combo] { combo.Items().Add(u"Nine"); };
                                });
}

// Only marks the gesture as a call and ignores the two numbers. List and Combo see the mark and
// supply the action, adding a ninth item.
const GestureOf kAddItem = [](HandlerGesture& g, int, int) { g.What = HandlerGesture::Call; };
// On the list's second item.
const GestureOf kClickItem = ClickAt(40, 24);

// The string that opens a row is also the key by which NamedCases picks it further down, so a
// renamed row has to be renamed there too. The last two rows need their own styles: Windows sends
// draw requests only for owner-drawn lists, and asks for the height of an added item only in the
// variable style.
const HandlerRow kListBoxRows[] = {
    {"OnClick", List(kClickItem), HookOn<cl::TListBox, &cl::TListBox::OnClick>, {sizeof(cl::TListBox)}, 1, false},
    {"OnDblClick", List(kDoubleClick), HookOn<cl::TListBox, &cl::TListBox::OnDblClick>, {sizeof(cl::TListBox)}},
    {"OnMouseDown", List(kClickItem), HookOn<cl::TListBox, &cl::TListBox::OnMouseDown>, {sizeof(cl::TListBox)}},
    {"OnMouseUp", List(kClickItem), HookOn<cl::TListBox, &cl::TListBox::OnMouseUp>, {sizeof(cl::TListBox)}},
    {"OnMouseMove", List(kMoveOver), HookOn<cl::TListBox, &cl::TListBox::OnMouseMove>, {sizeof(cl::TListBox)}},
    {"OnMouseEnter", List(kMoveIn), HookOn<cl::TListBox, &cl::TListBox::OnMouseEnter>, {sizeof(cl::TListBox)}},
    {"OnMouseLeave", List(kMoveOut), HookOn<cl::TListBox, &cl::TListBox::OnMouseLeave>, {sizeof(cl::TListBox)}},
    {"OnMouseWheel", List(kWheel), HookOn<cl::TListBox, &cl::TListBox::OnMouseWheel>, {sizeof(cl::TListBox)}},
    {"OnKeyDown", List(Key(VK_DOWN)), HookOn<cl::TListBox, &cl::TListBox::OnKeyDown>, {sizeof(cl::TListBox)}},
    {"OnKeyPress", List(Key('T')), HookOn<cl::TListBox, &cl::TListBox::OnKeyPress>, {sizeof(cl::TListBox)}},
    {"OnEnter", List(kClickItem), HookOn<cl::TListBox, &cl::TListBox::OnEnter>, {sizeof(cl::TListBox)}},
    {"OnExit", List(Key(VK_TAB)), HookOn<cl::TListBox, &cl::TListBox::OnExit>, {sizeof(cl::TListBox)}},
    {"OnDrawItem",
     List(kClickItem, cl::lbOwnerDrawFixed),
     HookOnFirst<cl::TListBox, &cl::TListBox::OnDrawItem>,
     {sizeof(cl::TListBox)},
     1,
     false},
    {"OnMeasureItem",
     List(kAddItem, cl::lbOwnerDrawVariable),
     HookOn<cl::TListBox, &cl::TListBox::OnMeasureItem>,
     {sizeof(cl::TListBox)},
     1,
     false},
};

// OnChange is covered by two routes: the Down key moves the selection of a plain drop-down list,
// and the letter A is typed into the edit field that csDropDown has. The second row carries a
// longer name to keep the two apart. In the OnDrawItem row the Down key changes the selected item,
// so the box has something new to draw.
const HandlerRow kComboBoxRows[] = {
    {"OnChange", Combo(Key(VK_DOWN)), HookOn<cl::TComboBox, &cl::TComboBox::OnChange>, {sizeof(cl::TComboBox)}},
    {"OnSelect", Combo(Key(VK_DOWN)), HookOn<cl::TComboBox, &cl::TComboBox::OnSelect>, {sizeof(cl::TComboBox)}},
    {"OnChange typed",
     Combo(Key('A'), cl::csDropDown),
     HookOn<cl::TComboBox, &cl::TComboBox::OnChange>,
     {sizeof(cl::TComboBox)}},
    {"OnKeyDown", Combo(Key(VK_DOWN)), HookOn<cl::TComboBox, &cl::TComboBox::OnKeyDown>, {sizeof(cl::TComboBox)}},
    {"OnKeyPress", Combo(Key('T')), HookOn<cl::TComboBox, &cl::TComboBox::OnKeyPress>, {sizeof(cl::TComboBox)}},
    {"OnMouseMove", Combo(kMoveOver), HookOn<cl::TComboBox, &cl::TComboBox::OnMouseMove>, {sizeof(cl::TComboBox)}},
    {"OnMouseEnter", Combo(kMoveIn), HookOn<cl::TComboBox, &cl::TComboBox::OnMouseEnter>, {sizeof(cl::TComboBox)}},
    {"OnMouseLeave", Combo(kMoveOut), HookOn<cl::TComboBox, &cl::TComboBox::OnMouseLeave>, {sizeof(cl::TComboBox)}},
    {"OnMouseWheel", Combo(kWheel), HookOn<cl::TComboBox, &cl::TComboBox::OnMouseWheel>, {sizeof(cl::TComboBox)}},
    {"OnExit", Combo(Key(VK_TAB)), HookOn<cl::TComboBox, &cl::TComboBox::OnExit>, {sizeof(cl::TComboBox)}},
    {"OnDrawItem",
     Combo(Key(VK_DOWN), cl::csOwnerDrawFixed),
     HookOnFirst<cl::TComboBox, &cl::TComboBox::OnDrawItem>,
     {sizeof(cl::TComboBox)},
     1,
     false},
    {"OnMeasureItem",
     Combo(kAddItem, cl::csOwnerDrawVariable),
     HookOn<cl::TComboBox, &cl::TComboBox::OnMeasureItem>,
     {sizeof(cl::TComboBox)},
     1,
     false},
};

// The same suite is instantiated several times, so each instantiation needs a prefix of its own;
// gtest puts it in front of the names that HandlerCaseName makes.
INSTANTIATE_TEST_SUITE_P(ListBox, HandlerTable, HandlerCases(kListBoxRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ComboBox, HandlerTable, HandlerCases(kComboBoxRows, kControlActions), HandlerCaseName);
// The caller's error, named: the boxes outlive nothing of their change.
INSTANTIATE_TEST_SUITE_P(ListBoxNamed, HandlerTable,
                         NamedCases(kListBoxRows,
                                    {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseUp", "OnMouseMove", "OnMouseEnter",
                                     "OnMouseLeave", "OnMouseWheel", "OnKeyDown", "OnKeyPress"}),
                         HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(ComboBoxNamed, HandlerTable,
                         NamedCases(kComboBoxRows, {"OnChange", "OnSelect", "OnKeyDown", "OnMouseMove"}),
                         HandlerCaseName);

} // namespace

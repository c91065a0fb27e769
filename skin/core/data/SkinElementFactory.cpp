/*
 * Builds skin elements from the kind words of a skin's lists. Two constant tables, one for objects
 * and one for controls, pair each word with a function that constructs the matching class, and a
 * shared search walks the table it is given. A list entry is first split into name and kind by
 * SplitSkinListEntry; the kind then selects the row and the name becomes the constructor argument.
 * There is no registration at run time, so a new class needs its include and a row in the right
 * table.
 */
#include "skin/core/data/SkinElementFactory.h"

#include "skin/core/barelements/TbsDataSkinAppMenu.h"
#include "skin/core/barelements/TbsDataSkinControlBar.h"
#include "skin/core/barelements/TbsDataSkinGaugeControl.h"
#include "skin/core/barelements/TbsDataSkinGridControl.h"
#include "skin/core/barelements/TbsDataSkinMainMenuBar.h"
#include "skin/core/barelements/TbsDataSkinSlider.h"
#include "skin/core/barelements/TbsDataSkinTabControl.h"
#include "skin/core/barelements/TbsDataSkinTrackBarControl.h"
#include "skin/core/elements/TbsDataSkinBevel.h"
#include "skin/core/elements/TbsDataSkinButtonControl.h"
#include "skin/core/elements/TbsDataSkinCheckRadioControl.h"
#include "skin/core/elements/TbsDataSkinControl.h"
#include "skin/core/elements/TbsDataSkinCustomControl.h"
#include "skin/core/elements/TbsDataSkinExPanelControl.h"
#include "skin/core/elements/TbsDataSkinLabelControl.h"
#include "skin/core/elements/TbsDataSkinMenuButtonControl.h"
#include "skin/core/elements/TbsDataSkinPanelControl.h"
#include "skin/core/elements/TbsDataSkinSplitterControl.h"
#include "skin/core/elements/TbsDataSkinStdLabelControl.h"
#include "skin/core/listelements/TbsDataSkinCheckListBox.h"
#include "skin/core/listelements/TbsDataSkinComboBox.h"
#include "skin/core/listelements/TbsDataSkinEditControl.h"
#include "skin/core/listelements/TbsDataSkinListBox.h"
#include "skin/core/listelements/TbsDataSkinListView.h"
#include "skin/core/listelements/TbsDataSkinMemoControl.h"
#include "skin/core/listelements/TbsDataSkinRichEdit.h"
#include "skin/core/listelements/TbsDataSkinScrollBarControl.h"
#include "skin/core/listelements/TbsDataSkinScrollBoxControl.h"
#include "skin/core/listelements/TbsDataSkinSpinEditControl.h"
#include "skin/core/listelements/TbsDataSkinTreeView.h"
#include "skin/core/listelements/TbsDataSkinUpDownControl.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinButton.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinMainMenuBarButton.h"
#include "skin/core/objects/TbsDataSkinMainMenuBarItem.h"
#include "skin/core/objects/TbsDataSkinMainMenuItem.h"
#include "skin/core/objects/TbsDataSkinMenuItem.h"
#include "skin/core/objects/TbsDataSkinObject.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"

namespace skincore {

namespace {

// A plain function pointer rather than std::function, which lets the tables be constexpr and need
// no initialization at program start.
template <class Base>
using Maker = std::unique_ptr<Base> (*)(cl::ustring);

// Constructs a C and hands it out as a Base pointer. The conversion compiles only when C derives
// from Base and is a complete type here, which is why the concrete headers are included. The
// object is later deleted through Base, so Base needs a virtual destructor.
template <class Base, class C>
std::unique_ptr<Base> Make(cl::ustring idName) {
    return std::make_unique<C>(std::move(idName));
}

template <class Base>
struct KindRow {
    cl::ustring_view kind;
    Maker<Base> make;
};

// Scans the rows in order and calls the maker of the first match, so a word entered twice would
// always give the earlier class. N is deduced from the table, so adding a row needs no count to be
// updated. idName is moved only on a match, just before returning, so no later row can see a
// moved-from string.
template <class Base, std::size_t N>
std::unique_ptr<Base> CreateFrom(const KindRow<Base> (&rows)[N], cl::ustring_view kind, cl::ustring idName) {
    for (const KindRow<Base>& row : rows)
        if (row.kind == kind) return row.make(std::move(idName));
    // An unknown word is not an error here; the caller has to test the result before using it.
    return nullptr;
}

using O = TbsDataSkinObject;
// Kept apart from the control table because the word "button" is in both: here it makes a
// TbsDataSkinButton, there a TbsDataSkinButtonControl.
constexpr KindRow<O> kObjectKinds[] = {
    {u"menuitem", Make<O, TbsDataSkinMenuItem>},   {u"mainmenubaritem", Make<O, TbsDataSkinMainMenuBarItem>},
    {u"stdbutton", Make<O, TbsDataSkinStdButton>}, {u"mainmenubarbutton", Make<O, TbsDataSkinMainMenuBarButton>},
    {u"button", Make<O, TbsDataSkinButton>},       {u"caption", Make<O, TbsDataSkinCaption>},
    {u"animate", Make<O, TbsDataSkinAnimate>},     {u"userobject", Make<O, TbsDataUserObject>},
};

using K = TbsDataSkinControl;
// The words are distinct and compared whole, so the order of the rows does not matter: "listbox"
// cannot match "checklistbox", nor "label" "stdlabel".
constexpr KindRow<K> kControlKinds[] = {
    {u"panel", Make<K, TbsDataSkinPanelControl>},
    {u"expanel", Make<K, TbsDataSkinExPanelControl>},
    {u"menubutton", Make<K, TbsDataSkinMenuButtonControl>},
    {u"button", Make<K, TbsDataSkinButtonControl>},
    {u"checkradio", Make<K, TbsDataSkinCheckRadioControl>},
    {u"gauge", Make<K, TbsDataSkinGaugeControl>},
    {u"splitter", Make<K, TbsDataSkinSplitterControl>},
    {u"trackbar", Make<K, TbsDataSkinTrackBarControl>},
    {u"label", Make<K, TbsDataSkinLabelControl>},
    {u"stdlabel", Make<K, TbsDataSkinStdLabelControl>},
    {u"updown", Make<K, TbsDataSkinUpDownControl>},
    {u"grid", Make<K, TbsDataSkinGridControl>},
    {u"tab", Make<K, TbsDataSkinTabControl>},
    {u"mainmenubar", Make<K, TbsDataSkinMainMenuBar>},
    {u"controlbar", Make<K, TbsDataSkinControlBar>},
    {u"appmenu", Make<K, TbsDataSkinAppMenu>},
    {u"memo", Make<K, TbsDataSkinMemoControl>},
    {u"edit", Make<K, TbsDataSkinEditControl>},
    {u"checklistbox", Make<K, TbsDataSkinCheckListBox>},
    {u"listbox", Make<K, TbsDataSkinListBox>},
    {u"combobox", Make<K, TbsDataSkinComboBox>},
    {u"scrollbar", Make<K, TbsDataSkinScrollBarControl>},
    {u"spinedit", Make<K, TbsDataSkinSpinEditControl>},
    {u"scrollbox", Make<K, TbsDataSkinScrollBoxControl>},
    {u"treeview", Make<K, TbsDataSkinTreeView>},
    {u"bevel", Make<K, TbsDataSkinBevel>},
    {u"slider", Make<K, TbsDataSkinSlider>},
    {u"listview", Make<K, TbsDataSkinListView>},
    {u"richedit", Make<K, TbsDataSkinRichEdit>},
};

} // namespace

std::unique_ptr<TbsDataSkinObject> CreateSkinObject(cl::ustring_view kind, cl::ustring idName) {
    return CreateFrom(kObjectKinds, kind, std::move(idName));
}

std::unique_ptr<TbsDataSkinControl> CreateSkinControl(cl::ustring_view kind, cl::ustring idName) {
    return CreateFrom(kControlKinds, kind, std::move(idName));
}

// Splits at the first colon only: "ok:button" gives "ok" and "button", and "a:b:c" gives "a" and
// "b:c". Spaces are kept, so "ok: button" yields the kind " button", which no table row matches.
// The parts are copied, so the entry outlives the viewed text.
SkinListEntry SplitSkinListEntry(cl::ustring_view value) {
    const auto colon = value.find(u':');
    if (colon == cl::ustring_view::npos) return {};
    return {cl::ustring(value.substr(0, colon)), cl::ustring(value.substr(colon + 1))};
}

} // namespace skincore

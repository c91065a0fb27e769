/*
 * Ties the adapter's kind names to controls in two ways: a table of lower-case class names for
 * each kind, and a list of class tests that finds the kind of a live component. The two share
 * nothing but the kind names, so a new kind needs an entry in both to be listed and recognised.
 * Both are built once, on first use, and only read after that.
 */
#include "skin/adapter/hooks/DesignedKindLists.h"

#include "classlib/gui/buttons/TButton.h"
#include "classlib/gui/buttons/TCheckBox.h"
#include "classlib/gui/buttons/TGroupBox.h"
#include "classlib/gui/buttons/TRadioButton.h"
#include "classlib/gui/comctrls/TCustomTabControl.h"
#include "classlib/gui/comctrls/TTrackBar.h"
#include "classlib/gui/comctrls/TUpDown.h"
#include "classlib/gui/extctrls/TLabel.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/stdctrls/TCustomComboBox.h"
#include "classlib/gui/stdctrls/TCustomListBox.h"
#include "classlib/gui/stdctrls/TCustomMemo.h"
#include "classlib/gui/stdctrls/TEdit.h"
#include "classlib/gui/views/TCustomListView.h"
#include "classlib/gui/views/TCustomTreeView.h"

namespace skinadapter {

const std::vector<KindClassNames>& DesignedKindClassNames() {
    // The table lives until the program ends, so callers may keep the reference. Kind and class
    // names are views of string literals; a name built at run time would have to outlive the
    // table.
    static const std::vector<KindClassNames> table{
        {u"button", {u"tbutton", u"ttntbutton", u"tbitbtn", u"ttntbitbtn"}},
        {u"edit", {u"tedit", u"tdbedit", u"ttntedit", u"ttntdbedit", u"tspinedit", u"ttntspinedit"}},
        {u"datetime", {u"tdatetimepicker"}},
        {u"scroll",
         {u"tmemo",          u"ttntmemo",      u"tdbmemo",          u"tlistbox",           u"tdblistbox",
          u"tchecklistbox",  u"ttntlistbox",   u"trichedit",        u"tdbrichedit",        u"ttreeview",
          u"ttnttreeview",   u"tstringgrid",   u"tdrawgrid",        u"tadvgrid",           u"tdbadvgrid",
          u"trichview",      u"trichviewedit", u"tdbrichviewedit",  u"tdbrichview",        u"tprofgrid",
          u"twwgrid",        u"twwdbgrid",     u"tdbgrid",          u"tdbgridex",          u"tscrollbox",
          u"ttntdbrichedit", u"ttntdbmemo",    u"tvirtualtreeview", u"tvirtualstringtree", u"tvirtualdrawtree"}},
        {u"combobox", {u"tcombobox", u"ttntcombobox", u"tdbcombobox", u"ttntdbcombobox", u"tdblookupcombobox"}},
        {u"checkbox", {u"tcheckbox", u"ttntcheckbox", u"tdbcheckbox", u"ttntdbcheckbox", u"twwcheckbox"}},
        {u"updown", {u"tupdown", u"ttntupdown"}},
        {u"groupbox",
         {u"tgroupbox", u"ttntgroupbox", u"tradiogroup", u"tdbradiogroup", u"ttntradiogroup", u"ttntdbradiogroup"}},
        {u"listview", {u"tlistview", u"ttntlistview"}},
        {u"radiobutton", {u"tradiobutton", u"ttntradiobutton"}},
        {u"speedbutton", {u"tspeedbutton", u"ttntspeedbutton"}},
        {u"panel", {u"tpanel", u"ttntpanel"}},
        {u"toolbar", {u"ttoolbar", u"ttnttoolbar"}},
        {u"coolbar", {u"tcoolbar"}},
        {u"progressbar", {u"tprogressbar"}},
        {u"trackbar", {u"ttrackbar"}},
        {u"statusbar", {u"tstatusbar", u"ttntstatusbar"}},
        {u"label", {u"tlabel", u"ttntlabel"}},
        {u"tab", {u"tpagecontrol", u"ttabcontrol", u"ttntpagecontrol", u"ttnttabcontrol"}},
    };
    return table;
}

namespace {

// The cast also succeeds for classes derived from T, so a form's own descendant of a listed class
// gets the kind of its ancestor.
template <class T>
bool Is(const cl::TComponent& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

} // namespace

// Our class library has no speed button of its own, so that test is left out.
cl::ustring_view DesignedKindOf(const cl::TComponent& component) {
    using Test = bool (*)(const cl::TComponent&);
    // The order decides when a component passes more than one test: a test for a derived class
    // must stand before the test for its base to have an effect. The kinds datetime, toolbar,
    // coolbar, progressbar and statusbar have class names above but no test here, so they are not
    // returned.
    static const std::pair<Test, cl::ustring_view> tests[] = {
        {Is<cl::TCustomMemo>, u"scroll"},
        {Is<cl::TCustomTreeView>, u"scroll"},
        {Is<cl::TCustomTabControl>, u"tab"},
        {Is<cl::TButton>, u"button"},
        {Is<cl::TEdit>, u"edit"},
        {Is<cl::TCustomListBox>, u"scroll"},
        {Is<cl::TCustomComboBox>, u"combobox"},
        {Is<cl::TCheckBox>, u"checkbox"},
        {Is<cl::TUpDown>, u"updown"},
        {Is<cl::TGroupBox>, u"groupbox"},
        {Is<cl::TCustomListView>, u"listview"},
        {Is<cl::TRadioButton>, u"radiobutton"},
        {Is<cl::TPanel>, u"panel"},
        {Is<cl::TTrackBar>, u"trackbar"},
        {Is<cl::TLabel>, u"label"},
    };
    for (const auto& [test, kind] : tests)
        if (test(component)) return kind;
    // An empty view, not an error, tells the caller that no list takes the component.
    return {};
}

} // namespace skinadapter

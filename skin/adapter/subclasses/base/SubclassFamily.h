// The per-control kinds of the skin adapter, added to the registry of
// subclass kinds: each kind's name is the list a form's controls are named in.
#pragma once

#include "classlib/core/Types.h"

namespace skinadapter {

inline constexpr cl::ustring_view kButtonKind = u"button";
inline constexpr cl::ustring_view kCheckBoxKind = u"checkbox";
inline constexpr cl::ustring_view kRadioButtonKind = u"radiobutton";
inline constexpr cl::ustring_view kProgressBarKind = u"progressbar";
inline constexpr cl::ustring_view kTrackBarKind = u"trackbar";
inline constexpr cl::ustring_view kTabKind = u"tab";
inline constexpr cl::ustring_view kUpDownKind = u"updown";
inline constexpr cl::ustring_view kEditKind = u"edit";
inline constexpr cl::ustring_view kDateTimeKind = u"datetime";
inline constexpr cl::ustring_view kComboBoxKind = u"combobox";
inline constexpr cl::ustring_view kPanelKind = u"panel";
inline constexpr cl::ustring_view kGroupBoxKind = u"groupbox";
inline constexpr cl::ustring_view kToolBarKind = u"toolbar";
inline constexpr cl::ustring_view kCoolBarKind = u"coolbar";
inline constexpr cl::ustring_view kStatusBarKind = u"statusbar";
inline constexpr cl::ustring_view kListViewKind = u"listview";
// Windowless.
inline constexpr cl::ustring_view kSpeedButtonKind = u"speedbutton";
// Hooked by window handle: a combo box's drop-down list.
inline constexpr cl::ustring_view kComboListKind = u"combolistbox";

// Registers every kind of the family; calling it again changes nothing.
void RegisterSubclassFamily();

} // namespace skinadapter

// The creation arguments of the main window's controls, one small struct per
// kind, and the functions that make a control from them. The window's layout
// is a table of these (MainFormLayout); every control is owned by the form and
// named so that the handlers and the tests find it by name.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/gui/window/TControl.h"

#include <functional>

namespace cl {
class TBasicAction;
class TComponent;
class TControl;
class TLabel;
class TPopupMenuBase;
class TWinControl;
} // namespace cl
namespace nx {
class TNxButton;
class TNxLabel;
class TNxPanel;
} // namespace nx
namespace skincore {
class TbsSkinData;
}
namespace skincontrols {
class TbsSkinBevel;
class TbsSkinCheckRadioBox;
class TbsSkinLinkLabel;
class TbsSkinPanel;
class TbsSkinSpeedButton;
} // namespace skincontrols

namespace zyr {

class ElidedLabel;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where a control goes: its owner (the form) and its parent.
struct Place {
    cl::TComponent& owner;
    cl::TWinControl& parent;
};

// A skinned panel; a group box when groupBox.
struct SkinPanelArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::TAlign align = cl::alNone;
    skincore::TbsSkinData* skin = nullptr;
    bool groupBox = false;
    bool boldCaption = false;
    bool visible = true;
    bool showHint = false;
};

// A plain panel with a vertical gradient in a colour scheme (the tool strips).
struct GradientPanelArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::TAlign align = cl::alNone;
    bool silver = true;
};

// A skinned tool button; with menu, a menu tool button whose drop part opens it.
struct ToolButtonArgs {
    const char16_t* name = nullptr;
    Box box = {};
    skincore::TbsSkinData* skin = nullptr;
    cl::ustring caption = {};
    bool enabled = true;
    cl::TPopupMenuBase* menu = nullptr;
    std::function<void()> onClick = {};
};

// A flat button of the tool column; with action, the action gives its caption,
// hint and state and the click runs it.
struct ColumnButtonArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::ustring caption = {};
    cl::TBasicAction* action = nullptr;
    bool dropArrow = false;
    bool enabled = true;
    bool visible = true;
    cl::TAnchors anchors{cl::akLeft, cl::akTop};
    std::function<void()> onClick = {};
};

struct LabelArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::TAlign align = cl::alNone;
    cl::ustring caption = {};
    cl::TColor color = 0;
    bool bold = false;
    bool wordWrap = false;
    bool visible = true;
    cl::TAnchors anchors{cl::akLeft, cl::akTop};
};

struct BevelArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::TAlign align = cl::alNone;
    skincore::TbsSkinData* skin = nullptr;
};

// A skinned check box, or a radio button of group 1 when radio.
struct CheckArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::TAlign align = cl::alNone;
    skincore::TbsSkinData* skin = nullptr;
    cl::ustring caption = {};
    bool radio = false;
    bool checked = false;
    bool canFocus = true;
    std::function<void()> onClick = {};
};

struct LinkLabelArgs {
    const char16_t* name = nullptr;
    Box box = {};
    cl::TAlign align = cl::alNone;
    skincore::TbsSkinData* skin = nullptr;
    cl::ustring caption = {};
    std::function<void()> onClick = {};
};

skincontrols::TbsSkinPanel& MakeSkinPanel(const Place& place, const SkinPanelArgs& args);
nx::TNxPanel& MakeGradientPanel(const Place& place, const GradientPanelArgs& args);
skincontrols::TbsSkinSpeedButton& MakeToolButton(const Place& place, const ToolButtonArgs& args);
nx::TNxButton& MakeColumnButton(const Place& place, const ColumnButtonArgs& args);
cl::TLabel& MakeLabel(const Place& place, const LabelArgs& args);
// A label whose text ends in an ellipsis where it is too long for it.
ElidedLabel& MakeElidedLabel(const Place& place, const LabelArgs& args);
nx::TNxLabel& MakeColumnLabel(const Place& place, const LabelArgs& args);
skincontrols::TbsSkinBevel& MakeBevel(const Place& place, const BevelArgs& args);
skincontrols::TbsSkinCheckRadioBox& MakeCheck(const Place& place, const CheckArgs& args);
skincontrols::TbsSkinLinkLabel& MakeLinkLabel(const Place& place, const LinkLabelArgs& args);

// A drop button's hint goes as its menu opens and stays away while the menu
// is open, though the pointer still rests on the button; HintBack brings it
// back once the menu closed.
void HintAwayForMenu(cl::TControl& button);
void HintBack(cl::TControl& button);

} // namespace zyr

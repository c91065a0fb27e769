/*
 * Builds the main window in code and hands back pointers to the parts that other code works on.
 * Build runs its steps in a fixed order: skins' components, pictures and actions, then the menus
 * that show the actions, then the panels whose buttons open the menus. The steps share one
 * MainFormParts, and a later step reads from it what an earlier one stored. Click handlers hold
 * the form and ask it for its commands, grouping or variable tree when they run, so these are not
 * needed while the window is built. Positions are for a client area of 1016 x 704; alignment and
 * anchors fit them to the real size.
 */
#include "app/main/MainFormLayout.h"

#include "app/main/DefinitionDialogs.h"
#include "app/main/ElidedLabel.h"
#include "app/main/MainFormControls.h"
#include "app/main/MainSkins.h"
#include "app/main/ProjectCommands.h"
#include "app/main/QuestionGrouping.h"
#include "app/main/ToolGlyphs.h"
#include "app/main/VariableTree.h"
#include "app/main/ZyrAppForm.h"
#include "classlib/gui/actions/TAction.h"
#include "classlib/gui/actions/TActionList.h"
#include "classlib/gui/chart/TBarChart.h"
#include "classlib/gui/extctrls/TImage.h"
#include "classlib/gui/extctrls/TPaintBox.h"
#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/extctrls/TSplitter.h"
#include "classlib/gui/graphics/TBitmap.h"
#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/graphics/TImageList.h"
#include "classlib/gui/menus/TMenuItem.h"
#include "classlib/gui/menus/TPopupMenu.h"
#include "classlib/image/Color.h"
#include "controls/buttons/TNxButton.h"
#include "controls/panels/TNxPanel.h"
#include "controls/panels/TNxSplitter.h"
#include "questions/kinds/QuestionKinds.h"
#include "skin/adapter/hooks/TbsaSkinAdapter.h"
#include "skin/adapter/subclasses/base/SubclassFamily.h"
#include "skin/controls/checks/TbsSkinCheckRadioBox.h"
#include "skin/controls/hints/TbsSkinHint.h"
#include "skin/controls/panels/TbsSkinExPanel.h"
#include "skin/controls/panels/TbsSkinPanel.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animation/win/TseAnimationForm.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/menus/TbsSkinPopupMenu.h"
#include "treeview/columns/TVTHeader.h"
#include "treeview/columns/TVTreeColumns.h"
#include "treeview/text/TVStringTree.h"

#include <tuple>
#include <utility>

namespace zyr {

namespace {

// The height of the view panel at the design size: the client area less the
// top panel, the two splitters and the status line.
constexpr int kDesignViewHeight = 704 - 56 - 5 - 5 - 16;
// With the 5 of the splitter beside it, this leaves 1016 - 737 - 5 = 274 for the frequency side.
constexpr int kDesignVarsWidth = 737;
// In the view height of 622 the chart panel starts at 622 - 372 = 250, the 20 high case check box
// at 230, and the table fills the 204 between the 26 high bar and the check box.
constexpr int kChartPanelHeight = 372;

// The picture's enum value serves as its index in the list's images, so the image list set on the
// action list must hold the tool pictures in the order of the enum.
cl::TAction& MakeAction(TZyrApp_Form& form, cl::TActionList& list, const char16_t* name, ToolGlyph picture,
                        std::function<void()> run) {
    auto* action = new cl::TAction(&form);
    action->SetName(name);
    action->SetActionList(&list);
    action->SetImageIndex(static_cast<int>(picture));
    action->OnExecute = [run = std::move(run)](cl::TObject*) { run(); };
    return *action;
}

// A menu line: bound to an action, or a separator for nullptr.
struct MenuLine {
    cl::TAction* action;
};

// Binds lines to existing actions, so that a line follows its action's caption and state. With an
// empty list the menu starts empty and MakeMenuItem adds its lines afterwards.
skinforms::TbsSkinPopupMenu& MakeMenu(TZyrApp_Form& form, cl::TImageList* pictures, const char16_t* name,
                                      std::initializer_list<MenuLine> lines) {
    auto* menu = new skinforms::TbsSkinPopupMenu(&form);
    menu->SetName(name);
    menu->SetSkinData(&form.Skins().Form());
    // The lines show their actions' pictures.
    menu->SetImages(pictures);
    for (const MenuLine& line : lines) {
        auto* item = new cl::TMenuItem(&form);
        // A null action makes a separator without complaint, so the actions must exist before
        // their menu is made. A caption of a single dash stands for the separator line.
        if (line.action)
            item->SetAction(line.action);
        else
            item->SetCaption(u"-");
        menu->Items().Add(item);
    }
    return *menu;
}

// For a line with a handler of its own instead of an action. The item is returned so that the
// caller can still set its picture; the form owns it.
cl::TMenuItem& MakeMenuItem(TZyrApp_Form& form, cl::TPopupMenu& menu, const char16_t* name,
                            std::function<void()> onClick) {
    auto* item = new cl::TMenuItem(&form);
    item->SetName(name);
    item->OnClick = [onClick = std::move(onClick)](cl::TObject*) { onClick(); };
    menu.Items().Add(item);
    return *item;
}

// A mark for a question whose ID another question shares: a red dot.
void AddDuplicateMark(cl::TImageList& images) {
    cl::TBitmap mark;
    mark.SetSize(16, 16);
    // White is the ground here and the mask colour in AddMasked below, so the area around the dot
    // becomes transparent. The dot itself must therefore contain no pure white.
    mark.Canvas().Brush().SetColor(cl::clWhite);
    mark.Canvas().FillRect({0, 0, 16, 16});
    mark.Canvas().Brush().SetColor(cl::clRed);
    mark.Canvas().Pen().SetColor(cl::clMaroon);
    // The dot spans 3 to 13 of the 16 pixels, which leaves a margin of 3 on each side.
    mark.Canvas().Ellipse({3, 3, 13, 13});
    images.AddMasked(mark, cl::clWhite);
}

// The two languages' flags, 24 x 19: English (0) and Polish (1).
void AddFlags(cl::TImageList& flags) {
    cl::TBitmap english;
    english.SetSize(24, 19);
    cl::TCanvas& en = english.Canvas();
    // A colour number holds blue in its high byte and red in its low one: 0x7D2401 is red 1, green
    // 36, blue 125.
    en.Brush().SetColor(0x7D2401); // blue
    en.FillRect({0, 0, 24, 19});
    en.Brush().SetColor(cl::clWhite);
    // The white cross is painted first and the red one over it. The white upright runs from 9 to
    // 15 and the red from 10 to 14, the white bar from 6 to 13 and the red from 7 to 12, so one
    // pixel of white stays on either side of the red.
    en.FillRect({9, 0, 15, 19});
    en.FillRect({0, 6, 24, 13});
    en.Brush().SetColor(0x2E10C8); // red
    en.FillRect({10, 0, 14, 19});
    en.FillRect({0, 7, 24, 12});
    // The order of the two Add calls fixes the indexes, 0 for English and 1 for Polish, by which
    // BuildLanguagePanel draws the flags.
    flags.Add(english, nullptr);
    cl::TBitmap polish;
    polish.SetSize(24, 19);
    cl::TCanvas& pl = polish.Canvas();
    pl.Brush().SetColor(cl::clWhite);
    // White takes the upper 10 of the 19 rows and red the lower 9.
    pl.FillRect({0, 0, 24, 10});
    pl.Brush().SetColor(0x3C14DC); // red
    pl.FillRect({0, 10, 24, 19});
    // The frame is drawn last, because the two fills reach the edge and would cover it. It gives
    // the white half a visible border.
    pl.Brush().SetColor(cl::clSilver);
    pl.FrameRect({0, 0, 24, 19});
    flags.Add(polish, nullptr);
}

// A pair of a button and its drop button on a small plain panel.
struct ButtonPairArgs {
    const char16_t* panel;
    int top;
    // Callers leave out the box here and in drop, since MakeButtonPair overwrites both boxes.
    ColumnButtonArgs button;
    ColumnButtonArgs drop;
    // These hold the small panel in the column. The buttons inside keep the anchors of their own
    // arguments.
    cl::TAnchors anchors{cl::akLeft, cl::akTop};
};

// References to controls that the form owns, so a pair can be copied or dropped without touching
// the buttons.
struct ButtonPair {
    nx::TNxButton& button;
    nx::TNxButton& drop;
};

// Takes its arguments by value, because it writes the boxes and the drop arrow into them before
// passing them on. The two widths, 24 and 16, add up to the panel's 40, the width of a single
// button in the column.
ButtonPair MakeButtonPair(TZyrApp_Form& form, cl::TWinControl& column, ButtonPairArgs args) {
    auto* panel = new cl::TPanel(&form);
    panel->SetName(args.panel);
    panel->SetBounds(1, args.top, 40, 22);
    // The panel merely carries the two buttons, so it shows neither frame nor caption and takes
    // the column's colour.
    panel->SetBevelOuter(cl::bvNone);
    panel->SetShowCaption(false);
    panel->SetParentColor(true);
    panel->SetAnchors(args.anchors);
    panel->SetParent(&column);
    const Place inPanel{form, *panel};
    args.button.box = {0, 0, 24, 22};
    args.drop.box = {24, 0, 16, 22};
    args.drop.dropArrow = true;
    auto& button = MakeColumnButton(inPanel, args.button);
    return {button, MakeColumnButton(inPanel, args.drop)};
}

// A drop button's menu opens below its left edge.
void DropMenuBelow(cl::TControl& button, skinforms::TbsSkinPopupMenu& menu) {
    HintAwayForMenu(button);
    // Set before Popup, so that the closing of this very opening finds the handler. It is set
    // again at each opening and replaces the one before, which lets the menu bring back the hint
    // of the button that opened it last.
    menu.OnMenuClose = [&button](cl::TObject*) { HintBack(button); };
    // Popup wants screen coordinates, and the button's lower left corner is known in its own,
    // hence the conversion.
    const cl::TPoint corner = button.ClientToScreen({0, button.ClientHeight()});
    menu.Popup(corner.X, corner.Y);
}

} // namespace

// The form's skins must be ready before this runs, since nearly all steps hand them to the
// controls. The order of the calls carries data: the menus need the actions, the top panel needs
// the Save-as menu and the flags, and the tool column needs the drop menus. The pictures go on at
// the end, when the buttons they belong to exist.
MainFormParts MainFormLayout::Build(TZyrApp_Form& form) {
    MainFormParts parts;
    BuildNonVisual(form, parts);
    BuildMenus(form, parts);
    // The bottom line and the splitters first, so that the view panel takes
    // what is left between them and the top panel.
    BuildFrame(form);
    BuildTopPanel(form, parts);
    BuildViews(form, parts);
    // The tool buttons show pictures, not their short texts.
    ToolGlyphs::Apply(form, *parts.glyphs);
    return parts;
}

// Makes the components that have no place in the layout. The form's skins are shared out by use:
// Form for the window, Controls for the adapter and Hints for the hint window.
void MainFormLayout::BuildNonVisual(TZyrApp_Form& form, MainFormParts& parts) {
    auto* skinForm = new skinforms::TbsBusinessSkinForm(&form);
    skinForm->SetName(u"bsSkinForm1");
    skinForm->SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = true});
    skinForm->SetSkinData(&form.Skins().Form());
    // The adapter's lists stay empty: the windows register their controls.
    // Every kind of control it can skin is known to it all the same, so a
    // control named in the list of its kind (a button, a panel, a tool bar) is
    // drawn from the elements its settings name; registering again is harmless.
    skinadapter::RegisterSubclassFamily();
    auto* adapter = new skinadapter::TbsaSkinAdapter(&form);
    adapter->SetName(u"bsaSkinAdapter1");
    adapter->SetSkinData(&form.Skins().Controls());
    // Kept in the parts so that windows can register their controls with it later.
    parts.adapter = adapter;
    // The window fades in the first time it shows.
    auto* animations = new skincore::TseAnimationList(&form);
    animations->SetName(u"seAnimationList1");
    auto* fade = new skincore::TseAnimation(&form);
    fade->SetName(u"Fade");
    fade->SetParentComponent(animations);
    // The effect is chosen by this text, so it is a key and not a caption to be reworded.
    fade->SetEffect(u"[ FADE ] - Fade");
    auto* animator = new skincore::TseAnimationForm(&form);
    animator->SetName(u"seAnimationForm1");
    animator->SetShowAnimation(fade);
    animator->SetShowAnimationExecOnce(true);

    auto* hint = new skincontrols::TbsSkinHint(&form);
    hint->SetName(u"bsSkinHint1");
    hint->SetSkinData(&form.Skins().Hints());
    // A hint text breaks into lines at this character, so it cannot stand in a hint as itself.
    hint->SetLineSeparator(u"@");
    hint->SetActive(true);
    // The image lists come before the actions, because the action list takes its pictures from
    // parts.glyphs.
    BuildImageLists(form, parts);
    BuildActions(form, parts);
}

// Fills three lists whose pictures are later asked for by number, so the order of adding is part
// of the contract: inserting a picture shifts the ones after it.
void MainFormLayout::BuildImageLists(TZyrApp_Form& form, MainFormParts& parts) {
    auto* images = new cl::TImageList(&form);
    images->SetName(u"Img_ImageList");
    // The list is still empty here, so the duplicate mark becomes image 0.
    AddDuplicateMark(*images);
    // Image 1: the Save-as line's picture, the disk of the Save button.
    ToolGlyphs::Add(*images, ToolGlyph::SaveProject);
    parts.marks = images;
    auto* glyphs = new cl::TImageList(&form);
    glyphs->SetName(u"VAR_ImageList");
    ToolGlyphs::AddTo(*glyphs);
    parts.glyphs = glyphs;
    auto* flags = new cl::TImageList(&form);
    flags->SetName(u"Flag_List");
    // Set before the flags are added, to match the 24 x 19 bitmaps that AddFlags draws. The other
    // two lists keep the size they are created with.
    flags->SetSize(24, 19);
    AddFlags(*flags);
    parts.flags = flags;
}

// The actions are stored in parts.actions, from where BuildMenus binds them to menu lines and
// BuildToolColumn runs them from buttons. A new action has to be added here first and then to the
// menus that should show it.
void MainFormLayout::BuildActions(TZyrApp_Form& form, MainFormParts& parts) {
    auto* actions = new cl::TActionList(&form);
    actions->SetName(u"Q_ActionList");
    actions->SetImages(parts.glyphs);
    // Wraps a function on the grouping into an action handler. The inner function refers to the
    // form itself and holds a copy of run, so it stays valid after this method returns, and the
    // grouping is fetched anew at each run.
    auto group = [&form](auto run) { return [&form, run] { run(form.Grouping()); }; };
    // A reference into parts, so that the assignments below fill the caller's struct and not a
    // copy.
    MainFormActions& made = parts.actions;
    made.addSingle = &MakeAction(form, *actions, u"QSNGAdd_Action", ToolGlyph::SingleChoice,
                                 group([](QuestionGrouping& g) { g.AddQFromClass(&qs::TZyrQSingle::StaticKind()); }));
    // The dialogs object is a temporary made for one run, so it keeps no state of its own from one
    // run to the next.
    made.addScale = &MakeAction(form, *actions, u"QSCLAdd_Action", ToolGlyph::ScaleQuestion,
                                [&form] { DefinitionDialogs(form).AddScale(); });
    made.addMean = &MakeAction(form, *actions, u"QAVEAdd_Action", ToolGlyph::MeanQuestion,
                               [&form] { DefinitionDialogs(form).AddMean(); });
    made.addMulti = &MakeAction(form, *actions, u"QMLTAdd_Action", ToolGlyph::MultipleChoice,
                                [&form] { DefinitionDialogs(form).AddMulti(); });
    // This action and the next three call the same AddMultiQ directly, without the dialogs object.
    // They differ in the format, Dich or Code, and in the word passed with it, label or value.
    made.addMultiDichLabel =
        &MakeAction(form, *actions, u"QMLTDLAdd_Action", ToolGlyph::MultiDichLabels,
                    group([](QuestionGrouping& g) { g.AddMultiQ(MultiFormat::Dich, u"label", 0); }));
    made.addMultiDichValue =
        &MakeAction(form, *actions, u"QMLTDVAdd_Action", ToolGlyph::MultiDichValues,
                    group([](QuestionGrouping& g) { g.AddMultiQ(MultiFormat::Dich, u"value", 0); }));
    made.addMultiCodeLabel =
        &MakeAction(form, *actions, u"QMLTCLAdd_Action", ToolGlyph::MultiCodeLabels,
                    group([](QuestionGrouping& g) { g.AddMultiQ(MultiFormat::Code, u"label", 0); }));
    made.addMultiCodeValue =
        &MakeAction(form, *actions, u"QMLTCVAdd_Action", ToolGlyph::MultiCodeValues,
                    group([](QuestionGrouping& g) { g.AddMultiQ(MultiFormat::Code, u"value", 0); }));
    made.addText = &MakeAction(form, *actions, u"QTXTAdd_Action", ToolGlyph::TextQuestion,
                               group([](QuestionGrouping& g) { g.AddQFromClass(&qs::TZyrQText::StaticKind()); }));
}

// Needs the actions and image lists in parts. An action can stand in several menus: addSingle is
// in singleMenu and allMenu, and disabling it once greys the line in both.
void MainFormLayout::BuildMenus(TZyrApp_Form& form, MainFormParts& parts) {
    const MainFormActions& a = parts.actions;
    parts.singleMenu =
        &MakeMenu(form, parts.glyphs, u"QSNG_PopupMenu", {{a.addSingle}, {nullptr}, {a.addScale}, {a.addMean}});
    parts.multiMenu = &MakeMenu(form, parts.glyphs, u"QMLT_PopupMenu",
                                {{a.addMulti},
                                 {nullptr},
                                 {a.addMultiDichLabel},
                                 {a.addMultiDichValue},
                                 {nullptr},
                                 {a.addMultiCodeLabel},
                                 {a.addMultiCodeValue}});
    // Joins the lines of the single and multi menus in the same order and adds the text question
    // at the end. The lines are listed again here, so a change to one of those menus has to be
    // repeated in this one.
    parts.allMenu = &MakeMenu(form, parts.glyphs, u"QALL_PopupMenu",
                              {{a.addSingle},
                               {nullptr},
                               {a.addScale},
                               {a.addMean},
                               {nullptr},
                               {a.addMulti},
                               {nullptr},
                               {a.addMultiDichLabel},
                               {a.addMultiDichValue},
                               {nullptr},
                               {a.addMultiCodeLabel},
                               {a.addMultiCodeValue},
                               {nullptr},
                               {a.addText}});
    // The output menu's lines wear pictures 4 and 5 of the tool pictures, the
    // Save-as line picture 1 of the window's own images.
    parts.outputMenu = &MakeMenu(form, parts.glyphs, u"VARJOBSaveCopy_PopupMenu", {});
    // Both lines of this menu run SaveCopySelected and differ only in its flag, true here and
    // false in the next.
    MakeMenuItem(form, *parts.outputMenu, u"WHead_MenuItem", [&form] {
        form.Commands().SaveCopySelected(true);
    }).SetImageIndex(4);
    MakeMenuItem(form, *parts.outputMenu, u"WOHead_MenuItem", [&form] {
        form.Commands().SaveCopySelected(false);
    }).SetImageIndex(5);
    parts.saveAsMenu = &MakeMenu(form, parts.marks, u"ZyrSaveAs_PopupMenu", {});
    // Save(true) belongs to this line; the Save button itself calls Save(false).
    MakeMenuItem(form, *parts.saveAsMenu, u"ZyrSaveAs_MenuItem", [&form] {
        form.Commands().Save(true);
    }).SetImageIndex(1);
}

// Lays out the bands around the view panel. The info line takes 688 to 704, the lower splitter 683
// to 688 and the upper one 56 to 61, so 683 - 61 = 622 remains for the view, the same as
// kDesignViewHeight.
void MainFormLayout::BuildFrame(TZyrApp_Form& form) {
    const Place onForm{form, form};
    auto& info = MakeGradientPanel(onForm, {.name = u"Info_Panel", .box = {0, 688, 1016, 16}, .align = cl::alBottom});
    // The link text sits at the right end of the line, and a click on it goes to the form.
    MakeLinkLabel({form, info}, {.name = u"Info_Label",
                                 .box = {900, 0, 110, 16},
                                 .align = cl::alRight,
                                 .skin = &form.Skins().Form(),
                                 .caption = u"Z-Y-R v1.55.0711 ",
                                 .onClick = [&form] { form.InfoLabelClick(); }});
    // The info line was made just before and is aligned to the bottom too, so the lower splitter
    // comes to lie above it.
    for (const auto& [name, top, align] :
         {std::tuple{u"Split2_Splitter", 683, cl::alBottom}, std::tuple{u"Split1_Splitter", 56, cl::alTop}}) {
        auto* splitter = new cl::TSplitter(&form);
        splitter->SetName(name);
        splitter->SetAlign(align);
        splitter->SetBounds(0, top, 1016, 5);
        // These two only separate the bands; they never move.
        splitter->OnCanResize = [](cl::TObject*, int&, bool& accept) { accept = false; };
        // The parent is set after the bounds and the handler, so that the splitter refuses to move
        // from the moment it is in the window.
        splitter->SetParent(&form);
    }
}

// The panel is stored in parts before the three groups are built, since each of them takes it as
// parent. The project group holds 382 at the left and the language panel 50 at the right; the data
// group is aligned to the client area and gets the 584 between them, which grows with the window.
void MainFormLayout::BuildTopPanel(TZyrApp_Form& form, MainFormParts& parts) {
    parts.top = &MakeSkinPanel(
        {form, form},
        {.name = u"Top_Panel", .box = {0, 0, 1016, 56}, .align = cl::alTop, .skin = &form.Skins().Panels()});
    BuildProjectGroup(form, parts);
    BuildLanguagePanel(form, parts);
    BuildDataGroup(form, parts);
}

// The group box contains a gradient strip, and the buttons, the bevel and the label sit in the
// strip, so their positions count from its corner. The Save-as menu must already be in parts.
void MainFormLayout::BuildProjectGroup(TZyrApp_Form& form, MainFormParts& parts) {
    MainSkins& skins = form.Skins();
    auto& top = *parts.top;
    auto& group = MakeSkinPanel({form, top}, {.name = u"Zyr_Group",
                                              .box = {0, 0, 382, 56},
                                              .align = cl::alLeft,
                                              .skin = &skins.Form(),
                                              .groupBox = true,
                                              .boldCaption = true});
    parts.projectGroup = &group;
    auto& strip =
        MakeGradientPanel({form, group}, {.name = u"Zyr_Panel", .box = {0, 0, 370, 30}, .align = cl::alClient});
    const Place inStrip{form, strip};
    // Turns a command without arguments into a click handler. It keeps the pointer to the member
    // function and gets the commands object from the form at the click.
    auto command = [&form](void (ProjectCommands::*run)()) { return [&form, run] { (form.Commands().*run)(); }; };
    MakeToolButton(inStrip, {.name = u"ZyrNew_Button",
                             .box = {4, 4, 35, 22},
                             .skin = &skins.Panels(),
                             .caption = u"New",
                             .onClick = command(&ProjectCommands::New)});
    MakeToolButton(inStrip, {.name = u"ZyrOpen_Button",
                             .box = {40, 4, 35, 22},
                             .skin = &skins.Panels(),
                             .caption = u"Open",
                             .onClick = command(&ProjectCommands::Open)});
    // Given a menu, this becomes a menu button: its main part saves and its drop part opens the
    // Save-as menu. It is 41 wide where its neighbours have 35, which makes room for the drop
    // part. It needs a handler of its own because Save takes an argument.
    MakeToolButton(inStrip, {.name = u"ZyrSave_Button",
                             .box = {76, 4, 41, 22},
                             .skin = &skins.Panels(),
                             .caption = u"Save",
                             .menu = parts.saveAsMenu,
                             .onClick = [&form] { form.Commands().Save(false); }});
    MakeBevel(inStrip, {.name = u"Zyr_Bevel", .box = {121, 2, 4, 26}, .skin = &skins.Form()});
    // Starts without text. Anchored on both sides it grows with the strip and keeps a margin of
    // 370 - 128 - 236 = 6 at the right.
    parts.projectInfo = &MakeLabel(inStrip, {.name = u"ZyrInfo_Label",
                                             .box = {128, 8, 236, 16},
                                             .color = cl::clMaroon,
                                             .anchors = {cl::akLeft, cl::akTop, cl::akRight}});
}

// Built like the project group, with a strip inside a group box and the buttons set 36 apart: 35
// for the button and 1 for the gap, which gives 4, 40, 76 and 112.
void MainFormLayout::BuildDataGroup(TZyrApp_Form& form, MainFormParts& parts) {
    MainSkins& skins = form.Skins();
    auto& group = MakeSkinPanel({form, *parts.top}, {.name = u"SPS_Group",
                                                     .box = {382, 0, 584, 56},
                                                     .align = cl::alClient,
                                                     .skin = &skins.Form(),
                                                     .groupBox = true});
    parts.dataGroup = &group;
    auto& strip =
        MakeGradientPanel({form, group}, {.name = u"SAV_Panel", .box = {0, 0, 570, 30}, .align = cl::alClient});
    const Place inStrip{form, strip};
    auto command = [&form](void (ProjectCommands::*run)()) { return [&form, run] { (form.Commands().*run)(); }; };
    MakeToolButton(inStrip, {.name = u"SAVOpen_Button",
                             .box = {4, 4, 35, 22},
                             .skin = &skins.Panels(),
                             .caption = u"SAV",
                             .onClick = command(&ProjectCommands::OpenData)});
    // This button and the two export buttons after it start disabled, while the SAV button can be
    // clicked from the beginning. Code that enables them finds them by name, as they are not kept
    // in parts.
    MakeToolButton(inStrip, {.name = u"SAV2DAT_Button",
                             .box = {40, 4, 35, 22},
                             .skin = &skins.Panels(),
                             .caption = u"DAT",
                             .enabled = false,
                             .onClick = command(&ProjectCommands::SaveDAT)});
    MakeToolButton(inStrip, {.name = u"SAV2XLS_Button",
                             .box = {76, 4, 35, 22},
                             .skin = &skins.Panels(),
                             .caption = u"XLS",
                             .enabled = false,
                             .onClick = command(&ProjectCommands::SaveXLS)});
    MakeToolButton(inStrip, {.name = u"SAV2TXT_Button",
                             .box = {112, 4, 35, 22},
                             .skin = &skins.Panels(),
                             .caption = u"TXT",
                             .enabled = false,
                             .onClick = command(&ProjectCommands::SaveTXT)});
    MakeBevel(inStrip, {.name = u"SAV_Bevel", .box = {151, 2, 4, 26}, .skin = &skins.Form()});
    // As high as the strip and with word wrap, so that a long text can run over more than one
    // line, unlike the 16 high project label.
    parts.dataInfo = &MakeLabel(inStrip, {.name = u"SAVInfo_Label",
                                          .box = {158, 0, 406, 30},
                                          .color = cl::clMaroon,
                                          .wordWrap = true,
                                          .anchors = {cl::akLeft, cl::akTop, cl::akRight}});
}

// Needs parts.flags for the pictures. The two radio boxes share a parent and the group number that
// MakeCheck gives them, so choosing one releases the other.
void MainFormLayout::BuildLanguagePanel(TZyrApp_Form& form, MainFormParts& parts) {
    MainSkins& skins = form.Skins();
    auto& panel =
        MakeSkinPanel({form, *parts.top},
                      {.name = u"Lang_Panel", .box = {966, 0, 50, 56}, .align = cl::alRight, .skin = &skins.Panels()});
    const Place inPanel{form, panel};
    // English starts checked. MakeCheck attaches the click handler after setting that state, so
    // SetLangSet does not run while the window is being built. Without focus the box is no tab
    // stop either.
    parts.english = &MakeCheck(inPanel, {.name = u"FlagEN_Radio",
                                         .box = {2, 3, 18, 24},
                                         .skin = &skins.Form(),
                                         .radio = true,
                                         .checked = true,
                                         .canFocus = false,
                                         .onClick = [&form] { form.SetLangSet(xw::ls_EN); }});
    parts.polish = &MakeCheck(inPanel, {.name = u"FlagPL_Radio",
                                        .box = {2, 29, 18, 24},
                                        .skin = &skins.Form(),
                                        .radio = true,
                                        .canFocus = false,
                                        .onClick = [&form] { form.SetLangSet(xw::ls_PL); }});
    // Each radio box shows its language's flag beside its mark; a click on
    // the flag is a click on the radio box.
    for (const auto& [radio, flag, top] : {std::tuple{parts.english, 0, 5}, std::tuple{parts.polish, 1, 31}}) {
        // The flag tops, 5 and 31, lie 2 below those of the radio boxes, 3 and 29, which roughly
        // centres a 19 high flag on a 24 high box.
        auto* picture = new cl::TPaintBox(&form);
        picture->SetBounds(22, top, 24, 19);
        picture->SetParent(&panel);
        // The handler takes copies of the pointers and the index, because the loop's own variables
        // are gone by the time the box is painted. The image list and the paint box have the same
        // owner.
        picture->OnPaint = [flags = parts.flags, picture, flag](cl::TObject*) {
            flags->Draw(picture->Canvas(), 0, 0, flag);
        };
        picture->OnClick = [radio](cl::TObject*) { radio->Toggle(); };
    }
}

// The view panel starts hidden, and its content is built all the same, so showing it later needs
// no further construction. Inside it stand the variables at the left, a splitter, and the
// frequency side in the remaining width.
void MainFormLayout::BuildViews(TZyrApp_Form& form, MainFormParts& parts) {
    MainSkins& skins = form.Skins();
    auto& view = MakeSkinPanel({form, form}, {.name = u"QV_Panel",
                                              .box = {0, 61, 1016, kDesignViewHeight},
                                              .align = cl::alClient,
                                              .skin = &skins.Panels(),
                                              .visible = false});
    parts.view = &view;
    parts.vars = &MakeSkinPanel({form, view}, {.name = u"Q_Panel",
                                               .box = {0, 0, kDesignVarsWidth, kDesignViewHeight},
                                               .align = cl::alLeft,
                                               .skin = &skins.Panels()});
    // Follows the variables panel, which is aligned to the left as well, and starts at 737 where
    // that panel ends, so that dragging it changes the panel's width.
    auto* splitter = new nx::TNxSplitter(&form);
    splitter->SetName(u"VarsVals_Splitter");
    splitter->SetColorScheme(nx::csBlue);
    splitter->SetAlign(cl::alLeft);
    splitter->SetBounds(kDesignVarsWidth, 0, 5, kDesignViewHeight);
    // The form is told after a move, so that it can react to the new widths.
    splitter->OnMoved = [&form](cl::TObject*) { form.VarsValsSplitterMoved(); };
    splitter->SetParent(&view);
    parts.freqSide =
        &MakeSkinPanel({form, view}, {.name = u"bsSkinPanel1",
                                      .box = {kDesignVarsWidth + 5, 0, 1016 - kDesignVarsWidth - 5, kDesignViewHeight},
                                      .align = cl::alClient,
                                      .skin = &skins.Panels()});
    // The tool column comes first: the output buttons are placed in it, and the variable tree then
    // fills what it leaves of the variables panel.
    BuildToolColumn(form, parts);
    BuildOutputColumn(form, parts);
    BuildTrees(form, parts);
    BuildFreqSide(form, parts);
}

// Stacks labels and buttons from the top down. Buttons of a group are 22 high and 24 apart, as at
// 58, 82 and 106, and a wider gap with a 14 high label starts the next group. The column shows
// hints for what it holds.
void MainFormLayout::BuildToolColumn(TZyrApp_Form& form, MainFormParts& parts) {
    auto& column = MakeSkinPanel({form, *parts.vars}, {.name = u"QLeft_Panel",
                                                       .box = {0, 0, 42, kDesignViewHeight},
                                                       .align = cl::alLeft,
                                                       .skin = &form.Skins().Panels(),
                                                       .showHint = true});
    parts.toolColumn = &column;
    const Place inColumn{form, column};
    // Asks the form for the variable tree at the click. The tree control itself is made later, in
    // BuildTrees, so it must not be reached for here.
    auto tree = [&form](auto run) { return [&form, run] { run(form.Vars()); }; };
    // The click runs the action, but the button is not bound to it. It thereby keeps its own short
    // caption and enabled state, which a bound button would take from the action.
    auto execute = [](cl::TAction* action) { return [action] { action->Execute(); }; };
    // The captured reference denotes the button itself and not the local ButtonPair, so the
    // handler remains valid after this method ends. The menu pointer is copied, so the menu must
    // have been made by now.
    auto dropMenuOn = [](nx::TNxButton& drop, skinforms::TbsSkinPopupMenu* menu) {
        drop.OnClick = [&drop, menu](cl::TObject*) { DropMenuBelow(drop, *menu); };
    };
    MakeColumnLabel(inColumn, {.name = u"NxLabel6", .box = {1, 2, 40, 14}});
    parts.stringVarsButton =
        &MakeColumnButton(inColumn, {.name = u"SPSSTextVars_Button",
                                     .box = {1, 16, 40, 22},
                                     .caption = u"A",
                                     .enabled = false,
                                     .onClick = tree([](VariableTree& t) { t.ToggleStringVars(); })});
    MakeColumnLabel(inColumn, {.name = u"NxLabel1", .box = {1, 44, 40, 14}});
    // The main button adds a single choice question directly; the drop button offers the same
    // action along with scale and mean. The drop button starts disabled.
    const ButtonPair single = MakeButtonPair(
        form, column,
        {.panel = u"QSNG_Panel",
         .top = 58,
         .button = {.name = u"QSNG_Button", .caption = u"1", .onClick = execute(parts.actions.addSingle)},
         .drop = {.name = u"QSNGDrop_Button", .enabled = false}});
    dropMenuOn(single.drop, parts.singleMenu);
    parts.singleButton = &single.button;
    // Same pattern as the pair above, 24 further down: the main button opens the multi dialog and
    // the menu adds the ready-made formats.
    const ButtonPair multi =
        MakeButtonPair(form, column,
                       {.panel = u"QMLT_Panel",
                        .top = 82,
                        .button = {.name = u"QMLT_Button", .caption = u"M", .onClick = execute(parts.actions.addMulti)},
                        .drop = {.name = u"QMLTDrop_Button", .enabled = false}});
    dropMenuOn(multi.drop, parts.multiMenu);
    parts.multiButton = &multi.button;
    // There is one way to add a text question and so no drop button; the button takes the full 40
    // that a pair shares.
    parts.textButton = &MakeColumnButton(
        inColumn,
        {.name = u"QTXT_Button", .box = {1, 106, 40, 22}, .caption = u"T", .onClick = execute(parts.actions.addText)});
    // Takes the selected questions apart through the grouping. It starts disabled, unlike the scan
    // button after it.
    MakeColumnButton(
        inColumn,
        {.name = u"QToVar_Button", .box = {1, 134, 40, 22}, .caption = u"<<", .enabled = false, .onClick = [&form] {
             form.Grouping().UngroupSelected();
         }});
    MakeColumnButton(inColumn,
                     {.name = u"AutoAssign_Button", .box = {1, 162, 40, 22}, .caption = u"Scan", .onClick = [&form] {
                          DefinitionDialogs(form).ScanVariables();
                      }});
    // This label and the three selection buttons after it start hidden. They have the same boxes
    // as the label and the collapse button further down, which are the ones seen there.
    MakeColumnLabel(inColumn, {.name = u"NxLabel3", .box = {1, 190, 40, 14}, .visible = false});
    MakeColumnButton(inColumn, {.name = u"SelNon_Button",
                                .box = {1, 204, 40, 22},
                                .visible = false,
                                .onClick = tree([](VariableTree& t) { t.ClearChecks(); })});
    MakeColumnButton(inColumn, {.name = u"SelInv_Button",
                                .box = {1, 204, 40, 22},
                                .visible = false,
                                .onClick = tree([](VariableTree& t) { t.InvertChecks(); })});
    MakeColumnButton(inColumn, {.name = u"SelAll_Button",
                                .box = {1, 204, 40, 22},
                                .visible = false,
                                .onClick = tree([](VariableTree& t) { t.CheckAll(); })});
    MakeColumnLabel(inColumn, {.name = u"NxLabel2", .box = {1, 190, 40, 14}});
    // Collapsing and expanding are one tree method with a flag, false here and true for the button
    // below.
    MakeColumnButton(inColumn, {.name = u"AllCollapse_Button",
                                .box = {1, 204, 40, 22},
                                .caption = u"-",
                                .enabled = false,
                                .onClick = tree([](VariableTree& t) { t.ExpandAll(false); })});
    MakeColumnButton(inColumn, {.name = u"AllExpand_Button",
                                .box = {1, 228, 40, 22},
                                .caption = u"+",
                                .enabled = false,
                                .onClick = tree([](VariableTree& t) { t.ExpandAll(true); })});
}

// Continues the column that BuildToolColumn made, but from the bottom edge up, and so must run
// after it.
void MainFormLayout::BuildOutputColumn(TZyrApp_Form& form, MainFormParts& parts) {
    auto& column = *parts.toolColumn;
    const Place inColumn{form, column};
    // Holds the distance to the bottom edge when the window grows, while the buttons of the upper
    // half keep theirs to the top. The free space between the two halves takes up the change.
    const cl::TAnchors bottom{cl::akLeft, cl::akBottom};
    // Tops are counted back from the design height of 622: h - 24 is 598, and a pair 22 high
    // placed there ends at 620, 2 above the edge.
    constexpr int h = kDesignViewHeight;
    // The mode is copied into the handler, so one wrapper serves the four buttons.
    auto all = [&form](TSaveCopy_Mode mode) { return [&form, mode] { form.Commands().SaveCopyAll(mode); }; };

    // One row of the table for a button pair. The same mode goes to the main button's click and to
    // the drop button's menu, so the two cannot drift apart.
    struct Pair {
        const char16_t* panel;
        const char16_t* button;
        const char16_t* drop;
        const char16_t* caption;
        TSaveCopy_Mode mode;
        int top;
    };
    // From the bottom up: JOB copy and save, then VAR copy and save.
    const Pair pairs[] = {
        {u"JOBCopy_Panel", u"JOBCopy_Button", u"JOBCopyDrop_Button", u"Cp", TSaveCopy_Mode::sc_JOBCopy, h - 24},
        {u"JOBSave_Panel", u"JOBSave_Button", u"JOBSaveDrop_Button", u"Sv", TSaveCopy_Mode::sc_JOBSave, h - 48},
        {u"VARCopy_Panel", u"VARCopy_Button", u"VARCopyDrop_Button", u"Cp", TSaveCopy_Mode::sc_VARCopy, h - 90},
        {u"VARSave_Panel", u"VARSave_Button", u"VARSaveDrop_Button", u"Sv", TSaveCopy_Mode::sc_VARSave, h - 114},
    };
    // The pairs land at 598, 574, 532 and 508. The wider step between 574 and 532 leaves room for
    // the JOB label at 558, which is 14 high and ends at 572, just above its two pairs.
    for (const Pair& pair : pairs) {
        // The pair returned is a temporary, but its member is a reference to the button, so drop
        // stays valid once the pair is gone. The drop buttons start both disabled and hidden.
        nx::TNxButton& drop =
            MakeButtonPair(
                form, column,
                {.panel = pair.panel,
                 .top = pair.top,
                 .button = {.name = pair.button, .caption = pair.caption, .enabled = false, .onClick = all(pair.mode)},
                 .drop = {.name = pair.drop, .enabled = false, .visible = false},
                 .anchors = bottom})
                .drop;
        // The mode is taken out of the row by value, since the table ends with this method and the
        // handler does not.
        drop.OnClick = [&form, &drop, mode = pair.mode](cl::TObject*) { form.Commands().PopupSaveCopy(mode, drop); };
    }
    MakeColumnLabel(inColumn,
                    {.name = u"NxLabel5", .box = {1, h - 64, 40, 14}, .caption = u"*.JOB:", .anchors = bottom});
    // At 622 - 130 = 492 the label ends at 506, 2 above the topmost pair at 508.
    MakeColumnLabel(inColumn,
                    {.name = u"NxLabel4", .box = {1, h - 130, 40, 14}, .caption = u"*.VAR:", .anchors = bottom});
    // Taller than the other buttons at 30; it runs from 458 to 488 and stays 4 clear of the VAR
    // label.
    MakeColumnButton(inColumn, {.name = u"Output_Button",
                                .box = {1, h - 164, 40, 30},
                                .caption = u"Out",
                                .enabled = false,
                                .anchors = bottom,
                                .onClick = [&form] { form.OutputButtonClick(); }});
    MakeColumnLabel(inColumn,
                    {.name = u"NxLabel7", .box = {1, h - 180, 40, 14}, .caption = u"DIANA", .anchors = bottom});
    // No maker exists for an image, so it is set up by hand in the order Placed uses, with the
    // parent last. It takes 406 to 440 and ends 2 above the label at 442.
    auto* image = new cl::TImage(&form);
    image->SetName(u"ZyrVAR_Image");
    image->SetBounds(1, h - 216, 40, 34);
    image->SetAnchors(bottom);
    image->SetEnabled(false);
    image->SetHint(u"Sekcja: DIANA");
    ToolGlyphs::PutOn(*image, ToolGlyph::Output);
    image->SetParent(&column);
}

// Only creates and places the variable tree; its columns and events are not set here. It begins at
// 42, the width of the tool column, and fills the rest of the variables panel.
void MainFormLayout::BuildTrees(TZyrApp_Form& form, MainFormParts& parts) {
    auto* tree = new tv::TVStringTree();
    // The tree's constructor is given no owner, so it is entered in the form's components by hand.
    // From then on the form owns it and can find it by its name.
    form.InsertComponent(tree);
    tree->SetName(u"Vars_VTree");
    tree->SetAlign(cl::alClient);
    tree->SetBounds(42, 0, kDesignVarsWidth - 42, kDesignViewHeight);
    tree->SetParent(parts.vars);
    parts.varsTree = tree;
}

// Arranges the frequency side from the edges inward: the bar at the top, the chart panel at the
// bottom, the case check box above it, and last the table in what remains. When the chart panel
// folds, the table can take the height it gives up.
void MainFormLayout::BuildFreqSide(TZyrApp_Form& form, MainFormParts& parts) {
    MainSkins& skins = form.Skins();
    auto& side = *parts.freqSide;
    // Read from the panel and not from the constants, so that the children are fitted to the width
    // it has now; at the design size that is 274.
    const int width = side.Width();
    auto& bar = MakeSkinPanel(
        {form, side}, {.name = u"Vt_Panel", .box = {0, 0, width, 26}, .align = cl::alTop, .skin = &skins.Panels()});
    const Place inBar{form, bar};
    // Counts the focused variable through the form, which knows the tree; the frequency side has
    // no link to it.
    MakeToolButton(inBar, {.name = u"GetFreq_Button",
                           .box = {2, 2, 22, 22},
                           .skin = &skins.Panels(),
                           .caption = u"F",
                           .onClick = [&form] { form.ShowFocusedFreq(); }});
    MakeLabel(inBar, {.name = u"GetFreq_Label", .box = {28, 6, 60, 14}});
    // On the line of the two labels before it, kept at the right edge.
    constexpr int countWidth = 80;
    // Anchored at the right without the left, so it moves with the edge and keeps its width of 80.
    // At the design size it starts at 274 - 80 = 194.
    parts.caseCount = &MakeLabel(inBar, {.name = u"N_Label",
                                         .box = {width - countWidth, 6, countWidth, 14},
                                         .bold = true,
                                         .anchors = {cl::akTop, cl::akRight}});
    // The name takes the room up to the count, however wide the side is; a
    // longer one ends in an ellipsis there and is whole in the hint.
    constexpr int nameLeft = 90;
    constexpr int nameGap = 6;
    // At the design size the name is 274 - 80 - 6 - 90 = 98 wide and ends at 188, 6 before the
    // count. Anchored on both sides, it keeps that gap when the splitter moves.
    parts.freqVar = &MakeElidedLabel(inBar, {.name = u"GetFreqVar_Label",
                                             .box = {nameLeft, 6, width - countWidth - nameGap - nameLeft, 14},
                                             .color = cl::clNavy,
                                             .bold = true,
                                             .anchors = {cl::akLeft, cl::akTop, cl::akRight}});
    parts.freqVar->SetShowHint(true);

    // The chart folds to its caption with the panel's roll button.
    auto* chartPanel = new skincontrols::TbsSkinExPanel(&form);
    chartPanel->SetName(u"FreqChart_Panel");
    chartPanel->SetSkinData(&skins.Form());
    chartPanel->SetShowRollButton(true);
    chartPanel->SetShowCloseButton(false);
    // Its own caption band, above the chart, in the skin's panel look.
    chartPanel->SetUseSkinSize(false);
    // Made before the check box, which is aligned to the bottom as well, so that the chart panel
    // lies lowest and the check box rests on it.
    chartPanel->SetBounds(0, kDesignViewHeight - kChartPanelHeight, width, kChartPanelHeight);
    chartPanel->SetAlign(cl::alBottom);
    chartPanel->SetParent(&side);
    parts.chartPanel = chartPanel;
    // An extra panel between the folding panel and the chart. It fills the room below the caption
    // band and gives the chart a skinned ground.
    auto& chartBody = MakeSkinPanel({form, *chartPanel}, {.name = u"FreqChartBody_Panel",
                                                          .box = {0, 0, width, kChartPanelHeight},
                                                          .align = cl::alClient,
                                                          .skin = &skins.Form()});
    chartBody.SetBorderStyle(skinmodel::PanelBorder::None);
    // Hidden until the first frequencies are shown.
    auto* chart = new cl::TBarChart(&form);
    chart->SetName(u"Freq_Chart");
    chart->SetAlign(cl::alClient);
    chart->SetVisible(false);
    chart->SetParent(&chartBody);
    parts.chart = chart;
    // Starts unchecked. Its click goes to the form, as a change of the case option means counting
    // the variable on display again.
    parts.caseSensitive = &MakeCheck({form, side}, {.name = u"TextCaseSens_Check",
                                                    .box = {0, kDesignViewHeight - kChartPanelHeight - 20, width, 20},
                                                    .align = cl::alBottom,
                                                    .skin = &skins.Form(),
                                                    .onClick = [&form] { form.TextCaseSensClick(); }});
    auto* freq = new tv::TVStringTree();
    // Needed for the same reason as with the variable tree: the constructor takes no owner.
    form.InsertComponent(freq);
    freq->SetName(u"Freq_VTree");
    // Room for one pointer in each node. The nodes refer to rows of the variable's frequency list,
    // which the variable owns, so the table must be emptied or refilled before those rows go. The
    // size is set here, before there are nodes.
    freq->SetNodeDataSize(static_cast<int>(sizeof(void*)));
    freq->SetAlign(cl::alClient);
    // The height is what the bar, the check box and the chart panel leave: 622 - 26 - 20 - 372 =
    // 204.
    freq->SetBounds(0, 26, width, kDesignViewHeight - 26 - 20 - kChartPanelHeight);
    freq->SetParent(&side);
    // Its columns come with the frequency view, once the window is loaded.
    parts.freqTree = freq;
}

} // namespace zyr

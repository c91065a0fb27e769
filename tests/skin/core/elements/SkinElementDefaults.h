// The keys of every element kind and the text a missing key reads as, class by
// class as the design describes the elements (a kind's keys are its ancestors'
// and then its own). Written out literally so that a wrong default in the
// code's key tables shows; nothing here is taken from the code.
#pragma once

#include "classlib/core/Types.h"

#include <span>
#include <vector>

namespace skin_test {

// One row of a key table. Both members point at string literals, which live as long as the
// program, so rows own nothing and can be constexpr.
struct KeyDefault {
    // Written letter for letter; changing one letter or its case makes it a different string.
    const char16_t* key;
    // The default as text, not as a parsed value: a rectangle is four numbers with commas, a point
    // two, and an empty string is a default in its own right.
    const char16_t* text;
};

// Opens the chain of every kind marked as a control. The two picture indexes default to -1 and not
// 0, because 0 is itself a possible index.
constexpr KeyDefault kSkinControl[] = {
    {u"pictureindex", u"-1"},
    {u"maskpictureindex", u"-1"},
    {u"skinrect", u"0,0,0,0"},
};

// Second link for most controls. The chains of stdlabel, grid, tab, mainmenubar, treeview, bevel,
// slider, listview and richedit leave it out, so a key added here does not reach them.
constexpr KeyDefault kSkinCustomControl[] = {
    {u"lefttoppoint", u"0,0"},     {u"righttoppoint", u"0,0"},  {u"leftbottompoint", u"0,0"},
    {u"rightbottompoint", u"0,0"}, {u"clientrect", u"0,0,0,0"}, {u"stretcheffect", u"0"},
    {u"stretchtype", u"stfull"},   {u"leftstretch", u"0"},      {u"topstretch", u"0"},
    {u"rightstretch", u"0"},       {u"bottomstretch", u"0"},
};

// Shared by the button control and menubutton. The glow layer has an offset for each of the four
// sides here, while kSkinObject has only an x and a y offset. The defaults that are not zero are
// easy to miss: animateinterval 25, fontheight 14 and glowlayeralphablendvalue 255.
constexpr KeyDefault kSkinButtonControl[] = {
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"downfontcolor", u"0"},
    {u"disabledfontcolor", u"0"},
    {u"activeskinrect", u"0,0,0,0"},
    {u"downskinrect", u"0,0,0,0"},
    {u"disabledskinrect", u"0,0,0,0"},
    {u"focusedskinrect", u"0,0,0,0"},
    {u"morphing", u"0"},
    {u"morphkind", u"mkdefault"},
    {u"animateskinrect", u"0,0,0,0"},
    {u"framecount", u"0"},
    {u"animateinterval", u"25"},
    {u"showfocus", u"0"},
    {u"menumarkerflatrect", u"0,0,0,0"},
    {u"menumarkerrect", u"0,0,0,0"},
    {u"menumarkeractiverect", u"0,0,0,0"},
    {u"menumarkerdownrect", u"0,0,0,0"},
    {u"menumarkertransparentcolor", u"0"},
    {u"glowlayerpictureindex", u"-1"},
    {u"glowlayermaskpictureindex", u"-1"},
    {u"glowlayeroffsetleft", u"0"},
    {u"glowlayeroffsetright", u"0"},
    {u"glowlayeroffsettop", u"0"},
    {u"glowlayeroffsetbottom", u"0"},
    {u"glowlayershowoffsetx", u"0"},
    {u"glowlayershowoffsety", u"0"},
    {u"glowlayeralphablendvalue", u"255"},
};

// The single key that menubutton adds to the button chain: 3 + 11 + 31 + 1 gives 46 keys in all.
constexpr KeyDefault kSkinMenuButtonControl[] = {
    {u"trackbuttonrect", u"0,0,0,0"},
};

// This table is not built on the button one, so it lists the font and morph keys again. It says
// unenabledfontcolor where the button table says disabledfontcolor; the two are separate keys.
constexpr KeyDefault kSkinCheckRadioControl[] = {
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"unenabledfontcolor", u"0"},
    {u"activeskinrect", u"0,0,0,0"},
    {u"checkimagearea", u"0,0,0,0"},
    {u"textarea", u"0,0,0,0"},
    {u"checkimagerect", u"0,0,0,0"},
    {u"uncheckimagerect", u"0,0,0,0"},
    {u"activecheckimagerect", u"0,0,0,0"},
    {u"activeuncheckimagerect", u"0,0,0,0"},
    {u"unenabledcheckimagerect", u"0,0,0,0"},
    {u"unenableduncheckimagerect", u"0,0,0,0"},
    {u"grayedcheckimagerect", u"0,0,0,0"},
    {u"activegrayedcheckimagerect", u"0,0,0,0"},
    {u"morphing", u"0"},
    {u"morphkind", u"mkdefault"},
    {u"framefontcolor", u"0"},
};

// Font and caption keys recur in kSkinExPanelControl, because neither panel kind has the other's
// table in its chain. A changed default has to be checked in both.
constexpr KeyDefault kSkinPanelControl[] = {
    {u"captionrect", u"0,0,0,0"},
    {u"alignment", u"tacenter"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"bgpictureindex", u"-1"},
    {u"checkimagerect", u"0,0,0,0"},
    {u"uncheckimagerect", u"0,0,0,0"},
    {u"markframerect", u"0,0,0,0"},
    {u"framerect", u"0,0,0,0"},
    {u"frameleftoffset", u"0"},
    {u"framerightoffset", u"0"},
    {u"frametextrect", u"0,0,0,0"},
    {u"gripperrect", u"0,0,0,0"},
    {u"grippertransparent", u"0"},
    {u"grippertransparentcolor", u"0"},
    {u"buttonrect", u"0,0,0,0"},
    {u"buttonactiverect", u"0,0,0,0"},
    {u"buttondownrect", u"0,0,0,0"},
    {u"buttontransparent", u"0"},
    {u"buttontransparentcolor", u"0"},
};

// Stands beside kSkinPanelControl, not on top of it. The transparency keys here begin with
// buttons, as in buttonstransparent, while the panel's read buttontransparent.
constexpr KeyDefault kSkinExPanelControl[] = {
    {u"rollhskinrect", u"0,0,0,0"},
    {u"rollvskinrect", u"0,0,0,0"},
    {u"rollleftoffset", u"0"},
    {u"rollrightoffset", u"0"},
    {u"rolltopoffset", u"0"},
    {u"rollbottomoffset", u"0"},
    {u"rollvcaptionrect", u"0,0,0,0"},
    {u"rollhcaptionrect", u"0,0,0,0"},
    {u"closebuttonrect", u"0,0,0,0"},
    {u"closebuttonactiverect", u"0,0,0,0"},
    {u"closebuttondownrect", u"0,0,0,0"},
    {u"hrollbuttonrect", u"0,0,0,0"},
    {u"hrollbuttonactiverect", u"0,0,0,0"},
    {u"hrollbuttondownrect", u"0,0,0,0"},
    {u"hrestorebuttonrect", u"0,0,0,0"},
    {u"hrestorebuttonactiverect", u"0,0,0,0"},
    {u"hrestorebuttondownrect", u"0,0,0,0"},
    {u"vrollbuttonrect", u"0,0,0,0"},
    {u"vrollbuttonactiverect", u"0,0,0,0"},
    {u"vrollbuttondownrect", u"0,0,0,0"},
    {u"vrestorebuttonrect", u"0,0,0,0"},
    {u"vrestorebuttonactiverect", u"0,0,0,0"},
    {u"vrestorebuttondownrect", u"0,0,0,0"},
    {u"captionrect", u"0,0,0,0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"buttonstransparent", u"0"},
    {u"buttonstransparentcolor", u"0"},
};

// The same four font defaults recur in many other tables: Arial, no style, height 14 and colour 0.
// They are spelled out each time, so changing them here affects only the label kind.
constexpr KeyDefault kSkinLabelControl[] = {
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
};

// Its chain goes straight from kSkinControl to this table, so it carries the label's four font
// keys itself. The value 16711680 is 0xFF0000 in decimal and the only colour default in these
// tables that is not 0.
constexpr KeyDefault kSkinStdLabelControl[] = {
    {u"fontname", u"Arial"},           {u"fontstyle", u""}, {u"fontheight", u"14"}, {u"fontcolor", u"0"},
    {u"activefontcolor", u"16711680"},
};

// With only kSkinControl before it, a bevel has 3 + 2 = 5 keys.
constexpr KeyDefault kSkinBevel[] = {
    {u"lightcolor", u"0"},
    {u"darkcolor", u"0"},
};

// The same three gripper keys, with the same defaults, also stand in kSkinPanelControl.
constexpr KeyDefault kSkinSplitterControl[] = {
    {u"gripperrect", u"0,0,0,0"},
    {u"grippertransparent", u"0"},
    {u"grippertransparentcolor", u"0"},
};

// Opens the chain of every kind that is not a control, except userobject. It brings its own
// skinrect because kSkinControl is not part of these chains, and it has activepictureindex but no
// pictureindex.
constexpr KeyDefault kSkinObject[] = {
    {u"hint", u""},
    {u"skinrectinapicture", u"0"},
    {u"skinrect", u"0,0,0,0"},
    {u"activeskinrect", u"0,0,0,0"},
    {u"activepictureindex", u"-1"},
    {u"activemaskpictureindex", u"-1"},
    {u"inactiveskinrect", u"0,0,0,0"},
    {u"morphing", u"0"},
    {u"morphkind", u"mkdefault"},
    {u"glowlayerpictureindex", u"-1"},
    {u"glowlayermaskpictureindex", u"-1"},
    {u"glowlayeroffsetx", u"0"},
    {u"glowlayeroffsety", u"0"},
    {u"glowlayeralphablendvalue", u"255"},
};

// Shared by stdbutton, mainmenubarbutton and the button object, so a change here shows in all
// three. The button control does not use it.
constexpr KeyDefault kSkinButton[] = {
    {u"downrect", u"0,0,0,0"},
    {u"disableskinrsect", u"0,0,0,0"},
    {u"alphamaskpictureindex", u"-1"},
    {u"alphamaskactivepictureindex", u"-1"},
    {u"alphamaskinactivepictureindex", u"-1"},
};

// Adds to kSkinButton for stdbutton and mainmenubarbutton, whose chains are the same: 14 + 5 + 6 =
// 25 keys each.
constexpr KeyDefault kSkinStdButton[] = {
    {u"command", u"cmdefault"},       {u"restorehint", u""},
    {u"restorerect", u"0,0,0,0"},     {u"restoreactiverect", u"0,0,0,0"},
    {u"restoredownrect", u"0,0,0,0"}, {u"restoreinactiverect", u"0,0,0,0"},
};

// Holds all six keys of kSkinStdButton as well, since animate goes from kSkinObject straight to
// this table. Its frame defaults differ from those elsewhere: countframes is 1 and timerinterval
// 50, against framecount 0 and animateinterval 25.
constexpr KeyDefault kSkinAnimate[] = {
    {u"countframes", u"1"},
    {u"cycle", u"0"},
    {u"buttonstyle", u"0"},
    {u"timerinterval", u"50"},
    {u"command", u"cmdefault"},
    {u"downskinrect", u"0,0,0,0"},
    {u"restorehint", u""},
    {u"restorerect", u"0,0,0,0"},
    {u"restoreactiverect", u"0,0,0,0"},
    {u"restoredownrect", u"0,0,0,0"},
    {u"restoreinactiverect", u"0,0,0,0"},
};

// Animation defaults follow the button control, with no frames and an interval of 25. The three
// stretch keys are independent of each other, and each defaults to 0.
constexpr KeyDefault kSkinMenuItem[] = {
    {u"dividerrect", u"0,0,0,0"},
    {u"dividerleftoffset", u"0"},
    {u"dividerrightoffset", u"0"},
    {u"itemleftoffset", u"0"},
    {u"itemrightoffset", u"0"},
    {u"fontname", u"Arial"},
    {u"fontheight", u"14"},
    {u"fontstyle", u""},
    {u"unenabledfontcolor", u"0"},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"textrect", u"0,0,0,0"},
    {u"imagerect", u"0,0,0,0"},
    {u"useimagecolor", u"0"},
    {u"imagecolor", u"0"},
    {u"activeimagecolor", u"0"},
    {u"stretcheffect", u"0"},
    {u"dividerstretcheffect", u"0"},
    {u"inactivestretcheffect", u"0"},
    {u"animateskinrect", u"0,0,0,0"},
    {u"framecount", u"0"},
    {u"animateinterval", u"25"},
    {u"inactiveanimation", u"0"},
    {u"inactivetransparent", u"0"},
    {u"checkimagerect", u"0,0,0,0"},
    {u"activecheckimagerect", u"0,0,0,0"},
    {u"radioimagerect", u"0,0,0,0"},
    {u"activeradioimagerect", u"0,0,0,0"},
    {u"arrowimagerect", u"0,0,0,0"},
    {u"activearrowimagerect", u"0,0,0,0"},
};

// Not an extension of kSkinMenuItem: mainmenubaritem takes only kSkinObject before this table, so
// text, offset and animation keys are listed again. It adds downrect and downfontcolor, which the
// menu item lacks.
constexpr KeyDefault kSkinMainMenuItem[] = {
    {u"downrect", u"0,0,0,0"},
    {u"fontname", u"Arial"},
    {u"fontheight", u"14"},
    {u"fontstyle", u""},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"downfontcolor", u"0"},
    {u"unenabledfontColor", u"0"},
    {u"textrect", u"0,0,0,0"},
    {u"itemleftoffset", u"0"},
    {u"itemrightoffset", u"0"},
    {u"stretcheffect", u"0"},
    {u"animateskinrect", u"0,0,0,0"},
    {u"framecount", u"0"},
    {u"animateinterval", u"25"},
    {u"inactiveanimation", u"0"},
};

// Apart from the font, alignment and picture defaults, the values that are not zero are
// animateinterval 25 and glowsize 3. The glow and reflection switches default to 0, so a glowsize
// of 3 does not by itself mean that a glow is on.
constexpr KeyDefault kSkinCaption[] = {
    {u"fontname", u"Arial"},
    {u"fontheight", u"14"},
    {u"fontstyle", u""},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"shadowcolor", u"0"},
    {u"activeshadowcolor", u"0"},
    {u"shadow", u"0"},
    {u"alignment", u"tacenter"},
    {u"textrect", u"0,0,0,0"},
    {u"framerect", u"0,0,0,0"},
    {u"activeframerect", u"0,0,0,0"},
    {u"frameleftoffset", u"0"},
    {u"framerightoffset", u"0"},
    {u"frametextrect", u"0,0,0,0"},
    {u"light", u"0"},
    {u"lightcolor", u"0"},
    {u"activelightcolor", u"0"},
    {u"stretcheffect", u"0"},
    {u"animateskinrect", u"0,0,0,0"},
    {u"framecount", u"0"},
    {u"animateinterval", u"25"},
    {u"inactiveanimation", u"0"},
    {u"fullframe", u"0"},
    {u"gloweffect", u"0"},
    {u"vistagloweffect", u"0"},
    {u"vistaglowinactiveeffect", u"0"},
    {u"glowinactiveeffect", u"0"},
    {u"glowsize", u"3"},
    {u"glowcolor", u"0"},
    {u"glowactivecolor", u"0"},
    {u"glowoffset", u"0"},
    {u"reflectioneffect", u"0"},
    {u"reflactioncolor", u"0"},
    {u"reflactionactivecolor", u"0"},
    {u"reflectionoffset", u"0"},
    {u"dividerrect", u"0,0,0,0"},
    {u"inactivedividerrect", u"0,0,0,0"},
    {u"dividertransparent", u"0"},
    {u"dividertransparentcolor", u"0"},
    {u"quickbuttonalphamaskpictureindex", u"-1"},
};

// Three defaults are names and not numbers: hscrollbar, vscrollbar and bothhscrollbar. A list box
// that omits these keys therefore still reads a scroll bar name, unlike the combo box, whose
// listboxname defaults to empty text.
constexpr KeyDefault kSkinListBox[] = {
    {u"itemrect", u"0,0,0,0"},
    {u"activeitemrect", u"0,0,0,0"},
    {u"focusitemrect", u"0,0,0,0"},
    {u"itemleftoffset", u"0"},
    {u"itemrightoffset", u"0"},
    {u"itemtextrect", u"0,0,0,0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"focusfontcolor", u"0"},
    {u"captionrect", u"0,0,0,0"},
    {u"captionfontname", u"Arial"},
    {u"captionfontstyle", u""},
    {u"captionfontheight", u"14"},
    {u"captionfontcolor", u"0"},
    {u"upbuttonrect", u"0,0,0,0"},
    {u"activeupbuttonrect", u"0,0,0,0"},
    {u"downupbuttonrect", u"0,0,0,0"},
    {u"downbuttonrect", u"0,0,0,0"},
    {u"activedownbuttonrect", u"0,0,0,0"},
    {u"downdownbuttonrect", u"0,0,0,0"},
    {u"checkbuttonrect", u"0,0,0,0"},
    {u"activecheckbuttonrect", u"0,0,0,0"},
    {u"downcheckbuttonrect", u"0,0,0,0"},
    {u"hscrollbarname", u"hscrollbar"},
    {u"vscrollbarname", u"vscrollbar"},
    {u"bothhscrollbarname", u"bothhscrollbar"},
    {u"showfocus", u"0"},
    {u"disabledbuttonsrect", u"0,0,0,0"},
    {u"buttonsarea", u"0,0,0,0"},
};

// Extends the list box, so a checklistbox has 3 + 11 + 32 + 3 = 49 keys. Changes to kSkinListBox
// reach it too.
constexpr KeyDefault kSkinCheckListBox[] = {
    {u"uncheckimagerect", u"0,0,0,0"},
    {u"checkimagerect", u"0,0,0,0"},
    {u"itemcheckrect", u"0,0,0,0"},
};

// Here downbuttonrect belongs to a group of buttonrect, activebuttonrect and unenabledbuttonrect.
// In the list box the same key has active and down variants of its own, so the two uses should not
// be merged.
constexpr KeyDefault kSkinComboBox[] = {
    {u"itemrect", u"0,0,0,0"},
    {u"activeitemrect", u"0,0,0,0"},
    {u"focusitemrect", u"0,0,0,0"},
    {u"itemleftoffset", u"0"},
    {u"itemrightoffset", u"0"},
    {u"itemtextrect", u"0,0,0,0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"focusfontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"buttonrect", u"0,0,0,0"},
    {u"activebuttonrect", u"0,0,0,0"},
    {u"downbuttonrect", u"0,0,0,0"},
    {u"unenabledbuttonrect", u"0,0,0,0"},
    {u"itemstretcheffect", u"0"},
    {u"focusitemstretcheffect", u"0"},
    {u"activeskinrect", u"0,0,0,0"},
    {u"listboxname", u""},
    {u"showfocus", u"0"},
};

// Used by both edit and memo. With the two control tables before it, edit comes to 3 + 11 + 11 =
// 25 keys.
constexpr KeyDefault kSkinEditControl[] = {
    {u"activeskinrect", u"0,0,0,0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"disabledfontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"buttonrect", u"0,0,0,0"},
    {u"activebuttonrect", u"0,0,0,0"},
    {u"downbuttonrect", u"0,0,0,0"},
    {u"unenabledbuttonrect", u"0,0,0,0"},
};

// Follows kSkinEditControl in the memo chain and adds only these two colours, which makes 27 keys.
constexpr KeyDefault kSkinMemoControl[] = {
    {u"bgcolor", u"0"},
    {u"activebgcolor", u"0"},
};

// The edit table is not in this chain, so the font keys are repeated. In place of the edit's one
// group of button rectangles there are two groups, up and down.
constexpr KeyDefault kSkinSpinEditControl[] = {
    {u"activeskinrect", u"0,0,0,0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"disabledfontcolor", u"0"},
    {u"upbuttonrect", u"0,0,0,0"},
    {u"activeupbuttonrect", u"0,0,0,0"},
    {u"downupbuttonrect", u"0,0,0,0"},
    {u"downbuttonrect", u"0,0,0,0"},
    {u"activedownbuttonrect", u"0,0,0,0"},
    {u"downdownbuttonrect", u"0,0,0,0"},
};

// The same six keys appear in the spinedit, listbox and scrollbar tables. They are written out in
// each, so a new state has to be added table by table.
constexpr KeyDefault kSkinUpDownControl[] = {
    {u"upbuttonrect", u"0,0,0,0"},   {u"activeupbuttonrect", u"0,0,0,0"},   {u"downupbuttonrect", u"0,0,0,0"},
    {u"downbuttonrect", u"0,0,0,0"}, {u"activedownbuttonrect", u"0,0,0,0"}, {u"downdownbuttonrect", u"0,0,0,0"},
};

// Defaults for offsets and minimum sizes are all 0, so a missing thumbminsize or thumbminpagesize
// reads as 0 and not as some usable size.
constexpr KeyDefault kSkinScrollBarControl[] = {
    {u"trackarea", u"0,0,0,0"},          {u"upbuttonrect", u"0,0,0,0"},    {u"activeupbuttonrect", u"0,0,0,0"},
    {u"downupbuttonrect", u"0,0,0,0"},   {u"downbuttonrect", u"0,0,0,0"},  {u"activedownbuttonrect", u"0,0,0,0"},
    {u"downdownbuttonrect", u"0,0,0,0"}, {u"thumbrect", u"0,0,0,0"},       {u"activethumbrect", u"0,0,0,0"},
    {u"downthumbrect", u"0,0,0,0"},      {u"thumboffset1", u"0"},          {u"thumboffset2", u"0"},
    {u"glyphrect", u"0,0,0,0"},          {u"activeglyphrect", u"0,0,0,0"}, {u"downglyphrect", u"0,0,0,0"},
    {u"glyphtransparent", u"0"},         {u"glyphtransparentcolor", u"0"}, {u"thumbtransparent", u"0"},
    {u"thumbtransparentcolor", u"0"},    {u"thumbstretcheffect", u"0"},    {u"thumbminsize", u"0"},
    {u"thumbminpagesize", u"0"},
};

// Only the background index is added. It defaults to -1 like the other picture indexes, in
// contrast to the 0 used for offsets and colours.
constexpr KeyDefault kSkinScrollBoxControl[] = {
    {u"bgpictureindex", u"-1"},
};

// Comes directly after kSkinControl, so a tree view has none of the corner point or stretch keys.
constexpr KeyDefault kSkinTreeView[] = {
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"bgcolor", u"0"},
    {u"expandimagerect", u"0,0,0,0"},
    {u"noexpandimagerect", u"0,0,0,0"},
};

// Has the same rows as kSkinRichEdit but stays a separate table, so either kind can change without
// the other.
constexpr KeyDefault kSkinListView[] = {
    {u"fontname", u"Arial"}, {u"fontstyle", u""}, {u"fontheight", u"14"}, {u"fontcolor", u"0"}, {u"bgcolor", u"0"},
};

// Like listview, this kind takes only kSkinControl before it: 3 + 5 = 8 keys.
constexpr KeyDefault kSkinRichEdit[] = {
    {u"fontname", u"Arial"}, {u"fontstyle", u""}, {u"fontheight", u"14"}, {u"fontcolor", u"0"}, {u"bgcolor", u"0"},
};

// Fixed cells and ordinary cells have separate offsets, text rectangles and stretch switches, and
// fixed cells have their own font. With no kSkinCustomControl in the chain, a grid has no
// clientrect key.
constexpr KeyDefault kSkinGridControl[] = {
    {u"fixedcellrect", u"0,0,0,0"},
    {u"selectcellrect", u"0,0,0,0"},
    {u"focuscellrect", u"0,0,0,0"},
    {u"fixedcellleftoffset", u"0"},
    {u"fixedcellrightoffset", u"0"},
    {u"fixedcelltextrect", u"0,0,0,0"},
    {u"cellleftoffset", u"0"},
    {u"cellrightoffset", u"0"},
    {u"celltextrect", u"0,0,0,0"},
    {u"linescolor", u"0"},
    {u"bgcolor", u"0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"selectfontcolor", u"0"},
    {u"focusfontcolor", u"0"},
    {u"fixedfontname", u"Arial"},
    {u"fixedfontstyle", u""},
    {u"fixedfontheight", u"14"},
    {u"fixedfontcolor", u"0"},
    {u"fixedcellstretcheffect", u"0"},
    {u"cellstretcheffect", u"0"},
    {u"showfocus", u"0"},
    {u"bgpictureindex", u"-1"},
};

// Carries all eleven keys of kSkinCustomControl itself, with the same defaults, because the tab
// chain does not include that table. Adding the table to the chain would list those keys twice.
constexpr KeyDefault kSkinTabControl[] = {
    {u"tabrect", u"0,0,0,0"},
    {u"activetabrect", u"0,0,0,0"},
    {u"focustabrect", u"0,0,0,0"},
    {u"mouseintabrect", u"0,0,0,0"},
    {u"clientrect", u"0,0,0,0"},
    {u"tabsbgrect", u"0,0,0,0"},
    {u"lefttoppoint", u"0,0"},
    {u"righttoppoint", u"0,0"},
    {u"leftbottompoint", u"0,0"},
    {u"rightbottompoint", u"0,0"},
    {u"tableftoffset", u"0"},
    {u"tabrightoffset", u"0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"focusfontcolor", u"0"},
    {u"mouseinfontcolor", u"0"},
    {u"updown", u""},
    {u"bgpictureindex", u"-1"},
    {u"tabstretcheffect", u"0"},
    {u"showfocus", u"0"},
    {u"focusoffsetx", u"0"},
    {u"focusoffsety", u"0"},
    {u"leftstretch", u"0"},
    {u"topstretch", u"0"},
    {u"rightstretch", u"0"},
    {u"bottomstretch", u"0"},
    {u"stretcheffect", u"0"},
    {u"stretchtype", u"stfull"},
    {u"closebuttonrect", u"0,0,0,0"},
    {u"closebuttonactiverect", u"0,0,0,0"},
    {u"closebuttondownrect", u"0,0,0,0"},
    {u"buttontransparent", u"0"},
    {u"buttontransparentcolor", u"0"},
    {u"dividerrect", u"0,0,0,0"},
    {u"dividertransparent", u"0"},
    {u"dividertransparentcolor", u"0"},
    {u"tableftbottomactiverect", u"0,0,0,0"},
    {u"tableftbottomfocusrect", u"0,0,0,0"},
    {u"mdicloserect", u"0,0,0,0"},
    {u"mdicloseactiverect", u"0,0,0,0"},
    {u"mdiclosedownrect", u"0,0,0,0"},
    {u"mdirestorerect", u"0,0,0,0"},
    {u"mdirestoreactiverect", u"0,0,0,0"},
    {u"mdirestoredownrect", u"0,0,0,0"},
    {u"mdiminrect", u"0,0,0,0"},
    {u"mdiminactiverect", u"0,0,0,0"},
    {u"mdimindownrect", u"0,0,0,0"},
    {u"mdibuttonstransparent", u"0"},
    {u"mdibuttonstransparentcolor", u"0"},
};

// The keys for the bar item and the four buttons default to empty text, not to a name.
// stretcheffect is listed here because this chain skips kSkinCustomControl.
constexpr KeyDefault kSkinMainMenuBar[] = {
    {u"itemsrect", u"0,0,0,0"}, {u"menubaritem", u""},      {u"closebutton", u""},     {u"maxbutton", u""},
    {u"minbutton", u""},        {u"sysmenubutton", u""},    {u"trackmarkcolor", u"0"}, {u"trackmarkactivecolor", u"0"},
    {u"stretcheffect", u"0"},   {u"itemtransparent", u"0"},
};

// The item offsets default to 3, but the grip offsets to 0. itemstretcheffect is a key of its own,
// next to the stretcheffect that comes from kSkinCustomControl.
constexpr KeyDefault kSkinControlBar[] = {
    {u"itemrect", u"0,0,0,0"},       {u"bgpictureindex", u"-1"},      {u"hgriprect", u"0,0,0,0"},
    {u"vgriprect", u"0,0,0,0"},      {u"gripoffset1", u"0"},          {u"gripoffset2", u"0"},
    {u"itemstretcheffect", u"0"},    {u"itemoffset1", u"3"},          {u"itemoffset2", u"3"},
    {u"itemtransparent", u"0"},      {u"itemtransparentcolor", u"0"}, {u"griptransparent", u"0"},
    {u"griptransparentcolor", u"0"},
};

// Items and page items have separate defaults: offsets of 3 against 10, and a font height of 14
// against 16. pageoffset is a further key and defaults to 0, so the similar names are easy to mix
// up.
constexpr KeyDefault kSkinAppMenu[] = {
    {u"bgpictureindex", u"-1"},
    {u"bgstretcheffect", u"0"},
    {u"itemrect", u"0,0,0,0"},
    {u"pageitemrect", u"0,0,0,0"},
    {u"pageitemactiverect", u"0,0,0,0"},
    {u"itemoffset1", u"3"},
    {u"itemoffset2", u"3"},
    {u"pageitemoffset1", u"10"},
    {u"pageitemoffset2", u"10"},
    {u"pageoffset", u"0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontpageheight", u"16"},
    {u"fontcolor", u"0"},
    {u"disabledfontcolor", u"0"},
    {u"fontpagecolor", u"0"},
    {u"activefontcolor", u"0"},
    {u"activefontpagecolor", u"0"},
    {u"gripperrect", u"0,0,0,0"},
    {u"grippertransparentcolor", u"0"},
    {u"toplinerect", u"0,0,0,0"},
    {u"toplineoffset1", u"0"},
    {u"toplineoffset2", u"0"},
};

// Both animation groups default to 0 frames and a timer interval of 0, unlike the 25 or 50 found
// in other tables. Do not copy an interval over from those.
constexpr KeyDefault kSkinGaugeControl[] = {
    {u"progressarea", u"0,0,0,0"},
    {u"progressrect", u"0,0,0,0"},
    {u"vertical", u"0"},
    {u"beginoffset", u"0"},
    {u"endoffset", u"0"},
    {u"fontname", u"Arial"},
    {u"fontstyle", u""},
    {u"fontheight", u"14"},
    {u"fontcolor", u"0"},
    {u"progresstransparent", u"0"},
    {u"progresstransparentcolor", u"0"},
    {u"progressstretch", u"0"},
    {u"animationskinrect", u"0,0,0,0"},
    {u"animationcountframes", u"0"},
    {u"animationtimerinterval", u"0"},
    {u"progressanimationskinrect", u"0,0,0,0"},
    {u"progressanimationcountframes", u"0"},
    {u"progressanimationtimerinterval", u"0"},
    {u"animationbeginoffset", u"0"},
    {u"animationendoffset", u"0"},
};

// Has no font keys, and neither do the tables before it in the chain. activeskinrect is listed
// here because kSkinControl supplies only skinrect.
constexpr KeyDefault kSkinTrackBarControl[] = {
    {u"activeskinrect", u"0,0,0,0"},   {u"trackarea", u"0,0,0,0"}, {u"buttonrect", u"0,0,0,0"},
    {u"activebuttonrect", u"0,0,0,0"}, {u"vertical", u"0"},        {u"buttontransparent", u"0"},
    {u"buttontransparentcolor", u"0"},
};

// Horizontal and vertical parts have separate rectangles, where the gauge and trackbar have one
// set and a vertical switch. Only kSkinControl comes before it, so there are 3 + 7 = 10 keys.
constexpr KeyDefault kSkinSlider[] = {
    {u"hrulerrect", u"0,0,0,0"}, {u"hthumbrect", u"0,0,0,0"}, {u"vrulerrect", u"0,0,0,0"}, {u"vthumbrect", u"0,0,0,0"},
    {u"edgesize", u"0"},         {u"bgcolor", u"0"},          {u"pointscolor", u"0"},
};

// A user object reads and writes only its place.
constexpr KeyDefault kUserObjectSkinRect[] = {
    {u"skinrect", u"0,0,0,0"},
};

// Ties one element kind to its chain of tables. The full key list of a kind is its tables read in
// order, ancestors first, and no key appears twice in a chain.
struct KindDefaults {
    // Not unique by itself: button occurs once as a control and once as an object, with different
    // tables. Look an entry up by kind and control together.
    const char16_t* kind;
    // True for chains that start with kSkinControl, false for those that start with kSkinObject
    // and for userobject.
    bool control;
    // Views of the arrays above, not copies. Each span takes its length from the array's type, so
    // adding a row to a table needs no change here.
    std::vector<std::span<const KeyDefault>> tables;
};

// Gives access to the one list of kinds. A new kind needs an entry here, since a table that no
// chain names is not reached through this list.
inline const std::vector<KindDefaults>& AllKindDefaults() {
    // Built on the first call and kept until the program ends; the language makes that first
    // initialisation safe when threads race for it. More specific kinds reuse the tables of the
    // simpler ones, so memo is the edit chain plus one table.
    static const std::vector<KindDefaults> kinds = {
        {u"panel", true, {kSkinControl, kSkinCustomControl, kSkinPanelControl}},
        {u"expanel", true, {kSkinControl, kSkinCustomControl, kSkinExPanelControl}},
        {u"menubutton", true, {kSkinControl, kSkinCustomControl, kSkinButtonControl, kSkinMenuButtonControl}},
        {u"button", true, {kSkinControl, kSkinCustomControl, kSkinButtonControl}},
        {u"checkradio", true, {kSkinControl, kSkinCustomControl, kSkinCheckRadioControl}},
        {u"gauge", true, {kSkinControl, kSkinCustomControl, kSkinGaugeControl}},
        {u"splitter", true, {kSkinControl, kSkinCustomControl, kSkinSplitterControl}},
        {u"trackbar", true, {kSkinControl, kSkinCustomControl, kSkinTrackBarControl}},
        {u"label", true, {kSkinControl, kSkinCustomControl, kSkinLabelControl}},
        {u"stdlabel", true, {kSkinControl, kSkinStdLabelControl}},
        {u"updown", true, {kSkinControl, kSkinCustomControl, kSkinUpDownControl}},
        {u"grid", true, {kSkinControl, kSkinGridControl}},
        {u"tab", true, {kSkinControl, kSkinTabControl}},
        {u"mainmenubar", true, {kSkinControl, kSkinMainMenuBar}},
        {u"controlbar", true, {kSkinControl, kSkinCustomControl, kSkinControlBar}},
        {u"appmenu", true, {kSkinControl, kSkinCustomControl, kSkinAppMenu}},
        {u"memo", true, {kSkinControl, kSkinCustomControl, kSkinEditControl, kSkinMemoControl}},
        {u"edit", true, {kSkinControl, kSkinCustomControl, kSkinEditControl}},
        {u"checklistbox", true, {kSkinControl, kSkinCustomControl, kSkinListBox, kSkinCheckListBox}},
        {u"listbox", true, {kSkinControl, kSkinCustomControl, kSkinListBox}},
        {u"combobox", true, {kSkinControl, kSkinCustomControl, kSkinComboBox}},
        {u"scrollbar", true, {kSkinControl, kSkinCustomControl, kSkinScrollBarControl}},
        {u"spinedit", true, {kSkinControl, kSkinCustomControl, kSkinSpinEditControl}},
        {u"scrollbox", true, {kSkinControl, kSkinCustomControl, kSkinScrollBoxControl}},
        {u"treeview", true, {kSkinControl, kSkinTreeView}},
        {u"bevel", true, {kSkinControl, kSkinBevel}},
        {u"slider", true, {kSkinControl, kSkinSlider}},
        {u"listview", true, {kSkinControl, kSkinListView}},
        {u"richedit", true, {kSkinControl, kSkinRichEdit}},
        {u"menuitem", false, {kSkinObject, kSkinMenuItem}},
        {u"mainmenubaritem", false, {kSkinObject, kSkinMainMenuItem}},
        {u"stdbutton", false, {kSkinObject, kSkinButton, kSkinStdButton}},
        {u"mainmenubarbutton", false, {kSkinObject, kSkinButton, kSkinStdButton}},
        {u"button", false, {kSkinObject, kSkinButton}},
        {u"caption", false, {kSkinObject, kSkinCaption}},
        {u"animate", false, {kSkinObject, kSkinAnimate}},
        {u"userobject", false, {kUserObjectSkinRect}},
    };
    // Returned by const reference: callers share the same list, can keep the reference while the
    // program runs, and cannot alter an expectation for another test.
    return kinds;
}

} // namespace skin_test

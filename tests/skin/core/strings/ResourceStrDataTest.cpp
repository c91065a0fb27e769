/*
 * Checks the default string list of TbsResourceStrData and its lookup by name. Each test builds
 * its own object and reads it in two ways: ResStrings() gives the raw name=text lines by index,
 * GetResStr() takes a name and gives the text alone. The first test pins the size and both ends of
 * the list, the second each line with its position, and the third the lookup rules, first on the
 * defaults and then on a list handed over with SetResStrings.
 */
#include "skin/core/strings/TbsResourceStrData.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace skincore;

namespace {

// Indexes start at 0, so a count of 131 puts the last line at 130. Adding or removing a default
// means changing the count and the last index here as well as the table in the next test. The & in
// a text is part of the stored string and is compared like any other character.
TEST(ResourceStrData, StartsWithTheEnglishTable) {
    TbsResourceStrData strings;
    EXPECT_EQ(strings.ResStrings().Count(), 131);
    EXPECT_EQ(strings.CharSet(), 1);
    EXPECT_EQ(strings.ResStrings().At(0), u"MI_MINCAPTION=Mi&nimize");
    EXPECT_EQ(strings.ResStrings().At(130), u"DBNAV_REFRESH=REFRESH");
}

// The whole English table, line by line in its order: a changed, dropped or
// moved default text anywhere in it shows here.
TEST(ResourceStrData, HoldsTheWholeEnglishTableInOrder) {
    struct Line {
        const char16_t* name;
        const char16_t* text;
    };
    // Row order matters: the row number is also the index handed to At(). Name and text stand
    // apart so that the same row can serve both the raw line and the lookup.
    const Line table[] = {
        {u"MI_MINCAPTION", u"Mi&nimize"},
        {u"MI_MAXCAPTION", u"Ma&ximize"},
        {u"MI_CLOSECAPTION", u"&Close"},
        {u"MI_RESTORECAPTION", u"&Restore"},
        {u"MI_MINTOTRAYCAPTION", u"Minimize to &Tray"},
        {u"MI_ROLLUPCAPTION", u"Ro&llUp"},
        {u"MINBUTTON_HINT", u"Minimize"},
        {u"MAXBUTTON_HINT", u"Maximize"},
        {u"CLOSEBUTTON_HINT", u"Close"},
        {u"TRAYBUTTON_HINT", u"Minimize to Tray"},
        {u"ROLLUPBUTTON_HINT", u"Roll Up"},
        {u"MENUBUTTON_HINT", u"System menu"},
        {u"RESTORE_HINT", u"Restore"},
        {u"EDIT_UNDO", u"Undo"},
        {u"EDIT_COPY", u"Copy"},
        {u"EDIT_CUT", u"Cut"},
        {u"EDIT_PASTE", u"Paste"},
        {u"EDIT_DELETE", u"Delete"},
        {u"EDIT_SELECTALL", u"Select All"},
        {u"MSG_BTN_YES", u"&Yes"},
        {u"MSG_BTN_NO", u"&No"},
        {u"MSG_BTN_OK", u"OK"},
        {u"MSG_BTN_CANCEL", u"Cancel"},
        {u"MSG_BTN_ABORT", u"&Abort"},
        {u"MSG_BTN_RETRY", u"&Retry"},
        {u"MSG_BTN_IGNORE", u"&Ignore"},
        {u"MSG_BTN_ALL", u"&All"},
        {u"MSG_BTN_NOTOALL", u"N&oToAll"},
        {u"MSG_BTN_YESTOALL", u"&YesToAll"},
        {u"MSG_BTN_HELP", u"&Help"},
        {u"MSG_BTN_OPEN", u"&Open"},
        {u"MSG_BTN_SAVE", u"&Save"},
        {u"MSG_BTN_CLOSE", u"Close"},
        {u"MSG_BTN_BACK_HINT", u"Go To Last Folder Visited"},
        {u"MSG_BTN_UP_HINT", u"Up One Level"},
        {u"MSG_BTN_NEWFOLDER_HINT", u"Create New Folder"},
        {u"MSG_BTN_VIEWMENU_HINT", u"View Menu"},
        {u"MSG_BTN_STRETCH_HINT", u"Stretch Picture"},
        {u"MSG_FILENAME", u"File name:"},
        {u"MSG_FILETYPE", u"File type:"},
        {u"MSG_NEWFOLDER", u"New Folder"},
        {u"MSG_LV_DETAILS", u"Details"},
        {u"MSG_LV_ICON", u"Large icons"},
        {u"MSG_LV_SMALLICON", u"Small icons"},
        {u"MSG_LV_LIST", u"List"},
        {u"MSG_PREVIEWSKIN", u"Preview"},
        {u"MSG_PREVIEWBUTTON", u"Button"},
        {u"MSG_OVERWRITE", u"Do you want to overwrite old file?"},
        {u"MSG_CAP_WARNING", u"Warning"},
        {u"MSG_CAP_ERROR", u"Error"},
        {u"MSG_CAP_INFORMATION", u"Information"},
        {u"MSG_CAP_CONFIRM", u"Confirm"},
        {u"MSG_CAP_SHOWFLAG", u"Do not display this message again"},
        {u"CALC_CAP", u"Calculator"},
        {u"ERROR", u"Error"},
        {u"COLORGRID_CAP", u"Basic colors"},
        {u"CUSTOMCOLORGRID_CAP", u"Custom colors"},
        {u"ADDCUSTOMCOLORBUTTON_CAP", u"Add to Custom Colors"},
        {u"FONTDLG_COLOR", u"Color:"},
        {u"FONTDLG_NAME", u"Name:"},
        {u"FONTDLG_SIZE", u"Size:"},
        {u"FONTDLG_HEIGHT", u"Height:"},
        {u"FONTDLG_EXAMPLE", u"Example:"},
        {u"FONTDLG_STYLE", u"Style:"},
        {u"FONTDLG_SCRIPT", u"Script:"},
        {u"DB_DELETE_QUESTION", u"Delete record?"},
        {u"DB_MULTIPLEDELETE_QUESTION", u"Delete all selected records?"},
        {u"NODISKINDRIVE", u"There is no disk in Drive or Drive is not ready"},
        {u"NOVALIDDRIVEID", u"Not a valid Drive ID"},
        {u"FLV_NAME", u"Name"},
        {u"FLV_SIZE", u"Size"},
        {u"FLV_TYPE", u"Type"},
        {u"FLV_LOOKIN", u"Look in: "},
        {u"FLV_MODIFIED", u"Modified"},
        {u"FLV_ATTRIBUTES", u"Attributes"},
        {u"FLV_DISKSIZE", u"Disk Size"},
        {u"FLV_FREESPACE", u"Free Space"},
        {u"PRNDLG_NAME", u"Name:"},
        {u"PRNDLG_PRINTER", u"Printer"},
        {u"PRNDLG_PROPERTIES", u"Properties..."},
        {u"PRNDLG_TYPE", u"Type:"},
        {u"PRNDLG_STATUS", u"Status:"},
        {u"PRNDLG_WHERE", u"Where:"},
        {u"PRNDLG_COMMENT", u"Comment:"},
        {u"PRNDLG_PRINTRANGE", u"Print range"},
        {u"PRNDLG_COPIES", u"Copies"},
        {u"PRNDLG_NUMCOPIES", u"Number of copies:"},
        {u"PRNDLG_COLLATE", u"Collate"},
        {u"PRNDLG_ALL", u"All"},
        {u"PRNDLG_PAGES", u"Pages"},
        {u"PRNDLG_SELECTION", u"Selection"},
        {u"PRNDLG_PRINTTOFILE", u"Print to file"},
        {u"PRNDLG_FROM", u"from:"},
        {u"PRNDLG_TO", u"to:"},
        {u"PRNDLG_ORIENTATION", u"Orientation"},
        {u"PRNDLG_PAPER", u"Paper"},
        {u"PRNDLG_PORTRAIT", u"Portrait"},
        {u"PRNDLG_LANDSCAPE", u"Landscape"},
        {u"PRNDLG_SOURCE", u"Source:"},
        {u"PRNDLG_SIZE", u"Size:"},
        {u"PRNDLG_MARGINS", u"Margins (millimeters)"},
        {u"PRNDLG_MARGINS_INCHES", u"Margins (inches)"},
        {u"PRNDLG_LEFT", u"Left:"},
        {u"PRNDLG_RIGHT", u"Right:"},
        {u"PRNDLG_TOP", u"Top:"},
        {u"PRNDLG_BOTTOM", u"Bottom:"},
        {u"PRNDLG_WARNING", u"There are no printers in your system!"},
        {u"FIND_NEXT", u"Find next"},
        {u"FIND_WHAT", u"Find what:"},
        {u"FIND_DIRECTION", u"Direction"},
        {u"FIND_DIRECTIONUP", u"Up"},
        {u"FIND_DIRECTIONDOWN", u"Down"},
        {u"FIND_MATCH_CASE", u"Match case"},
        {u"FIND_MATCH_WHOLE_WORD_ONLY", u"Match whole word only"},
        {u"FIND_REPLACE_WITH", u"Replace with:"},
        {u"FIND_REPLACE", u"Replace"},
        {u"FIND_REPLACE_All", u"Replace All"},
        {u"FIND_REPLACE_CLOSE", u"Close"},
        {u"MORECOLORS", u"More colors..."},
        {u"AUTOCOLOR", u"Automatic"},
        {u"CUSTOMCOLOR", u"Custom..."},
        {u"DBNAV_FIRST", u"FIRST"},
        {u"DBNAV_PRIOR", u"PRIOR"},
        {u"DBNAV_NEXT", u"NEXT"},
        {u"DBNAV_LAST", u"LAST"},
        {u"DBNAV_INSERT", u"INSERT"},
        {u"DBNAV_DELETE", u"DELETE"},
        {u"DBNAV_EDIT", u"EDIT"},
        {u"DBNAV_POST", u"POST"},
        {u"DBNAV_CANCEL", u"CANCEL"},
        {u"DBNAV_REFRESH", u"REFRESH"},
    };
    TbsResourceStrData strings;
    // An ASSERT rather than an EXPECT, because the loop below indexes the list by the table's
    // size: with a shorter list it would ask At() for lines that do not exist.
    ASSERT_EQ(strings.ResStrings().Count(), static_cast<int>(std::size(table)));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const Line& line = table[i];
        // Adds the row number to a failure message, since the loop's expectations share the same
        // source lines.
        SCOPED_TRACE(i);
        // The line is put together again from its halves: row 0 gives MI_MINCAPTION, then =, then
        // Mi&nimize. Wrapping the name in cl::ustring is what makes + join strings, as two plain
        // character pointers cannot be added.
        EXPECT_EQ(strings.ResStrings().At(static_cast<int>(i)), cl::ustring(line.name) + u"=" + line.text);
        // The lookup has to find this row and not an earlier one. A name repeated further up with
        // another text, even in other letter case, would fail here although the raw line above
        // still matches.
        EXPECT_EQ(strings.GetResStr(line.name), line.text);
    }
}

// Covers the lookup rules: letter case is ignored, a line is split at its first =, the first
// matching line wins, and a name that is not found gives an empty text instead of an error.
TEST(ResourceStrData, FindsNamesWithoutRegardToCase) {
    TbsResourceStrData strings;
    struct Case {
        const char16_t* name;
        const char16_t* expected;
    };
    // Case is ignored on both sides: mi_mincaption is asked for in small letters, while
    // FIND_REPLACE_ALL meets a stored name spelled FIND_REPLACE_All. The text comes back
    // untouched, so Look in: keeps its trailing space.
    const Case defaults[] = {
        {u"mi_mincaption", u"Mi&nimize"},   {u"FLV_LOOKIN", u"Look in: "}, {u"FIND_REPLACE_ALL", u"Replace All"},
        {u"EDIT_SELECTALL", u"Select All"}, {u"NO_SUCH_NAME", u""},
    };
    for (const Case& c : defaults) EXPECT_EQ(strings.GetResStr(c.name), c.expected);

    // Each line is an edge case: one without a separator, one with two, one with nothing after it,
    // a second a that differs from A only in case, and one with nothing before the separator.
    strings.SetResStrings(cl::StringList{u"NOSEPARATOR", u"A=x=y", u"EMPTY=", u"a=second", u"=nameless"});
    // A=x=y is cut at the first =, which leaves x=y, and a=second is not reached because A already
    // matched. A line without a separator has no text to give. MI_MINCAPTION is now empty too: the
    // new list replaces the defaults, which are not consulted as a fallback.
    const Case replaced[] = {
        {u"NOSEPARATOR", u""}, {u"A", u"x=y"}, {u"empty", u""}, {u"MI_MINCAPTION", u""}, {u"", u"nameless"},
    };
    for (const Case& c : replaced) EXPECT_EQ(strings.GetResStr(c.name), c.expected);
}

} // namespace

// The file dialog's Open and Save button decided on a table: typed names
// completed by the file type, the selected file winning, the overwrite
// question naming exactly the file returned, and texts that do nothing; then
// the Back history and the New Folder names.
#include "skin/adapter/model/dialogs/DialogNameRules.h"
#include "skin/adapter/model/dialogs/FolderHistory.h"
#include "skin/adapter/model/dialogs/NewFolderNames.h"

#include <gtest/gtest.h>

using cl::ustring;
using cl::ustring_view;

#include <set>

using namespace skinadapter;

namespace {

// A text typed into the name box in the open or the save dialog, and what
// the dialog decides.
struct TypedCase {
    const char* name;
    // Sets SaveMode in the tests that share this struct; some of them also derive the overwrite
    // prompt or the file type's mask from it.
    bool save;
    ustring edited;
    // Holds the action, the file or folder to go to, and, for some refusals, the text to name in
    // the message. Empty braces stand for the default decision, where the dialog stays open and
    // does nothing.
    NameDecision expected;
};

} // namespace

TEST(DialogNameRulesTest, OpenAndSaveDecisions) {
    // The disk is replaced by a set of full paths. Lookup is exact, letter case included, so a
    // decision finds a file only if it builds the path in this very spelling.
    const std::set<ustring> files{u"C:\\d\\data.sav", u"C:\\d\\out.var", u"C:\\d\\pick.sav"};
    const auto exists = [&](ustring_view p) { return files.count(ustring(p)) > 0; };
    struct Case {
        const char* name;
        bool save;
        ustring edited;
        ustring selected;
        ustring mask;
        ustring defaultExt;
        NameDecision expected;
    };
    // In the row where the selected file wins, both data.sav and pick.sav exist, so the result
    // shows precedence and not a fallback. In the row about the filter's extension, the mask says
    // sav and the default says var; data.sav is the existing file that triggers the question, so
    // the mask's extension was tried before the default one.
    const Case cases[]{
        {"open completes the default extension",
         false,
         u"data",
         u"",
         u"*.sav",
         u"sav",
         {NameAction::Close, u"C:\\d\\data.sav"}},
        {"open of a missing file stays", false, u"nothing", u"", u"*.sav", u"sav", {}},
        {"open: selected file wins",
         false,
         u"data",
         u"C:\\d\\pick.sav",
         u"*.sav",
         u"sav",
         {NameAction::Close, u"C:\\d\\pick.sav"}},
        {"open of an empty text stays", false, u"", u"", u"*.sav", u"sav", {}},
        {"save over an existing file asks",
         true,
         u"out",
         u"",
         u"*.var",
         u"var",
         {NameAction::AskOverwrite, u"C:\\d\\out.var"}},
        {"save asks about the filter's extension first",
         true,
         u"data",
         u"",
         u"*.sav",
         u"var",
         {NameAction::AskOverwrite, u"C:\\d\\data.sav"}},
        {"save of a new file closes", true, u"new", u"", u"*.var", u"var", {NameAction::Close, u"C:\\d\\new.var"}},
        {"star dot star adds no extension", true, u"out", u"", u"*.*", u"", {NameAction::Close, u"C:\\d\\out"}},
        {"save of a mask does nothing", true, u"a*.var", u"", u"*.var", u"var", {}},
        {"save of a full path", true, u"E:\\x\\r.var", u"", u"*.var", u"var", {NameAction::Close, u"E:\\x\\r.var"}},
    };
    for (const Case& c : cases) {
        DialogNameInput input;
        input.SaveMode = c.save;
        input.OverwritePrompt = c.save;
        input.Folder = u"C:\\d";
        input.Edited = c.edited;
        input.SelectedFile = c.selected;
        input.FilterMask = c.mask;
        input.DefaultExt = c.defaultExt;
        // Called without a folder check, the rules take the folder part of a path as given:
        // E:\x\r.var closes although nothing here says that E:\x exists.
        EXPECT_EQ(DecideDialogName(input, exists), c.expected) << c.name;
    }
}

TEST(DialogNameRulesTest, ATypedNameOutsideTheFileSystemIsRefused) {
    // The list shows the computer: no folder for a bare name to go into.
    const std::set<ustring> files{u"E:\\x\\r.var"};
    const auto exists = [&](ustring_view p) { return files.count(ustring(p)) > 0; };
    // A bare name is refused in both modes, even r.var, whose namesake exists under E:\x: no other
    // folder is searched. Masks and empty texts do nothing here either, so they are not answered
    // with a refusal.
    const TypedCase cases[]{
        {"save of a bare name", true, u"out", {NameAction::Refuse, u""}},
        {"open of a bare name", false, u"r.var", {NameAction::Refuse, u""}},
        {"a full path still closes", true, u"E:\\x\\new.var", {NameAction::Close, u"E:\\x\\new.var"}},
        {"open of a full path", false, u"E:\\x\\r.var", {NameAction::Close, u"E:\\x\\r.var"}},
        {"a mask does nothing", true, u"*.var", {}},
        {"an empty box does nothing", true, u"", {}},
    };
    for (const TypedCase& c : cases) {
        // Folder is left empty on purpose; that is how the input says the list shows a place
        // outside the file system.
        DialogNameInput input;
        input.SaveMode = c.save;
        input.Edited = c.edited;
        input.FilterMask = u"*.var";
        input.DefaultExt = u"var";
        EXPECT_EQ(DecideDialogName(input, exists), c.expected) << c.name;
    }
}

// A name the program could not open again is refused before it is returned:
// too long a path, or a part longer than a file system takes.
TEST(DialogNameRulesTest, ANameTooLongForThePathsIsRefused) {
    const ustring folder = u"C:\\data";
    const ustring part255(255, u'n');
    // Folder 7, backslash 1, name 247 and ".var" 4 make 259, the longest path that fits Windows'
    // MAX_PATH of 260 with its terminating null. One more letter gives 260 and is refused.
    const ustring fitting = ustring(259 - folder.size() - 5, u'f'); // with "\\" and ".var"
    struct Case {
        const char* name;
        bool save;
        // Matters in the open rows: the same 300-letter name is TooLong without the check, but
        // Stay with it, because a missing file already ends the decision. The save rows leave it
        // on and a new name still closes.
        bool checkExists;
        ustring edited;
        NameAction expected;
    };
    // Lengths are judged after completion: 255 letters are a legal part alone, but ".var" makes
    // them 259. A typed folder part is measured as well, not just the final name.
    const Case cases[]{
        {"a path of 259 characters closes", true, true, fitting, NameAction::Close},
        {"one more is refused", true, true, fitting + u"x", NameAction::TooLong},
        {"a part of 255 characters with its extension", true, true, part255, NameAction::TooLong},
        {"a typed folder part too long", true, true, part255 + u"x\\out", NameAction::TooLong},
        {"open without the existence check", false, false, ustring(300, u'o'), NameAction::TooLong},
        {"open of a missing long name stays silently", false, true, ustring(300, u'o'), NameAction::Stay},
    };
    for (const Case& c : cases) {
        DialogNameInput input;
        input.SaveMode = c.save;
        input.CheckFileExists = c.checkExists;
        input.Folder = folder;
        input.Edited = c.edited;
        input.FilterMask = u"*.var";
        input.DefaultExt = u"var";
        // Nothing exists in this test, so no save can turn into an overwrite question and no open
        // can find its file.
        const NameDecision decision = DecideDialogName(input, [](ustring_view) { return false; });
        EXPECT_EQ(decision.Action, c.expected) << c.name;
        if (c.expected == NameAction::Close) {
            // The exact size proves that the extension was added to the returned name and counted
            // in its length.
            EXPECT_EQ(decision.FileName.size(), 259u) << c.name;
        }
    }
}

// What the dialog does with each typed text, in the folder C:\\d on a
// machine with the folders below: enter, refuse naming why, or go on to the
// name rules above.
TEST(DialogNameRulesTest, TypedTextsAreEnteredRefusedOrNamed) {
    // The spelling of the entries is part of the test: drive and share roots end in a backslash,
    // other folders do not, and the rules must ask in that form. Two folders carry names like
    // files, x.zyr and y.sav, for the rows where completing a typed name lands on a folder.
    const std::set<ustring> folders{u"C:\\",         u"C:\\d", u"C:\\d\\sub", u"C:\\d\\x.zyr",
                                    u"C:\\d\\y.sav", u"Z:\\",  u"Z:\\dane",   u"\\\\srv\\share\\"};
    const auto folderExists = [&](ustring_view p) { return folders.count(ustring(p)) > 0; };
    const auto fileExists = [](ustring_view p) { return ustring(p) == u"C:\\d\\data.sav"; };
    // "C:raport" continues from the dialog's folder because the drive is the same, while "Z:dane"
    // starts at the root of Z:. A device name is recognised as a whole part, with or without an
    // extension: "aux.sav" and the folder "LPT1" are reserved, "console" and "com0" are not.
    // Forbidden characters are reported once each, in order of appearance, so a text with two
    // quotes and a bar yields one quote and the bar.
    const TypedCase cases[]{
        {"drive-relative on the folder's drive", true, u"C:raport", {NameAction::Close, u"C:\\d\\raport.zyr"}},
        {"drive-relative on another drive", true, u"Z:dane\\x", {NameAction::Close, u"Z:\\dane\\x.zyr"}},
        {"drive-relative folder is entered", true, u"Z:dane", {NameAction::EnterFolder, u"Z:\\dane"}},
        {"spaces alone do nothing", true, u"   ", {}},
        {"spaces alone in open mode", false, u"  ", {}},
        {"a missing folder is told", true, u"nosub\\", {NameAction::NoSuchFolder, u"", u"C:\\d\\nosub"}},
        {"a file in a missing folder", true, u"nosub\\out", {NameAction::NoSuchFolder, u"", u"C:\\d\\nosub"}},
        {"an existing folder is entered", true, u"sub\\", {NameAction::EnterFolder, u"C:\\d\\sub"}},
        {"slashes are backslashes", true, u"sub/out", {NameAction::Close, u"C:\\d\\sub\\out.zyr"}},
        {"a share is entered", true, u"\\\\srv\\share", {NameAction::EnterFolder, u"\\\\srv\\share\\"}},
        {"a share not there", true, u"\\\\none\\share", {NameAction::NoSuchFolder, u"", u"\\\\none\\share"}},
        {"a server alone", false, u"\\\\none", {NameAction::NoSuchFolder, u"", u"\\\\none"}},
        {"con in save mode", true, u"con", {NameAction::ReservedName, u"", u"con"}},
        {"nul in open mode", false, u"nul", {NameAction::ReservedName, u"", u"nul"}},
        {"a device with an extension", false, u"aux.sav", {NameAction::ReservedName, u"", u"aux.sav"}},
        {"a device as a folder part", true, u"LPT1\\x", {NameAction::ReservedName, u"", u"LPT1"}},
        {"a device name inside a longer name is a name", true, u"console", {NameAction::Close, u"C:\\d\\console.zyr"}},
        {"com0 is a name", true, u"com0", {NameAction::Close, u"C:\\d\\com0.zyr"}},
        {"a port with a superscript digit", true, u"COM\u00B9", {NameAction::ReservedName, u"", u"COM\u00B9"}},
        {"a printer with a superscript digit",
         false,
         u"lpt\u00B2.sav",
         {NameAction::ReservedName, u"", u"lpt\u00B2.sav"}},
        {"a superscript three as a folder part", true, u"COM\u00B3\\x", {NameAction::ReservedName, u"", u"COM\u00B3"}},
        {"a completed name that is a folder is entered", true, u"x", {NameAction::EnterFolder, u"C:\\d\\x.zyr"}},
        {"so in open mode", false, u"y", {NameAction::EnterFolder, u"C:\\d\\y.sav"}},
        {"characters no name holds", true, u"a<b>c", {NameAction::BadCharacters, u"", u"<>"}},
        {"a colon past the drive", true, u"C:\\d\\a:b", {NameAction::BadCharacters, u"", u":"}},
        {"a quote and a bar", false, u"\"x|y\"", {NameAction::BadCharacters, u"", u"\"|"}},
        {"a plain name still saves", true, u"out", {NameAction::Close, u"C:\\d\\out.zyr"}},
        {"an existing file opens", false, u"data", {NameAction::Close, u"C:\\d\\data.sav"}},
    };
    for (const TypedCase& c : cases) {
        DialogNameInput input;
        input.SaveMode = c.save;
        input.Folder = u"C:\\d";
        input.Edited = c.edited;
        // DefaultExt stays unset here, so the extensions in the expected names come from the mask
        // alone.
        input.FilterMask = c.save ? u"*.zyr" : u"*.sav";
        // With the folder check given as third argument, a path's folder must exist: "nosub\out"
        // now ends in NoSuchFolder, naming the folder and not the file.
        EXPECT_EQ(DecideDialogName(input, fileExists, folderExists), c.expected) << c.name;
    }
}

TEST(DialogNameRulesTest, BackWalksThroughEarlierFolders) {
    FolderHistory<ustring> history;
    for (const char16_t* folder : {u"A", u"B", u"B", u"C"}) history.Visited(folder);
    // An assertion that stops the test, since the steps below make sense only from exactly these
    // three entries.
    ASSERT_EQ(history.Entries(), (std::vector<ustring>{u"A", u"B", u"C"})) << "a repeated folder is kept once";
    // Back returns the entry before the last one and removes it; the last entry stays. From A, B,
    // C it gives B and leaves A, C, then gives A and leaves C. A single entry has nothing before
    // it, so the result is nullopt.
    EXPECT_EQ(history.Back(), u"B");
    EXPECT_EQ(history.Entries(), (std::vector<ustring>{u"A", u"C"}));
    EXPECT_EQ(history.Back(), u"A");
    EXPECT_EQ(history.Entries(), (std::vector<ustring>{u"C"}));
    EXPECT_EQ(history.Back(), std::nullopt);
}

TEST(DialogNameRulesTest, NewFolderNamesCount) {
    // The third name is taken in advance. Names handed out below are never added to this set, so
    // the numbering has to come from the counter inside NewFolderNames.
    std::set<ustring> existing{u"New Folder(3)"};
    NewFolderNames names(u"New Folder");
    const auto taken = [&](ustring_view n) { return existing.count(ustring(n)) > 0; };
    EXPECT_EQ(names.Next(taken), u"New Folder");
    EXPECT_EQ(names.Next(taken), u"New Folder(2)");
    // The counter moves on even when the name is taken: the third call tries "New Folder(3)",
    // returns an empty text, and leaves 4 for the next call. A caller must treat the empty text as
    // no folder to create.
    EXPECT_EQ(names.Next(taken), u"") << "a taken name creates nothing";
    EXPECT_EQ(names.Next(taken), u"New Folder(4)") << "the next press tries the next number";
}

// A file picked in the list puts its bare name in the box; a text naming a
// folder typed over it in the open dialog goes where it says (that folder
// entered, that file opened, or its absence told), never to the picked file.
// A plain name keeps the pick.
TEST(DialogNameRulesTest, ATypedPathWinsOverThePickedFile) {
    const std::set<ustring> folders{u"C:\\", u"C:\\d", u"C:\\d\\sub", u"E:\\", u"E:\\other"};
    const std::set<ustring> files{u"C:\\d\\pick.sav", u"C:\\d\\sub\\in.sav", u"E:\\other\\x.sav"};
    const auto folderExists = [&](ustring_view p) { return folders.count(ustring(p)) > 0; };
    const auto fileExists = [&](ustring_view p) { return files.count(ustring(p)) > 0; };
    // What separates the rows is a folder part in the text. "E:\other\none.sav" has one and is
    // missing, so the dialog stays instead of falling back to the pick; "pick.sav" has none and
    // returns the picked path. A bare "E:" becomes the root "E:\", and a trailing backslash is
    // dropped from other folders before they are entered.
    const TypedCase cases[]{
        {"another folder's full path", false, u"E:\\other", {NameAction::EnterFolder, u"E:\\other"}},
        {"with its trailing backslash", false, u"E:\\other\\", {NameAction::EnterFolder, u"E:\\other"}},
        {"another file's full path", false, u"E:\\other\\x.sav", {NameAction::Close, u"E:\\other\\x.sav"}},
        {"completed by the file type", false, u"E:\\other\\x", {NameAction::Close, u"E:\\other\\x.sav"}},
        {"a relative folder", false, u"sub\\", {NameAction::EnterFolder, u"C:\\d\\sub"}},
        {"a file in a relative folder", false, u"sub/in.sav", {NameAction::Close, u"C:\\d\\sub\\in.sav"}},
        {"a missing file there stays", false, u"E:\\other\\none.sav", {}},
        {"a missing folder is told", false, u"E:\\none\\x.sav", {NameAction::NoSuchFolder, u"", u"E:\\none"}},
        {"a drive", false, u"E:", {NameAction::EnterFolder, u"E:\\"}},
        {"the picked name itself", false, u"pick.sav", {NameAction::Close, u"C:\\d\\pick.sav"}},
        {"save mode reads the box as before",
         true,
         u"E:\\other\\x.sav",
         {NameAction::AskOverwrite, u"E:\\other\\x.sav"}},
    };
    for (const TypedCase& c : cases) {
        DialogNameInput input;
        input.SaveMode = c.save;
        input.OverwritePrompt = c.save;
        input.Folder = u"C:\\d";
        input.Edited = c.edited;
        // The same existing file is picked in all rows, so a decision that wrongly preferred the
        // pick would show up as this path. In save mode the pick is ignored and the typed file
        // leads to the overwrite question.
        input.SelectedFile = u"C:\\d\\pick.sav";
        input.FilterMask = u"*.sav";
        input.DefaultExt = u"sav";
        EXPECT_EQ(DecideDialogName(input, fileExists, folderExists), c.expected) << c.name;
    }
}

// The overwrite question defaults to No for a file of another kind than the
// one saved: a project typed over a data file, an export over a project.
TEST(DialogNameRulesTest, AnOverwriteOfAnotherKindOfFileIsTold) {
    struct Case {
        const char* name;
        ustring file;
        ustring mask;
        ustring defaultExt;
        bool anotherKind;
    };
    // The file's extension is compared with the mask's patterns, without regard to case, and one
    // match is enough. Under "*.*" the default extension takes over, and with none there is
    // nothing to compare, so the answer is false. The extension is looked for after the last
    // backslash: "C:\d.zyr\data" has none and counts as another kind.
    const Case cases[]{
        {"a project over a data file", u"C:\\d\\data.sav", u"*.zyr", u"zyr", true},
        {"a project over a project", u"C:\\d\\old.zyr", u"*.zyr", u"zyr", false},
        {"letters without case", u"C:\\d\\OLD.ZYR", u"*.zyr", u"zyr", false},
        {"any of the type's patterns", u"C:\\d\\x.por", u"*.sav;*.por", u"sav", false},
        {"a file without an extension", u"C:\\d\\data", u"*.dat", u"dat", true},
        {"any name: the default extension decides", u"C:\\d\\data.sav", u"*.*", u"txt", true},
        {"any name and its default extension", u"C:\\d\\list.txt", u"*.*", u"txt", false},
        {"any name, no default: nothing to tell", u"C:\\d\\data.sav", u"*.*", u"", false},
        {"a folder's dot is no extension", u"C:\\d.zyr\\data", u"*.zyr", u"zyr", true},
    };
    for (const Case& c : cases) EXPECT_EQ(OverwritesAnotherKind(c.file, c.mask, c.defaultExt), c.anotherKind) << c.name;
}

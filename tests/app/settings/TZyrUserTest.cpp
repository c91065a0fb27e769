/*
 * Checks how TZyrUser loads and saves its settings in Zyr.ini, and what the load does with
 * missing, odd or unreadable input. Most tests take a fresh pair of user and program folders,
 * place files there with WriteIni or by hand, run LoadUserINI or SaveUserINI, and compare the
 * fields or the raw file text read back through SectionOf. The expected rule is that the user
 * folder's file is read first, the program folder's file stands in when the user has none, and a
 * save goes to the user folder. Tests that depend on the global CurrentLang set it through a
 * guard, so it does not leak into later tests.
 */
#include "app/settings/TZyrUser.h"

#include "classlib/core/Exception.h"
#include "classlib/io/MemIniFile.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StringList.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace xw;
using namespace zyr;

namespace {

using Entries = std::vector<std::pair<cl::ustring, cl::ustring>>;

// A user folder and a program folder of their own for each test, both existing
// and empty.
SettingsFolders FreshFolders(const cl::ustring& name = u"settings") {
    // Counts calls across the whole test process, so two tests, or two rounds of one loop, do not
    // share a folder: with the default name the first call gets settings1, the second settings2.
    static int serial = 0;
    const cl::ustring root = cl::Utf8Decode(testing_support::TempDir()) + cl::PathDelim + name +
                             cl::Utf8Decode(std::to_string(++serial)) + cl::PathDelim;
    SettingsFolders folders{root + u"user", root + u"program"};
    cl::ForceDirectories(folders.userDir);
    cl::ForceDirectories(folders.programDir);
    return folders;
}

// Both folders use the same file name, so one helper serves for either. The folder must come
// without a trailing delimiter, as FreshFolders returns it.
cl::ustring IniIn(const cl::ustring& folder) {
    return folder + cl::PathDelim + u"Zyr.ini";
}

// Values go in exactly as given, which lets tests store garbled numbers or quoted text that
// SaveUserINI itself would not write.
void WriteIni(const cl::ustring& path, const Entries& userEntries) {
    cl::MemIniFile ini(path);
    for (const auto& [key, value] : userEntries) ini.WriteString(u"User", key, value);
    ini.UpdateFile();
}

// Returns the pairs in the order ReadSection lists them, so comparing with an Entries value checks
// key order as well as content. Quotes around a value show up here as stored, while LoadUserINI
// drops them. A section that is not there gives an empty result.
Entries SectionOf(const cl::ustring& path, cl::ustring_view section) {
    const cl::MemIniFile ini(path);
    cl::StringList keys;
    ini.ReadSection(section, keys);
    Entries entries;
    // The fallback "?" makes a key that is listed but cannot be read stand out in a failed
    // comparison.
    for (int i = 0; i < keys.Count(); ++i) entries.emplace_back(keys[i], ini.ReadString(section, keys[i], u"?"));
    return entries;
}

// Sets the global CurrentLang for one scope. The destructor puts the old value back also when a
// failed ASSERT returns early or an exception passes through; copying is deleted so that a second
// object cannot restore it again at another time.
class CurrentLangGuard {
public:
    // The old value is taken in the initializer list, before the body overwrites the global.
    explicit CurrentLangGuard(TXWLangSet lang) : saved_(CurrentLang) { CurrentLang = lang; }
    ~CurrentLangGuard() { CurrentLang = saved_; }
    CurrentLangGuard(const CurrentLangGuard&) = delete;
    CurrentLangGuard& operator=(const CurrentLangGuard&) = delete;

private:
    TXWLangSet saved_;
};

// Array index 0 to 2 stands for the ini keys numbered 1 to 3, so FCustomMissArr[1] belongs to
// CustomMiss2, CustomMissFill2 and CustomMissEnd2.
void ExpectDefaults(const TZyrUser& user) {
    EXPECT_EQ(user.FLangSet, ls_EN);
    EXPECT_FALSE(user.FFreqCaseSens);
    EXPECT_FALSE(user.FSkipValList);
    EXPECT_TRUE(user.FCustomMiss);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(user.FCustomMissArr[0], (TZyrCustomMiss{true, u"9", u"9"}));
    EXPECT_EQ(user.FCustomMissArr[1], (TZyrCustomMiss{false, u"9", u"8"}));
    EXPECT_EQ(user.FCustomMissArr[2], (TZyrCustomMiss{false, u" ", u" "}));
    EXPECT_EQ(user.FRecentFiles.Count(), 0);
    EXPECT_EQ(user.FRecentFilesCount, 0);
}

} // namespace

TEST(TZyrUser, NoFileAnywhereLeavesTheDefaults) {
    ExpectDefaults(UserSettings());
    TZyrUser user;
    // Both folders exist but hold no Zyr.ini, so the load finds nothing to read and must leave the
    // fields alone.
    user.LoadUserINI(FreshFolders());
    ExpectDefaults(user);
}

TEST(TZyrUser, SavedDefaultsHoldTheLanguageTheElevenOptionsAndNoRecentFiles) {
    const SettingsFolders folders = FreshFolders();
    TZyrUser user;
    // FRecentFilesCount is still 0 here, so the added name must not reach the RecentFiles section.
    user.FRecentFiles.Add(u"kept in memory only.sav"); // the program keeps none in the file
    user.SaveUserINI(folders);

    // The comparison is by position, so this also fixes the order in which the save writes the
    // keys. A lone blank is expected in quotes, since a bare one would be trimmed away on reading.
    const Entries expected = {
        {u"Lang", u"EN"},
        {u"FreqCaseSens", u"0"},
        {u"SkipValList", u"0"},
        {u"CustomMiss", u"1"},
        {u"CustomMiss1", u"1"},
        {u"CustomMissFill1", u"9"},
        {u"CustomMissEnd1", u"9"},
        {u"CustomMiss2", u"0"},
        {u"CustomMissFill2", u"9"},
        {u"CustomMissEnd2", u"8"},
        {u"CustomMiss3", u"0"},
        {u"CustomMissFill3", u"\" \""},
        {u"CustomMissEnd3", u"\" \""},
    };
    EXPECT_EQ(SectionOf(IniIn(folders.userDir), u"User"), expected);
    EXPECT_TRUE(SectionOf(IniIn(folders.userDir), u"RecentFiles").empty());
    // A save must not create a file in the program folder.
    EXPECT_FALSE(cl::FileExists(IniIn(folders.programDir)));
}

TEST(TZyrUser, RoundTripKeepsEveryOption) {
    const SettingsFolders folders = FreshFolders();
    TZyrUser saved;
    // Each value set here differs from its default, so an option that the save or the load forgot
    // would come back as the default and fail the comparison.
    saved.FLangSet = ls_PL;
    saved.FFreqCaseSens = true;
    saved.FSkipValList = true;
    saved.FCustomMiss = false;
    saved.FCustomMissArr = {TZyrCustomMiss{false, u"8", u"7"}, TZyrCustomMiss{true, u"99", u"0"},
                            TZyrCustomMiss{true, u"x", u"y z"}};
    saved.SaveUserINI(folders);

    TZyrUser loaded;
    loaded.LoadUserINI(folders);
    EXPECT_EQ(loaded.FLangSet, ls_PL);
    EXPECT_TRUE(loaded.FFreqCaseSens);
    EXPECT_TRUE(loaded.FSkipValList);
    EXPECT_FALSE(loaded.FCustomMiss);
    EXPECT_EQ(loaded.FCustomMissArr, saved.FCustomMissArr);
}

// A user whose folders carry letters beyond the code page keeps the settings
// all the same, in the user's folder and in the program's.
TEST(TZyrUser, FoldersNamedBeyondTheCodePageKeepTheSettings) {
    // The trailing blank in each name separates it from the serial number that FreshFolders
    // appends.
    for (const cl::ustring name : {u"Użytkownik żółw ", u"Χρήστης ", u"ユーザー "}) {
        SCOPED_TRACE(cl::Utf8Encode(name));
        const SettingsFolders folders = FreshFolders(name);
        // Wine spells names on the disk in the locale it runs under; without
        // that locale installed it spells ASCII only.
        if (!cl::DirectoryExists(folders.userDir)) GTEST_SKIP() << "this system makes no file names beyond ASCII";
        WriteIni(IniIn(folders.programDir), {{u"Lang", u"PL"}, {u"SkipValList", u"1"}});
        TZyrUser fromProgram;
        fromProgram.LoadUserINI(folders);
        EXPECT_EQ(fromProgram.FLangSet, ls_PL);
        EXPECT_TRUE(fromProgram.FSkipValList);

        // Changes one option the program folder's file does not hold. When the next load returns
        // it as true, the values must have come from the file just saved in the user folder.
        fromProgram.FFreqCaseSens = true;
        fromProgram.SaveUserINI(folders);
        TZyrUser fromUser;
        fromUser.LoadUserINI(folders);
        EXPECT_EQ(fromUser.FLangSet, ls_PL);
        EXPECT_TRUE(fromUser.FSkipValList);
        EXPECT_TRUE(fromUser.FFreqCaseSens);
        EXPECT_EQ(fromUser.UserINIPath(folders), IniIn(folders.userDir));
    }
}

// The profile readers trim blanks around a value and drop enclosing quotes,
// so the texts they would change are written in quotes and come back whole.
TEST(TZyrUser, PatternTextsComeBackAsSaved) {
    // Covers a lone blank, text that carries its own quotes, a single apostrophe, and blanks at
    // the start or the end of a text.
    const TZyrCustomMiss rows[] = {
        {false, u" ", u" "},
        {true, u"9", u" "},
        {true, u"\"x\"", u"'"},
        {true, u" 9", u"8 "},
    };
    for (const TZyrCustomMiss& row : rows) {
        SCOPED_TRACE(cl::Utf8Encode(row.fill + u"|" + row.end));
        const SettingsFolders folders = FreshFolders();
        TZyrUser saved;
        // Only the third row is changed; the check on the first row below shows that the odd text
        // did not disturb its neighbours.
        saved.FCustomMissArr[2] = row;
        saved.SaveUserINI(folders);
        TZyrUser loaded;
        loaded.LoadUserINI(folders);
        EXPECT_EQ(loaded.FCustomMissArr[2], row);
        EXPECT_EQ(loaded.FCustomMissArr[0], (TZyrCustomMiss{true, u"9", u"9"}));
    }
}

TEST(TZyrUser, LanguageCodesMatchExactly) {
    // A code that is present but not recognised, including an empty one or one in the wrong case,
    // gives ls_EN. That differs from an absent key, which takes CurrentLang.
    const struct {
        const char16_t* code;
        TXWLangSet lang;
    } cases[] = {
        {u"EN", ls_EN},  {u"PL", ls_PL}, {u"XX", ls_XX}, {u"pl", ls_EN},
        {u"En", ls_EN},  {u"DE", ls_EN}, {u"", ls_EN},   {u"\"PL\"", ls_PL}, // the readers drop enclosing quotes
        {u"PL;", ls_EN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(cl::Utf8Encode(c.code));
        const SettingsFolders folders = FreshFolders();
        WriteIni(IniIn(folders.userDir), {{u"Lang", c.code}});
        TZyrUser user;
        user.FLangSet = ls_PL; // whatever it held, the file decides
        user.LoadUserINI(folders);
        EXPECT_EQ(user.FLangSet, c.lang);
    }
}

TEST(TZyrUser, MissingLanguageKeyTakesTheCurrentLanguage) {
    for (const TXWLangSet current : {ls_EN, ls_PL, ls_XX}) {
        const CurrentLangGuard guard(current);
        const SettingsFolders folders = FreshFolders();
        // The file exists but has no Lang key. The FreqCaseSens entry proves that the file was
        // read, so the language checked below results from the missing key and not from a missing
        // file.
        WriteIni(IniIn(folders.userDir), {{u"FreqCaseSens", u"1"}});
        TZyrUser user;
        user.LoadUserINI(folders);
        EXPECT_EQ(user.FLangSet, current);
        EXPECT_TRUE(user.FFreqCaseSens);
    }
}

TEST(TZyrUser, GarbledAndMissingOptionsKeepTheCurrentValue) {
    // Any whole number other than 0 counts as true, hex included: 0x10 is 16 and gives true. Text
    // that is no whole number leaves the field as it was, which is why "yes" is tried from both
    // starting values, and "1.0" does not count as 1.
    const struct {
        const char16_t* value; // nullptr: the key is absent
        bool before;
        bool after;
    } cases[] = {
        {u"1", false, true},    {u"0", true, false},   {u"2", false, true},     {u"-1", false, true},
        {u"0x10", false, true}, {u"yes", true, true},  {u"yes", false, false},  {u"", true, true},
        {u"1.0", false, false}, {nullptr, true, true}, {nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? cl::Utf8Encode(c.value) : std::string("(absent)"));
        const SettingsFolders folders = FreshFolders();
        // Lang is written in each case, so the file has a User section even when the tested key is
        // left out.
        Entries entries = {{u"Lang", u"EN"}};
        if (c.value) entries.emplace_back(u"SkipValList", c.value);
        WriteIni(IniIn(folders.userDir), entries);
        TZyrUser user;
        user.FSkipValList = c.before;
        user.LoadUserINI(folders);
        EXPECT_EQ(user.FSkipValList, c.after);
        EXPECT_TRUE(user.FCustomMiss); // untouched keys keep their defaults
        EXPECT_EQ(user.FCustomMissArr[1], (TZyrCustomMiss{false, u"9", u"8"}));
    }
}

TEST(TZyrUser, ProgramFolderFileIsReadWhenTheUserHasNone) {
    const SettingsFolders folders = FreshFolders();
    WriteIni(IniIn(folders.programDir), {{u"Lang", u"PL"}, {u"CustomMissFill2", u"7"}});
    TZyrUser user;
    user.LoadUserINI(folders);
    EXPECT_EQ(user.FLangSet, ls_PL);
    EXPECT_EQ(user.FCustomMissArr[1].fill, u"7");

    user.SaveUserINI(folders);
    // Settings loaded from the program folder are saved to the user folder, with Lang as the first
    // key.
    EXPECT_EQ(SectionOf(IniIn(folders.userDir), u"User").front(),
              (std::pair<cl::ustring, cl::ustring>{u"Lang", u"PL"}));
    EXPECT_EQ(SectionOf(IniIn(folders.programDir), u"User").size(), 2u); // the program folder's file stays as it was
}

TEST(TZyrUser, UserFileWinsOverTheProgramFolder) {
    const SettingsFolders folders = FreshFolders();
    // The two files are not merged: FreqCaseSens=1 stands only in the program folder's file, so
    // with a user file present the option keeps its default of false.
    WriteIni(IniIn(folders.programDir), {{u"Lang", u"PL"}, {u"FreqCaseSens", u"1"}});
    WriteIni(IniIn(folders.userDir), {{u"Lang", u"EN"}});
    TZyrUser user;
    user.LoadUserINI(folders);
    EXPECT_EQ(user.FLangSet, ls_EN);
    EXPECT_FALSE(user.FFreqCaseSens);
}

TEST(TZyrUser, SaveReplacesRecentFilesAndKeepsForeignKeys) {
    const SettingsFolders folders = FreshFolders();
    {
        // Seeds old entries with a gap in the numbering. File7 lies beyond the two entries saved
        // below, so it disappears only if the save clears the section instead of overwriting File0
        // and File1.
        cl::MemIniFile ini(IniIn(folders.userDir));
        ini.WriteString(u"RecentFiles", u"File0", u"old.sav");
        ini.WriteString(u"RecentFiles", u"File7", u"older.sav");
        ini.WriteString(u"Other", u"Key", u"kept");
        ini.UpdateFile();
    }
    TZyrUser user;
    // Limits the saved list to two names. Adding c, b, a puts the newest first, so File0 is a.sav,
    // File1 is b.sav, and c.sav is not written.
    user.FRecentFilesCount = 2;
    for (const char16_t* name : {u"c.sav", u"b.sav", u"a.sav"}) user.AddRecentFile(name);
    user.SaveUserINI(folders);

    const Entries recent = {{u"File0", u"a.sav"}, {u"File1", u"b.sav"}};
    EXPECT_EQ(SectionOf(IniIn(folders.userDir), u"RecentFiles"), recent);
    EXPECT_EQ(SectionOf(IniIn(folders.userDir), u"Other"), (Entries{{u"Key", u"kept"}}));

    TZyrUser loaded;
    loaded.FRecentFilesCount = 3; // File2 is absent and is skipped
    loaded.LoadUserINI(folders);
    // ASSERT stops the test here, because the lines below index the list and need both entries.
    ASSERT_EQ(loaded.FRecentFiles.Count(), 2);
    EXPECT_EQ(loaded.FRecentFiles[0], u"a.sav");
    EXPECT_EQ(loaded.FRecentFiles[1], u"b.sav");
}

TEST(TZyrUser, AddRecentFileMovesANameToTheFrontIgnoringCase) {
    // Traced for a, b, c, B: the first three adds give c, b, a; then B matches b regardless of
    // case, and b moves to the front, giving b, c, a. FRecentFilesCount stays 0 throughout, so
    // that number does not limit the list in memory.
    const struct {
        std::vector<cl::ustring> added;
        std::vector<cl::ustring> list;
    } cases[] = {
        {{u"a"}, {u"a"}},
        {{u"a", u"b"}, {u"b", u"a"}},
        {{u"a", u"b", u"A"}, {u"a", u"b"}}, // found later: moved, the stored spelling kept
        {{u"a", u"b", u"c", u"B"}, {u"b", u"c", u"a"}},
        {{u"a", u"b", u"b"}, {u"b", u"a"}}, // already first: stays
    };
    for (const auto& c : cases) {
        TZyrUser user;
        for (const auto& name : c.added) user.AddRecentFile(name);
        std::vector<cl::ustring> list;
        for (int i = 0; i < user.FRecentFiles.Count(); ++i) list.push_back(user.FRecentFiles[i]);
        EXPECT_EQ(list, c.list);
    }
}

TEST(TZyrUser, SaveIntoAMissingFolderRaises) {
    SettingsFolders folders = FreshFolders();
    // This subfolder is not created, so the test fixes that a save raises instead of making the
    // folder itself.
    folders.userDir += cl::PathDelim + cl::ustring(u"not there");
    EXPECT_ANY_THROW(TZyrUser().SaveUserINI(folders));
}

TEST(TZyrUser, AFolderInTheFilesPlaceIsNoSettingsFile) {
    const SettingsFolders folders = FreshFolders();
    // Creates a directory that is itself called Zyr.ini, so the path exists but is no file.
    cl::ForceDirectories(IniIn(folders.userDir));
    WriteIni(IniIn(folders.programDir), {{u"Lang", u"PL"}});
    TZyrUser user;
    user.LoadUserINI(folders);
    EXPECT_EQ(user.FLangSet, ls_PL); // read from the program folder instead
    // Unlike the load, the save has no fallback to the program folder: it raises.
    EXPECT_ANY_THROW(user.SaveUserINI(folders));
}

// A settings file the user made read-only is left as it was: the save raises,
// in the current language, and the next load still reads the old contents.
TEST(TZyrUser, AReadOnlySettingsFileIsRefusedAndKept) {
    for (const TXWLangSet lang : {ls_EN, ls_PL}) {
        const CurrentLangGuard guard(lang);
        const SettingsFolders folders = FreshFolders();
        const cl::ustring ini = IniIn(folders.userDir);
        WriteIni(ini, {{u"Lang", u"PL"}, {u"SkipValList", u"1"}});
        const std::filesystem::path path(ini);
        // Takes the write bit from owner, group and others alike, so the file is read-only for
        // everyone.
        std::filesystem::permissions(path,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        TZyrUser user;
        user.FSkipValList = false;
        // A plain try block instead of EXPECT_ANY_THROW, because the message must be examined: it
        // has to name the file and give the reason. With ls_PL current the reason is Polish
        // although this user's own FLangSet is still ls_EN.
        try {
            user.SaveUserINI(folders);
            ADD_FAILURE() << "a read-only settings file was replaced";
        } catch (const cl::Exception& e) {
            EXPECT_NE(e.Message().find(u"Zyr.ini"), cl::ustring::npos) << cl::Utf8Encode(e.Message());
            const cl::ustring reason = lang == ls_PL ? u"tylko do odczytu" : u"read-only";
            EXPECT_NE(e.Message().find(reason), cl::ustring::npos) << cl::Utf8Encode(e.Message());
        }
        // Gives the owner write access again, so that no read-only file is left behind in the
        // temporary folder.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        // A save that went through would have written the full set of keys and SkipValList=0;
        // finding just these two entries shows that nothing was changed.
        EXPECT_EQ(SectionOf(ini, u"User"), (Entries{{u"Lang", u"PL"}, {u"SkipValList", u"1"}}));
    }
}

TEST(TZyrUser, TheSaveFailureSaysTheSettingsWereNotSavedInTheCurrentLanguage) {
    // Only the leading sentence is translated. The detail passed in follows after an empty line,
    // unchanged, so the Polish text still ends in the English detail.
    const struct {
        TXWLangSet lang;
        const char16_t* text;
    } cases[] = {
        {ls_EN, u"The settings were not saved.\n\nCannot write file \"x\"."},
        {ls_PL, u"Nie zapisano ustawień.\n\nCannot write file \"x\"."},
    };
    for (const auto& c : cases) {
        const CurrentLangGuard guard(c.lang);
        EXPECT_EQ(TZyrUser::SaveFailureText(u"Cannot write file \"x\"."), c.text);
    }
}

#ifndef _WIN32
// A pipe, a device or a link to a folder in the file's place: the load reads
// the program folder's file instead (it does not wait on the pipe), the save
// raises, and the pipe or the link is still there, not a regular file renamed
// over it. (The program's closing reports these under Wine too:
// unwritable_settings.sh.)
TEST(TZyrUser, APipeOrADeviceInTheFilesPlaceIsRefusedAndKept) {
    const struct {
        const char* kind;
        // Each function puts its object at the path and returns false on failure. They capture
        // nothing, so they convert to plain function pointers.
        bool (*make)(const std::string& path);
    } cases[] = {
        {"pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
        {"device",
         [](const std::string& path) {
             std::error_code error;
             // A link to an existing device needs no special rights, unlike creating a device
             // node. Writes to /dev/full fail as if the disk were full.
             std::filesystem::create_symlink("/dev/full", path, error);
             return !error;
         }},
        {"link to a folder",
         [](const std::string& path) {
             std::error_code error;
             std::filesystem::create_directory(path + ".folder", error);
             // The real folder stands beside the link under the name with ".folder" added, so the
             // link has a target that exists.
             if (!error) std::filesystem::create_directory_symlink(path + ".folder", path, error);
             return !error;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const SettingsFolders folders = FreshFolders();
        const std::string path = cl::Utf8Encode(IniIn(folders.userDir));
        ASSERT_TRUE(c.make(path));
        WriteIni(IniIn(folders.programDir), {{u"Lang", u"PL"}});
        // symlink_status looks at the entry itself without following it, so both links report as
        // symlinks. Following them would still show a device or a folder, and would not tell
        // whether the link itself had been kept.
        const auto before = std::filesystem::symlink_status(path).type();
        TZyrUser user;
        user.LoadUserINI(folders);
        EXPECT_EQ(user.FLangSet, ls_PL);
        // Asks for cl::Exception in particular, so an exception of an unrelated type also fails
        // the test.
        EXPECT_THROW(user.SaveUserINI(folders), cl::Exception);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
    }
}
#endif

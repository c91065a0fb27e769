/*
 * Checks how INI text is read, changed and written back, first in memory and then through files on
 * disk. The memory tests load literal lines with FromText, act on the object and compare either
 * single values or the full text from GetStrings. Where a file test saves something, it destroys
 * the first object before a second one, or a look at the raw bytes, shows what was saved. The last
 * test runs random changes on a MemIniFile and on PlainIni, a plain model of the same rules, and
 * requires the same answers from both.
 */
#include "classlib/io/IniFile.h"
#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/StringList.h"
#include "classlib/text/Utf8.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

using cl::ustring;

namespace {

std::unique_ptr<cl::MemIniFile> FromText(cl::ustring_view text) {
    auto ini = std::make_unique<cl::MemIniFile>();
    cl::StringList lines;
    lines.SetText(text);
    ini->SetStrings(lines);
    return ini;
}

// [Main] comes back later as [main], and Name as name, so a lookup that took the last match or
// minded case would give another answer. One section has a header and nothing else, another just a
// comment.
const char16_t kSample[] = u"; settings\r\n"
                           u"[Main]\r\n"
                           u"  Name  =  Zyr  \r\n"
                           u"Empty=\r\n"
                           u"Hex=0x1F\r\n"
                           u"Dollar=$10\r\n"
                           u"Short=0x\r\n"
                           u"Bad=12a\r\n"
                           u"Neg=-7\r\n"
                           u"Flag=2\r\n"
                           u"Off=0\r\n"
                           u"name=second\r\n"
                           u";Commented=1\r\n"
                           u"Quoted=\"in quotes\"\r\n"
                           u"[Header Only]\r\n"
                           u"[main]\r\n"
                           u"Later=1\r\n"
                           u"[Comments Only]\r\n"
                           u"; nothing\r\n";

TEST(MemIniFile, ReadsWithTheProfileRules) {
    const auto owner = FromText(kSample);
    cl::MemIniFile& ini = *owner;
    struct Case {
        const char16_t* key;
        const char16_t* expected;
    };
    const Case strings[] = {
        {u"Name", u"Zyr"}, // blanks around keys and values are trimmed
        {u"NAME", u"Zyr"}, // keys ignore case; the first match wins
        {u"Empty", u""}, // present but empty: not the default
        {u"Missing", u"default"}, // absent: the default
        {u";Commented", u"default"}, // comments are no keys
        {u"Later", u"default"}, // the first [Main] wins
        {u"Quoted", u"\"in quotes\""},
    };
    for (const auto& c : strings)
        EXPECT_EQ(ini.ReadString(u"MAIN", c.key, u"default"), c.expected) << cl::Utf8Encode(c.key);

    struct IntCase {
        const char16_t* key;
        int expected;
    };
    // 99 occurs nowhere in the sample, so it proves that the default was returned: for a prefix
    // without digits (0x), for a trailing letter (12a), for an empty value and for an absent key.
    // Both 0x and $ introduce hexadecimal, hence 31 and 16.
    const IntCase integers[] = {
        {u"Hex", 31}, {u"Dollar", 16}, {u"Short", 99}, {u"Bad", 99}, {u"Neg", -7}, {u"Empty", 99}, {u"Missing", 99},
    };
    for (const auto& c : integers) EXPECT_EQ(ini.ReadInteger(u"Main", c.key, 99), c.expected) << cl::Utf8Encode(c.key);

    EXPECT_TRUE(ini.ReadBool(u"Main", u"Flag", false)); // any non-zero number
    EXPECT_FALSE(ini.ReadBool(u"Main", u"Off", true));
    EXPECT_TRUE(ini.ReadBool(u"Main", u"Missing", true));
    EXPECT_FALSE(ini.ReadBool(u"Main", u"Name", false)); // not a number: the default
}

TEST(MemIniFile, SectionExistsOnlyWithAnEntry) {
    const auto owner = FromText(kSample);
    cl::MemIniFile& ini = *owner;
    EXPECT_TRUE(ini.SectionExists(u"main"));
    EXPECT_FALSE(ini.SectionExists(u"Header Only"));
    EXPECT_FALSE(ini.SectionExists(u"Comments Only"));
    EXPECT_FALSE(ini.SectionExists(u"Nowhere"));
    EXPECT_TRUE(ini.ValueExists(u"Main", u"empty"));
    EXPECT_FALSE(ini.ValueExists(u"Main", u"Commented"));
}

TEST(MemIniFile, ReadSectionKeepsFileOrder) {
    const auto owner = FromText(u"[S]\nb=1\na=2\nb=3\n[T]\nx=1\n");
    cl::MemIniFile& ini = *owner;
    cl::StringList keys;
    ini.ReadSection(u"s", keys);
    // A repeated key is listed as often as it occurs; nothing is merged or sorted.
    EXPECT_EQ(keys.Text(), u"b\r\na\r\nb\r\n");
    // The list still holds the keys from before. Had the call appended to it, index 1 would be the
    // bare "a" and not "a=2".
    ini.ReadSectionValues(u"S", keys);
    EXPECT_EQ(keys[1], u"a=2");
    ini.ReadSections(keys);
    EXPECT_EQ(keys.Text(), u"S\r\nT\r\n");
}

TEST(MemIniFile, WritesUpdateInPlaceAndAppendNewKeysAndSections) {
    const auto owner = FromText(u"[A]\nx=1\n; note\ny=2\n");
    cl::MemIniFile& ini = *owner;
    // Section and key are found despite the other case, and the line keeps its old place and
    // spelling: x=10, not X=10.
    ini.WriteString(u"a", u"X", u"10");
    ini.WriteInteger(u"A", u"z", -5);
    ini.WriteBool(u"B", u"on", true);
    ini.WriteBool(u"B", u"off", false);
    cl::StringList lines;
    ini.GetStrings(lines);
    // The key z goes to the end of [A], the unknown section B is created at the end, and true and
    // false are stored as 1 and 0. The comment stays between x and y, and GetStrings closes each
    // section with an empty line.
    EXPECT_EQ(lines.Text(), u"[A]\r\nx=10\r\n; note\r\ny=2\r\nz=-5\r\n\r\n[B]\r\non=1\r\noff=0\r\n\r\n");
    ini.DeleteKey(u"A", u"y");
    ini.EraseSection(u"b");
    EXPECT_FALSE(ini.SectionExists(u"B"));
    EXPECT_EQ(ini.ReadString(u"A", u"y", u"gone"), u"gone");
    EXPECT_EQ(ini.ReadInteger(u"A", u"z", 0), -5);
}

// Lookups go through an index of upper-cased names; every change to the
// entries keeps it in step, so the first match in file order still wins.
TEST(MemIniFile, TheFirstMatchWinsAfterEveryKindOfChange) {
    const auto owner = FromText(u"[S]\nkey=1\nKEY=2\nKey=3\n[s]\nkey=4\n[T]\nx=1\n");
    cl::MemIniFile& ini = *owner;
    EXPECT_EQ(ini.ReadString(u"s", u"kEy", u""), u"1");
    // Removes key=1 alone, which uncovers KEY=2 as the next first match.
    ini.DeleteKey(u"S", u"key");
    EXPECT_EQ(ini.ReadString(u"S", u"key", u""), u"2");
    ini.WriteString(u"S", u"Key", u"20");
    EXPECT_EQ(ini.ReadString(u"S", u"KEY", u""), u"20");
    ini.DeleteKey(u"S", u"key");
    ini.DeleteKey(u"S", u"key");
    // The second [S] is not searched while the first one is there.
    EXPECT_EQ(ini.ReadString(u"S", u"key", u"none"), u"none");
    // The first [S] has no keys left but still exists, so the new key goes there and not into [s].
    ini.WriteString(u"S", u"new", u"5");
    EXPECT_EQ(ini.ReadString(u"s", u"NEW", u""), u"5");
    // Takes both [S] and [s]; if only the first went, the next read would find key=4.
    ini.EraseSection(u"s");
    EXPECT_EQ(ini.ReadString(u"S", u"key", u"none"), u"none");
    EXPECT_EQ(ini.ReadString(u"T", u"x", u""), u"1");
    ini.WriteString(u"s", u"key", u"6");
    EXPECT_EQ(ini.ReadString(u"S", u"KEY", u""), u"6");
    cl::StringList lines;
    ini.GetStrings(lines);
    EXPECT_EQ(lines.Text(), u"[T]\r\nx=1\r\n\r\n[s]\r\nkey=6\r\n\r\n");
    ini.Clear();
    EXPECT_EQ(ini.ReadString(u"s", u"key", u"none"), u"none");
    ini.SetStrings(lines);
    EXPECT_EQ(ini.ReadString(u"T", u"X", u""), u"1");
    // Letters beyond ASCII fold as the comparison folds them.
    ini.WriteString(u"Źródła", u"Łódź", u"7");
    EXPECT_EQ(ini.ReadString(u"źRÓDŁA", u"łÓDŹ", u""), u"7");
}

// Deletes leave the rest in file order and the first match first, whether
// the deleted entries are still in the lists or already swept out of them.
TEST(MemIniFile, ManyDeletesKeepTheRestInOrderAndTheFirstMatchFirst) {
    const auto owner = FromText(u"[A]\nk0=0\nk1=1\n; note\nk2=2\nk3=3\nk4=4\nk3=33\nk5=5\n"
                                u"[S0]\nx=0\n[S1]\nx=1\n[S2]\nx=2\n[s1]\nx=11\n[S3]\nx=3\n[S4]\nx=4\n");
    cl::MemIniFile& ini = *owner;
    // After deleting key, k3 is the value a read of that name gives and keys is the list of names
    // still there.
    struct Step {
        const char16_t* key;
        const char16_t* k3;
        const char16_t* keys;
    };
    // The name k3 occurs twice: its first delete uncovers 33, its second leaves the default. The
    // last row deletes a name that is not there and expects no change.
    const Step steps[] = {
        {u"k0", u"3", u"k1,k2,k3,k4,k3,k5"}, {u"K3", u"33", u"k1,k2,k4,k3,k5"}, {u"k4", u"33", u"k1,k2,k3,k5"},
        {u"k1", u"33", u"k2,k3,k5"},         {u"k3", u"gone", u"k2,k5"},        {u"absent", u"gone", u"k2,k5"},
    };
    cl::StringList keys;
    for (const Step& step : steps) {
        ini.DeleteKey(u"a", step.key);
        SCOPED_TRACE(std::string(step.key, step.key + std::char_traits<char16_t>::length(step.key)));
        EXPECT_EQ(ini.ReadString(u"A", u"k3", u"gone"), step.k3);
        ini.ReadSection(u"A", keys);
        EXPECT_EQ(keys.CommaText(), step.keys);
    }
    // The erase of s1 takes [S1] with x=1 and [s1] with x=11, and the unknown name changes
    // nothing. A, S2 and S4 stay.
    for (const char16_t* section : {u"s1", u"S3", u"nowhere", u"S0"}) ini.EraseSection(section);
    EXPECT_EQ(ini.ReadString(u"S1", u"x", u"gone"), u"gone");
    EXPECT_EQ(ini.ReadString(u"S4", u"x", u""), u"4");
    ini.WriteString(u"S1", u"x", u"new");
    cl::StringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(sections.CommaText(), u"A,S2,S4,S1");
    cl::StringList lines;
    ini.GetStrings(lines);
    EXPECT_EQ(lines.Text(), u"[A]\r\n; note\r\nk2=2\r\nk5=5\r\n\r\n[S2]\r\nx=2\r\n\r\n[S4]\r\nx=4\r\n\r\n"
                            u"[S1]\r\nx=new\r\n\r\n");
}

TEST(IniFile, PrivateProfileReadingDropsEnclosingQuotes) {
    const auto path = classlib_test::TempPath(u"quotes.ini");
    {
        // The end of this block destroys the object, which writes the file; the reads below come
        // from a second object that loads it.
        cl::IniFile ini(path);
        ini.WriteString(u"S", u"double", u"\"a b\"");
        ini.WriteString(u"S", u"single", u"'c'");
        ini.WriteString(u"S", u"unmatched", u"\"d'");
        ini.WriteString(u"S", u"one", u"\"");
    }
    cl::IniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"S", u"double", u""), u"a b");
    EXPECT_EQ(ini.ReadString(u"S", u"single", u""), u"c");
    // Quotes come off only as a pair of the same kind; a single character cannot be such a pair,
    // although it is both first and last.
    EXPECT_EQ(ini.ReadString(u"S", u"unmatched", u""), u"\"d'");
    EXPECT_EQ(ini.ReadString(u"S", u"one", u""), u"\"");
    EXPECT_EQ(ini.ReadString(u"S", u"absent", u"dflt"), u"dflt");
}

TEST(IniFile, FlushesOnDestructionAndMissingFileIsEmpty) {
    const auto path = classlib_test::TempPath(u"settings.ini");
    cl::DeleteFile(path);
    {
        cl::IniFile ini(path);
        EXPECT_FALSE(ini.SectionExists(u"User"));
        ini.WriteString(u"User", u"Lang", u"PL");
        ini.WriteBool(u"User", u"FreqCaseSens", true);
    }
    EXPECT_EQ(classlib_test::Bytes(path), "[User]\r\nLang=PL\r\nFreqCaseSens=1\r\n\r\n");
    cl::IniFile again(path);
    EXPECT_EQ(again.ReadString(u"user", u"lang", u""), u"PL");
}

TEST(IniFile, AFailedWriteRaisesFromUpdateFileButNotFromTheDestructor) {
    const auto path = classlib_test::TempPath(u"no-folder") + cl::PathDelim + u"x.ini";
    auto ini = std::make_unique<cl::IniFile>(path);
    ini->WriteString(u"S", u"k", u"v");
    EXPECT_THROW(ini->UpdateFile(), cl::EStreamError);
    // The written value is still unsaved, so the destructor meets the same failure and has to keep
    // it to itself: an exception that leaves a destructor ends the program.
    EXPECT_NO_THROW(ini.reset());
}

TEST(MemIniFile, LoadsFromAndSavesToItsFile) {
    const auto path = classlib_test::TempPath(u"mem.ini");
    {
        cl::MemIniFile ini(path);
        ini.WriteString(u"S", u"k", u"v");
        ini.UpdateFile();
    }
    cl::MemIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"S", u"K", u""), u"v");
}

} // namespace

namespace {

// The rules of the memory INI spelt out plainly, lists searched from the
// start: the first section and the first key of a name are the ones read,
// written and deleted; an erase takes every section of the name.
class PlainIni {
public:
    // Expects a list that opens with a header: a key line before it would call back() on an empty
    // vector. Entries are split at the first equals sign and nothing is trimmed, so the lines must
    // come without stray blanks.
    explicit PlainIni(const cl::StringList& lines) {
        for (int i = 0; i < lines.Count(); ++i) {
            const ustring line = lines.Get(i);
            if (line.starts_with(u"[")) {
                sections_.push_back({line.substr(1, line.size() - 2), {}});
            } else if (const std::size_t equals = line.find(u'='); equals != ustring::npos) {
                sections_.back().keys.emplace_back(line.substr(0, equals), line.substr(equals + 1));
            }
        }
    }
    ustring Read(const ustring& section, const ustring& key) const {
        const Section* found = Find(section);
        // Without a section the iterator is an empty one that must not be compared or read; the
        // test of found in the next line sees to that.
        const auto entry = found ? FindKey(*found, key) : std::vector<std::pair<ustring, ustring>>::const_iterator();
        return found && entry != found->keys.end() ? entry->second : u"none";
    }
    void Write(const ustring& section, const ustring& key, const ustring& value) {
        // Find is const so that Read can share it. Casting the const away is allowed here because
        // this method is not const and the section belongs to the object.
        Section* found = const_cast<Section*>(Find(section));
        if (!found) found = &sections_.emplace_back(Section{section, {}});
        const auto entry = FindKey(*found, key);
        if (entry != found->keys.end())
            found->keys[static_cast<std::size_t>(entry - found->keys.begin())].second = value;
        else
            found->keys.emplace_back(key, value);
    }
    // Only the first match goes. The section stays even when this was its last key, and goes on
    // hiding later sections of the same name.
    void Delete(const ustring& section, const ustring& key) {
        Section* found = const_cast<Section*>(Find(section));
        if (!found) return;
        const auto entry = FindKey(*found, key);
        if (entry != found->keys.end()) found->keys.erase(entry);
    }
    void Erase(const ustring& section) {
        std::erase_if(sections_, [&](const Section& s) { return cl::AnsiSameText(s.name, section); });
    }
    // Must match the layout of GetStrings to the character, including the empty line after each
    // section and the header of a section without keys.
    ustring Text() const {
        ustring text;
        for (const Section& section : sections_) {
            text += u"[" + section.name + u"]\r\n";
            for (const auto& [key, value] : section.keys) text += key + u"=" + value + u"\r\n";
            text += u"\r\n";
        }
        return text;
    }

private:
    struct Section {
        ustring name;
        std::vector<std::pair<ustring, ustring>> keys;
    };
    const Section* Find(const ustring& name) const {
        for (const Section& section : sections_)
            if (cl::AnsiSameText(section.name, name)) return &section;
        return nullptr;
    }
    static std::vector<std::pair<ustring, ustring>>::const_iterator FindKey(const Section& section,
                                                                            const ustring& key) {
        return std::find_if(section.keys.begin(), section.keys.end(),
                            [&](const auto& entry) { return cl::AnsiSameText(entry.first, key); });
    }
    std::vector<Section> sections_;
};

} // namespace

// Names that repeat, in either case, through thousands of deletes, writes and
// erases, the erased entries swept out of the lists now and then: every read,
// and the whole text at the end, as the plain rules give them.
TEST(MemIniFile, RepeatedNamesFollowTheRulesThroughManyDeletes) {
    // The fixed seed repeats the same steps on each run of a build, so a reported step can be
    // reproduced.
    std::mt19937 random(47);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto sectionName = [&] { return (pick(2) ? u"s" : u"S") + cl::IntToStr(pick(6)); };
    const auto keyName = [&] { return (pick(2) ? u"k" : u"K") + cl::IntToStr(pick(12)); };
    cl::StringList lines;
    // Twenty sections share 6 names and 40 keys share 12, so repeats are certain. The values tell
    // the entries apart: key 7 of section 3 gets 307.
    for (int s = 0; s < 20; ++s) {
        lines.Add(u"[" + sectionName() + u"]");
        for (int k = 0; k < 40; ++k) lines.Add(keyName() + u"=" + cl::IntToStr(s * 100 + k));
    }
    cl::MemIniFile ini;
    ini.SetStrings(lines);
    PlainIni plain(lines);
    std::vector<std::string> differences;
    for (int step = 0; step < 4000 && differences.size() < 5; ++step) {
        const ustring section = sectionName();
        const ustring key = keyName();
        // Draws 0 to 13 delete, 14 to 18 write and 19 erases, which makes about 70% deletes, 25%
        // writes and 5% erases.
        const int what = pick(20);
        if (what < 14) {
            ini.DeleteKey(section, key);
            plain.Delete(section, key);
        } else if (what < 19) {
            const ustring value = u"w" + cl::IntToStr(step);
            ini.WriteString(section, key, value);
            plain.Write(section, key, value);
        } else {
            ini.EraseSection(section);
            plain.Erase(section);
        }
        const ustring read = ini.ReadString(section, key, u"none");
        if (read != plain.Read(section, key))
            differences.push_back("step " + std::to_string(step) + ": " + cl::Utf8Encode(read) + " for " +
                                  cl::Utf8Encode(plain.Read(section, key)));
    }
    EXPECT_EQ(differences, std::vector<std::string>());
    cl::StringList written;
    ini.GetStrings(written);
    EXPECT_EQ(written.Text(), plain.Text());
}

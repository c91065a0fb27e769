/*
 * Checks cl::StringList as a caller sees it: which entries a text parses into, what text comes
 * back, how sorting and case steer insertion and lookup, and how the list reads and writes streams
 * and files. Table rows pair an input with the result expected of it, and Items turns a list into
 * a vector so that one comparison covers count, order and content. In several other tests the
 * steps build on each other, because they share one list whose delimiter, sorting and duplicate
 * settings stay in force until changed.
 */
#include "classlib/text/StringList.h"
#include "classlib/core/Exception.h"
#include "classlib/io/MemoryStream.h"
#include "classlib/text/CodePage.h"
#include "tests/classlib/io/TempPath.h"

#include <gtest/gtest.h>

#include <vector>

using cl::StringList;
using cl::ustring;

namespace {

std::vector<ustring> Items(const cl::Strings& list) {
    std::vector<ustring> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
    return items;
}

TEST(StringList, DelimitedTextParse) {
    struct Case {
        ustring text;
        std::vector<ustring> items;
    };
    // The literal with \x1F is split in two because the a after it would be read as one more hex
    // digit. The text with a NUL gives its length, 5, since a conversion from a bare literal would
    // stop at the NUL.
    const Case cases[] = {
        {u"", {}},
        {u"a,b,c", {u"a", u"b", u"c"}},
        {u"  a , b ", {u"a", u"b"}},
        {u"a b,c", {u"a", u"b", u"c"}}, // a blank ends an unquoted item
        {u"a,,b", {u"a", u"", u"b"}},
        {u",a", {u"", u"a"}},
        {u"a,", {u"a", u""}}, // a trailing delimiter adds an empty item
        {u"a, ", {u"a"}}, // ... unless blanks follow it
        {u"\"a b\",c", {u"a b", u"c"}},
        {u"\"say \"\"hi\"\"\"", {u"say \"hi\""}},
        {u"\"open", {u"open"}}, // no closing quote: to the end
        {u"\"a\"b,c", {u"a", u"b", u"c"}},
        {u"\"\"", {u""}},
        {u"\x01\x1F"
         u"a\tb\x20",
         {u"a", u"b"}}, // blanks are codes 1-32
        {ustring(u"a\0b,c", 5), {ustring(u"a\0b", 3), u"c"}}, // NUL is an ordinary character
    };
    for (const auto& c : cases) {
        // A new list for each case, so no entries carry over from the case before.
        StringList list;
        list.SetDelimitedText(c.text);
        EXPECT_EQ(Items(list), c.items) << cl::Utf8Encode(c.text);
    }
}

TEST(StringList, DelimitedTextQuotesWhatTheParseWouldSplitAndRoundTrips) {
    struct Case {
        std::vector<ustring> items;
        ustring text;
    };
    // A lone empty item is written as a pair of quotes, because empty text parses back to no items
    // at all. Next to a delimiter, as in a,,b, an empty item needs no quotes.
    const Case cases[] = {
        {{u"a", u"b"}, u"a,b"}, {{u"a b", u"c"}, u"\"a b\",c"},
        {{u"x,y"}, u"\"x,y\""}, {{u"q\"q"}, u"\"q\"\"q\""},
        {{u""}, u"\"\""},       {{u"a", u"", u"b"}, u"a,,b"},
        {{u"a", u""}, u"a,"},   {{ustring(u"a\0b", 3)}, ustring(u"\"a\0b\"", 5)},
    };
    for (const auto& c : cases) {
        StringList list;
        for (const auto& item : c.items) list.Add(item);
        EXPECT_EQ(list.DelimitedText(), c.text);
        // The text is parsed into a second list, so the round trip cannot pass on entries left in
        // the first.
        StringList back;
        back.SetDelimitedText(list.DelimitedText());
        EXPECT_EQ(Items(back), c.items);
    }
}

TEST(StringList, DelimiterAndQuoteCanChange) {
    StringList list;
    list.SetDelimiter(u';');
    list.SetQuoteChar(u'\'');
    // With ; as the delimiter a comma is an ordinary character: a,b stays whole, while c;d needs
    // its quotes.
    list.SetDelimitedText(u"a,b;'c;d';e");
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"a,b", u"c;d", u"e"}));
    EXPECT_EQ(list.DelimitedText(), u"a,b;'c;d';e");
    // CommaText keeps to the comma and the double quote whatever the list's own settings are, so
    // now a,b is quoted and c;d is not.
    EXPECT_EQ(list.CommaText(), u"\"a,b\",c;d,e");
}

TEST(StringList, SpaceAsDelimiterSplitsWords) {
    StringList list;
    list.SetDelimiter(u' ');
    // A run of blanks counts as one break here and blanks at the ends add nothing, whereas two
    // commas in a row would give an empty item.
    list.SetDelimitedText(u"  one  two ");
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"one", u"two"}));
    list.SetDelimitedText(u"\"a b\" c");
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"a b", u"c"}));
}

TEST(StringList, TextJoinsWithCrLfAndSplitsAtAnyLineEnd) {
    StringList list{u"one", u"two"};
    EXPECT_EQ(list.Text(), u"one\r\ntwo\r\n");
    struct Case {
        ustring text;
        std::vector<ustring> items;
    };
    // CR LF is one line end but LF CR is two, which leaves an empty line between a and b. A line
    // end that closes the text starts no further entry, so a lone CR LF gives one empty entry and
    // empty text gives none.
    const Case cases[] = {
        {u"a\r\nb\r\n", {u"a", u"b"}},  {u"a\nb", {u"a", u"b"}}, {u"a\rb\r", {u"a", u"b"}},
        {u"a\n\rb", {u"a", u"", u"b"}}, {u"\r\n", {u""}},        {u"", {}},
    };
    for (const auto& c : cases) {
        // The same list serves the whole table, so SetText must also drop the entries of the case
        // before.
        list.SetText(c.text);
        EXPECT_EQ(Items(list), c.items) << cl::Utf8Encode(c.text);
    }
}

TEST(StringList, SortedAddKeepsOrderAndHandlesDuplicates) {
    StringList list;
    list.SetSorted(true);
    // Add returns the place the sorted list chose: b goes in front of m at 0, and z lands behind
    // both at 2.
    EXPECT_EQ(list.Add(u"m"), 0);
    EXPECT_EQ(list.Add(u"b"), 0);
    EXPECT_EQ(list.Add(u"z"), 2);
    EXPECT_EQ(list.Add(u"M"), -1); // duplicates ignored by default, case-insensitively
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"b", u"m", u"z"}));
    list.SetDuplicates(cl::Duplicates::Accept);
    // With Accept, B goes in before its equal b, which makes the list B, b, m, z and puts z at 3
    // for the search below.
    EXPECT_EQ(list.Add(u"B"), 0);
    EXPECT_EQ(list.Count(), 4);
    list.SetDuplicates(cl::Duplicates::Error);
    EXPECT_THROW(list.Add(u"z"), cl::EListError);
    // A sorted list refuses a position given by the caller, even 0 for a, where sorting would put
    // it anyway.
    EXPECT_THROW(list.Insert(0, u"a"), cl::EListError);
    int index = -1;
    EXPECT_TRUE(list.Find(u"Z", index));
    EXPECT_EQ(index, 3);
    // For a missing item the expected index is its insertion point: n belongs between m at 2 and z
    // at 3.
    EXPECT_FALSE(list.Find(u"n", index));
    EXPECT_EQ(index, 3);
}

TEST(StringList, SortedOrderUsesTheCaseFoldTableAndCustomComparators) {
    StringList list{u"żaba", u"Zebra", u"ąb", u"abc"};
    list.SetSorted(true);
    // Code-unit order of the upper-cased texts: Ą and Ż come after Z.
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"abc", u"Zebra", u"ąb", u"żaba"}));
    EXPECT_EQ(list.IndexOf(u"ŻABA"), 3);
    // A new comparator reorders a list that is already sorted, here by length 2, 3, 4, 5, and
    // later lookups go by it too.
    list.SetComparator(
        [](const ustring& a, const ustring& b) { return static_cast<int>(a.size()) - static_cast<int>(b.size()); });
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"ąb", u"abc", u"żaba", u"Zebra"}));
    EXPECT_EQ(list.IndexOf(u"xxxxx"), 3); // equal length counts as equal
}

TEST(StringList, IndexOfIgnoresCaseUnlessAskedNotTo) {
    StringList list{u"Alpha", u"Łódź", u"beta"};
    EXPECT_EQ(list.IndexOf(u"ALPHA"), 0);
    EXPECT_EQ(list.IndexOf(u"łÓdŹ"), 1);
    EXPECT_EQ(list.IndexOf(u"gamma"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf(u"ALPHA"), -1);
    EXPECT_EQ(list.IndexOf(u"Alpha"), 0);
}

TEST(StringList, NamesAndValuesSplitAtTheFirstSeparator) {
    StringList list{u"Key=a=b", u"plain", u"Other=", u"=x"};
    EXPECT_EQ(list.Names(0), u"Key");
    EXPECT_EQ(list.ValueFromIndex(0), u"a=b");
    EXPECT_EQ(list.Names(1), u"");
    EXPECT_EQ(list.Values(u"KEY"), u"a=b");
    // An empty value and a missing name both read as an empty string; IndexOfName tells them
    // apart.
    EXPECT_EQ(list.Values(u"other"), u"");
    EXPECT_EQ(list.Values(u"missing"), u"");
    EXPECT_EQ(list.IndexOfName(u"other"), 2);
    // The name is matched without regard to case, but the entry is rewritten with the spelling
    // passed in, so Key becomes key.
    list.SetValues(u"key", u"new");
    EXPECT_EQ(list[0], u"key=new");
    list.SetValues(u"Added", u"1");
    EXPECT_EQ(list[4], u"Added=1");
    // Setting an empty value removes the entry, although Other= held an empty value before.
    list.SetValues(u"other", u"");
    EXPECT_EQ(list.IndexOfName(u"other"), -1);
}

TEST(StringList, ObjectsTravelWithTheirEntries) {
    // The addresses of these locals serve as the objects; their values are not read.
    int a = 0, b = 0;
    StringList list;
    list.AddObject(u"a", &a);
    list.AddObject(u"b", &b);
    list.Move(0, 1);
    EXPECT_EQ(list.Objects(0), &b);
    EXPECT_EQ(list.Objects(1), &a);
    EXPECT_EQ(list.IndexOfObject(&a), 1);
    StringList copy;
    copy.Assign(list);
    EXPECT_EQ(copy.Objects(1), &a);
    EXPECT_THROW(list.Objects(2), cl::EListError);
    EXPECT_THROW(list.Delete(-1), cl::EListError);
}

TEST(StringList, ChangeFiresOnceAfterAnUpdateBlock) {
    StringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.Add(u"x");
    EXPECT_EQ(changes, 1);
    // Three entries arrive but one notice is expected; a notice for each would bring the count
    // from 1 to 4 at least.
    list.SetText(u"a\nb\nc");
    EXPECT_EQ(changes, 2);
}

TEST(StringList, LoadsAndSavesThroughStreamsAndFiles) {
    cl::MemoryStream stream(std::string("first\r\nsecond\nthird"));
    StringList list;
    list.LoadFromStream(stream);
    EXPECT_EQ(Items(list), (std::vector<ustring>{u"first", u"second", u"third"}));

    // The three leading bytes are the UTF-8 byte order mark. It makes the loader decode the rest
    // as UTF-8 and must not end up in the first entry.
    cl::MemoryStream utf8(std::string("\xEF\xBB\xBF\xC5\x82\xC3\xB3\xC5\xBC"
                                      "ko"));
    list.LoadFromStream(utf8);
    EXPECT_EQ(list[0], u"łóżko");

    const ustring path = classlib_test::TempPath(u"strings.txt");
    StringList out{u"a", u"b"};
    out.SaveToFile(path);
    EXPECT_EQ(classlib_test::Bytes(path), "a\r\nb\r\n");
    StringList in;
    in.LoadFromFile(path);
    EXPECT_EQ(Items(in), (std::vector<ustring>{u"a", u"b"}));
    EXPECT_THROW(in.LoadFromFile(classlib_test::TempPath(u"missing.txt")), cl::EFOpenError);
}

TEST(StringList, SavesInTheSystemCodePage) {
    StringList list{u"zażółć"};
    cl::MemoryStream stream;
    list.SaveToStream(stream);
    // The expected bytes come from the system code page itself, so the test does not depend on
    // which one the machine uses.
    EXPECT_EQ(stream.Bytes(), cl::CodePage::System().FromUnicode(u"zażółć\r\n"));
}

} // namespace

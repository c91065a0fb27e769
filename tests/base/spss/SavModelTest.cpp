/*
 * Tests the objects that hold a file's dictionary and its frequency tables, built by hand without
 * any data file. Collections of label lists and missing-value lists store equal entries once and
 * hand out the stored one, which variables then refer to. Frequency rows keep their own text but
 * only point to their labels. Several tests therefore destroy the source first and read the copy
 * afterwards, to show what a copy owns.
 */
#include "base/spss/TXWSPSSMisColl.h"
#include "base/spss/TXWSPSSMisRange.h"
#include "base/spss/TXWSPSSMisValue.h"
#include "base/spss/TXWSPSSValColl.h"
#include "base/spss/TXWSPSSVarList.h"
#include "base/spss/freq/TXWSPSSFreqList.h"
#include "classlib/text/StrUtils.h"
#include "tests/base/spss/SavTestHelpers.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace xw;

namespace {

std::unique_ptr<TXWSPSSValList> Labels(std::initializer_list<std::pair<double, const char16_t*>> labels) {
    auto list = std::make_unique<TXWSPSSValList>();
    for (const auto& [value, label] : labels) list->Add(std::make_unique<TXWSPSSVal>(value, label));
    return list;
}

// Sets the size in three places, as the format holds it in one byte and the long sizes hold it as
// an int. Sizes passed here must stay within 255, or the format's byte would wrap around.
std::unique_ptr<TXWSPSSVar> Var(const char16_t* id, int size, int prec = 0, TXWSPSSVarKind kind = vkNumeric) {
    auto var = std::make_unique<TXWSPSSVar>();
    var->SetID(id);
    var->SetShortID(id);
    var->FFormat.Size = static_cast<uint8_t>(size);
    var->FFormat.Prec = static_cast<uint8_t>(prec);
    var->FSizeLong = var->FSizeLongSAV = size;
    var->SetKind(kind);
    return var;
}

} // namespace

TEST(TXWSPSSValList, SameLabelsIgnoreOrderAndCase) {
    auto yesNo = Labels({{1, u"Yes"}, {2, u"No"}});
    EXPECT_TRUE(yesNo->IsSame(*Labels({{2, u"no"}, {1, u"YES"}})));
    // The shorter list is a subset of the other, so comparing only its own entries would wrongly
    // succeed.
    EXPECT_FALSE(Labels({{1, u"Yes"}})->IsSame(*yesNo));
    EXPECT_FALSE(yesNo->IsSame(*Labels({{1, u"Yes"}, {3, u"No"}})));
    EXPECT_FALSE(yesNo->IsSame(*Labels({{1, u"Yes"}, {2, u"Nope"}})));
    EXPECT_EQ(yesNo->ValByValue(2)->FLabel, u"No");
    EXPECT_EQ(yesNo->ValByValue(3), nullptr);
    // Two labels have indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(yesNo->ValAt(2), cl::EListError);
}

// The result is the index of the stored list: an equal list, here in another order and case, gives
// back 0 and leaves the count alone.
TEST(TXWSPSSValColl, EqualListsAreStoredOnce) {
    TXWSPSSValColl coll;
    EXPECT_EQ(coll.AddOrReuse(Labels({{1, u"Yes"}, {2, u"No"}})), 0);
    EXPECT_EQ(coll.AddOrReuse(Labels({{2, u"NO"}, {1, u"yes"}})), 0);
    EXPECT_EQ(coll.AddOrReuse(Labels({{1, u"Yes"}})), 1);
    EXPECT_EQ(coll.Count(), 2);
}

TEST(TXWSPSSMisColl, FindOrCreateComparesKindAndValues) {
    TXWSPSSMisColl coll;
    // There are three slots whatever the kind. A count of 1 or 2 uses that many single values; -2
    // reads the first two slots as a range, and -3 adds the third as a single value. Unused slots
    // are 0.
    const std::array<double, 3> nine{9, 0, 0}, nines{9, 99, 0}, range{7, 9, 0}, rangeAndValue{7, 9, 99};
    TXWSPSSMisList* one = coll.MisListByValFindOrCreate(1, nine);
    EXPECT_EQ(coll.MisListByValFindOrCreate(1, nine), one);
    TXWSPSSMisList* two = coll.MisListByValFindOrCreate(2, nines);
    EXPECT_NE(two, one);
    EXPECT_EQ(coll.Count(), 2);
    TXWSPSSMisList* ranged = coll.MisListByValFindOrCreate(-2, range);
    // Both have the range 7 to 9, but the kinds differ, so a new list is made.
    EXPECT_NE(coll.MisListByValFindOrCreate(-3, rangeAndValue), ranged);
    EXPECT_EQ(coll.Count(), 4);
    // Both ends of the range belong to it: 7 and 9 are missing, 6.99 and 9.01 are not.
    for (double missing : {7.0, 8.5, 9.0}) EXPECT_TRUE(ranged->IsMis(missing)) << missing;
    EXPECT_FALSE(ranged->IsMis(9.01));
    EXPECT_FALSE(ranged->IsMis(6.99));
    // Lists keep the order in which they were made, so index 3 is the range with the extra value
    // 99.
    EXPECT_TRUE(coll.MisListAt(3)->IsMis(99));
    EXPECT_TRUE(coll.MisListAt(3)->IsSameMis(-3, rangeAndValue));
    EXPECT_FALSE(coll.MisListAt(3)->IsSameMis(-2, range));
}

TEST(TXWSPSSVarList, NameSearchResumesAtThePreviousHit) {
    TXWSPSSVarList list;
    for (const char16_t* id : {u"A", u"B", u"C"}) list.Add(Var(id, 1));
    // Sets the place where the next search starts; from the last entry it has to wrap round to
    // reach A.
    list.FByIDLastIndex = 2;
    EXPECT_EQ(list.VarByID(u"a"), list.VarAt(0)); // probes C, then A
    EXPECT_EQ(list.FByIDLastIndex, 0);
    // A name that is not found leaves the index at the previous hit.
    EXPECT_EQ(list.VarByID(u"zz"), nullptr);
    EXPECT_EQ(list.FByIDLastIndex, 0);
    // The search by short name moves the same index as the search by full name.
    EXPECT_EQ(list.VarByShortID(u"c"), list.VarAt(2));
    EXPECT_EQ(list.FByIDLastIndex, 2);
}

TEST(TXWSPSSVar, FormatsAndRange) {
    auto five = Var(u"a", 5);
    auto eight = Var(u"b", 8, 3);
    auto text = Var(u"c", 40, 0, vkString);
    auto money = Var(u"d", 8, 2);
    EXPECT_EQ(five->NIPOFormat(), u"5");
    // The first number is the width less the decimals: 8 - 3 = 5, and for the next one 8 - 2 = 6.
    // The SPSS format names the whole width instead, F8.2.
    EXPECT_EQ(eight->NIPOFormat(), u"5.3");
    EXPECT_EQ(money->NIPOFormat(), u"6.2");
    EXPECT_EQ(text->SPSSFormat(), u"A40");
    EXPECT_EQ(five->SPSSFormat(), u"F5");
    EXPECT_EQ(money->SPSSFormat(), u"F8.2");

    // After the reset there is no range, and both ends read as empty text rather than as a number.
    five->ResetMinMax();
    EXPECT_EQ(five->GetMinValStr(), u"");
    EXPECT_EQ(five->GetMaxValStr(), u"");
    five->SetMinVal(3);
    // The setters only widen the range: 5 does not raise a minimum of 3, while below it does raise
    // a maximum of 3.
    five->SetMinVal(5);
    five->SetMaxVal(3);
    five->SetMaxVal(5);
    EXPECT_EQ(five->GetMinValStr(), u"3");
    EXPECT_EQ(five->GetMaxValStr(), u"5");
}

TEST(TXWSPSSVar, IdIsUpperCasedAndPositionCountsFromOne) {
    auto var = Var(u"q1", 2);
    var->SetID(u"Zażółć");
    // Upper-casing has to cover letters beyond ASCII too.
    EXPECT_EQ(var->ID(), u"ZAŻÓŁĆ");
    var->SetPos(3);
    // Position 0 is refused before anything is stored, so the earlier 3 remains.
    EXPECT_THROW(var->SetPos(0), cl::EAssertionFailed);
    EXPECT_EQ(var->Pos(), 3);
}

TEST(TXWSPSSVar, ValStrDropsTheLeadingZero) {
    auto var = Var(u"v", 5, 2);
    // The expected point is replaced by the current decimal separator, so the test holds in any
    // locale.
    EXPECT_EQ(var->ValStr(0.5), cl::ustring(u".50").replace(0, 1, 1, cl::CurrentFormatSettings().DecimalSeparator));
    EXPECT_EQ(var->ValStr(-0.5).substr(0, 1), u"-");
    // The zero is dropped after a minus sign as well: "-.50" has four characters.
    EXPECT_EQ(var->ValStr(-0.5).size(), 4u);
    // With two decimals the value is 123.46, six characters for a width of five, so asterisks fill
    // the field.
    EXPECT_EQ(var->ValStr(123.456), u"*****");
    // The text is not padded to the width of 3.
    EXPECT_EQ(Var(u"w", 3)->ValStr(42), u"42");
}

TEST(TXWSPSSVar, DescOrIdAndMissing) {
    auto var = Var(u"v", 2);
    EXPECT_EQ(var->DescOrID(), u"V");
    var->SetDesc(u"  Label ");
    EXPECT_EQ(var->DescOrID(), u"Label");
    // A variable without a missing-value list has no missing values.
    EXPECT_FALSE(var->IsMis(9));
    TXWSPSSMisColl coll;
    const std::array<double, 3> nine{9, 0, 0};
    var->SetMisList(coll.MisListByValFindOrCreate(1, nine));
    EXPECT_TRUE(var->IsMis(9));
}

TEST(TXWSPSSVar, CopyOwnsDeepCopiesOfItsLists) {
    auto labels = Labels({{1, u"Yes"}});
    TXWSPSSMisColl coll;
    const std::array<double, 3> range{7, 9, 0};
    auto var = Var(u"v", 4, 1);
    var->SetShortID(u"SHORT");
    var->SetDesc(u"label");
    var->SetValList(labels.get());
    var->SetMisList(coll.MisListByValFindOrCreate(-2, range));
    var->FMinFromData = true;
    var->FFreqList = std::make_unique<TXWSPSSFreqList>();
    // The name, label, size and both lists are carried over. The short name, the mark that the
    // minimum came from data, and the frequency table start afresh.
    auto copy = TXWObject::Copy<TXWSPSSVar>(var.get());
    EXPECT_EQ(copy->ID(), u"V");
    EXPECT_EQ(copy->ShortID(), u"");
    EXPECT_EQ(copy->Desc(), u"label");
    EXPECT_EQ(copy->Size(), 4);
    EXPECT_FALSE(copy->FMinFromData);
    EXPECT_EQ(copy->FFreqList, nullptr);
    ASSERT_NE(copy->ValList(), nullptr);
    EXPECT_NE(copy->ValList(), labels.get());
    EXPECT_EQ(copy->ValList()->ValAt(0)->FLabel, u"Yes");
    EXPECT_NE(copy->MisList(), var->MisList());
    EXPECT_TRUE(copy->IsMis(8));
    // With the source and its labels gone, the copy still has to answer from its own list.
    var.reset();
    labels.reset();
    EXPECT_TRUE(copy->IsMis(8));
}

TEST(TXWSPSSFreq, LabelOfMissingRowsIsSysmis) {
    TXWSPSSVal label(9, u"Refused");
    TXWSPSSFreqList rows;
    rows.AddFreq(u"9", 3, true, &label);
    rows.AddFreq(u"1", 2, false, &label);
    rows.AddFreq(u"2", 1, false, nullptr);
    // The missing flag wins over the label, although the row has one.
    EXPECT_EQ(rows.FreqAt(0)->FreqLabel(), u"sysmis");
    EXPECT_EQ(rows.FreqAt(1)->FreqLabel(), u"Refused");
    EXPECT_EQ(rows.FreqAt(2)->FreqLabel(), u"");
    auto copy = TXWObject::Copy<TXWSPSSFreq>(rows.FreqAt(1));
    // The label is shared, not copied, so it must outlive the row and its copies.
    EXPECT_EQ(copy->FFreqXWVal, &label);
    EXPECT_EQ(copy->FFreqCount, 2);
}

// A row copied out of its list owns its text: it reads it whole after the
// list, and the blocks that held the row's text there, are gone.
TEST(TXWSPSSFreq, ACopyOfARowKeepsItsTextAfterTheListIsGone) {
    TXWSPSSVal label(1, u"One");
    auto rows = std::make_unique<TXWSPSSFreqList>();
    rows->AddFreq(u" 1", 4, false, &label);
    rows->AddFreq(u"", 1, false, nullptr);
    auto copy = TXWObject::Copy<TXWSPSSFreq>(rows->FreqAt(0));
    auto emptyCopy = TXWObject::Copy<TXWSPSSFreq>(rows->FreqAt(1));
    // Copied from a copy, which is itself released further down: each copy must hold its text on
    // its own, not lean on the one before.
    auto copyOfCopy = TXWObject::Copy<TXWSPSSFreq>(copy.get());
    rows.reset();
    EXPECT_EQ(copy->FFreqValue, u" 1");
    EXPECT_EQ(copy->FFreqCount, 4);
    EXPECT_EQ(copy->FreqLabel(), u"One");
    EXPECT_EQ(emptyCopy->FFreqValue, u"");
    copy.reset();
    EXPECT_EQ(copyOfCopy->FFreqValue, u" 1");
}

// Rows and their texts are kept in blocks of the list's own: as the list
// grows past many blocks, and past a text larger than a block, every row
// stays where it was made and keeps its text, whether no room, less, as much
// or more was reserved ahead.
TEST(TXWSPSSFreqList, RowsStayInPlaceWithTheirTextsAsTheListGrows) {
    TXWSPSSVal label(1, u"One");
    // Gives texts of 1 to 44 characters, different for each row: 41 becomes one x and "41".
    const auto text = [](int i) { return cl::ustring(static_cast<size_t>(i % 40), u'x') + cl::IntToStr(i); };
    // About a million UTF-16 units, or 2 MB, placed in the middle so that ordinary rows come
    // before and after it.
    const cl::ustring huge(size_t{1} << 20, u'h');
    constexpr int kRows = 70000;
    // Reserves 0, 35000, 70000 and 140000 rows for the 70000 that are added.
    for (const size_t reserved : {size_t{0}, size_t{kRows / 2}, size_t{kRows}, size_t{2 * kRows}}) {
        SCOPED_TRACE(reserved);
        TXWSPSSFreqList rows;
        rows.Reserve(reserved);
        std::vector<const TXWSPSSFreq*> made;
        for (int i = 0; i < kRows; ++i) {
            // The view may point to a temporary text that is gone when the statement ends, so the
            // list has to copy it. The factors 7 and 3 let each mix of flag and label occur within
            // 21 rows.
            made.push_back(rows.AddFreq(i == kRows / 2 ? cl::ustring_view(huge) : text(i), i, i % 7 == 0,
                                        i % 3 == 0 ? &label : nullptr));
        }
        ASSERT_EQ(rows.Count(), kRows);
        // Checked only after the last row is in, so that a row moved or overwritten by later
        // growth is noticed.
        for (int i = 0; i < kRows; ++i) {
            const TXWSPSSFreq* row = rows.FreqAt(i);
            ASSERT_EQ(row, made[static_cast<size_t>(i)]) << i;
            ASSERT_EQ(row->FFreqValue, i == kRows / 2 ? huge : text(i)) << i;
            ASSERT_EQ(row->FFreqCount, i) << i;
            ASSERT_EQ(row->FFreqIsMis, i % 7 == 0) << i;
            ASSERT_EQ(row->FFreqXWVal, i % 3 == 0 ? &label : nullptr) << i;
        }
    }
}

// Copying a list copies its rows with their texts, trailing spaces and missing flags included; the
// labels remain pointers to objects outside it.
TEST(TXWSPSSFreqList, CopyKeepsItsRowsAfterTheSourceIsGone) {
    TXWSPSSVal label(9, u"Refused");
    auto rows = std::make_unique<TXWSPSSFreqList>();
    rows->AddFreq(u"9 ", 3, true, &label);
    rows->AddFreq(u"a longer value text", 2, false, nullptr);
    auto copy = TXWObject::Copy<TXWSPSSFreqList>(rows.get());
    rows.reset();
    ASSERT_EQ(copy->Count(), 2);
    EXPECT_EQ(copy->FreqAt(0)->FFreqValue, u"9 ");
    EXPECT_EQ(copy->FreqAt(0)->FreqLabel(), u"sysmis");
    EXPECT_EQ(copy->FreqAt(1)->FFreqValue, u"a longer value text");
    EXPECT_EQ(copy->FreqAt(1)->FFreqCount, 2);
    EXPECT_EQ(copy->FreqAt(1)->FFreqXWVal, nullptr);
}

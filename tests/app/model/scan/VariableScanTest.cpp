/*
 * Runs the variable scan over copies of the data built in memory, and once over a file on disk,
 * and checks the bounds it leaves in the variables. A copy holds fixed-width records, which the
 * scan cuts into one field per variable in list order. The cases cover where bounds come from
 * (value labels or data, less the missing values), copies that end early, reads that raise, and
 * copies large enough to be read in chunks. A scan that raises must leave each variable as it was.
 */
#include "app/model/scan/VariableScan.h"

#include "classlib/core/Exception.h"
#include "classlib/io/Paths.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/text/FormatSettings.h"
#include "classlib/text/Utf8.h"
#include "tests/app/model/DialogTestVars.h"
#include "tests/app/model/scan/ScanTestOptions.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

using namespace xw;
using namespace zyr;

namespace {

// The copy: each field right-aligned to the width, each record ended by CR LF,
// decimals written with the locale's separator as the copy's writer does.
cl::astring ScanCopy(const std::vector<const char*>& fields) {
    // The fields must come in already padded to their width; only line ends and the decimal
    // separator are added here.
    cl::astring copy;
    for (const char* field : fields) copy += cl::astring(field) + "\r\n";
    for (char& c : copy)
        if (c == '.') c = static_cast<char>(cl::CurrentFormatSettings().DecimalSeparator);
    return copy;
}

} // namespace

TEST(VariableScan, BoundsComeFromLabelsOrFromTheDataWithoutMissingValues) {
    const std::vector<double> oneToSeven = {1, 2, 3, 4, 5, 6, 7};
    // With labels 1 to 7 the bounds are 1 and 7 whatever the data holds. When labels are skipped,
    // a mark is set only where the data's bound differs from the labels': data 1, 2, 5 gives
    // minimum 1 without a mark and maximum 5 with one. A variable without labels gets no marks.
    const struct {
        const char* what;
        ScanOptions options;
        std::vector<double> labels;
        std::vector<double> missing;
        std::vector<const char*> data;
        const char16_t* min;
        const char16_t* max;
        bool minFromData;
        bool maxFromData;
    } cases[] = {
        {"default options: 99 is missing", ScanDefaults(), {}, {}, {" 1", " 5", "99"}, u"1", u"5", false, false},
        {"labels 1 to 7", ScanDefaults(), oneToSeven, {}, {" 1", " 5", "99"}, u"1", u"7", false, false},
        {"labels skipped: a maximum below the labels'",
         ScanSkippingLabels(),
         oneToSeven,
         {},
         {" 1", " 2", " 5"},
         u"1",
         u"5",
         false,
         true},
        {"labels skipped: both from the labels' range",
         ScanSkippingLabels(),
         oneToSeven,
         {},
         {" 7", " 1"},
         u"1",
         u"7",
         false,
         false},
        {"declared missing values replace the patterns",
         ScanDefaults(),
         {},
         {5},
         {" 1", " 5", "99"},
         u"1",
         u"99",
         false,
         false},
        {"declared missing values with skipped labels",
         ScanSkippingLabels(),
         oneToSeven,
         {1},
         {" 1", " 3", " 4"},
         u"3",
         u"4",
         true,
         true},
        {"patterns off", ScanWithoutPatterns(), {}, {}, {" 1", " 5", "99"}, u"1", u"99", false, false},
        {"second pattern on: 98 too", ScanWithRowTwo(), {}, {}, {" 3", "98", "99", "97"}, u"3", u"97", false, false},
        {"blank and unreadable fields skipped",
         ScanDefaults(),
         {},
         {},
         {"  ", " x", "-4", " 2"},
         u"-4",
         u"2",
         false,
         false},
        {"nothing counts: the bounds stay reset", ScanDefaults(), {}, {}, {"99", "  "}, u"", u"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh variable, since the last one expects bounds that no scan has
        // set.
        DialogTestVars vars;
        TXWSPSSVar* var = vars.Add(2, 0, c.labels, c.missing);
        const cl::astring bytes = ScanCopy(c.data);
        cl::ReadOnlyMemoryStream copy(bytes);
        // The record length counts the fields only, not the CR LF: one field of width 2 makes 2.
        VariableScan(c.options).Run(vars.List(), static_cast<int>(c.data.size()), 2, copy, nullptr);
        EXPECT_EQ(var->GetMinValStr(), c.min);
        EXPECT_EQ(var->GetMaxValStr(), c.max);
        EXPECT_EQ(var->FMinFromData, c.minFromData);
        EXPECT_EQ(var->FMaxFromData, c.maxFromData);
    }
}

TEST(VariableScan, EveryVariableReadsItsOwnColumnsAndStringsAreLeftAlone) {
    DialogTestVars vars;
    TXWSPSSVar* first = vars.Add(1);
    TXWSPSSVar* text = vars.Add(3);
    text->SetKind(vkString);
    // A value the data could not give, so a scan that touched the string variable would show.
    text->SetMinVal(-1);
    TXWSPSSVar* last = vars.Add(3, 1);
    // The widths 1, 3 and 3 cut the first record into "1", "abc" and " 25". In the third, the last
    // field 999 fills its width with nines and is missing by the default pattern, so the maximum
    // stays 25.
    const cl::astring bytes = ScanCopy({"1abc 25", "4xyz1.5", "2   999"});
    cl::ReadOnlyMemoryStream copy(bytes);
    std::vector<int> reported;
    VariableScan(ScanDefaults()).Run(vars.List(), 3, 7, copy, [&](int number, int count) {
        EXPECT_EQ(count, 3);
        reported.push_back(number);
    });
    ASSERT_FALSE(reported.empty());
    // Numbers may repeat or be skipped but must not fall. The last one equals the count, and the
    // string variable is part of that count.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 3);
    EXPECT_EQ(first->MinVal(), 1);
    EXPECT_EQ(first->MaxVal(), 4);
    EXPECT_EQ(text->MinVal(), -1);
    EXPECT_EQ(last->MinVal(), 1.5);
    EXPECT_EQ(last->MaxVal(), 25);
}

TEST(VariableScan, ACopyShorterThanTheRecordsEndsTheReadCleanly) {
    // Each run is told to expect five records of two fields. A field counts only when all its
    // bytes are there: a lone "6" is dropped and the maximum stays 4, while " 6" counts although
    // the rest of its record is missing. An empty copy leaves the maximum at its reset value.
    const struct {
        const char* what;
        cl::astring copy;
        double max;
    } cases[] = {
        {"two of five records", ScanCopy({" 1 7", " 3 8"}), 3},
        {"the last line end missing", " 1 7\r\n 4 8", 4},
        {"the last field cut", " 1 7\r\n 4 8\r\n6", 4},
        {"the last field whole", " 1 7\r\n 4 8\r\n 6", 6},
        {"empty", "", TXWSPSSVar::kResetMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DialogTestVars vars;
        TXWSPSSVar* var = vars.Add(2);
        // The second variable makes the records four wide, so a copy can end between two fields of
        // one record.
        vars.Add(2);
        cl::ReadOnlyMemoryStream copy(c.copy);
        EXPECT_NO_THROW(VariableScan(ScanDefaults()).Run(vars.List(), 5, 4, copy, nullptr));
        EXPECT_EQ(var->MaxVal(), c.max);
    }
}

namespace {

// A copy whose disk fails under the reader: it knows its size, but every read raises.
class FailingCopy : public cl::ReadOnlyMemoryStream {
public:
    using cl::ReadOnlyMemoryStream::ReadOnlyMemoryStream;
    std::size_t Read(void*, std::size_t) override { throw cl::EInOutError(u"The disk failed"); }
};

} // namespace

// A scan that fails while it reads the copy changes no variable: the bounds
// and marks of the scan before stay, those from the labels too.
TEST(VariableScan, AReadThatFailsHalfWayKeepsTheEarlierBounds) {
    DialogTestVars vars;
    TXWSPSSVar* fromData = vars.Add(2);
    TXWSPSSVar* labelled = vars.Add(2, 0, {1, 2, 3});
    // A completed scan of the copy below would give 1 and 5, so 4 and 8 can only be the earlier
    // bounds.
    fromData->SetMinVal(4);
    fromData->SetMaxVal(8);
    fromData->FMinFromData = true;
    // The labels alone would give 1 and 3. Bounds of 2 and 2 show that not even those are written
    // before the reading has succeeded.
    labelled->SetMinVal(2);
    labelled->SetMaxVal(2);
    labelled->FMaxFromData = true;
    FailingCopy copy(cl::astring_view(" 1 1\r\n 5 2\r\n"));
    EXPECT_THROW(VariableScan(ScanDefaults()).Run(vars.List(), 2, 4, copy, nullptr), cl::Exception);
    EXPECT_EQ(fromData->MinVal(), 4);
    EXPECT_EQ(fromData->MaxVal(), 8);
    EXPECT_TRUE(fromData->FMinFromData);
    EXPECT_EQ(labelled->MinVal(), 2);
    EXPECT_EQ(labelled->MaxVal(), 2);
    EXPECT_TRUE(labelled->FMaxFromData);
}

namespace {

// A copy whose reads fail from the given byte on, as a disk failing under a
// large copy would, after some chunks have been read.
class FailingFrom : public cl::ReadOnlyMemoryStream {
public:
    FailingFrom(cl::astring_view bytes, std::int64_t from) : cl::ReadOnlyMemoryStream(bytes), from_(from) {}
    std::size_t Read(void* buffer, std::size_t count) override {
        // The test uses the number of bytes asked for, not the number left. A read that ends
        // exactly at from_ still succeeds; one that would cross it raises and delivers nothing.
        if (Position() + static_cast<std::int64_t>(count) > from_) throw cl::EInOutError(u"The disk failed");
        return cl::ReadOnlyMemoryStream::Read(buffer, count);
    }

private:
    std::int64_t from_;
};

// Records of two fields over several megabytes, so that the copy is read in
// many chunks: the first field counts up, the second down, with its extremes
// in the first and the last record and a missing value in between.
cl::astring LargeScanCopy(int records) {
    cl::astring copy;
    // A record takes 16 bytes: two fields of 7 and the CR LF.
    copy.reserve(static_cast<size_t>(records) * 16);
    char line[32];
    for (int i = 0; i < records; ++i) {
        // With 400,000 records, the one at index 200,000 carries 9999999 in place of 200000, so
        // the extremes 400000 and 1 stay in the outer records.
        const int second = i == records / 2 ? 9999999 : records - i;
        // The padding to 7 keeps the columns fixed as long as no number has more than 7 digits.
        std::snprintf(line, sizeof line, "%7d%7d\r\n", i + 1, second);
        copy += line;
    }
    return copy;
}

} // namespace

// The chunks are taken on several threads at once: every record counts,
// whichever thread read it, and progress rises on the caller's thread to the
// number of variables.
TEST(VariableScan, ALargeCopyIsReadInChunksAndEveryRecordCounts) {
    constexpr int kRecords = 400'000; // 6.4 MB of records
    const cl::astring bytes = LargeScanCopy(kRecords);
    DialogTestVars vars;
    TXWSPSSVar* up = vars.Add(7);
    // Declared as missing, 9999999 must not count; otherwise it would be the maximum instead of
    // 400000.
    TXWSPSSVar* down = vars.Add(7, 0, {}, {9999999});
    cl::ReadOnlyMemoryStream copy(bytes);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> reported;
    VariableScan(ScanDefaults()).Run(vars.List(), kRecords, 14, copy, [&](int number, int count) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(count, 2);
        reported.push_back(number);
    });
    EXPECT_EQ(up->MinVal(), 1);
    EXPECT_EQ(up->MaxVal(), kRecords);
    EXPECT_EQ(down->MinVal(), 1);
    EXPECT_EQ(down->MaxVal(), kRecords);
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 2);
    // The sort check lets equal numbers pass, so this makes sure that the final number is reported
    // once only.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), 2), 1);
}

// A failure after some chunks, whichever thread meets it, changes no variable.
TEST(VariableScan, AReadThatFailsAfterSomeChunksChangesNoVariable) {
    constexpr int kRecords = 400'000;
    const cl::astring bytes = LargeScanCopy(kRecords);
    // The first limit, 3,145,728 bytes, lies about half way through the 6,400,000. The second is
    // one byte short of the end, so only a read that takes the last byte fails, after the rest
    // could be read.
    for (const std::int64_t from : {std::int64_t{3} << 20, static_cast<std::int64_t>(bytes.size()) - 1}) {
        SCOPED_TRACE(from);
        DialogTestVars vars;
        TXWSPSSVar* var = vars.Add(7);
        // The data would give 1 and 400000, so any bound taken from it would replace these.
        var->SetMinVal(-5);
        var->SetMaxVal(5);
        FailingFrom copy(bytes, from);
        // The stream's own exception type has to reach the caller, whichever thread the read ran
        // on.
        EXPECT_THROW(VariableScan(ScanDefaults()).Run(vars.List(), kRecords, 14, copy, nullptr), cl::EInOutError);
        EXPECT_EQ(var->MinVal(), -5);
        EXPECT_EQ(var->MaxVal(), 5);
    }
}

TEST(VariableScan, TheDataFileIsScannedThroughItsCopyOnDisk) {
    TXWSPSS data;
    data.FSAVFileName = cl::ustring(u"survey") + cl::PathDelim + u"wave.sav";
    // The copy's name keeps the folder and the base name and changes only the extension.
    EXPECT_EQ(VariableScan::CopyFileName(data), cl::ustring(u"survey") + cl::PathDelim + u"wave.###");

    auto owned = std::make_unique<TXWSPSSVar>();
    // The list takes ownership below; this pointer stays usable as long as data lives.
    TXWSPSSVar* var = owned.get();
    var->FSizeLong = 2;
    var->SetMinVal(50);
    data.VarList()->Add(std::move(owned));
    data.FSAVRecsCount = 3;
    data.FSAVRecLength = 2;

    // The user knows the data file, not its copy: the refusal names the file.
    data.FDATCopyFileName = cl::Utf8Decode(testing_support::TempDir()) + cl::PathDelim + u"absent.###";
    // The message is compared as well as the throw, hence the handler; a run that raises nothing
    // is reported as a failure.
    try {
        VariableScan(ScanDefaults()).Run(data, nullptr);
        ADD_FAILURE() << "scanned without a copy";
    } catch (const cl::Exception& e) {
        EXPECT_EQ(e.Message(), u"The temporary copy of the data of the file is gone:\r\n\r\n" + data.FSAVFileName +
                                   u"\r\n\r\nOpen the data file again.");
    }
    EXPECT_EQ(var->MinVal(), 50) << "nothing changes when the copy cannot be opened";

    // The same variable is scanned again, now with the copy in place. Of 12, 3 and 99 the last is
    // missing by the default pattern, so 3 and 12 replace the earlier 50 and the unset maximum.
    data.FDATCopyFileName = cl::Utf8Decode(testing_support::TempDir()) + cl::PathDelim + u"wave.###";
    // Binary mode keeps the CR LF as written. The stream is a temporary, so the file is closed
    // before the scan opens it.
    std::ofstream(cl::Utf8Encode(data.FDATCopyFileName), std::ios::binary) << ScanCopy({"12", " 3", "99"});
    VariableScan(ScanDefaults()).Run(data, nullptr);
    EXPECT_EQ(var->MinVal(), 3);
    EXPECT_EQ(var->MaxVal(), 12);
}

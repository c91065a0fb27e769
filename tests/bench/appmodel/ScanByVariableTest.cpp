// The one-pass variable scan against the plain scan one variable at a time
// that its benchmark measures it by: the same bounds and marks on odd fields
// and on every real data file of the fixtures, under every set of options.
#include "bench/appmodel/ScanByVariable.h"
#include "app/model/scan/VariableScan.h"
#include "classlib/io/Paths.h"
#include "classlib/io/ReadOnlyMemoryStream.h"
#include "classlib/text/Utf8.h"
#include "tests/app/model/DialogTestVars.h"
#include "tests/app/model/scan/ScanTestOptions.h"
#include "tests/base/spss/SavTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace xw;
using namespace zyr;

namespace {

struct ScanResult {
    cl::ustring min, max;
    bool minFromData, maxFromData;
    bool operator==(const ScanResult&) const = default;
};

std::vector<ScanResult> ResultsOf(const TXWSPSSVarList& vars) {
    std::vector<ScanResult> results;
    for (int i = 0; i < vars.Count(); ++i) {
        const TXWSPSSVar& var = *vars.VarAt(i);
        results.push_back({var.GetMinValStr(), var.GetMaxValStr(), var.FMinFromData, var.FMaxFromData});
    }
    return results;
}

// The one pass against the scan one variable at a time, on the same copy.
void ExpectSameAsByVariable(TXWSPSSVarList& vars, int records, int recLength, const cl::astring& bytes,
                            const ScanOptions& options) {
    cl::ReadOnlyMemoryStream byVariable(bytes);
    ScanByVariable(options, vars, records, recLength, byVariable);
    const std::vector<ScanResult> expected = ResultsOf(vars);
    cl::ReadOnlyMemoryStream onePass(bytes);
    VariableScan(options).Run(vars, records, recLength, onePass, nullptr);
    EXPECT_EQ(ResultsOf(vars), expected);
}

const ScanOptions kEveryOptionSet[] = {ScanDefaults(), ScanSkippingLabels(), ScanWithoutPatterns(), ScanWithRowTwo()};

} // namespace

// Fields the one pass reads itself and fields it leaves to the full
// conversion give what the full conversion gives, under both separators.
TEST(VariableScan, OnePassEqualsTheScanByVariableOnOddFields) {
    const std::vector<const char*> fields = {
        "        99", "       -99", "         9", "       999",    "      +5.5", "      -0.0", "        -0",
        "     1.5E3", "      1,5 ", "      .5  ", "        5.",    "   1.2.3  ", "   - 4    ", "   \t12\t  ",
        "0000000099", "9999999999", " 12345.678", "1234567890",    "  0.000001", "         -", "         .",
        "      0x10", "     1e400", "    1e-400", "  \xB3\xB3   ", "          "};
    for (const char16_t separator : {u'.', u','}) {
        DecimalSeparatorGuard guard(separator);
        for (const ScanOptions& options : kEveryOptionSet) {
            DialogTestVars vars;
            vars.Add(10);
            vars.Add(10, 2, {1, 9}, {});
            vars.Add(10, 0, {}, {99, -0.0});
            vars.Add(2);
            cl::astring bytes;
            // Each field cut or padded to the width of ten.
            const auto at = [&fields](std::size_t i) {
                cl::astring field = fields[i % fields.size()];
                field.resize(10, ' ');
                return field;
            };
            for (std::size_t i = 0; i < fields.size(); ++i)
                bytes += at(i) + at(i + 7) + at(i + 3) + at(i + 7).substr(8) + "\r\n";
            ExpectSameAsByVariable(vars.List(), static_cast<int>(fields.size()), 32, bytes, options);
        }
    }
}

// Every real data file of the fixtures, through the copy the program writes.
TEST(VariableScan, OnePassEqualsTheScanByVariableOnTheFixtures) {
    for (const char* name : {"sample.sav", "sample_missing.sav", "sample_large.sav", "test_width.sav",
                             "missing_test.sav", "simple_alltypes.sav", "hebrews.sav", "tegulu.sav"}) {
        SCOPED_TRACE(name);
        TXWSPSS data;
        data.ReadSAVDefsFromFile(cl::Utf8Decode(testing_support::SavFixturePath(name)), nullptr);
        const cl::ustring copy = cl::Utf8Decode(testing_support::TempDir()) + cl::PathDelim + u"fixture.###";
        data.SaveSAV2DAT(copy, u".###", nullptr);
        const cl::astring bytes = testing_support::ReadFileBytes(cl::Utf8Encode(copy));
        for (const ScanOptions& options : kEveryOptionSet)
            ExpectSameAsByVariable(*data.VarList(), data.FSAVRecsCount, data.FSAVRecLength, bytes, options);
    }
}

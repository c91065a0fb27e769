// The multiple-choice dialog without its window: the data format, where the
// code texts come from, the group sizes offered for the selected variables,
// the texts around the size, and the preview.
#pragma once

#include "base/XWLang.h"
#include "base/spss/TXWSPSSVarList.h"

#include <vector>

namespace zyr {

enum class TQMultiFormat { qmDich, qmCode };
using enum TQMultiFormat;

class MultiDialogModel {
public:
    // Every divisor of the count from the count down to 2, so each set is
    // complete; a single variable is offered the size 1.
    static std::vector<int> GroupSizes(int count);
    // The texts before and after the size box.
    static cl::ustring GroupByLabel1(int count, xw::TXWLangSet lang);
    static cl::ustring GroupByLabel2(xw::TXWLangSet lang);

    // The first size offered is chosen; a first variable with more than two
    // value labels asks for the coded form with value labels.
    void SetDefaults(const xw::TXWSPSSVarList& selected);
    // Rebuilds PreviewQList, one question per set of FGroupBy consecutive
    // selected variables, and returns its VAR text without the header.
    cl::ustring UpdatePreview() const;

    TQMultiFormat FFormat = qmDich;
    cl::ustring FLabels = u"label"; // "label" or "value"
    int FGroupBy = 0;
};

} // namespace zyr

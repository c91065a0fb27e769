#include "base/spss/freq/TXWSPSSFreq.h"

namespace xw {

cl::ustring TXWSPSSFreq::FreqLabel() const {
    if (FFreqIsMis) return u"sysmis";
    return FFreqXWVal != nullptr ? FFreqXWVal->FLabel : cl::ustring();
}

} // namespace xw

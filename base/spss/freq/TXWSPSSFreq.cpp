#include "base/spss/freq/TXWSPSSFreq.h"

cl::ustring TXWSPSSFreq::FreqLabel() const {
    if (FFreqIsMis) return u"sysmis";
    return FFreqXWVal != nullptr ? FFreqXWVal->FLabel : cl::ustring();
}

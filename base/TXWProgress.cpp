/*
 * Keeps a position and a text and reports both through OnPosSet. ReportDone goes through SetPos,
 * so steps within the same percent fire nothing.
 */
#include "base/TXWProgress.h"

#include "classlib/core/components/CallOut.h"

namespace xw {

void TXWProgress::SetPos(int value) {
    if (value == pos_) return;
    // Stored before the event, so a handler that sets the same position again returns at once.
    pos_ = value;
    cl::CallOutLast(OnPosSet, *this, pos_, cl::ustring());
}

void TXWProgress::SetTxt(cl::ustring value) {
    txt_ = std::move(value);
    cl::CallOutLast(OnPosSet, *this, pos_, txt_);
}

int TXWProgress::Percent(int64_t done, int64_t total) {
    if (total <= 0 || done <= 0) return 0;
    if (done >= total) return 100;
    const int64_t scaled = done * 100;
    int64_t quotient = scaled / total;
    const int64_t twiceRest = (scaled % total) * 2;
    // 1 of 8 is 12.5 and stays at the even 12; 3 of 8 is 37.5 and goes up to 38.
    if (twiceRest > total || (twiceRest == total && quotient % 2 != 0)) ++quotient;
    return static_cast<int>(quotient);
}

void TXWProgress::ReportDone(int64_t done, int64_t total) {
    if (total > 0) SetPos(Percent(done, total));
}

} // namespace xw

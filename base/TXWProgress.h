// The channel through which long file operations report how far they are: a
// plain object with a position, a text and one event. Whoever shows progress
// owns it and hands it to the operation; operations accept none.
#pragma once

#include "classlib/core/Types.h"
#include "classlib/core/components/EventHandler.h"

#include <cstdint>
#include <functional>

namespace xw {

class TXWProgress {
public:
    using PosSetEvent = cl::EventHandler<void(TXWProgress& sender, int pos, const cl::ustring& txt)>;

    int Max() const { return max_; }
    void SetMax(int value) { max_ = value; }

    int Pos() const { return pos_; }
    // Fires OnPosSet with an empty text, only when the position changes.
    void SetPos(int value);

    const cl::ustring& Txt() const { return txt_; }
    // Fires OnPosSet with the current position every time, also for a repeated text.
    void SetTxt(cl::ustring value);

    // done / total in percent, to the nearest integer with halves to the even
    // neighbour; 0 when total is 0 or less, so an empty file divides by nothing.
    static int Percent(int64_t done, int64_t total);
    // SetPos(Percent(done, total)), nothing when total is 0 or less.
    void ReportDone(int64_t done, int64_t total);

    PosSetEvent OnPosSet{u"OnPosSet"};

private:
    int max_ = 100;
    int pos_ = 0;
    cl::ustring txt_;
};

} // namespace xw

// The distinct scale ranges of a VAR text in the order they first appear;
// owns its ranges.
#pragma once

#include "base/TXWObjectList.h"
#include "questions/diana/TXWScaleBegEnd.h"

namespace qs {

class TXWScaleBegEndList : public xw::TXWObjectList {
public:
    TXWScaleBegEndList() : xw::TXWObjectList(true) {}
    TXWScaleBegEndList(const TXWScaleBegEndList& source) = default;
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TXWScaleBegEndList>(this); }

    TXWScaleBegEnd* RangeAt(int index) const { return static_cast<TXWScaleBegEnd*>(CheckedAt(index)); }
    // The first range with these ends, or nullptr.
    TXWScaleBegEnd* GetWith(std::int32_t beg, std::int32_t end) const;
};

} // namespace qs

// A single-choice question: one variable, its value labels as the codes.
#pragma once

#include "questions/kinds/TZyrQ.h"

namespace qs {

class TZyrQSingle : public TZyrQ {
public:
    static const TZyrQKind& StaticKind();
    const TZyrQKind& Kind() const override { return StaticKind(); }
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQSingle>(this); }

    void GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const override;
    void GetJOBText(cl::ustring& text) const override;
};

} // namespace qs

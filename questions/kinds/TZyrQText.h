// An open-text question: one variable whose answers are written as text.
#pragma once

#include "questions/kinds/TZyrQ.h"

namespace qs {

class TZyrQText : public TZyrQ {
public:
    static const TZyrQKind& StaticKind();
    const TZyrQKind& Kind() const override { return StaticKind(); }
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQText>(this); }

    void GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const override;
    void GetJOBText(cl::ustring& text) const override;
};

} // namespace qs

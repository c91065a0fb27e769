// A multiple-choice question in coded form: every variable holds one of the
// answer codes, and the question counts a code given in any of them.
// The code texts come from the variables' labels ("label") or from the first
// variable's value labels (any other FValueFrom).
#pragma once

#include "questions/kinds/TZyrQ.h"

namespace qs {

class TZyrQMultiCode : public TZyrQ {
public:
    static const TZyrQKind& StaticKind();
    const TZyrQKind& Kind() const override { return StaticKind(); }
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQMultiCode>(this); }

    bool LoadFromZyr_Private(scan::TWNTScanner& scanner) override;
    void SaveToZyr_Private(cl::Stream& stream, int& indent) const override;
    void CopySettings(const TZyrQ& templateQ) override;
    void GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const override;
    void GetJOBText(cl::ustring& text) const override;
    std::vector<cl::ustring> NamesFromVariables() const override;

    bool FromLabels() const { return FValueFrom == u"label"; }

    cl::ustring FValueFrom;
};

} // namespace qs

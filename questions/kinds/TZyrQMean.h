// A mean question: one numeric variable whose values within a range enter an
// average; FFract says how many of the record's digits are decimals.
#pragma once

#include "questions/kinds/TZyrQ.h"

#include <cstdint>

namespace qs {

class TZyrQMean : public TZyrQ {
public:
    static const TZyrQKind& StaticKind();
    const TZyrQKind& Kind() const override { return StaticKind(); }
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQMean>(this); }

    bool LoadFromZyr_Private(scan::TWNTScanner& scanner) override;
    cl::ustring InvalidSetting() const override;
    void SaveToZyr_Private(cl::Stream& stream, int& indent) const override;
    void CopySettings(const TZyrQ& templateQ) override;
    void GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const override;
    void GetJOBText(cl::ustring& text) const override;

    std::int32_t FLower = 0;
    std::int32_t FUpper = 0;
    std::int32_t FFract = 0;
};

} // namespace qs

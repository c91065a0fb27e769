// A scale question: each variable rated on the codes from FUpper to FLower,
// with optional top and bottom boxes of FNBox answers, an optional "hard to
// say" code, and a mean variable over the scale's technical code list.
#pragma once

#include "questions/kinds/TZyrQ.h"

#include <cstdint>
#include <map>
#include <utility>

namespace qs {

// What one scale question is asked with: the points from FUpper to FLower,
// the box size (0, 2 or 3) and "hard to say". The scale dialog fills one
// value and every question it makes takes it whole.
struct ScaleSettings {
    std::int32_t FUpper = 0;
    std::int32_t FLower = 0;
    std::int32_t FNBox = 0;
    bool FHardToSay = false;
};

class TZyrQScale : public TZyrQ, public ScaleSettings {
public:
    static const TZyrQKind& StaticKind();
    const TZyrQKind& Kind() const override { return StaticKind(); }
    std::unique_ptr<xw::TXWObject> CopySelf() const override { return Copy<TZyrQScale>(this); }

    bool LoadFromZyr_Private(scan::TWNTScanner& scanner) override;
    cl::ustring InvalidSetting() const override;
    void SaveToZyr_Private(cl::Stream& stream, int& indent) const override;
    void CopySettings(const TZyrQ& templateQ) override;
    void GetVARText(cl::ustring& text, ValueBlockRegistry& blocks) const override;
    void GetJOBText(cl::ustring& text) const override;
    std::vector<cl::ustring> NamesFromID(const cl::ustring& id) const override;
    std::vector<cl::ustring> NamesFromVariables() const override;

    std::int32_t Smallest() const { return FUpper < FLower ? FUpper : FLower; }
    std::int32_t Largest() const { return FUpper < FLower ? FLower : FUpper; }
    // The name under which the VAR header defines the codes of a range, and
    // the one of this scale's range.
    static cl::ustring TechnicalName(std::int32_t smallest, std::int32_t largest);
    cl::ustring TechnicalName() const;
    // The name under which the VAR text defines one variable of a scale over
    // several variables, and the JOB text calls it: the variable's own name,
    // as the multi-coded questions define their variables. A cut name could
    // fall on another variable's or on the question's own.
    static cl::ustring PartName(const xw::TXWSPSSVar& var);

    const ScaleSettings& Settings() const { return *this; }
    void SetSettings(const ScaleSettings& settings) { static_cast<ScaleSettings&>(*this) = settings; }

private:
    using CodeBlocks = std::map<std::pair<const xw::TXWSPSSValList*, bool>, cl::ustring>;
    void AddScaleVar(cl::ustring& text, ValueBlockRegistry& blocks, const xw::TXWSPSSVar& var, const cl::ustring& name,
                     CodeBlocks& codeBlocks) const;
    cl::ustring CodeBlock(const xw::TXWSPSSVar& var) const;
    // The variables of one value-label record share its list and so their
    // code block: each is built once per list and kind, however many
    // variables a grid holds.
    const cl::ustring& CodeBlockOf(const xw::TXWSPSSVar& var, CodeBlocks& codeBlocks) const;
    cl::ustring BoxLine(std::int64_t from, std::int64_t to, const char16_t* end) const;
};

} // namespace qs

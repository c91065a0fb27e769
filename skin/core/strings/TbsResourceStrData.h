// The texts the skin library shows on its own (system menu, caption button
// hints, edit context menu, message and file dialogs) as NAME=text lines,
// looked up by name. Skin data points at one; the program keeps one per
// language. Owns its lines.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/text/StringList.h"

#include <cstdint>

namespace skincore {

class TbsResourceStrData : public cl::TComponent {
    CL_CLASS(TbsResourceStrData, cl::TComponent)
public:
    static constexpr std::uint8_t kDefaultCharset = 1;

    // The English defaults; CharSet the default character set.
    explicit TbsResourceStrData(cl::TComponent* owner = nullptr);

    const cl::StringList& ResStrings() const noexcept { return resStrs_; }
    // Copies the lines.
    void SetResStrings(const cl::Strings& lines) { resStrs_.Assign(lines); }
    std::uint8_t CharSet() const noexcept { return charSet_; }
    void SetCharSet(std::uint8_t value) noexcept { charSet_ = value; }

    // The text after the first "=" of the first line whose name (the part
    // before that "=") equals resName regardless of letter case; empty when no
    // line has the name. A line without "=" has no name.
    cl::ustring GetResStr(cl::ustring_view resName) const;

private:
    cl::StringList resStrs_;
    std::uint8_t charSet_ = kDefaultCharset;
};

} // namespace skincore

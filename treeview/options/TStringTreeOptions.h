// The option sets of the text tree: the base sets plus the string options.
// TStringTreeOptions is the class the text tree creates; it adds nothing but
// the full set of properties.
#pragma once

#include "treeview/options/TCustomVTreeOptions.h"

namespace tv {

enum class TVTStringOption : std::uint8_t { toSaveCaptions, toShowStaticText, toAutoAcceptEditChange };
using enum TVTStringOption;
using TVTStringOptions = PackedSet<TVTStringOption, std::uint8_t>;

class TCustomStringTreeOptions : public TCustomVTreeOptions {
public:
    static constexpr TVTStringOptions DefaultStringOptions{toSaveCaptions, toAutoAcceptEditChange};

    using TCustomVTreeOptions::TCustomVTreeOptions;

    TVTStringOptions StringOptions() const { return stringOptions_; }
    void SetStringOptions(TVTStringOptions value);

    void AssignTo(TCustomVTreeOptions& dest) const override;

private:
    TVTStringOptions stringOptions_ = DefaultStringOptions;
};

class TStringTreeOptions : public TCustomStringTreeOptions {
public:
    using TCustomStringTreeOptions::TCustomStringTreeOptions;
};

} // namespace tv

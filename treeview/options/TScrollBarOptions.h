// Which scroll bars a tree shows and its scroll steps. Owned by its tree.
#pragma once

#include "treeview/core/VTreeTypes.h"

namespace tv {

enum class TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;
enum class TScrollBarStyle : std::uint8_t { sbmRegular, sbmFlat, sbm3D };
using enum TScrollBarStyle;

class TScrollBarOptions {
public:
    explicit TScrollBarOptions(TBaseVTree& owner) : owner_(owner) {}

    bool AlwaysVisible() const { return alwaysVisible_; }
    void SetAlwaysVisible(bool value);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    TScrollBarStyle ScrollBarStyle() const { return scrollBarStyle_; }
    // Only the regular style exists; any other fails an assertion.
    void SetScrollBarStyle(TScrollBarStyle value);
    std::uint16_t HorizontalIncrement() const { return incrementX_; }
    void SetHorizontalIncrement(std::uint16_t value) { incrementX_ = value; }
    std::uint16_t VerticalIncrement() const { return incrementY_; }
    void SetVerticalIncrement(std::uint16_t value) { incrementY_ = value; }

    void Assign(const TScrollBarOptions& source);

private:
    bool alwaysVisible_ = false;
    TBaseVTree& owner_;
    TScrollStyle scrollBars_ = ssBoth;
    TScrollBarStyle scrollBarStyle_ = sbmRegular;
    std::uint16_t incrementX_ = 20;
    std::uint16_t incrementY_ = 20;
};

} // namespace tv

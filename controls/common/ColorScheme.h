// The colour schemes the panels and splitters paint with: one fixed table of
// 24 colour roles in each of seven schemes, and the scheme that stands in for
// csDefault. Portable: plain 0xBBGGRR values, no platform calls.
#pragma once

#include "classlib/image/Color.h"

namespace nx {

enum class TColorScheme { csDefault, csBlack, csBlue, csSilver, csBlue2010, csSilver2010, csBlack2010 };
using enum TColorScheme;

constexpr int SchemeCount = 7;
constexpr int SchemeRoleCount = 24;

// The roles this control set reads.
constexpr int RoleSplitterEdge = 2;
constexpr int RolePanelBase = 3;
constexpr int RoleSplitterStart = 22;
constexpr int RoleSplitterEnd = 23;

// The scheme that csDefault means; csBlue for the whole run.
TColorScheme DefaultColorScheme() noexcept;
// csDefault becomes DefaultColorScheme; every other scheme stays.
TColorScheme ResolveScheme(TColorScheme scheme) noexcept;
// The colour of a role (0..23) in a scheme; roles outside the table are black.
cl::TColor SchemeColor(int role, TColorScheme scheme) noexcept;

} // namespace nx

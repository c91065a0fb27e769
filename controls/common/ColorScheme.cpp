/*
 * Looks up a painting colour by role and scheme in a table built at compile time. SchemeColor
 * first turns csDefault into the scheme that stands for it, then reads that scheme's row.
 */
#include "controls/common/ColorScheme.h"

#include <array>

namespace nx {

namespace {

using SchemeTable = std::array<std::array<cl::TColor, SchemeRoleCount>, SchemeCount>;

// Roles no control of this set reads stay black.
constexpr SchemeTable MakeSchemeColors() {
    // Starts all zero, which is black. The row of csDefault stays so, as SchemeColor resolves that
    // scheme before it reads.
    SchemeTable table{};
    struct Row {
        TColorScheme scheme;
        cl::TColor edge, base, start, end;
    };
    constexpr Row rows[] = {
        {csBlack, 0x5C534C, 0xF2F1F0, 0xF2F1F0, 0xCEC8C4},      {csBlue, 0xCF9365, 0xFFEFE3, 0xFFEFE3, 0xFFD6B6},
        {csSilver, 0x74706F, 0xF2F1F0, 0xBFA7A8, 0x977778},     {csBlue2010, 0xBD9D84, 0xE5D0BF, 0xBFA7A8, 0x977778},
        {csSilver2010, 0xB5ACA5, 0xE0DBD6, 0xBFA7A8, 0x977778}, {csBlack2010, 0x3B3B3B, 0x858585, 0xBFA7A8, 0x977778},
    };
    for (const Row& row : rows) {
        // Rows are placed by the enumerator's value, so their order in the list above is free.
        auto& colors = table[static_cast<size_t>(row.scheme)];
        colors[RoleSplitterEdge] = row.edge;
        colors[RolePanelBase] = row.base;
        colors[RoleSplitterStart] = row.start;
        colors[RoleSplitterEnd] = row.end;
    }
    return table;
}

constexpr SchemeTable SchemeColors = MakeSchemeColors();

} // namespace

TColorScheme DefaultColorScheme() noexcept {
    return csBlue;
}

TColorScheme ResolveScheme(TColorScheme scheme) noexcept {
    return scheme == csDefault ? DefaultColorScheme() : scheme;
}

cl::TColor SchemeColor(int role, TColorScheme scheme) noexcept {
    // Checked before the cast, where a negative role would turn into a huge index.
    if (role < 0 || role >= SchemeRoleCount) return cl::clBlack;
    return SchemeColors[static_cast<size_t>(ResolveScheme(scheme))][static_cast<size_t>(role)];
}

} // namespace nx

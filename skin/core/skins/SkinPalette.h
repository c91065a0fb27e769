// The colours of one of the program's own skins. The four palettes share
// their neutrals and differ in the accent, so windows skinned differently
// still look like one program.
#pragma once

#include "classlib/core/Types.h"

#include <array>
#include <cstdint>

namespace skincore {

struct SkinPalette {
    cl::ustring Name;
    // 0xRRGGBB values.
    std::uint32_t Window; // edit and list backgrounds
    std::uint32_t Panel; // panels, forms' client areas
    std::uint32_t PanelBorder;
    std::uint32_t Face; // buttons at rest
    std::uint32_t FaceHot;
    std::uint32_t FacePressed;
    std::uint32_t FaceDisabled;
    std::uint32_t Border;
    std::uint32_t BorderHot;
    std::uint32_t Accent; // focus, checks, progress, selection
    std::uint32_t AccentLight; // hovered items, light selection
    std::uint32_t Caption; // the form's caption band and frame
    std::uint32_t CaptionInactive;
    std::uint32_t CaptionText;
    std::uint32_t CaptionButtonHot;
    std::uint32_t CloseHot;
    std::uint32_t Text;
    std::uint32_t TextDisabled;
    std::uint32_t TextOnAccent;
};

// Index 0 hints and the about box, 1 panels and tool buttons, 2 forms,
// dialogs, group and check boxes and menus, 3 the skin adapter, combo boxes
// and the progress window.
const std::array<SkinPalette, 4>& ProgramSkinPalettes();

} // namespace skincore

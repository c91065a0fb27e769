// Skin object element (kind "stdbutton"): a caption button with a standard command
// (close, maximize, minimize, system menu, roll up, minimize to tray) and the
// looks and hint of its restore state.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/objects/TbsDataSkinButton.h"

namespace skincore {

class TbsDataSkinStdButton : public KeyedElement<TbsDataSkinStdButton, TbsDataSkinButton> {
public:
    using KeyedElement::KeyedElement;

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    cl::ustring_view KindWord() const override { return u"stdbutton"; }
    // "Restore" for the maximize, minimize and roll-up buttons whose skin gives
    // no restore hint; empty for every other button.
    static cl::ustring DefaultRestoreHint(cl::ustring_view hint, TbsStdCommand command);

    TbsStdCommand Command = cmClose;
    cl::ustring RestoreHint;
    cl::TRect RestoreRect;
    cl::TRect RestoreActiveRect;
    cl::TRect RestoreDownRect;
    cl::TRect RestoreInActiveRect;

    static std::span<const SkinKey<TbsDataSkinStdButton>> Keys();
};

} // namespace skincore

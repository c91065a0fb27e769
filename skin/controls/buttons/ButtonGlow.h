// The glow frame of a skinned push button: the element's glow picture and
// mask, composed at the button's size, shown in a layered window around the
// button by the layer manager (which owns the window and fades it in). The
// program's skins carry no glow; a skin that does shows it on hover.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "skin/controls/model/ElementCut.h"

#include <memory>

namespace skincore {
class TbsDataSkinButtonControl;
class TbsLayerManager;
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class ButtonGlow {
public:
    ButtonGlow();
    ~ButtonGlow();
    ButtonGlow(const ButtonGlow&) = delete;
    ButtonGlow& operator=(const ButtonGlow&) = delete;

    // Where and how the button stands when the glow is shown or hidden.
    struct Placement {
        const skincore::TbsSkinData* skin = nullptr; // not owned
        const skincore::TbsDataSkinButtonControl* element = nullptr; // not owned; nullptr: no element
        skinmodel::ResizeMode mode = skinmodel::ResizeMode::NoPicture;
        bool useSkinSize = true;
        bool alwaysShow = false; // whatever the skin's ShowButtonGlowFrames
        bool topMost = false; // the button's form stays on top
        cl::TSize size; // the button's
        cl::TPoint screenOrigin; // the button's client origin
    };

    // Nothing unless the skin is loaded, glow frames are on (or alwaysShow),
    // the element has a glow picture and its mode has a glow composition.
    void Show(const Placement& at);
    void Hide(const Placement& at);
    // Hides a shown glow whatever the skin says now (before a skin change).
    void HideNow();
    bool Visible() const;
    skincore::TbsLayerManager& Manager() noexcept { return *manager_; }

private:
    std::unique_ptr<skincore::TbsLayerManager> manager_;
};

} // namespace skincontrols

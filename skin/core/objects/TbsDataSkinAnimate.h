// Skin object element (kind "animate"): an animated object.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

// Extends the common object with frame settings, a command and a second set of rectangles and hint
// for the restore state. LoadFromFile is overridden because RestoreHint may depend on other loaded
// fields.
class TbsDataSkinAnimate : public KeyedElement<TbsDataSkinAnimate, TbsDataSkinObject> {
public:
    using KeyedElement::KeyedElement;

    void LoadFromFile(const cl::CustomIniFile& ini) override;
    cl::ustring_view KindWord() const override { return u"animate"; }

    // A new element has 0 frames and a 0 interval until it is loaded; the rows in Keys() carry 1
    // and 50.
    int CountFrames = 0;
    bool Cycle = false;
    bool ButtonStyle = false;
    int TimerInterval = 0;
    TbsStdCommand Command = cmClose;
    cl::TRect DownSkinRect;
    cl::ustring RestoreHint;
    cl::TRect RestoreRect;
    cl::TRect RestoreActiveRect;
    cl::TRect RestoreDownRect;
    cl::TRect RestoreInActiveRect;

    static std::span<const SkinKey<TbsDataSkinAnimate>> Keys();
};

} // namespace skincore

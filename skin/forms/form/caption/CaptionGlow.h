// The glow around a caption object while the mouse is on it: the element's
// glow picture and mask shown in a layered window of their own, offset up and
// left of the object, faded in to the element's alpha. Objects with a linked
// menu glow through a second layer manager, so that the glow of the button
// whose menu is open is told apart from that of a plain one.
#pragma once

#include "classlib/geometry/Geometry.h"

#include <memory>

namespace skincore {
class TbsDataSkinObject;
class TbsLayerManager;
class TbsSkinData;
} // namespace skincore

namespace skinforms {

class CaptionGlow {
public:
    CaptionGlow();
    ~CaptionGlow();
    CaptionGlow(const CaptionGlow&) = delete;
    CaptionGlow& operator=(const CaptionGlow&) = delete;

    // The skin shows caption glows, and the element has both pictures.
    static bool HasGlow(const skincore::TbsSkinData* skin, const skincore::TbsDataSkinObject* element);
    // screenRect: the object's place on the screen.
    void Show(const skincore::TbsSkinData* skin, const skincore::TbsDataSkinObject& element,
              const cl::TRect& screenRect, bool withMenu);
    void Hide(bool withMenu);
    void HideAll();
    bool Visible(bool withMenu) const;
    // The manager of the plain or the menu objects, for a look at its window.
    const skincore::TbsLayerManager& Manager(bool withMenu) const;

private:
    std::unique_ptr<skincore::TbsLayerManager> plain_;
    std::unique_ptr<skincore::TbsLayerManager> menu_;
};

} // namespace skinforms

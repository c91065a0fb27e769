// Skin object element (kind "menuitem"): the items of skinned popup menus.
#pragma once

#include "skin/core/elements/KeyedElement.h"
#include "skin/core/objects/TbsDataSkinObject.h"

namespace skincore {

// Holds the item, divider and mark settings of a popup menu item. KeyedElement receives the class
// itself as a template argument so that it can work with the key table declared at the end.
class TbsDataSkinMenuItem : public KeyedElement<TbsDataSkinMenuItem, TbsDataSkinObject> {
public:
    using KeyedElement::KeyedElement;

    // Extends the keyed load with the fallback from active to normal mark rectangles.
    void LoadFromFile(const cl::CustomIniFile& ini) override;
    cl::ustring_view KindWord() const override { return u"menuitem"; }

    cl::TRect DividerRect;
    int DividerLO = 0;
    int DividerRO = 0;
    int ItemLO = 0;
    int ItemRO = 0;
    cl::ustring FontName;
    // Zero until loaded; the key table's default is 14.
    int FontHeight = 0;
    cl::TFontStyles FontStyle;
    cl::TColor UnEnabledFontColor = 0;
    cl::TColor FontColor = 0;
    cl::TColor ActiveFontColor = 0;
    cl::TRect TextRct;
    cl::TRect ImageRct;
    bool UseImageColor = false;
    cl::TColor ImageColor = 0;
    cl::TColor ActiveImageColor = 0;
    bool StretchEffect = false;
    bool DividerStretchEffect = false;
    bool InActiveStretchEffect = false;
    cl::TRect AnimateSkinRect;
    int FrameCount = 0;
    // Zero until loaded; the key table's default is 25.
    int AnimateInterval = 0;
    bool InActiveAnimation = false;
    bool InActiveTransparent = false;
    cl::TRect CheckImageRect;
    // After loading this equals CheckImageRect if the skin left it empty; the active radio and
    // arrow rectangles follow the same rule.
    cl::TRect ActiveCheckImageRect;
    cl::TRect RadioImageRect;
    cl::TRect ActiveRadioImageRect;
    cl::TRect ArrowImageRect;
    cl::TRect ActiveArrowImageRect;

    static std::span<const SkinKey<TbsDataSkinMenuItem>> Keys();
};

} // namespace skincore

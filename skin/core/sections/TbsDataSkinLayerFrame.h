// The skin's "LAYERFRAME" section: the layered border window.
#pragma once

#include "classlib/core/Types.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/ini/SkinKeyTable.h"

#include <span>
#include <vector>

namespace cl {
class CustomIniFile;
}

namespace skincore {

class TbsDataSkinLayerFrame {
public:
    // A field whose key is missing gets the default from Keys(), not the value it held before, so
    // one object can be loaded again from another skin.
    void LoadFromFile(const cl::CustomIniFile& ini);
    // Erases the section, then writes every key.
    void SaveToFile(cl::CustomIniFile& ini) const;
    static std::vector<SkinKeyInfo> KeyInfos();

    // The initializers from here on repeat the defaults in Keys(). Change both together, or an
    // object that was never loaded would differ from one loaded from a section without the key.
    int PictureIndex = -1;
    int MaskPictureIndex = -1;
    int InActivePictureIndex = -1;
    int InActiveMaskPictureIndex = -1;
    // The section keeps the corners and the client rectangle only.
    TbsNinePieceCut Cut;
    int AlphaBlendValue = 255;
    int InActiveAlphaBlendValue = 255;
    cl::TRect BorderRect;
    bool HitTestEnable = false;
    bool FullBorder = false;
    int HitTestSize = 0;
    cl::TRect CaptionRect;
    cl::TPoint HitTestLTPoint;
    cl::TPoint HitTestRTPoint;
    cl::TPoint HitTestLBPoint;
    cl::TPoint HitTestRBPoint;
    cl::TRect ButtonsRect;
    cl::TRect SysMenuButtonRect;
    bool FullStretch = false;
    int RollUpFormHeight = 0;
    int ButtonsTopOffset = 0;
    int SysButtonTopOffset = 0;
    int BlurMaskPictureIndex = -1;
    cl::TRect IntersectBlurMaskRect;
    cl::TRect ExcludeBlurMaskRect;
    int LeftOffset = 0;
    int TopOffset = 0;
    int WidthOffset = 0;
    int HeightOffset = 0;

    // The span looks at static storage, so callers may keep it; the member pointers in it apply to
    // any object of the class.
    static std::span<const SkinKey<TbsDataSkinLayerFrame>> Keys();
};

} // namespace skincore

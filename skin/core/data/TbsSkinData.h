// The skin: pictures, the form frame's geometry, the window sections, the skin
// colours and the two element lists, loaded from a stored package or an INI
// file with BMP files beside it, written back on request, and announced to
// every form by the skin messages. Owns its pictures, sections and elements;
// the package, UI strings and skin list it points at belong to others.
#pragma once

#include "classlib/core/collections/ObjectList.h"
#include "classlib/core/components/EventHandler.h"
#include "classlib/core/components/TComponent.h"
#include "classlib/geometry/Geometry.h"
#include "classlib/text/StringList.h"
#include "skin/core/compose/TbsNinePieceCut.h"
#include "skin/core/data/TbsSkinPicture.h"
#include "skin/core/elements/TbsDataSkinControl.h"
#include "skin/core/objects/TbsDataSkinObject.h"
#include "skin/core/sections/TbsDataSkinHintWindow.h"
#include "skin/core/sections/TbsDataSkinLayerFrame.h"
#include "skin/core/sections/TbsDataSkinPopupWindow.h"
#include "skin/core/sections/TbsSkinColors.h"

#include <functional>
#include <memory>

namespace cl {
class CustomIniFile;
class Stream;
class Survival;
} // namespace cl

namespace skincore {

class SkinFormMessenger;
class TbsCompressedSkinList;
class TbsCompressedStoredSkin;
class TbsResourceStrData;

class TbsSkinData : public cl::TComponent {
    CL_CLASS(TbsSkinData, cl::TComponent)
public:
    explicit TbsSkinData(cl::TComponent* owner = nullptr);
    ~TbsSkinData() override;

    // The entries of each element list at most: the program's skins have 13
    // objects and 62 controls. Each entry builds an element that reads its
    // section; a longer list fails the load (EReadError).
    static constexpr int kMaxListEntries = 1000;

    // Published settings; the setters that say so tell the forms on a change.
    bool DlgTreeViewDrawSkin = true;
    cl::ustring DlgTreeViewItemSkinDataName = u"listbox";
    bool DlgListViewDrawSkin = true;
    cl::ustring DlgListViewItemSkinDataName = u"listbox";
    bool AnimationForAllWindows = false;
    bool EnableSkinEffects = true;
    bool ShowButtonGlowFrames = true;
    bool ShowCaptionButtonGlowFrames = true;
    cl::EventHandler<void(cl::TObject* sender)> OnLoadData{u"OnLoadData"};

    bool SkinnableForm() const noexcept { return skinnableForm_; }
    void SetSkinnableForm(bool value);
    bool ShowLayeredBorders() const noexcept { return showLayeredBorders_; }
    void SetShowLayeredBorders(bool value);
    bool AeroBlurEnabled() const noexcept { return aeroBlurEnabled_; }
    void SetAeroBlurEnabled(bool value);
    TbsCompressedStoredSkin* CompressedStoredSkin() const noexcept { return compressedStoredSkin_; }
    // Loads the package at once (an empty package changes nothing).
    void SetCompressedStoredSkin(TbsCompressedStoredSkin* value);
    TbsResourceStrData* ResourceStrData() const noexcept { return resourceStrData_; }
    void SetResourceStrData(TbsResourceStrData* value);
    TbsCompressedSkinList* SkinList() const noexcept { return skinList_; }
    void SetSkinList(TbsCompressedSkinList* value);
    int SkinIndex() const noexcept { return skinIndex_; }
    void SetSkinIndex(int value);
    TbsSkinColors& SkinColors() noexcept { return *skinColors_; }
    const TbsSkinColors& SkinColors() const noexcept { return *skinColors_; }

    // Loading and clearing. A failed load leaves an empty skin, tells the forms
    // that the change is over and then raises the error.
    void LoadCompressedStoredSkin(TbsCompressedStoredSkin* storedSkin);
    void LoadFromFile(const cl::ustring& fileName);
    void LoadFromCompressedFile(const cl::ustring& fileName);
    void ClearSkin();
    void ClearObjects();
    void ClearAll();

    // Exact names, letter case included; -1 when none.
    int GetIndex(cl::ustring_view idName) const;
    int GetControlIndex(cl::ustring_view idName) const;
    // Moves on each time the element and picture lists are emptied, so an
    // element index taken before a skin change is known to be stale.
    unsigned Generation() const noexcept { return generation_; }

    // Writing back.
    void SaveToFile(const cl::ustring& fileName);
    void WriteSkinIni(cl::CustomIniFile& ini);
    void StoreToDisk(const cl::ustring& fileName);
    void SaveToCompressedFile(const cl::ustring& fileName);
    void AddBitMap(const cl::ustring& fileName);
    void DeleteBitMap(int index);
    void GlobalChangeFont(cl::ustring_view newFontName, int fontHeightCorrection);

    // Tells every form; false when a form's handler freed this skin (the
    // forms after it are not told).
    bool SendSkinDataMessage(int message);
    // Where messages go; nullptr restores the platform's forms. Not owned.
    void SetFormMessenger(SkinFormMessenger* messenger) noexcept { messenger_ = messenger; }

    // Public fields that the skinned controls and forms read.
    bool FBuilderMode = false;
    cl::TRect ButtonsRect;
    cl::TRect CaptionRect;
    int ButtonsOffset = 0;
    bool CapButtonsInLeft = false;
    bool AutoRenderingInActiveImage = false;
    TbsInActiveEffect InActiveEffect = ieBrightness;
    std::unique_ptr<TbsDataSkinPopupWindow> PopupWindow;
    std::unique_ptr<TbsDataSkinLayerFrame> LayerFrame;
    std::unique_ptr<TbsDataSkinHintWindow> HintWindow;
    bool Empty = true;
    TbsSkinPicture FPicture;
    TbsSkinPicture FInActivePicture;
    TbsSkinPicture FMask;
    cl::ObjectList<TbsSkinPicture> FActivePictures;
    cl::ustring FPictureName;
    cl::ustring FInActivePictureName;
    cl::ustring FMaskName;
    cl::StringList FActivePicturesNames;
    cl::ObjectList<TbsDataSkinObject> ObjectList;
    cl::ObjectList<TbsDataSkinControl> CtrlList;
    TbsNinePieceCut Cut;
    int BGPictureIndex = -1;
    int MDIBGPictureIndex = -1;
    bool MainMenuPopupUp = false;
    cl::TRect MaskRectArea;
    cl::TPoint HitTestLTPoint;
    cl::TPoint HitTestRTPoint;
    cl::TPoint HitTestLBPoint;
    cl::TPoint HitTestRBPoint;
    int BorderW = 0;
    int FormMinWidth = 0;
    int FormMinHeight = 0;
    bool MDITabsTransparent = false;
    bool MainMenuBarTransparent = false;
    bool MDIBGStretchEffect = false;
    TbsStretchType MDIBGStretchType = bsstFull;
    cl::ustring SkinName;
    cl::ustring SkinAuthor;
    cl::ustring AuthorURL;
    cl::ustring AuthorEmail;
    cl::ustring SkinComments;
    bool ChangeSkinDataProcess = false;

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    bool Designing() const noexcept { return ComponentState().Contains(cl::csDesigning); }
    // Runs a load between the before-change and change messages; on failure
    // the skin is cleared, the change is closed and the error raised again.
    // False when a handler of the before-change message freed this skin or
    // what source watches (the stored skin read): nothing is read then, and a
    // change this skin outlived ends empty.
    bool Load(const cl::Survival& source, const std::function<void()>& read);
    // The end of a change that left no skin, and of one that loaded a skin.
    void FinishChange();
    void FinishLoad();
    void ReadPackage(cl::Stream& package);
    // The picture file names of the PICTURES section.
    void ReadPictureNames(const cl::CustomIniFile& ini);
    void ReadSkinIni(const cl::CustomIniFile& ini);
    void ReadFormInfo(const cl::CustomIniFile& ini);
    // The form's corner points and rectangles held to its picture.
    void HoldFormInfoToPicture();
    void WriteFormInfo(cl::CustomIniFile& ini) const;
    void ReadSkinObjectsList(const cl::CustomIniFile& ini);
    void ReadSkinControlsList(const cl::CustomIniFile& ini);
    void LoadActivePictures(const cl::ustring& folder);

    bool skinnableForm_ = true;
    bool showLayeredBorders_ = true;
    bool aeroBlurEnabled_ = true;
    TbsCompressedStoredSkin* compressedStoredSkin_ = nullptr; // not owned
    TbsResourceStrData* resourceStrData_ = nullptr; // not owned
    TbsCompressedSkinList* skinList_ = nullptr; // not owned
    int skinIndex_ = 0;
    unsigned generation_ = 0;
    std::unique_ptr<TbsSkinColors> skinColors_;
    SkinFormMessenger* messenger_ = nullptr; // not owned; nullptr: the platform's
};

} // namespace skincore

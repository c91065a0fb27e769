// The skinned tree view: the class library's tree view in the skin's font
// and colours (element "treeview"), its expand buttons from the skin's
// pictures, its rows optionally drawn by the skin (lines that fade out,
// skinned buttons, images, and the selected row from the "listbox"
// element's selection picture), and no border or platform scroll bars: the
// scroll state is mirrored onto two skinned bars the owner attaches and
// places. It is not a skinned control of the spine; it keeps its own links.
#pragma once

#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/views/TCustomTreeView.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/views/SkinViewLinks.h"
#include "skin/core/bitmaps/TbsBitmap.h"

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class TbsSkinScrollBar;

class TbsSkinCustomTreeView : public cl::TCustomTreeView, public SkinChangeListener {
    CL_CLASS(TbsSkinCustomTreeView, cl::TCustomTreeView)
public:
    explicit TbsSkinCustomTreeView(cl::TComponent* owner = nullptr);
    ~TbsSkinCustomTreeView() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return links_.Skin(); }
    // Not owned; a loaded skin is applied at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return links_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { links_.SetSkinDataName(std::move(value)); }
    const cl::ustring& ItemSkinDataName() const noexcept { return items_.SkinDataName(); }
    void SetItemSkinDataName(cl::ustring value) { items_.SetSkinDataName(std::move(value)); }
    // Kept for the views that derive from this one; the tree draws no check boxes.
    const cl::ustring& CheckSkinDataName() const noexcept { return checkSkinDataName_; }
    void SetCheckSkinDataName(cl::ustring value) { checkSkinDataName_ = std::move(value); }
    // The "treeview" element's index; -1 while the default look shows.
    int FIndex() const noexcept { return links_.Index(); }

    bool DrawSkin() const noexcept { return drawSkin_; }
    // On: the rows are drawn by the skin's item painter, which replaces any
    // OnAdvancedCustomDrawItem handler and stays installed when switched off.
    virtual void SetDrawSkin(bool value);

    cl::TFont& DefaultFont() noexcept { return links_.DefaultFont(); }
    void SetDefaultFont(const cl::TFont& value);
    bool UseSkinFont() const noexcept { return links_.UseSkinFont(); }
    void SetUseSkinFont(bool value) noexcept { links_.SetUseSkinFont(value); }
    cl::TColor DefaultColor() const noexcept { return links_.DefaultColor(); }
    void SetDefaultColor(cl::TColor value);
    cl::TColor LineColor() const noexcept { return lineColor_; }
    cl::TColor ButtonColor() const noexcept { return buttonColor_; }
    // Half the size of the expand buttons, as the last row drawn found it.
    int ButtonSize() const noexcept { return buttonSize_; }
    // The button pictures cut from the skin; empty when it has none.
    const skincore::TbsBitmap& ExpandImage() const noexcept { return expandImage_; }
    const skincore::TbsBitmap& NoExpandImage() const noexcept { return noExpandImage_; }

    // Pictures for the expand buttons instead of the drawn or skinned ones;
    // not owned.
    cl::TCustomImageList* ButtonImageList() const noexcept { return buttonImages_; }
    void SetButtonImageList(cl::TCustomImageList* value);
    int ButtonNoExpandImageIndex() const noexcept { return buttonNoExpandImageIndex_; }
    void SetButtonNoExpandImageIndex(int value) noexcept { buttonNoExpandImageIndex_ = value; }
    int ButtonExpandImageIndex() const noexcept { return buttonExpandImageIndex_; }
    void SetButtonExpandImageIndex(int value) noexcept { buttonExpandImageIndex_ = value; }

    TbsSkinScrollBar* VScrollBar() const noexcept { return links_.VBar(); }
    // The bar becomes enabled and hidden and scrolls the tree; not owned.
    void SetVScrollBar(TbsSkinScrollBar* value);
    TbsSkinScrollBar* HScrollBar() const noexcept { return links_.HBar(); }
    void SetHScrollBar(TbsSkinScrollBar* value);

    // The elements found go until the skin changed.
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override;
    // Shows, hides and sets the attached bars from the tree's own scroll state.
    void UpDateScrollBars();

    void Loaded() override;
    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void Change(cl::TTreeNode* node) override;

private:
    bool Designing() const noexcept { return ComponentState().Contains(cl::csDesigning); }
    void AfterMessage(cl::TMessage& m);
    void CutButtonPictures(const skincore::TbsSkinData& skin, int pictureIndex, const cl::TRect& expand,
                           const cl::TRect& noExpand);
    void VBarMoved();
    void HBarMoved();

    // --- the item painter
    void PaintItem(cl::TTreeNode* node, cl::TCustomDrawState state, cl::TCustomDrawStage stage, bool& defaultDraw);
    void DrawLinesAndButton(cl::TTreeNode* node, const cl::TRect& row);
    void DrawFadingLine(int x, int y, int length);
    void DrawButton(cl::TTreeNode* node, int x0, int yc);
    void DrawNodeImage(cl::TTreeNode* node, int x, const cl::TRect& row);
    void DrawNodeText(cl::TTreeNode* node, cl::TCustomDrawState state, const cl::TRect& text);
    bool NextVisibleOnSameLevel(cl::TTreeNode* node);

    SkinViewLinks links_{*this, u"treeview"};
    cl::ustring checkSkinDataName_ = u"checkbox";
    SkinElementBinding items_;
    skincore::TbsBitmap expandImage_;
    skincore::TbsBitmap noExpandImage_;
    cl::TCustomImageList* buttonImages_ = nullptr; // not owned
    int buttonNoExpandImageIndex_ = 0;
    int buttonExpandImageIndex_ = 1;
    cl::TColor lineColor_ = 0x808080;
    cl::TColor buttonColor_ = 0x808080;
    int buttonSize_ = 5;
    bool drawSkin_ = false;
};

} // namespace skincontrols

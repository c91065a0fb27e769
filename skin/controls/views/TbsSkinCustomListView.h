// The skinned list view: the class library's list view in the skin's font and
// colours (element "listview"), its rows optionally drawn by the skin (the
// selection picture of the "listbox" element, check boxes from "checkbox",
// report grid lines in a colour mixed from the skin), its report header drawn
// from "resizetoolbutton", and no border or platform scroll bars: the scroll
// state is mirrored onto two skinned bars the owner attaches and places.
// It is not a skinned control of the spine; it keeps its own links.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/graphics/TFont.h"
#include "classlib/gui/views/TCustomListView.h"
#include "skin/controls/base/control/SkinChangeListener.h"
#include "skin/controls/base/control/SkinElementBinding.h"
#include "skin/controls/views/SkinViewLinks.h"

#include <functional>
#include <memory>

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class SkinListHeader;
class TbsSkinScrollBar;

using TbsDrawSkinSubItemEvent =
    cl::EventHandler<void(cl::TCustomListView* sender, cl::TListItem* item, int subItemIndex,
                          cl::TCustomDrawState state, cl::TCanvas& canvas, const cl::TRect& rect)>;
using TbsDrawHeaderSectionEvent =
    cl::EventHandler<void(cl::TCanvas& canvas, cl::TListColumn* column, bool pressed, const cl::TRect& rect)>;

class TbsSkinCustomListView : public cl::TCustomListView, public SkinChangeListener {
    CL_CLASS(TbsSkinCustomListView, cl::TCustomListView)
public:
    explicit TbsSkinCustomListView(cl::TComponent* owner = nullptr);
    ~TbsSkinCustomListView() override;

    skincore::TbsSkinData* SkinData() const noexcept override { return links_.Skin(); }
    // Not owned; a loaded skin is applied at once.
    void SetSkinData(skincore::TbsSkinData* value);
    const cl::ustring& SkinDataName() const noexcept { return links_.SkinDataName(); }
    void SetSkinDataName(cl::ustring value) { links_.SetSkinDataName(std::move(value)); }
    const cl::ustring& ItemSkinDataName() const noexcept { return items_.SkinDataName(); }
    void SetItemSkinDataName(cl::ustring value) { items_.SetSkinDataName(std::move(value)); }
    const cl::ustring& CheckSkinDataName() const noexcept { return checks_.SkinDataName(); }
    void SetCheckSkinDataName(cl::ustring value) { checks_.SetSkinDataName(std::move(value)); }
    const cl::ustring& HeaderSkinDataName() const noexcept { return headerSkinDataName_; }
    void SetHeaderSkinDataName(cl::ustring value) { headerSkinDataName_ = std::move(value); }
    // The "listview" element's index; -1 while the default look shows.
    int FIndex() const noexcept { return links_.Index(); }

    bool DrawSkin() const noexcept { return drawSkin_; }
    // On: the rows are drawn by the skin's item painter, which replaces any
    // OnCustomDrawItem handler and stays installed when switched off again.
    virtual void SetDrawSkin(bool value);
    bool DrawSkinLines() const noexcept { return drawSkinLines_; }
    void SetDrawSkinLines(bool value);
    cl::TColor LineColor() const noexcept { return lineColor_; }

    cl::TFont& DefaultFont() noexcept { return links_.DefaultFont(); }
    void SetDefaultFont(const cl::TFont& value);
    bool UseSkinFont() const noexcept { return links_.UseSkinFont(); }
    void SetUseSkinFont(bool value) noexcept { links_.SetUseSkinFont(value); }
    cl::TColor DefaultColor() const noexcept { return links_.DefaultColor(); }
    void SetDefaultColor(cl::TColor value);

    TbsSkinScrollBar* VScrollBar() const noexcept { return links_.VBar(); }
    // The bar becomes enabled and hidden and scrolls the list; not owned.
    void SetVScrollBar(TbsSkinScrollBar* value);
    TbsSkinScrollBar* HScrollBar() const noexcept { return links_.HBar(); }
    void SetHScrollBar(TbsSkinScrollBar* value);

    // The elements found go until the skin changed.
    void BeforeChangeSkinData() override;
    // The element's font and colours, the bars and the header, again.
    void ChangeSkinData() override;
    // Shows, hides and sets the attached bars from the list's own scroll state.
    void UpDateScrollBars();

    // The subclassed report header, for its press state and section rectangles.
    SkinListHeader& Header() noexcept { return *header_; }

    TbsDrawSkinSubItemEvent OnDrawSkinSubItem{u"OnDrawSkinSubItem"};
    TbsDrawHeaderSectionEvent OnDrawHeaderSection{u"OnDrawHeaderSection"};

    void Loaded() override;
    void WndProc(cl::TMessage& message) override;

protected:
    void CreateParams(cl::TCreateParams& params) override;
    void CreateHandleDone() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void Change(cl::TListItem* item, cl::TItemChange change) override;

private:
    friend class SkinListHeader;
    struct RowRects;

    bool Designing() const noexcept { return ComponentState().Contains(cl::csDesigning); }
    void LookUpItemElements();
    bool HandleFrameMessage(cl::TMessage& m);
    void AfterMessage(cl::TMessage& m);
    void WatchHeaderCreation(const cl::TMessage& m);
    void SubclassHeader();
    // The header's height while it shows; 0 without one.
    int HeaderBottom() const;
    void FillBelowHeader();
    void UpdateIconBars(bool& changed);
    void UpdateListBars(bool& changed);
    void UpdateReportBars(bool& changed);
    int FirstItemHeight();
    int FirstItemWidth();
    void VBarMoved();
    void HBarMoved();

    // --- the item painter
    void PaintItem(cl::TListItem* item, cl::TCustomDrawState state, bool& defaultDraw);
    RowRects RowRectsOf(cl::TListItem* item, cl::TCanvas& canvas);
    void DrawSelectedRow(cl::TListItem* item, cl::TCustomDrawState state, const RowRects& r);
    void DrawPlainRow(cl::TListItem* item, cl::TCustomDrawState state, const RowRects& r);
    void DrawCaption(cl::TCanvas& canvas, const cl::ustring& caption, cl::TRect label);
    void DrawItemImage(cl::TListItem* item, RowRects& r);
    void DrawCheck(cl::TListItem* item, const RowRects& r);
    void DrawSubItems(cl::TListItem* item, cl::TCustomDrawState state, cl::TCanvas& canvas, const cl::TRect& bounds,
                      bool fill);
    void DrawGridLines(cl::TListItem* item, const cl::TRect& bounds);
    void FetchOwnImages();

    SkinViewLinks links_{*this, u"listview"};
    cl::ustring headerSkinDataName_ = u"resizetoolbutton";
    SkinElementBinding items_;
    SkinElementBinding checks_;
    std::unique_ptr<SkinListHeader> header_;
    cl::TColor lineColor_ = cl::clBtnShadow;
    bool drawSkin_ = false;
    bool drawSkinLines_ = false;
    bool fromScrollBar_ = false;
    int oldVPos_ = 0;
    int oldHPos_ = 0;
    HIMAGELIST ownImages_ = nullptr; // the native list's own, when no image list is assigned
    int ownImageWidth_ = 0;
    int ownImageHeight_ = 0;
    int ownImageCount_ = 0;
};

} // namespace skincontrols

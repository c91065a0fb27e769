// The report header of the skinned list view: the platform's header window,
// subclassed so that its sections are drawn from the list's header element
// (a resizable tool button) or in a plain default look. It remembers which
// section the left button went down on, so that section shows pressed only
// while the button is held, and whether a divider is being dragged, so the
// header repaints at every move of the drag and at no other move.
#pragma once

#include "classlib/geometry/Geometry.h"
#include "classlib/gui/window/Messages.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "skin/controls/base/control/SkinElementBinding.h"

#include <windows.h>

#include <memory>

namespace cl {
class TCanvas;
class TListColumn;
class WindowSubclass;
} // namespace cl

namespace skincore {
class TbsBitmap;
} // namespace skincore

namespace skincontrols {

class TbsSkinCustomListView;

class SkinListHeader {
public:
    // The header window is widened by this much at every size change, so the
    // list's own scroll bars, which are hidden, leave no gap at its right.
    static constexpr int kExtraWidth = 25;

    explicit SkinListHeader(TbsSkinCustomListView& owner);
    SkinListHeader(const SkinListHeader&) = delete;
    SkinListHeader& operator=(const SkinListHeader&) = delete;
    ~SkinListHeader();

    // Subclasses header, giving a header subclassed before its procedure back.
    void Attach(HWND header);
    void Detach() noexcept;
    HWND Handle() const noexcept;

    // The section the left button went down on; -1 none.
    int ActiveSection() const noexcept { return activeSection_; }
    bool SectionDown() const noexcept { return sectionDown_; }
    bool DividerDown() const noexcept { return dividerDown_; }
    // The rectangle of the section at a position, in header coordinates.
    cl::TRect SectionRect(int position) const;
    // Paints every section and the rest of the header into dc; a null dc
    // paints through BeginPaint.
    void Paint(HDC dc);
    void Invalidate(bool erase) const;

private:
    void Hook(cl::TMessage& m, const cl::TWndMethod& next);
    void MoveWithoutRepaint(cl::TMessage& m, const cl::TWndMethod& next);
    void TrackButton(const cl::TMessage& m);
    void PaintInto(HDC dc);
    void LookUpElement();
    void DrawSection(skincore::TbsBitmap& target, cl::TListColumn* column, bool pressed, cl::TSize size);
    void DrawSectionContent(cl::TCanvas& canvas, cl::TListColumn* column, const cl::TRect& r);
    void DrawRest(HDC dc, const cl::TRect& area);
    cl::TColor SectionFontColor(bool pressed) const;

    TbsSkinCustomListView& owner_;
    std::unique_ptr<cl::WindowSubclass> subclass_;
    SkinElementBinding element_;
    int activeSection_ = -1;
    bool sectionDown_ = false;
    bool dividerDown_ = false;
};

} // namespace skincontrols

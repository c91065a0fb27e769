// The window of one level of a skinned menu: one line per visible subitem of
// the item it shows, sized and placed beside its anchor inside the work area,
// scrolling when the lines do not fit, following the pointer by polling and
// answering the keys menu mode hands to the top level. It never activates and
// never takes the focus; the engine creates, keeps and frees it.
#pragma once

#include "classlib/gui/window/TPopupWindow.h"
#include "skin/forms/menus/MenuLineSkin.h"
#include "skin/forms/menus/MenuWindowSkin.h"
#include "skin/forms/menus/model/MenuLevel.h"

#include <memory>
#include <optional>
#include <vector>

namespace cl {
class TMenu;
class TMenuItem;
class TTimer;
} // namespace cl

namespace skincontrols {
class ButtonMorph;
} // namespace skincontrols

namespace skinforms {

class TbsSkinMenu;

class TbsSkinPopupWindow : public cl::TPopupWindow {
    CL_CLASS(TbsSkinPopupWindow, cl::TPopupWindow)
public:
    explicit TbsSkinPopupWindow(TbsSkinMenu& engine);
    ~TbsSkinPopupWindow() override;

    // Builds the level from the visible subitems of item from startIndex on and
    // shows it beside anchor (screen coordinates).
    void Show(const cl::TRect& anchor, cl::TMenuItem& item, int startIndex, bool byItem, bool up);
    // The same with the subitems of item and then those of item2, startIndex
    // counted over both; never a submenu.
    void Show2(const cl::TRect& anchor, cl::TMenuItem& item, cl::TMenuItem& item2, int startIndex, bool up);
    // Hides the window and stops its timers; the engine frees it later.
    void Retire();
    // One key from menu mode, a virtual-key code.
    void PopupKeyDown(unsigned key);

    const MenuLevel& Level() const { return *level_; }
    cl::TMenuItem& LineItem(int line) const { return *items_[static_cast<std::size_t>(line)]; }
    // The line's rectangle on the screen.
    cl::TRect LineScreenRect(int line);
    void SetLineDown(int line, bool down);
    bool LineDown(int line) const { return lines_[static_cast<std::size_t>(line)].Down; }
    // The active line's submenu closed: it is no longer shown pressed.
    void ReleaseActiveLine();
    int GlyphWidth() const noexcept { return glyphWidth_; }
    // The hover frame a line shows now (1 for the first); 0 for its own picture.
    int LineFrame(int line) const;

    void WndProc(cl::TMessage& message) override;

protected:
    // A line's item freed while the window is open ends the menu.
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void CreateParams(cl::TCreateParams& params) override;
    void Paint() override;
    void MouseUp(cl::TMouseButton button, cl::TShiftState shift, int x, int y) override;

private:
    struct LineState {
        bool Down = false; // its submenu is open
        bool WaitCommand = false; // chosen by the window, not yet by the pointer
        int Frame = 0; // hover animation: 0 none, 1..frames a frame, frames + 1 done
    };

    void ChooseFont();
    int NormalLineHeight() const;
    int LineHeight(const cl::TMenuItem& item) const;
    void BuildLines(cl::TMenuItem& item, int startIndex);
    void AddLines(cl::TMenuItem& item, int startIndex);
    void ShowLines(const cl::TRect& anchor, cl::TMenu* menu, bool byItem, bool up, bool twoMenus);
    void BuildMorphs();
    const skincontrols::ButtonMorph* LineMorph(int line) const;
    bool LinesAnimate() const;
    bool LineLit(int line) const;
    void AnimateLine(int line);
    void AnimateTick();
    void PlaceAndShow(const cl::TRect& anchor, bool byItem, bool up, const cl::TSize& size, bool scroll,
                      bool scrollByCount);
    void FadeIn();
    void ChooseFirstLine();
    void PollMouse();
    void TestActive(cl::TPoint point);
    bool TestScrollAreas(cl::TPoint point);
    void MoveActive(int oldLine, int newLine, bool keyboard);
    void LineEnter(int line, bool keyboard);
    void LineLeave(int line);
    void LineClick(int line);
    bool KeyAccelerator(unsigned key);
    void RedrawLine(int line);
    cl::TRect UpScrollArea() const;
    cl::TRect DownScrollArea() const;
    void StartScroll(int code);
    void StopScroll();
    void ScrollTick();
    void DrawScrollAreas(cl::TCanvas& canvas);
    void DrawScrollArea(cl::TCanvas& canvas, const cl::TRect& area, bool up);

    TbsSkinMenu& engine_;
    cl::Survival engineAlive_; // the engine is freed before its retired windows
    std::vector<cl::TMenuItem*> items_; // not owned
    std::vector<LineState> lines_;
    std::optional<MenuLevel> level_;
    cl::TRect itemsRect_;
    int glyphWidth_ = 19;
    MenuLineSkin lineSkin_;
    MenuWindowSkin windowSkin_;
    // One fade per line when the skin's element asks for them; else empty.
    std::vector<std::unique_ptr<skincontrols::ButtonMorph>> morphs_;
    int scrollCode_ = 0; // 0 still, 1 up, 2 down
    cl::TPoint lastPointer_; // on the screen, where the last poll (or the show) found it
    std::unique_ptr<cl::TTimer> mouseTimer_;
    std::unique_ptr<cl::TTimer> scrollTimer_;
    std::unique_ptr<cl::TTimer> animateTimer_;
};

} // namespace skinforms

// The splitter's and an aligned panel's events under every action a handler
// may take.
#include "tests/classlib/gui/tables/ControlRows.h"

#include "classlib/gui/extctrls/TPanel.h"
#include "classlib/gui/extctrls/TSplitter.h"

namespace {

using namespace controlrows;

// A panel aligned to the container's left edge with a splitter beside it; the
// splitter dragged 40 pixels to the right. The raiser is the panel or the
// splitter.
cl::TSplitter* PlaceSplitter(cl::TWinControl& container, HandlerGesture& g) {
    auto* splitter = new cl::TSplitter(&container);
    splitter->SetParent(&container);
    // A left of 120 lies beyond the panel's right edge at 80, so aligning left docks the splitter
    // behind the panel and not at the container's edge. It has to be set before the alignment.
    splitter->SetLeft(120);
    splitter->SetWidth(6);
    splitter->SetAlign(cl::alLeft);
    splitter->SetPopupMenu(ReferredPopup());
    g.What = HandlerGesture::Drag;
    g.Target = splitter;
    // The grip, 3, is the middle of the six pixel width, and 43 - 3 gives the 40 pixels of the
    // drag.
    g.From = {3, 60};
    g.To = {43, 60};
    return splitter;
}

// Has to be called before PlaceSplitter, so that the splitter finds a panel to its left to resize.
cl::TPanel* PlaceAlignedPanel(cl::TWinControl& container) {
    auto* panel = new cl::TPanel(&container);
    panel->SetParent(&container);
    panel->SetBounds(0, 0, 80, 100);
    panel->SetAlign(cl::alLeft);
    panel->SetPopupMenu(ReferredPopup());
    return panel;
}

// The raiser and the dragged control differ here: the panel is returned for the hook, while
// g.Target stays the splitter, whose drag resizes the panel.
cl::TComponent* MakeAlignedPanel(HandlerStage& stage, HandlerGesture& g) {
    cl::TPanel* panel = PlaceAlignedPanel(*stage.container);
    PlaceSplitter(*stage.container, g);
    return panel;
}

cl::TComponent* MakeSplitter(HandlerStage& stage, HandlerGesture& g) {
    PlaceAlignedPanel(*stage.container);
    cl::TSplitter* splitter = PlaceSplitter(*stage.container, g);
    // The splitter is now the raiser itself, so the target that PlaceSplitter named is taken back.
    g.Target = nullptr;
    return splitter;
}

cl::TComponent* MakeLiveSplitter(HandlerStage& stage, HandlerGesture& g) {
    // The downcast holds because MakeSplitter returns nothing but a TSplitter. With rsUpdate the
    // panel is resized during the drag and not just at its end.
    auto* splitter = static_cast<cl::TSplitter*>(MakeSplitter(stage, g));
    splitter->SetResizeStyle(cl::rsUpdate);
    return splitter;
}

const HandlerRow kSplitterRows[] = {
    {"OnMoved", MakeSplitter, HookOn<cl::TSplitter, &cl::TSplitter::OnMoved>, {sizeof(cl::TSplitter)}},
    {"OnMoved live", MakeLiveSplitter, HookOn<cl::TSplitter, &cl::TSplitter::OnMoved>, {sizeof(cl::TSplitter)}},
    {"OnCanResize", MakeSplitter, HookOn<cl::TSplitter, &cl::TSplitter::OnCanResize>, {sizeof(cl::TSplitter)}},
    {"OnMouseDown", MakeSplitter, HookOn<cl::TSplitter, &cl::TSplitter::OnMouseDown>, {sizeof(cl::TSplitter)}},
};

const HandlerRow kAlignedPanelRows[] = {
    {"OnResize", MakeAlignedPanel, HookOn<cl::TPanel, &cl::TPanel::OnResize>, {sizeof(cl::TPanel)}, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Splitter, HandlerTable, HandlerCases(kSplitterRows, kControlActions), HandlerCaseName);
INSTANTIATE_TEST_SUITE_P(AlignedPanel, HandlerTable, HandlerCases(kAlignedPanelRows, kControlActions), HandlerCaseName);
} // namespace

// The hint window: a borderless pop-up tool window that measures and shows a
// hint text. The hint manager makes one per request through the factory the
// request names, so a descendant (a skinned hint) takes over by setting the
// application's HintWindowClass.
#pragma once

#include "classlib/gui/window/TCustomControl.h"

#include <functional>
#include <memory>

namespace cl {

class THintWindow;
using THintWindowClass = std::function<std::unique_ptr<THintWindow>()>;

// What CM_HINTSHOW and OnShowHint may look at and change before a hint shows.
struct THintInfo {
    TControl* HintControl = nullptr; // not owned
    THintWindowClass HintWindowClass;
    TPoint HintPos; // screen position of the hint window's top-left corner
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect; // client coordinates of HintControl; leaving it asks again
    TPoint CursorPos; // client coordinates of HintControl
    int ReshowTimeout = 0;
    int HideTimeout = 0;
    ustring HintStr;
    void* HintData = nullptr;
};

// The parts of a hint text "short|long": the text before the first "|", and
// the text after it (the whole text when there is no "|").
ustring GetShortHint(const ustring& hint);
ustring GetLongHint(const ustring& hint);

class THintWindow : public TCustomControl {
    CL_CLASS(THintWindow, TCustomControl)
public:
    explicit THintWindow(TComponent* owner = nullptr);
    ~THintWindow() override;

    // The screen rectangle (at the origin) the hint text needs, at most
    // maxWidth wide.
    virtual TRect CalcHintRect(int maxWidth, const ustring& hint, void* data);
    // Shows the hint at rect (screen coordinates), kept on the monitor.
    virtual void ActivateHint(TRect rect, const ustring& hint);
    virtual void ActivateHintData(TRect rect, const ustring& hint, void* data);
    // True for a message after which the hint should go (keys, clicks,
    // activation changes).
    virtual bool IsHintMsg(const MSG& msg);
    void ReleaseHandle();

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    void WndProc(TMessage& message) override;
};

} // namespace cl

// Shared pieces of the windowed class-library tests: the one application
// object, a message pump with a deadline, and small controls that paint a
// solid colour and record what reaches them.
#pragma once

#include "classlib/core/dialogs/DialogAnswerQueue.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/forms/TScreen.h"
#include "classlib/gui/window/TCustomControl.h"
#include "classlib/gui/window/TGraphicControl.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace wintest {

// The application object of the test process, with dialogs answered from
// the queue.
inline cl::TApplication& App() {
    static cl::TApplication* app = [] {
        auto* a = new cl::TApplication();
        a->Initialize();
        a->SetTitle(u"Zyr tests");
        cl::DialogAnswerQueue::Enable(true);
        return a;
    }();
    return *app;
}

// Pumps messages until done() holds or timeoutMs passed; returns done().
// Between looks it sleeps until a message arrives, or a few milliseconds for
// what comes without one (the X server's copy of the screen, another thread).
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!done()) {
        if (::GetTickCount64() > end) return false;
        App().ProcessMessages();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

// Waits, handling no message, until one is posted to this thread's queue
// (by another thread, say) or timeoutMs passed; returns whether one was.
inline bool WaitUntilPosted(int timeoutMs = 3000) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!(HIWORD(::GetQueueStatus(QS_POSTMESSAGE)) & QS_POSTMESSAGE)) {
        if (::GetTickCount64() > end) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_POSTMESSAGE);
    }
    return true;
}

// Pumps messages for the whole time given. Only for a pause that the
// behaviour under test asks for, where the check is that something does not
// happen within a time (a timer that must not fire yet, a position that must
// stay); whatever a test awaits, it awaits through PumpUntil and its condition.
inline void PumpFor(int milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

// A windowless control that fills itself with one colour and logs messages.
class ColorBox : public cl::TGraphicControl {
public:
    explicit ColorBox(cl::TComponent* owner, cl::TColor color = cl::clRed) : TGraphicControl(owner), fill(color) {}
    cl::TColor fill;
    std::vector<UINT> received;
    int paints = 0;

    void MakeOpaque() { IncludeControlStyle(cl::csOpaque); }

    void WndProc(cl::TMessage& m) override {
        received.push_back(m.Msg);
        TGraphicControl::WndProc(m);
    }

protected:
    void Paint() override {
        ++paints;
        Canvas().Brush().SetColor(fill);
        Canvas().FillRect(cl::Rect(0, 0, Width(), Height()));
    }
};

// A windowed control that paints one colour.
class ColorPanel : public cl::TCustomControl {
public:
    explicit ColorPanel(cl::TComponent* owner, cl::TColor color = cl::clBlue) : TCustomControl(owner), fill(color) {
        IncludeControlStyle(cl::csAcceptsControls);
    }
    cl::TColor fill;
    int paints = 0;

protected:
    void Paint() override {
        ++paints;
        Canvas().Brush().SetColor(fill);
        Canvas().FillRect(ClientRect());
    }
};

// A focusable windowed control (our own class) that logs its keys.
class KeyTarget : public cl::TCustomControl {
public:
    explicit KeyTarget(cl::TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
    std::vector<WORD> keys;
    std::vector<WPARAM> dialogKeys;
    std::vector<WPARAM> dialogChars;
    bool answersEnterAndEsc = false; // as a Default and Cancel button would

    void WndProc(cl::TMessage& m) override {
        if (m.Msg == cl::CM_DIALOGCHAR) {
            dialogChars.push_back(m.WParam);
            m.Result = cl::IsAccel(static_cast<WORD>(m.WParam), Caption()) ? 1 : 0;
            return;
        }
        if (m.Msg == cl::CM_DIALOGKEY) {
            dialogKeys.push_back(m.WParam);
            if (answersEnterAndEsc && (m.WParam == VK_RETURN || m.WParam == VK_ESCAPE)) {
                m.Result = 1;
                return;
            }
        }
        if (m.Msg == WM_KEYDOWN) keys.push_back(static_cast<WORD>(m.WParam));
        if (m.Msg == WM_GETDLGCODE) {
            m.Result = DLGC_WANTCHARS;
            return;
        }
        TCustomControl::WndProc(m);
    }
};

// Sends a key through the application's routing as the loop would.
inline void RouteKey(HWND target, WORD key, bool down = true) {
    MSG msg{};
    msg.hwnd = target;
    msg.message = down ? WM_KEYDOWN : WM_KEYUP;
    msg.wParam = key;
    msg.lParam = 1;
    App().DispatchOne(msg);
}

// 0xRRGGBB of a TColor literal, as ScreenCapture reports pixels.
inline uint32_t Rgb(cl::TColor c) {
    return (static_cast<uint32_t>(cl::ColorRed(c)) << 16) | (static_cast<uint32_t>(cl::ColorGreen(c)) << 8) |
           static_cast<uint32_t>(cl::ColorBlue(c));
}

// A form held by a test, freed the way its owner would free it.
using FormPtr = cl::ComponentPtr<cl::TCustomForm>;

// A shown form of the given client size at a fixed place on the screen.
inline cl::TForm* MakeShownForm(int clientWidth = 300, int clientHeight = 200) {
    App();
    auto* form = new cl::TForm(&App());
    form->SetBounds(40, 40, 400, 300);
    form->SetClientSize(clientWidth, clientHeight);
    form->SetColor(cl::clWhite);
    return form;
}

} // namespace wintest

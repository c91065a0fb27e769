#include "classlib/gui/buttons/TGroupBox.h"

#include "classlib/gui/graphics/TCanvas.h"
#include "classlib/gui/handles/ClientDC.h"
#include "classlib/gui/handles/WinGeometry.h"

namespace cl {

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 105);
    IncludeControlStyle(csAcceptsControls);
    SetColor(clBtnFace);
}

TGroupBox::~TGroupBox() = default;

void TGroupBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.SuperclassName = u"BUTTON";
    params.Style |= BS_GROUPBOX;
    params.ExStyle |= WS_EX_CONTROLPARENT;
}

void TGroupBox::AdjustClientRect(TRect& rect) {
    TWinControl::AdjustClientRect(rect);
    int textHeight = 0;
    {
        const ClientDC screen = ClientDC::TryGet();
        TCanvas canvas;
        canvas.SetHandle(screen.Handle());
        canvas.SetFont(Font());
        textHeight = canvas.TextHeight(u"0");
        canvas.SetHandle(nullptr);
    }
    rect = TRect{rect.Left + 2, rect.Top + textHeight + 2, rect.Right - 2, rect.Bottom - 2};
}

void TGroupBox::WndProc(TMessage& m) {
    // The frame is transparent to the mouse in the platform class; children
    // and clicks on the box itself must reach us.
    if (m.Msg == WM_NCHITTEST) {
        m.Result = HTCLIENT;
        return;
    }
    // The platform class has no background brush of its own, so the box would
    // show whatever lay there before; fill it with the box's colour.
    if (m.Msg == WM_ERASEBKGND && m.WParam) {
        const RECT client = ToRECT(ClientRect());
        ::FillRect(reinterpret_cast<HDC>(m.WParam), &client, BackgroundBrush());
        m.Result = 1;
        return;
    }
    TWinControl::WndProc(m);
}

} // namespace cl

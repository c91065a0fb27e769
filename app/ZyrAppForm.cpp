#include "app/ZyrAppForm.h"

#include "classlib/Color.h"

using namespace cl;

ustring ZyrMainCaption() {
    // The application version record of the base library will supply these
    // parts; until then the window states them itself.
    const ustring name = u"Z-Y-R";
    const ustring version = u"1.55";
    const ustring subVersion = u"0711";
    return name + u" v" + version + u"." + subVersion;
}

TZyrApp_Form::TZyrApp_Form(TComponent* owner) : TForm(owner) {
    BeginLoading();
    SetName(u"ZyrApp_Form");
    SetCaption(ZyrMainCaption());
    SetColor(clWhite);
    Font().SetName(u"MS Sans Serif");
    Font().SetSize(8);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientSize(1016, 704);
    // The window may not shrink below its design size. That size came from a
    // frame 8 pixels wide and 34 high (1024 x 738); the frame here differs,
    // so the minimum is the design client area plus this frame.
    Constraints().SetMinWidth(Width());
    Constraints().SetMinHeight(Height());
    Loaded();
}

#include "app/main/ZyrAppForm.h"

#include "base/TXWAppVersion.h"
#include "classlib/image/Color.h"

using namespace cl;
using xw::AppVersion;
using xw::TXWAppVersion;

namespace zyr {

ustring ZyrMainCaption() {
    return AppVersion->FAppName + u" " + AppVersion->GetAppVersion();
}

TZyrApp_Form::TZyrApp_Form(TComponent* owner) : TForm(owner) {
    BeginLoading();
    SetName(u"ZyrApp_Form");
    // The version record exists before the first project, whose file
    // identifier carries the version.
    AppVersion = std::make_unique<TXWAppVersion>(u"Z-Y-R", u"", u"1.55", u"0711");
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

} // namespace zyr

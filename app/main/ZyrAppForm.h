// The main window of the program. For now it stands as an empty frame of the
// right size and caption; the views, commands and skins join it later. The
// application object owns it.
#pragma once

#include "classlib/gui/forms/TCustomForm.h"

namespace zyr {

class TZyrApp_Form : public cl::TForm {
    CL_CLASS(TZyrApp_Form, cl::TForm)
public:
    explicit TZyrApp_Form(cl::TComponent* owner = nullptr);
};

// The caption of the main window: the application's name and version.
cl::ustring ZyrMainCaption();

} // namespace zyr

// The small window that shows one file operation's progress: its message lines
// in a skinned list and its position in the smooth bar. It follows the progress
// component the operation reports to: every report adds a line (when it has a
// text), moves the bar, and repaints at once, since no messages are pumped
// while the operation runs.
#pragma once

#include "app/model/progress/ProgressLog.h"
#include "base/TXWProgress.h"
#include "classlib/gui/forms/TCustomForm.h"

namespace gdip {
class TGDIPSmoothProgressBar;
}
namespace skincontrols {
class TbsSkinListBox;
}
namespace skincore {
class TbsSkinData;
}

namespace zyr {

class TXWProgress_Form : public cl::TForm {
    CL_CLASS(TXWProgress_Form, cl::TForm)
public:
    // caption: empty for the language's default; skin: the program's progress
    // skin, worn by the frame and the list, may be nullptr for the default look.
    TXWProgress_Form(const cl::ustring& caption, skincore::TbsSkinData* skin);
    ~TXWProgress_Form() override;

    // The component must stop reporting here before the window goes.
    void Follow(xw::TXWProgress& progress);
    const ProgressLog& Log() const { return log_; }
    skincontrols::TbsSkinListBox& Messages() const { return *messages_; }
    gdip::TGDIPSmoothProgressBar& Bar() const { return *bar_; }

    // Shows the window with the hourglass cursor and paints it at once.
    void ShowProgress();
    // Only the operation closes the window, by freeing it: the user's close
    // (Alt+F4, a close command) is refused while it shows.
    bool CloseQuery() override;

private:
    // Drops the input the window would take that waits in the queue: the keys
    // pressed and the clicks made on it while the operation ran, which
    // otherwise reach the main window once this one is gone.
    void DropQueuedInput() noexcept;
    void MakeSkinForm(skincore::TbsSkinData* skin);
    void ConfigureBarLook();
    void Reported();

    ProgressLog log_;
    skincontrols::TbsSkinListBox* messages_ = nullptr; // owned as a component
    gdip::TGDIPSmoothProgressBar* bar_ = nullptr; // owned as a component
    void* oldCursor_ = nullptr; // HCURSOR to restore
};

} // namespace zyr

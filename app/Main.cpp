// The program entry: the application object, the main window, the loop.
#include "app/main/SkinnedDialogHost.h"
#include "app/main/ZyrAppForm.h"
#include "classlib/gui/forms/PlatformDialogs.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/ole/OleInitializer.h"
#include "gdiplus/core/TGdiplusStartup.h"
#include "skin/adapter/shell/ShellFoldersSession.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        // OLE (drag and drop, the clipboard) belongs to the whole program: it
        // starts on this thread before the first window, so that nothing later
        // puts the thread into another apartment, and ends after the last one.
        cl::OleInitializer ole;
        // GDI+ runs before the first window and stops after the last one.
        gdip::TGdiplusStartup gdiplus;
        // The file dialogs' desktop folder and watcher lock live inside OLE's time.
        skinadapter::ShellFoldersSession shellFolders;
        cl::TApplication application;
        application.Initialize();
        application.SetTitle(u"Z-Y-R");
        // Message boxes and the exception display are skinned like the windows;
        // file operations report in the program's skinned progress window.
        zyr::InstallSkinnedDialogs(application);
        application.CreateForm<zyr::TZyrApp_Form>();
        application.Run();
        return 0;
    } catch (...) {
        // Start-up failed before the loop could show it: say so and stop.
        const cl::ustring message = cl::TApplication::ExceptionMessage(std::current_exception());
        cl::ShowPlatformMessageBox(nullptr, message, u"Z-Y-R", cl::mtError, {cl::mbOK});
        return 1;
    }
}

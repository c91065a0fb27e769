// Minimizing every skinned MDI child of a skinned frame, one after another,
// for 10, 20, 40 and 60 children (the program's first skin), and the same
// with the platform's own MDI children: the time for all of them and per
// child, so that growth past linear shows in the per-child figure.
//   wine skin_mdi_minimize_bench.exe [largest count]
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/skins/win/ProgramSkinResources.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "skin/forms/mdi/TbsSkinFormMDI.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace skincore;

namespace {

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

// Members are destroyed in reverse order, so the children go before the frame form that holds
// them. The component pointers own nothing: each component was created with its child form as
// owner. They match the children by index, or the list is empty for platform children.
struct Frame {
    FormPtr form;
    std::vector<FormPtr> children;
    std::vector<skinforms::TbsBusinessSkinForm*> components;
};

// A null skin gives plain platform windows. The frame is made the main form and shown before the
// first child is created.
Frame MakeFrame(cl::TApplication& app, TbsSkinData* skin, int count) {
    Frame frame;
    frame.form.reset(new cl::TForm(&app));
    frame.form->SetFormStyle(cl::fsMDIForm);
    frame.form->SetBounds(0, 0, 1000, 700);
    if (skin) {
        (new skinforms::TbsBusinessSkinForm(frame.form.get()))->SetSkinData(skin);
        new skinforms::TbsSkinFormMDI(frame.form.get());
    }
    app.SetMainForm(frame.form.get());
    frame.form->Show();
    for (int i = 0; i < count; ++i) {
        auto* child = new cl::TForm(&app);
        child->SetFormStyle(cl::fsMDIChild);
        // The letters repeat after 26 children, so captions are not unique: child 26 is "Child A"
        // again, like child 0.
        child->SetCaption(u"Child " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
        child->SetBounds(10 + i * 3, 10 + i * 3, 260, 180);
        if (skin) {
            auto* component = new skinforms::TbsBusinessSkinForm(child);
            component->SetSkinData(skin);
            new skinforms::TbsSkinFormMDI(child);
            frame.components.push_back(component);
        }
        frame.children.emplace_back(child);
        child->Show();
    }
    // Handles the messages left over from creating the windows, so that MinimizeAll does not time
    // them.
    app.ProcessMessages();
    return frame;
}

double MinimizeAll(cl::TApplication& app, Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < frame.children.size(); ++i) {
        // For platform children the component list is empty, so every index takes the ShowWindow
        // branch.
        if (i < frame.components.size())
            frame.components[i]->SetWindowState(cl::wsMinimized);
        else
            ::ShowWindow(frame.children[i]->Handle(), SW_MINIMIZE);
        // Counts the messages a minimize leaves in the queue towards that child, before the next
        // one starts.
        app.ProcessMessages();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number counts as 0 and is raised to 10, so the smallest size always runs;
    // 45 would run 10, 20 and 40.
    const int largest = argc > 1 ? std::max(10, std::atoi(argv[1])) : 60;
    cl::TApplication app;
    TbsSkinData skin;
    if (!LoadProgramSkin(0, skin)) return 2;
    std::printf("minimizing every MDI child, one after another\n");
    for (const bool skinned : {true, false}) {
        for (const int count : {10, 20, 40, 60}) {
            if (count > largest) break;
            Frame frame = MakeFrame(app, skinned ? &skin : nullptr, count);
            const double ms = MinimizeAll(app, frame);
            std::printf("%s, %d children: %.1f ms, %.2f ms per child\n", skinned ? "skinned" : "platform", count, ms,
                        ms / count);
            // The children go first, and the application lets go of the main form while it still
            // exists, since the frame is destroyed at the end of this pass.
            frame.children.clear();
            app.SetMainForm(nullptr);
        }
    }
    return 0;
}

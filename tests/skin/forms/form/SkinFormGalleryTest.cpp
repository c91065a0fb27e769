// Pictures of skinned forms in the program's four skins: an empty main-window
// sized form and a tool-window dialog, each with its frame painted into a
// memory DC as well, which must match the screen where the frame lies.
#include "classlib/gui/forms/TCustomForm.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/TbsBusinessSkinForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Shape {
    const char* name;
    int width;
    int height;
    cl::TFormBorderStyle border;
};

testing_support::ScreenCapture PaintedIntoMemory(HWND window, int width, int height, LRESULT& answer) {
    HDC screen = GetDC(nullptr);
    cl::UniqueMemoryDC dc(CreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    void* bits = nullptr;
    cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), width, height, &bits);
    HGDIOBJ old = SelectObject(dc.Get(), dib.Get());
    answer = SendMessageW(window, skinforms::WM_PAINTSKINTODC, reinterpret_cast<WPARAM>(dc.Get()), 0);
    GdiFlush();
    const auto* first = static_cast<const uint32_t*>(bits);
    std::vector<uint32_t> pixels(first, first + size_t(width) * height);
    SelectObject(dc.Get(), old);
    return testing_support::ScreenCapture::FromPixels(width, height, pixels);
}

TEST(SkinFormGalleryTest, EachProgramSkinFramesAMainWindowAndAToolDialog) {
    const Shape shapes[] = {{"main", 1016, 704, cl::bsSizeable}, {"tool_dialog", 420, 260, cl::bsToolWindow}};
    for (int index = 0; index < testing_support::kProgramSkins; ++index)
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(shape.name) + " in skin " + std::to_string(index));
            wintest::FormPtr form{new cl::TForm(&wintest::App())};
            form->SetBorderStyle(shape.border);
            form->SetCaption(u"Skinned form");
            form->SetBounds(0, 0, shape.width, shape.height);
            auto* component = new skinforms::TbsBusinessSkinForm(form.get());
            component->SetSkinData(&testing_support::ProgramSkin(index));
            form->Show();
            SetForegroundWindow(form->Handle());
            wintest::PumpUntil([&] { return component->FormActive(); });
            RedrawWindow(form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(form->Handle());
            shot.SavePng(testing_support::ScreenshotPath("skin_forms",
                                                         "skin" + std::to_string(index) + "_" + shape.name + ".png"));
            ASSERT_EQ(shot.Width(), shape.width);
            LRESULT answer = 0;
            const testing_support::ScreenCapture painted =
                PaintedIntoMemory(form->Handle(), shot.Width(), shot.Height(), answer);
            EXPECT_EQ(answer, skinforms::kPaintedSkinToDC);
            // Points on the caption row and the bottom edge.
            for (const cl::TPoint p :
                 {cl::TPoint{shape.width / 2, 3}, cl::TPoint{12, 5}, cl::TPoint{shape.width / 2, shape.height - 2}})
                EXPECT_EQ(painted.Pixel(p.X, p.Y), shot.Pixel(p.X, p.Y)) << p.X << "," << p.Y;
        }
}

// The program's three form shapes in each skin, titled in English and in
// Polish: the sizeable main window with a borderless child filling its client
// area, and a tool-window dialog with only its close button. The child is all
// client; the dialog's caption shows only the close button.
TEST(SkinFormGalleryTest, TheProgramsFormShapesWithEnglishAndPolishTitles) {
    struct Title {
        const char* language;
        std::u16string text;
    };
    const Title titles[] = {{"en", u"Survey results"}, {"pl", u"Wyniki ankiety: źródła, łączność, żółć"}};
    for (int index = 0; index < testing_support::kProgramSkins; ++index)
        for (const Title& title : titles) {
            SCOPED_TRACE(std::string(title.language) + " in skin " + std::to_string(index));
            skincore::TbsSkinData& skin = testing_support::ProgramSkin(index);
            wintest::FormPtr main{new cl::TForm(&wintest::App())};
            main->SetCaption(title.text);
            main->SetBounds(0, 0, 1016, 704);
            (new skinforms::TbsBusinessSkinForm(main.get()))->SetSkinData(&skin);
            auto* child = new cl::TForm(main.get());
            child->SetBorderStyle(cl::bsNone);
            child->SetParent(main.get());
            child->SetAlign(cl::TAlign::alClient);
            (new skinforms::TbsBusinessSkinForm(child))->SetSkinData(&skin);
            main->Show();
            child->Show();
            wintest::FormPtr dialog{new cl::TForm(&wintest::App())};
            dialog->SetBorderStyle(cl::bsToolWindow);
            dialog->SetCaption(title.text);
            dialog->SetBounds(300, 200, 420, 260);
            auto* dialogSkin = new skinforms::TbsBusinessSkinForm(dialog.get());
            dialogSkin->SetBorderIcons({});
            dialogSkin->SetSkinData(&skin);
            dialog->Show();
            for (HWND window : {main->Handle(), dialog->Handle()})
                RedrawWindow(window, nullptr, nullptr,
                             RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            wintest::App().ProcessMessages();

            RECT client{};
            GetClientRect(main->Handle(), &client);
            RECT childBox{};
            GetWindowRect(child->Handle(), &childBox);
            EXPECT_EQ(childBox.right - childBox.left, client.right);
            EXPECT_EQ(childBox.bottom - childBox.top, client.bottom);
            EXPECT_EQ(SendMessageW(child->Handle(), WM_NCHITTEST, 0, MAKELPARAM(childBox.left + 1, childBox.top + 1)),
                      HTCLIENT);
            int visibleButtons = 0;
            for (const skinframe::CaptionObject& o : dialogSkin->Buttons().Objects())
                if (o.Kind != skinframe::CaptionObjectKind::Caption && o.Visible && o.Enabled) ++visibleButtons;
            EXPECT_LE(visibleButtons, 1);

            const std::string stem = "skin" + std::to_string(index) + "_" + title.language;
            testing_support::ScreenCapture::FromWindow(main->Handle())
                .SavePng(testing_support::ScreenshotPath("skin_forms", stem + "_main_with_child.png"));
            testing_support::ScreenCapture::FromWindow(dialog->Handle())
                .SavePng(testing_support::ScreenshotPath("skin_forms", stem + "_tool_dialog.png"));
        }
}

} // namespace

// Pictures of skinned forms in the program's four skins: an empty main-window
// sized form and a tool-window dialog, each with its frame painted into a
// memory DC as well, which must match the screen where the frame lies.
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/text/Utf8.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/forms/form/component/TbsBusinessSkinForm.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/ProgramSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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
    answer = SendMessageW(window, skincore::WM_PAINTSKINTODC, reinterpret_cast<WPARAM>(dc.Get()), 0);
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
            wintest::WaitUntilOnScreen(form->Handle());
            RedrawWindow(form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(form->Handle());
            shot.SavePng(testing_support::ScreenshotPath("skin_forms",
                                                         "skin" + std::to_string(index) + "_" + shape.name + ".png"));
            ASSERT_EQ(shot.Width(), shape.width);
            LRESULT answer = 0;
            const testing_support::ScreenCapture painted =
                PaintedIntoMemory(form->Handle(), shot.Width(), shot.Height(), answer);
            EXPECT_EQ(answer, skincore::PaintedSkinToDCReply);
            // Points on the caption row and the bottom edge.
            for (const cl::TPoint p :
                 {cl::TPoint{shape.width / 2, 3}, cl::TPoint{12, 5}, cl::TPoint{shape.width / 2, shape.height - 2}})
                EXPECT_EQ(painted.Pixel(p.X, p.Y), shot.Pixel(p.X, p.Y)) << p.X << "," << p.Y;
        }
}

using skinframe::CaptionObject;
using skinframe::CaptionObjectKind;
using skinframe::StdCommand;

// The shown buttons of a form, by command.
std::set<StdCommand> ShownButtons(const skinforms::TbsBusinessSkinForm& component) {
    std::set<StdCommand> shown;
    for (const CaptionObject& o : component.Buttons().Objects())
        if (o.Kind != CaptionObjectKind::Caption && o.Visible) shown.insert(o.Command);
    return shown;
}

const CaptionObject* ShownButton(const skinforms::TbsBusinessSkinForm& component, StdCommand command) {
    for (const CaptionObject& o : component.Buttons().Objects())
        if (o.Kind != CaptionObjectKind::Caption && o.Visible && o.Command == command) return &o;
    return nullptr;
}

// Something is drawn in the rectangle: not all of its pixels are alike.
bool DrawnIn(const testing_support::ScreenCapture& shot, const cl::TRect& r) {
    const uint32_t first = shot.Pixel(r.Left, r.Top);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (shot.Pixel(x, y) != first) return true;
    return false;
}

LRESULT HitCodeAt(HWND window, cl::TPoint windowPoint) {
    RECT box{};
    GetWindowRect(window, &box);
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(box.left + windowPoint.X, box.top + windowPoint.Y));
}

cl::TPoint CentreOf(const cl::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Each program skin's caption buttons on the program's three form shapes at
// two widths: the main window shows its four row buttons and the system-menu
// button, the tool dialog its close button alone, the borderless child none.
// The row keeps its distance from the right edge when the form widens; a
// button answers the object hit code and is the component's button at its
// centre, and is drawn where its rectangle says; nothing is drawn where a
// hidden button would lie.
TEST(SkinFormGalleryTest, EachProgramSkinLinesUpEachFormShapesButtonsAtTheRightEdge) {
    struct FormShape {
        const char* name;
        cl::TFormBorderStyle border;
        skinframe::BorderIcons icons;
        std::set<StdCommand> shown;
        int widths[2];
    };
    const FormShape shapes[] = {
        {"main",
         cl::bsSizeable,
         {true, true, true, true, false},
         {StdCommand::Close, StdCommand::Maximize, StdCommand::Minimize, StdCommand::RollUp, StdCommand::SysMenu},
         {640, 1016}},
        // A tool window with its system menu (one without icons shows no button).
        {"tool_dialog", cl::bsToolWindow, {.SystemMenu = true}, {StdCommand::Close, StdCommand::SysMenu}, {320, 520}},
    };
    for (int index = 0; index < testing_support::kProgramSkins; ++index)
        for (const FormShape& shape : shapes) {
            int closeMargin = -1;
            for (const int width : shape.widths) {
                SCOPED_TRACE(std::string(shape.name) + " " + std::to_string(width) + " wide in skin " +
                             std::to_string(index));
                wintest::FormPtr form{new cl::TForm(&wintest::App())};
                form->SetBorderStyle(shape.border);
                form->SetCaption(u"Survey");
                form->SetBounds(0, 0, width, 300);
                auto* component = new skinforms::TbsBusinessSkinForm(form.get());
                component->SetBorderIcons(shape.icons);
                component->SetSkinData(&testing_support::ProgramSkin(index));
                form->Show();
                RedrawWindow(form->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                wintest::App().ProcessMessages();
                const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(form->Handle());
                shot.SavePng(testing_support::ScreenshotPath("skin_forms", "skin" + std::to_string(index) + "_" +
                                                                               shape.name + "_" +
                                                                               std::to_string(width) + "_buttons.png"));
                EXPECT_EQ(ShownButtons(*component), shape.shown);
                const CaptionObject* close = ShownButton(*component, StdCommand::Close);
                ASSERT_NE(close, nullptr);
                if (closeMargin < 0) closeMargin = width - close->ObjectRect.Right;
                EXPECT_EQ(width - close->ObjectRect.Right, closeMargin) << "the row stays at the right edge";
                EXPECT_GT(closeMargin, 0);
                EXPECT_LT(closeMargin, 16);
                const auto& objects = component->Buttons().Objects();
                for (std::size_t i = 0; i < objects.size(); ++i) {
                    const CaptionObject& o = objects[i];
                    if (o.Kind == CaptionObjectKind::Caption || !o.Visible) continue;
                    SCOPED_TRACE(cl::Utf8Encode(o.IDName));
                    EXPECT_GE(o.ObjectRect.Left, 0);
                    EXPECT_LE(o.ObjectRect.Right, width);
                    EXPECT_EQ(HitCodeAt(form->Handle(), CentreOf(o.ObjectRect)), HTOBJECT);
                    EXPECT_EQ(component->Buttons().ObjectAt(CentreOf(o.ObjectRect)), static_cast<int>(i));
                    EXPECT_TRUE(DrawnIn(shot, o.ObjectRect));
                }
                // Where the next button of the row would lie left of the close one.
                const cl::TRect next = cl::OffsetRect(close->ObjectRect, -(close->ObjectRect.Width() + 2), 0);
                EXPECT_EQ(DrawnIn(shot, next), shape.shown.count(StdCommand::Maximize) != 0);
                EXPECT_EQ(HitCodeAt(form->Handle(), {width / 3, close->ObjectRect.Top + 2}), HTCAPTION);
                // The title ends well before the row: the empty band between
                // them drags a dialog that shows only its close button.
                if (shape.shown.count(StdCommand::Maximize) == 0) {
                    for (const int gap : {8, 60, 120, 170})
                        EXPECT_EQ(
                            HitCodeAt(form->Handle(), {close->ObjectRect.Left - gap, CentreOf(close->ObjectRect).Y}),
                            HTCAPTION)
                            << gap << " left of the close button";
                }
            }
        }
}

// A borderless child filling the main window is all client at both widths:
// no caption button answers anywhere along its top row.
TEST(SkinFormGalleryTest, EachProgramSkinLeavesABorderlessChildAllClient) {
    for (int index = 0; index < testing_support::kProgramSkins; ++index)
        for (const int width : {640, 1016}) {
            SCOPED_TRACE(std::to_string(width) + " wide in skin " + std::to_string(index));
            skincore::TbsSkinData& skin = testing_support::ProgramSkin(index);
            wintest::FormPtr main{new cl::TForm(&wintest::App())};
            main->SetBounds(0, 0, width, 400);
            (new skinforms::TbsBusinessSkinForm(main.get()))->SetSkinData(&skin);
            auto* child = new cl::TForm(main.get());
            child->SetBorderStyle(cl::bsNone);
            child->SetParent(main.get());
            child->SetAlign(cl::TAlign::alClient);
            auto* childSkin = new skinforms::TbsBusinessSkinForm(child);
            childSkin->SetSkinData(&skin);
            main->Show();
            child->Show();
            wintest::App().ProcessMessages();
            RECT box{};
            GetWindowRect(child->Handle(), &box);
            RECT client{};
            GetClientRect(child->Handle(), &client);
            EXPECT_EQ(client.right, box.right - box.left);
            EXPECT_EQ(client.bottom, box.bottom - box.top);
            EXPECT_EQ(childSkin->Frame().Look, skinframe::FrameLook::None);
            for (int x = 1; x < box.right - box.left; x += 7)
                ASSERT_EQ(HitCodeAt(child->Handle(), {x, 12}), HTCLIENT) << x;
        }
}

// After SetBounds a framed form's region is the window with the mask's corner
// pixels cut (the program skins round off the two top corners); a borderless
// form keeps no region at all.
TEST(SkinFormGalleryTest, TheRegionCutsTheMaskedCornersAndABorderlessFormHasNone) {
    skincore::TbsSkinData& skin = testing_support::ProgramSkin(0);
    wintest::FormPtr framed{new cl::TForm(&wintest::App())};
    framed->SetBounds(0, 0, 300, 200);
    (new skinforms::TbsBusinessSkinForm(framed.get()))->SetSkinData(&skin);
    framed->Show();
    framed->SetBounds(20, 30, 500, 320);
    wintest::App().ProcessMessages();
    cl::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(framed->Handle(), region.Get()), ERROR);
    RECT box{};
    GetRgnBox(region.Get(), &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 500);
    EXPECT_EQ(box.bottom, 320);
    struct Probe {
        POINT at;
        bool inside;
    };
    const Probe probes[] = {{{0, 0}, false},  {{1, 0}, false},   {{0, 1}, false},    {{1, 1}, true},
                            {{2, 0}, true},   {{499, 0}, false}, {{498, 0}, false},  {{499, 1}, false},
                            {{498, 1}, true}, {{0, 319}, true},  {{499, 319}, true}, {{250, 160}, true}};
    for (const Probe& p : probes)
        EXPECT_EQ(PtInRegion(region.Get(), p.at.x, p.at.y) != FALSE, p.inside) << p.at.x << "," << p.at.y;

    wintest::FormPtr borderless{new cl::TForm(&wintest::App())};
    borderless->SetBorderStyle(cl::bsNone);
    borderless->SetBounds(0, 0, 300, 200);
    (new skinforms::TbsBusinessSkinForm(borderless.get()))->SetSkinData(&skin);
    borderless->Show();
    borderless->SetBounds(40, 40, 400, 260);
    wintest::App().ProcessMessages();
    cl::UniqueRegion none(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(GetWindowRgn(borderless->Handle(), none.Get()), ERROR);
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

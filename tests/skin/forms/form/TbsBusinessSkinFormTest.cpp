// The form skinning component on real forms: how it joins and leaves the
// form's window procedure, which messages it keeps from the procedure below it,
// how a skin change reaches the form's skinned controls, what a freed skin
// leaves behind, and the frame it paints from the synthetic skin's colour-coded
// frame picture, on screen and into a memory DC.
#include "skin/forms/form/component/TbsBusinessSkinForm.h"

#include "classlib/core/ScopeGuard.h"
#include "classlib/core/components/CallOut.h"
#include "classlib/gui/forms/TCustomForm.h"
#include "classlib/gui/menus/TMainMenu.h"
#include "classlib/image/PixelBuffer.h"
#include "skin/controls/base/control/SkinControlMessages.h"
#include "skin/controls/base/control/TbsGraphicSkinControl.h"
#include "skin/controls/base/control/TbsSkinControl.h"
#include "skin/core/capture/CaptureMessages.h"
#include "skin/core/data/SkinMessages.h"
#include "skin/core/data/TbsSkinData.h"
#include "skin/core/objects/TbsDataSkinAnimate.h"
#include "skin/core/objects/TbsDataSkinCaption.h"
#include "skin/core/objects/TbsDataSkinStdButton.h"
#include "skin/core/objects/TbsDataUserObject.h"
#include "skin/forms/form/component/SkinFormLookup.h"
#include "skin/forms/form/component/SkinFormMenus.h"
#include "skin/forms/form/component/TbsSkinComponent.h"
#include "tests/skin/forms/form/WindowRects.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/TestSupport.h"
#include "tests/support/gui/InputDriver.h"
#include "tests/support/gui/MenuItems.h"
#include "tests/support/gui/MessageLog.h"
#include "tests/support/gui/OnScreen.h"
#include "tests/support/gui/ScreenCapture.h"
#include "tests/support/gui/WinTestSupport.h"
#include "tests/support/gui/skin/SkinPictureOf.h"
#include "tests/support/gui/skin/SyntheticFormSkin.h"
#include "tests/support/gui/skin/SyntheticSkin.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <windowsx.h>

#include <memory>
#include <string>
#include <vector>

using skincore::TbsSkinData;
using skinforms::TbsBusinessSkinForm;
using testing_support::SkinPiece;

namespace {

using Journal = std::vector<std::string>;

// Stand-ins that write each skin-change call into a shared journal: a
// windowed or a windowless skinned control.
template <class SkinControl>
class JournalOf : public SkinControl {
public:
    JournalOf(cl::TComponent* owner, std::string name, Journal& journal)
        : SkinControl(owner), name_(std::move(name)), journal_(journal) {}
    void BeforeChangeSkinData() override {
        journal_.push_back(name_ + " before");
        SkinControl::BeforeChangeSkinData();
    }
    void ChangeSkinData() override {
        journal_.push_back(name_ + " change");
        SkinControl::ChangeSkinData();
    }

private:
    std::string name_;
    Journal& journal_;
};

using JournalControl = JournalOf<skincontrols::TbsSkinControl>;
using JournalGraphic = JournalOf<skincontrols::TbsGraphicSkinControl>;

class JournalSkinComponent : public skinforms::TbsSkinComponent {
public:
    JournalSkinComponent(cl::TComponent* owner, Journal& journal) : TbsSkinComponent(owner), journal_(journal) {}
    void BeforeChangeSkinData() override { journal_.push_back("component before"); }
    void ChangeSkinData() override { journal_.push_back("component change"); }

private:
    Journal& journal_;
};

// A container that claims no window of its own: a skin change gives it its
// own step only and never looks at what it holds.
class WindowlessContainer : public cl::TWinControl {
public:
    using TWinControl::TWinControl;
    bool IsWindowed() const noexcept override { return false; }
};

std::unique_ptr<TbsSkinData> FormSkin(bool withInactivePicture = true) {
    auto skin = testing_support::MakeSyntheticSkin();
    testing_support::AddSyntheticFormFrame(*skin, withInactivePicture);
    return skin;
}

uint32_t SystemRgb(int index) {
    const COLORREF c = GetSysColor(index);
    return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 | GetBValue(c);
}

cl::TSize WindowSize(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// The frame's pixels as WM_PAINTSKINTODC paints them into a memory DC.
struct PaintedToDC {
    LRESULT answer = 0;
    testing_support::ScreenCapture picture = testing_support::ScreenCapture::FromPixels(1, 1, {0});
};

PaintedToDC PaintToMemoryDC(HWND window, UINT msg = skincore::WM_PAINTSKINTODC, LPARAM lParam = 0) {
    const cl::TSize size = WindowSize(window);
    HDC screen = GetDC(nullptr);
    cl::UniqueMemoryDC dc(CreateCompatibleDC(screen));
    ReleaseDC(nullptr, screen);
    void* bits = nullptr;
    cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), size.cx, size.cy, &bits);
    HGDIOBJ old = SelectObject(dc.Get(), dib.Get());
    PaintedToDC result;
    result.answer = SendMessageW(window, msg, reinterpret_cast<WPARAM>(dc.Get()), lParam);
    GdiFlush();
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                                 static_cast<const uint32_t*>(bits) + size_t(size.cx) * size.cy);
    SelectObject(dc.Get(), old);
    result.picture = testing_support::ScreenCapture::FromPixels(size.cx, size.cy, pixels);
    return result;
}

} // namespace

class SkinFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form->Show();
        wintest::WaitUntilOnScreen(form->Handle());
    }

    // The skin outlives the form: freeing a skin re-skins the forms that use
    // it, and their handlers may write to what a test has already let go.
    std::unique_ptr<TbsSkinData> skin = FormSkin();
    wintest::FormPtr form{wintest::MakeShownForm(300, 200)};
};

namespace {

TEST_F(SkinFormTest, AttachingHooksTheFormAndFreeingGivesBackOnlyItsOwnHook) {
    const int before = form->WindowProcHookCount();
    auto* component = new TbsBusinessSkinForm(form.get());
    EXPECT_EQ(form->WindowProcHookCount(), before + 1);
    {
        // A later subclasser sits above the component and must stay in place.
        testing_support::MessageLog later(*form);
        delete component;
        EXPECT_EQ(form->WindowProcHookCount(), before + 1);
        SendMessageW(form->Handle(), WM_USER + 7, 0, 0);
        EXPECT_EQ(later.Count(WM_USER + 7), 1);
    }
    EXPECT_EQ(form->WindowProcHookCount(), before);
}

TEST_F(SkinFormTest, AFormAttachedBeforeItHasAWindowGetsTheSkinsClientArea) {
    wintest::FormPtr fresh{new cl::TForm(&wintest::App())};
    ASSERT_FALSE(fresh->HandleAllocated());
    auto* component = new TbsBusinessSkinForm(fresh.get());
    component->SetSkinData(skin.get());
    fresh->SetBounds(60, 60, 320, 240);
    fresh->Show();
    RECT client{};
    GetClientRect(fresh->Handle(), &client);
    EXPECT_EQ(client.right, 320 - 2 * testing_support::kFormBorder);
    EXPECT_EQ(client.bottom, 240 - testing_support::kFormCaptionHeight - testing_support::kFormBorder);
}

// Which messages reach the procedure below the component, and what they answer.
TEST_F(SkinFormTest, TheComponentKeepsItsFrameMessagesFromTheOldProcedure) {
    testing_support::MessageLog old(*form); // installed first: below the component
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    struct Case {
        const char* what;
        UINT msg;
        bool borderless;
        bool reachesOld;
        LRESULT answer; // checked when not -1
    };
    const Case cases[] = {
        {"move", WM_MOVE, false, true, -1},
        {"size", WM_SIZE, false, true, -1},
        {"show", WM_SHOWWINDOW, false, true, -1},
        {"button up", WM_LBUTTONUP, false, true, -1},
        {"skin change", skincore::WM_CHANGESKINDATA, false, true, -1},
        {"activate", WM_NCACTIVATE, false, false, 1},
        {"frame paint", WM_NCPAINT, false, false, -1},
        {"erase", WM_ERASEBKGND, false, false, 0},
        {"hit test, borderless", WM_NCHITTEST, true, false, HTCLIENT},
        {"paint to no DC", skincore::WM_PAINTSKINTODC, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->SetBorderStyle(c.borderless ? cl::bsNone : cl::bsSizeable);
        const int seen = old.Count(c.msg);
        const WPARAM wParam = c.msg == skincore::WM_CHANGESKINDATA ? reinterpret_cast<WPARAM>(skin.get()) : 0;
        const LRESULT answer = SendMessageW(form->Handle(), c.msg, wParam, 0);
        EXPECT_EQ(old.Count(c.msg) > seen, c.reachesOld);
        if (c.answer != -1) {
            EXPECT_EQ(answer, c.answer);
        }
    }
}

// A form on skin A holds controls on A and on B, some inside a windowed
// container and one inside a windowless container; each message of a change
// of A or of B reaches exactly the controls that use that skin, in the form's
// order, and fires its form event; the windowless container's control is
// never reached.
TEST_F(SkinFormTest, ASkinChangeReachesTheControlsThatUseTheChangedSkin) {
    std::unique_ptr<TbsSkinData> other = FormSkin();
    Journal journal;
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    component->OnBeforeChangeSkinData = [&](cl::TObject*) { journal.push_back("form before"); };
    component->OnChangeSkinData = [&](cl::TObject*) { journal.push_back("form change"); };
    component->OnAfterChangeSkinData = [&](cl::TObject*) { journal.push_back("form after"); };
    auto place = [&](cl::TControl* control, cl::TWinControl* parent, TbsSkinData* data, int left) {
        control->SetParent(parent);
        control->SetBounds(left, 10, 40, 30);
        if (auto* w = dynamic_cast<skincontrols::TbsSkinControl*>(control)) w->SetSkinData(data);
        if (auto* g = dynamic_cast<skincontrols::TbsGraphicSkinControl*>(control)) g->SetSkinData(data);
    };
    auto* panel = new JournalControl(form.get(), "panel A", journal);
    place(panel, form.get(), skin.get(), 10);
    panel->SetBounds(10, 50, 200, 100);
    place(new JournalGraphic(form.get(), "inner graphic B", journal), panel, other.get(), 5);
    place(new JournalControl(form.get(), "inner windowed A", journal), panel, skin.get(), 60);
    place(new JournalGraphic(form.get(), "graphic A", journal), form.get(), skin.get(), 220);
    place(new JournalControl(form.get(), "windowed B", journal), form.get(), other.get(), 260);
    auto* windowless = new WindowlessContainer(form.get());
    place(windowless, form.get(), nullptr, 220);
    windowless->SetBounds(220, 50, 60, 60);
    place(new JournalControl(form.get(), "hidden A", journal), windowless, skin.get(), 5);
    place(new JournalGraphic(form.get(), "hidden graphic B", journal), windowless, other.get(), 10);
    new JournalSkinComponent(form.get(), journal);
    HWND window = form->Handle();
    auto send = [&](int msg, TbsSkinData* data) {
        journal.clear();
        SendMessageW(window, msg, reinterpret_cast<WPARAM>(data), skincore::kSkinMessageLParam);
        return journal;
    };
    EXPECT_EQ(
        send(skincore::WM_BEFORECHANGESKINDATA, skin.get()),
        (Journal{"graphic A before", "panel A before", "inner windowed A before", "component before", "form before"}));
    // Between the two messages the form has no caption objects and paints no frame.
    EXPECT_TRUE(component->Buttons().Objects().empty());
    EXPECT_FALSE(component->SkinSupport());
    EXPECT_EQ(PaintToMemoryDC(window).picture.Pixel(100, 2), 0u);
    EXPECT_EQ(
        send(skincore::WM_CHANGESKINDATA, skin.get()),
        (Journal{"form change", "graphic A change", "panel A change", "inner windowed A change", "component change"}));
    EXPECT_FALSE(component->Buttons().Objects().empty());
    EXPECT_NE(PaintToMemoryDC(window).picture.Pixel(100, 2), 0u);
    EXPECT_EQ(send(skincore::WM_AFTERCHANGESKINDATA, skin.get()), (Journal{"form after"}));
    // The form's own skin is A: a change of B leaves the form's frame alone.
    EXPECT_EQ(send(skincore::WM_BEFORECHANGESKINDATA, other.get()), Journal{});
    EXPECT_EQ(send(skincore::WM_CHANGESKINDATA, other.get()),
              (Journal{"inner graphic B change", "windowed B change", "component change"}));
    EXPECT_EQ(send(skincore::WM_AFTERCHANGESKINDATA, other.get()), (Journal{"form after"}));
}

TEST_F(SkinFormTest, AFreedSkinLeavesNoFieldNamingIt) {
    struct Case {
        const char* what;
        bool asMenus;
        bool ownedByAnotherForm;
    };
    const Case cases[] = {
        {"frame and menus skin", true, false},
        {"frame skin owned by another form", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr elsewhere{new cl::TForm(&wintest::App())};
        auto* doomed = new TbsSkinData(c.ownedByAnotherForm ? static_cast<cl::TComponent*>(elsewhere.get()) : nullptr);
        testing_support::AddSyntheticFormFrame(*doomed);
        auto component = std::make_unique<TbsBusinessSkinForm>(form.get());
        component->SetSkinData(doomed);
        if (c.asMenus) component->SetMenusSkinData(doomed);
        delete doomed;
        EXPECT_EQ(component->SkinData(), nullptr);
        EXPECT_EQ(component->MenusSkinData(), nullptr);
        // The form takes the default look at once and paints it, instead of
        // reading freed memory.
        EXPECT_FALSE(component->SkinSupport());
        EXPECT_NE(component->Frame().Look, skinframe::FrameLook::Skinned);
        EXPECT_NE(PaintToMemoryDC(form->Handle()).picture.Pixel(100, 2), 0u);
        component->ChangeSkinData();
        EXPECT_FALSE(component->SkinSupport());
        component.reset();
    }
}

TEST_F(SkinFormTest, AFramelessChildAnswersClientToEveryHitTest) {
    wintest::FormPtr host{wintest::MakeShownForm(300, 200)};
    host->Show();
    auto* child = new cl::TForm(host.get());
    child->SetBorderStyle(cl::bsNone);
    child->SetParent(host.get());
    child->SetBounds(20, 20, 200, 120);
    child->Show();
    new TbsBusinessSkinForm(child);
    RECT r{};
    GetWindowRect(child->Handle(), &r);
    // Points on the child's own edges, which a frame would claim.
    const POINT points[] = {{r.left + 1, r.top + 1}, {r.right - 2, r.bottom - 2}, {r.left + 100, r.top + 2}};
    for (const POINT p : points)
        EXPECT_EQ(SendMessageW(child->Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT);
}

// Every zone of the synthetic frame where the skin puts it, on screen and in
// the memory DC, for the active and the inactive form.
TEST_F(SkinFormTest, TheFrameShowsEachPieceOfThePictureWhereItsCutPutsIt) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    form->SetBounds(40, 40, 400, 260);
    HWND window = form->Handle();
    SetForegroundWindow(window);
    wintest::PumpUntil([&] { return component->FormActive(); });
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        if (!active) SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        wintest::App().ProcessMessages();
        const PaintedToDC painted = PaintToMemoryDC(window);
        EXPECT_EQ(painted.answer, skincore::PaintedSkinToDCReply);
        const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
        shot.SavePng(
            testing_support::ScreenshotPath("skin_forms", active ? "synthetic_active.png" : "synthetic_inactive.png"));
        const cl::TSize size{shot.Width(), shot.Height()};
        ASSERT_EQ(size.cx, 400);
        const int xs[] = {2, 10, size.cx / 2, size.cx - 10, size.cx - 2};
        const int ys[] = {2, 12, size.cy / 2, size.cy - 2};
        for (int y : ys)
            for (int x : xs) {
                const SkinPiece piece = testing_support::FormPieceAt(size, {x, y});
                if (piece == SkinPiece::Client || component->Buttons().ObjectAt({x, y}) >= 0) continue;
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                EXPECT_EQ(shot.Pixel(x, y), testing_support::SyntheticFormColor(active, piece));
                EXPECT_EQ(painted.picture.Pixel(x, y), shot.Pixel(x, y));
            }
    }
}

// Without an inactive picture an inactive frame goes through the skin's
// effect: grey for the grey-scale effect, the active colours with it off.
TEST_F(SkinFormTest, AnInactiveFrameWithoutItsPictureIsRenderedByTheSkinsEffect) {
    auto* component = new TbsBusinessSkinForm(form.get());
    for (const bool rendering : {true, false}) {
        SCOPED_TRACE(rendering ? "rendered grey" : "not rendered");
        std::unique_ptr<TbsSkinData> data = FormSkin(false);
        data->AutoRenderingInActiveImage = rendering;
        data->InActiveEffect = skincore::ieGrayScale;
        component->SetSkinData(data.get());
        SendMessageW(form->Handle(), WM_NCACTIVATE, FALSE, 0);
        ASSERT_FALSE(component->FormActive());
        const PaintedToDC painted = PaintToMemoryDC(form->Handle());
        const uint32_t top = painted.picture.Pixel(painted.picture.Width() / 2, 2);
        if (rendering) {
            EXPECT_EQ(top >> 16 & 0xFF, top >> 8 & 0xFF) << std::hex << top;
            EXPECT_EQ(top >> 8 & 0xFF, top & 0xFF) << std::hex << top;
        } else {
            EXPECT_EQ(top, testing_support::SyntheticFormColor(true, SkinPiece::Top));
        }
        component->SetSkinData(nullptr);
    }
}

TEST_F(SkinFormTest, ACaptionChangeKeepsTheSkinnedCaption) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    SetForegroundWindow(window);
    wintest::PumpUntil([&] { return component->FormActive(); });
    SetWindowTextW(window, L"WWWWWWWWWWWWWWWWWWWWWWWW");
    wintest::App().ProcessMessages();
    const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
    const cl::TSize size{shot.Width(), shot.Height()};
    // The new title in the skin's caption object, cut at its text area...
    int titlePixels = 0;
    for (int y = 2; y < testing_support::kFormCaptionHeight - 2; ++y)
        for (int x = 8; x < testing_support::kTitleRight; ++x)
            titlePixels += shot.Pixel(x, y) == testing_support::kTitleColor;
    EXPECT_GT(titlePixels, 20);
    // ...and the skinned caption band everywhere else.
    for (int x = testing_support::kTitleRight + 2; x < size.cx - 30; x += 20)
        if (component->Buttons().ObjectAt({x, 12}) < 0) {
            EXPECT_EQ(shot.Pixel(x, 12), testing_support::SyntheticFormColor(true, SkinPiece::Top)) << x;
        }
}

// The frame-only capture request paints the frame round a client area it
// leaves as it was and answers its tag, painted or not; with another lParam,
// or on a form on the platform's frame, it is no request of the form's and
// goes on to the procedure below.
TEST_F(SkinFormTest, TheFrameOnlyCaptureRequestAnswersItsTag) {
    testing_support::MessageLog old(*form);
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    struct Case {
        const char* what;
        LPARAM tag;
        bool withDC;
        LRESULT answer;
        bool painted;
    };
    const Case cases[] = {
        {"tagged, into a DC", skincore::PaintSkinToDC2Tag, true, skincore::PaintSkinToDC2Tag, true},
        {"tagged, no DC", skincore::PaintSkinToDC2Tag, false, skincore::PaintSkinToDC2Tag, false},
        {"another lParam", 7, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int seen = old.Count(skincore::WM_PAINTSKINTODC2);
        if (!c.withDC) {
            EXPECT_EQ(SendMessageW(window, skincore::WM_PAINTSKINTODC2, 0, c.tag), c.answer);
            continue;
        }
        const PaintedToDC painted = PaintToMemoryDC(window, skincore::WM_PAINTSKINTODC2, c.tag);
        EXPECT_EQ(painted.answer, c.answer);
        EXPECT_EQ(old.Count(skincore::WM_PAINTSKINTODC2) > seen, c.tag != skincore::PaintSkinToDC2Tag);
        const uint32_t band = testing_support::SyntheticFormColor(component->FormActive(), SkinPiece::Top);
        EXPECT_EQ(painted.picture.Pixel(testing_support::kTitleRight + 4, 12) == band, c.painted);
        EXPECT_EQ(painted.picture.Pixel(painted.picture.Width() / 2, painted.picture.Height() / 2) & 0xFFFFFF, 0u);
    }
    // On the platform's frame the form leaves the request to the procedure below.
    component->SetSkinnableForm(false);
    window = form->Handle();
    const int seen = old.Count(skincore::WM_PAINTSKINTODC2);
    EXPECT_EQ(SendMessageW(window, skincore::WM_PAINTSKINTODC2, 0, skincore::PaintSkinToDC2Tag), 0);
    EXPECT_EQ(old.Count(skincore::WM_PAINTSKINTODC2), seen + 1);
}

// A skinned frame has no room for the platform's menu bar: a form shown with
// a main menu gives it up, so that no key opens that bar unseen.
TEST_F(SkinFormTest, AFormShownSkinnedGivesUpThePlatformsMenuBar) {
    wintest::FormPtr fresh{new cl::TForm(&wintest::App())};
    fresh->SetBounds(60, 60, 320, 240);
    auto* menu = new cl::TMainMenu(fresh.get());
    wintest::AddMenuItem(menu->Items(), u"&File", 0);
    fresh->SetMenu(menu);
    auto* component = new TbsBusinessSkinForm(fresh.get());
    component->SetSkinData(skin.get());
    fresh->Show();
    wintest::App().ProcessMessages();
    EXPECT_EQ(fresh->Menu(), nullptr);
    EXPECT_EQ(GetMenu(fresh->Handle()), nullptr);
}

// A background stretched over the client changes everywhere with the form's
// size, so the controls that show it behind them hear of every resize; a
// tiled one stays where it was and they are not told.
TEST_F(SkinFormTest, AStretchedBackgroundTellsTheControlsOfAResize) {
    for (const bool stretch : {true, false}) {
        SCOPED_TRACE(stretch ? "stretched" : "tiled");
        std::unique_ptr<TbsSkinData> data = FormSkin();
        data->Cut.StretchEffect = stretch;
        auto* component = new TbsBusinessSkinForm(form.get());
        component->SetSkinData(data.get());
        auto* panel = new wintest::ColorPanel(form.get());
        panel->SetBounds(10, 10, 60, 40);
        panel->SetParent(form.get());
        wintest::App().ProcessMessages();
        testing_support::MessageLog told(*panel);
        form->SetBounds(40, 40, form->Width() + 30, form->Height() + 20);
        wintest::App().ProcessMessages();
        EXPECT_EQ(told.Count(skincontrols::WM_PARENTBACKGROUNDCHANGED) > 0, stretch);
        delete panel;
        delete component;
    }
}

TEST_F(SkinFormTest, TheDefaultLookDrawsItsBevelAndAnswersPaintToDC) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(nullptr);
    HWND window = form->Handle();
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    const PaintedToDC painted = PaintToMemoryDC(window);
    EXPECT_EQ(painted.answer, skincore::PaintedSkinToDCReply);
    const uint32_t light = SystemRgb(COLOR_3DLIGHT);
    const uint32_t dark = SystemRgb(COLOR_3DDKSHADOW);
    const testing_support::ScreenCapture shot =
        wintest::CaptureWhen(window, [&](const testing_support::ScreenCapture& s) { return s.Pixel(5, 0) == light; });
    shot.SavePng(testing_support::ScreenshotPath("skin_forms", "default_look.png"));
    EXPECT_EQ(shot.Pixel(5, 0), light);
    EXPECT_EQ(shot.Pixel(0, 5), light);
    EXPECT_EQ(shot.Pixel(5, shot.Height() - 1), dark);
    EXPECT_EQ(shot.Pixel(shot.Width() - 1, 5), dark);
    EXPECT_EQ(painted.picture.Pixel(5, 0), light);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, shot.Width() - 2 * skinframe::kDefaultBorder);
}

// A form whose skinning never had a skin set paints the default look with
// its buttons: they are made at the first paint of the default frame, show
// for the border icons and answer the mouse.
TEST_F(SkinFormTest, TheDefaultLookMakesItsButtonsWithoutASkinEverSet) {
    auto* component = new TbsBusinessSkinForm(form.get());
    HWND window = form->Handle();
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !component->Buttons().Empty(); }));
    std::string shown;
    for (const skinframe::CaptionObject& o : component->Buttons().Objects())
        if (o.Visible && o.Enabled) shown += (shown.empty() ? "" : " ") + std::string(o.IDName.begin(), o.IDName.end());
    EXPECT_EQ(shown, "closebutton maxbutton minbutton rollupbutton sysmenubutton");
    const int close = component->Mouse().GetIndex(u"closebutton");
    ASSERT_GE(close, 0);
    const cl::TRect place = component->Buttons().Objects()[static_cast<std::size_t>(close)].ObjectRect;
    RECT r{};
    GetWindowRect(window, &r);
    const cl::TPoint centre{place.Left + place.Width() / 2, place.Top + place.Height() / 2};
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(r.left + centre.X, r.top + centre.Y)), HTOBJECT);
    const PaintedToDC painted = PaintToMemoryDC(window);
    // The button's face above its glyph.
    EXPECT_EQ(painted.picture.Pixel(centre.X, place.Top + 3), SystemRgb(COLOR_BTNFACE));
    painted.picture.SavePng(testing_support::ScreenshotPath("skin_forms", "default_look_without_skin_data.png"));
}

// The default look's buttons are flat: the face colour alone, a navy frame
// round the one under the mouse on a light fill, a darker fill while it is
// pressed with the mouse on it; the maximize button shows the restore glyph
// on a maximized form.
TEST_F(SkinFormTest, TheDefaultLooksButtonsAreFlatAndFollowTheMouse) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(nullptr);
    HWND window = form->Handle();
    SetForegroundWindow(window);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive(); }));
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(wintest::PumpUntil([&] { return !component->Buttons().Empty(); }));
    auto placeOf = [&](const char16_t* name) {
        return component->Buttons().Objects()[static_cast<std::size_t>(component->Mouse().GetIndex(name))].ObjectRect;
    };
    const int close = component->Mouse().GetIndex(u"closebutton");
    const cl::TRect place = placeOf(u"closebutton");
    RECT r{};
    GetWindowRect(window, &r);
    const cl::TPoint onClose{r.left + (place.Left + place.Right) / 2, r.top + (place.Top + place.Bottom) / 2};
    const uint32_t face = SystemRgb(COLOR_BTNFACE);
    constexpr uint32_t kNavy = 0x000080;
    struct Look {
        const char* name;
        uint32_t edge;
        uint32_t fill;
    };
    auto expectLook = [&](const Look& look) {
        SCOPED_TRACE(look.name);
        const PaintedToDC painted = PaintToMemoryDC(window);
        EXPECT_EQ(painted.picture.Pixel(place.Left, place.Top), look.edge);
        EXPECT_EQ(painted.picture.Pixel(place.Right - 1, place.Bottom - 1), look.edge);
        EXPECT_EQ(painted.picture.Pixel(place.Left + 1, place.Top + 1), look.fill);
        painted.picture.SavePng(
            testing_support::ScreenshotPath("skin_forms", std::string("default_look_button_") + look.name + ".png"));
    };
    expectLook({"normal", face, face});
    testing_support::InjectMouse(onClose);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == close; }));
    expectLook({"hot", kNavy, 0xB6BDD2});
    testing_support::InjectMouse(onClose, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == close; }));
    expectLook({"pressed", kNavy, 0x8593B5});
    // Let go off the button: no command.
    const cl::TPoint inClient = form->ClientToScreen({150, 100});
    testing_support::InjectMouse(inClient);
    testing_support::InjectMouse(inClient, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == -1; }));
    ASSERT_TRUE(IsWindowVisible(window));

    // The maximize glyph's right edge, which the restore glyph has not.
    auto maximizeEdge = [&] {
        const cl::TRect m = placeOf(u"maxbutton");
        const cl::TPoint glyph{m.Left + m.Width() / 2 - 5, m.Top + m.Height() / 2 - 4};
        return PaintToMemoryDC(window).picture.Pixel(glyph.X + 10, glyph.Y + 5);
    };
    EXPECT_EQ(maximizeEdge(), SystemRgb(COLOR_BTNTEXT));
    component->SetWindowState(cl::wsMaximized);
    ASSERT_TRUE(wintest::PumpUntil([&] { return IsZoomed(window) || component->WindowState() == cl::wsMaximized; }));
    EXPECT_EQ(maximizeEdge(), face) << "the restore glyph";
    component->SetWindowState(cl::wsNormal);
    testing_support::ParkPointer();
}

// Every update of the caption's activation tells the application, one that
// changes nothing too: the skin applied again, the platform's activation sent
// again.
TEST_F(SkinFormTest, EveryActivationUpdateFiresItsEvent) {
    wintest::FormPtr other{wintest::MakeShownForm(120, 80)};
    other->SetBounds(600, 500, 200, 120);
    other->Show();
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    int activations = 0;
    int deactivations = 0;
    component->OnActivate = [&](cl::TObject*) { ++activations; };
    component->OnDeActivate = [&](cl::TObject*) { ++deactivations; };
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        SetForegroundWindow(active ? form->Handle() : other->Handle());
        ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive() == active; }));
        wintest::App().ProcessMessages();
        activations = deactivations = 0;
        component->SetSkinData(skin.get());
        SendMessageW(form->Handle(), WM_NCACTIVATE, active ? TRUE : FALSE, 0);
        EXPECT_EQ(activations, active ? 2 : 0);
        EXPECT_EQ(deactivations, active ? 0 : 2);
    }
}

// Two skinned forms brought forward in turn swap their active and inactive
// frames, and each activation and deactivation fires once.
TEST_F(SkinFormTest, TwoFormsSwapTheirActiveAndInactiveLooks) {
    wintest::FormPtr second{wintest::MakeShownForm(300, 200)};
    second->SetBounds(480, 40, 400, 300);
    second->Show();
    TbsBusinessSkinForm* components[2] = {new TbsBusinessSkinForm(form.get()), new TbsBusinessSkinForm(second.get())};
    int activations[2] = {0, 0};
    int deactivations[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        components[i]->SetSkinData(skin.get());
        components[i]->OnActivate = [&activations, i](cl::TObject*) { ++activations[i]; };
        components[i]->OnDeActivate = [&deactivations, i](cl::TObject*) { ++deactivations[i]; };
    }
    HWND windows[2] = {form->Handle(), second->Handle()};
    SetForegroundWindow(windows[0]);
    wintest::PumpUntil([&] { return components[0]->FormActive() && !components[1]->FormActive(); });
    activations[0] = activations[1] = deactivations[0] = deactivations[1] = 0;
    for (const int front : {1, 0}) {
        SCOPED_TRACE("front " + std::to_string(front));
        SetForegroundWindow(windows[front]);
        ASSERT_TRUE(wintest::PumpUntil([&] { return components[front]->FormActive(); }));
        wintest::App().ProcessMessages();
        EXPECT_FALSE(components[1 - front]->FormActive());
        for (int i = 0; i < 2; ++i) {
            const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(windows[i]);
            EXPECT_EQ(shot.Pixel(shot.Width() / 2, 12), testing_support::SyntheticFormColor(i == front, SkinPiece::Top))
                << i;
        }
    }
    // Two swaps: each form went inactive once and came back (or came forward) once.
    EXPECT_EQ(activations[0], 1);
    EXPECT_EQ(activations[1], 1);
    EXPECT_EQ(deactivations[0], 1);
    EXPECT_EQ(deactivations[1], 1);
}

// A form below the skin's minimum size is brought up to it when the skin
// applies, and its frame is painted.
TEST_F(SkinFormTest, AFormBelowItsMinimumSizeIsBroughtUpToItByTheSkin) {
    skin->FormMinWidth = 500;
    auto* component = new TbsBusinessSkinForm(form.get());
    form->SetBounds(40, 40, 400, 260);
    component->SetSkinData(skin.get());
    EXPECT_EQ(WindowSize(form->Handle()).cx, 500);
    const PaintedToDC large = PaintToMemoryDC(form->Handle());
    const uint32_t top = large.picture.Pixel(250, 2);
    EXPECT_TRUE(top == testing_support::SyntheticFormColor(true, SkinPiece::Top) ||
                top == testing_support::SyntheticFormColor(false, SkinPiece::Top))
        << std::hex << top;
}

using testing_support::ButtonLook;
using testing_support::CaptionButton;

// The centre of the k-th button slot from the right end of the buttons row.
cl::TPoint ButtonSlot(int windowWidth, int k) {
    const int right = windowWidth - testing_support::kFormBorder -
                      k * (testing_support::kCaptionButtonWidth + testing_support::kButtonsGap);
    return {right - testing_support::kCaptionButtonWidth / 2,
            testing_support::kButtonsTop + testing_support::kCaptionButtonHeight / 2};
}

// Which buttons the frame shows for the border icons, right to left, with
// and without the skin's dialog close button.
TEST_F(SkinFormTest, TheCaptionButtonsFollowTheBorderIcons) {
    struct Case {
        const char* what;
        skinframe::BorderIcons icons;
        bool dialogClose;
        std::vector<CaptionButton> shown;
    };
    const skinframe::BorderIcons none{};
    const skinframe::BorderIcons menuOnly{true, false, false, false, false};
    const skinframe::BorderIcons all{true, true, true, false, false};
    const Case cases[] = {
        {"no icons", none, true, {CaptionButton::DialogClose}},
        {"no icons, no dialog button", none, false, {CaptionButton::Close}},
        {"system menu", menuOnly, true, {CaptionButton::DialogClose}},
        {"system, minimize, maximize",
         all,
         true,
         {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize}},
        {"system, minimize, maximize, no dialog button",
         all,
         false,
         {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize}},
    };
    auto* component = new TbsBusinessSkinForm(form.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TbsSkinData> data = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*data, true, c.dialogClose);
        component->SetBorderIcons(c.icons);
        component->SetSkinData(data.get());
        const PaintedToDC painted = PaintToMemoryDC(form->Handle());
        const int width = painted.picture.Width();
        for (int k = 0; k < 4; ++k) {
            const cl::TPoint p = ButtonSlot(width, k);
            const uint32_t pixel = painted.picture.Pixel(p.X, p.Y);
            if (k < static_cast<int>(c.shown.size())) {
                EXPECT_EQ(pixel, testing_support::SyntheticCaptionButtonColor(c.shown[static_cast<std::size_t>(k)],
                                                                              ButtonLook::Normal))
                    << "slot " << k;
            } else if (k == 0) { // the first slot lies on the frame's corner piece
                for (const CaptionButton b : {CaptionButton::Close, CaptionButton::DialogClose})
                    EXPECT_NE(pixel, testing_support::SyntheticCaptionButtonColor(b, ButtonLook::Normal));
            } else {
                EXPECT_EQ(pixel, painted.picture.Pixel(width / 2, 2)) << "slot " << k; // the caption band
            }
        }
        component->SetSkinData(nullptr);
    }
}

// A tool window without border icons (the program's tool dialogs, its
// message dialogs) shows the skin's dialog close button where the close
// button stands on a form with icons; a skin without one, and the default
// look, show the ordinary close button. The mouse finds it there.
TEST_F(SkinFormTest, AToolWindowWithoutBorderIconsShowsTheDialogCloseButton) {
    const struct {
        const char* what;
        bool skinned;
        bool dialogClose; // the skin has its own dialog close button
        const char16_t* shown;
        const char* picture;
    } cases[] = {
        {"skin with a dialog close button", true, true, u"dialogclosebutton", "tool_window_dialog_close_skin.png"},
        {"skin without one", true, false, u"closebutton", "tool_window_no_icons_skin.png"},
        {"default look", false, false, u"closebutton", "tool_window_no_icons_default.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr subject{wintest::MakeShownForm(300, 200)};
        subject->SetBorderStyle(cl::bsToolWindow);
        subject->Show();
        auto* component = new TbsBusinessSkinForm(subject.get());
        component->SetBorderIcons({});
        std::unique_ptr<TbsSkinData> data = testing_support::MakeSyntheticSkin();
        testing_support::AddSyntheticFormFrame(*data, true, c.dialogClose);
        component->SetSkinData(c.skinned ? data.get() : nullptr);
        HWND window = subject->Handle();
        SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        std::u16string shown;
        for (const skinframe::CaptionObject& o : component->Buttons().Objects())
            if (!skinframe::IsTitle(o) && o.Visible && o.Enabled) shown += (shown.empty() ? u"" : u" ") + o.IDName;
        EXPECT_TRUE(shown == c.shown) << std::string(shown.begin(), shown.end());
        // Where the close button stands on a form with icons.
        const cl::TPoint slot = c.skinned ? ButtonSlot(300, 0) : cl::TPoint{300 - 3 - 13 / 2, 4 + 13 / 2};
        const int index = component->Buttons().ObjectAt(slot);
        ASSERT_EQ(index, component->Mouse().GetIndex(c.shown));
        RECT r{};
        GetWindowRect(window, &r);
        EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(r.left + slot.X, r.top + slot.Y)), HTOBJECT);
        const PaintedToDC painted = PaintToMemoryDC(window);
        if (c.skinned) {
            const CaptionButton button = c.dialogClose ? CaptionButton::DialogClose : CaptionButton::Close;
            EXPECT_EQ(painted.picture.Pixel(slot.X, slot.Y),
                      testing_support::SyntheticCaptionButtonColor(button, ButtonLook::Normal));
        } else { // the button's face above its glyph
            const cl::TRect& place = component->Buttons().Objects()[static_cast<std::size_t>(index)].ObjectRect;
            EXPECT_EQ(painted.picture.Pixel(place.Left + place.Width() / 2, place.Top + 3), SystemRgb(COLOR_BTNFACE));
        }
        painted.picture.SavePng(testing_support::ScreenshotPath("forms", c.picture));
        component->SetSkinData(nullptr);
    }
}

// What the dialog close button test does from the form's modal loop: the
// button is pressed and released with the real mouse once the form is active;
// a run the click did not end is ended after a deadline, with another result.
struct DialogCloseClick {
    TbsBusinessSkinForm* component = nullptr;
    cl::TCustomForm* form = nullptr;
    int ticks = 0;
    bool clicked = false;
};
DialogCloseClick* gDialogCloseClick = nullptr;

void CALLBACK ClickTheDialogCloseButton(HWND, UINT, UINT_PTR, DWORD) {
    DialogCloseClick& c = *gDialogCloseClick;
    constexpr int kDeadlineTicks = 200;
    if (++c.ticks > kDeadlineTicks) {
        c.form->SetModalResult(cl::mrAbort);
        return;
    }
    if (c.clicked || !c.form->HandleAllocated() || !c.component->FormActive()) return;
    const int index = c.component->Mouse().GetIndex(u"dialogclosebutton");
    if (index < 0) return;
    const cl::TRect& place = c.component->Buttons().Objects()[static_cast<std::size_t>(index)].ObjectRect;
    RECT r{};
    GetWindowRect(c.form->Handle(), &r);
    const cl::TPoint at{r.left + place.Left + place.Width() / 2, r.top + place.Top + place.Height() / 2};
    testing_support::InjectMouse(at);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTDOWN);
    testing_support::InjectMouse(at, MOUSEEVENTF_LEFTUP);
    c.clicked = true;
}

// A click on a dialog's close button closes it as its cancel button would:
// the modal run ends with the cancel result.
TEST_F(SkinFormTest, TheDialogCloseButtonEndsAModalRunAsItsCancel) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetBorderIcons({});
    component->SetSkinData(skin.get());
    form->Hide();
    DialogCloseClick click{component, form.get()};
    gDialogCloseClick = &click;
    const UINT_PTR timer = SetTimer(nullptr, 0, 25, ClickTheDialogCloseButton);
    const cl::TModalResult result = form->ShowModal();
    KillTimer(nullptr, timer);
    gDialogCloseClick = nullptr;
    testing_support::ParkPointer();
    EXPECT_TRUE(click.clicked);
    EXPECT_EQ(result, cl::mrCancel);
}

// A custom (default-command) caption button shows only when the form's
// handler asks for it: it then takes its place in the row after the standard
// buttons; without a handler, or with one that says no, the row ends there.
TEST_F(SkinFormTest, ACustomCaptionButtonShowsOnlyWhenItsHandlerAsksForIt) {
    const skincore::TbsDataSkinButton* minimize = nullptr;
    for (int i = 0; i < skin->ObjectList.Count(); ++i)
        if (skin->ObjectList[i]->IDName == u"minbutton")
            minimize = dynamic_cast<const skincore::TbsDataSkinButton*>(skin->ObjectList[i]);
    ASSERT_NE(minimize, nullptr);
    auto help = std::make_unique<skincore::TbsDataSkinStdButton>(u"help");
    help->Command = skincore::cmDefault;
    help->SkinRectInAPicture = true;
    help->ActivePictureIndex = minimize->ActivePictureIndex;
    help->SkinRect = minimize->ActiveSkinRect; // the minimize button's hot look
    skin->ObjectList.Add(std::move(help));
    const uint32_t helpColour = testing_support::SyntheticCaptionButtonColor(CaptionButton::Minimize, ButtonLook::Hot);
    struct Case {
        const char* what;
        bool handler;
        bool answer;
        bool shown;
    };
    const Case cases[] = {
        {"no handler", false, false, false},
        {"a handler that says no", true, false, false},
        {"a handler that says yes", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr subject{wintest::MakeShownForm(300, 200)};
        auto* component = new TbsBusinessSkinForm(subject.get());
        std::vector<std::u16string> asked;
        if (c.handler)
            component->OnActivateCustomObject = [&](const std::u16string& idName, bool& visible) {
                asked.push_back(idName);
                EXPECT_FALSE(visible);
                visible = c.answer;
            };
        component->SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = true});
        component->SetSkinData(skin.get());
        EXPECT_EQ(asked.empty(), !c.handler);
        for (const std::u16string& name : asked) EXPECT_TRUE(name == u"help");
        const PaintedToDC painted = PaintToMemoryDC(subject->Handle());
        const cl::TPoint slot = ButtonSlot(painted.picture.Width(), 3);
        const uint32_t band = painted.picture.Pixel(painted.picture.Width() / 2, 2);
        EXPECT_EQ(painted.picture.Pixel(slot.X, slot.Y), c.shown ? helpColour : band);
        const cl::TPoint minimizeSlot = ButtonSlot(painted.picture.Width(), 2);
        EXPECT_EQ(painted.picture.Pixel(minimizeSlot.X, minimizeSlot.Y),
                  testing_support::SyntheticCaptionButtonColor(CaptionButton::Minimize, ButtonLook::Normal));
    }
}

namespace {

int AddSolidStrip(TbsSkinData& skin, const std::vector<uint32_t>& colours, int width, int height) {
    cl::PixelBuffer strip(width * static_cast<int>(colours.size()), height, 0xFF000000u);
    for (std::size_t k = 0; k < colours.size(); ++k)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                strip.SetPixel(static_cast<int>(k) * width + x, y, 0xFF000000u | colours[k]);
    return skin.FActivePictures.Add(testing_support::SkinPictureOf(strip));
}

LPARAM ScreenPointOf(HWND window, cl::TPoint windowPoint) {
    RECT box{};
    GetWindowRect(window, &box);
    return MAKELPARAM(box.left + windowPoint.X, box.top + windowPoint.Y);
}

} // namespace

// An animated roll-up button in button style: it shows frame 1 of its strip,
// plays forwards to its last frame while the mouse is on it (two 25 ms ticks a
// frame at 50 ms) and back down to frame 1 when the mouse leaves. The ticks
// are the form's own timer messages, sent one by one.
TEST_F(SkinFormTest, AnAnimatedButtonPlaysItsFramesUnderTheMouseAndBackWhenItLeaves) {
    const std::vector<uint32_t> frameColours{0x203040, 0x406080, 0x6090C0};
    const int w = testing_support::kCaptionButtonWidth;
    const int h = testing_support::kCaptionButtonHeight;
    auto animate = std::make_unique<skincore::TbsDataSkinAnimate>(u"rollanimation");
    animate->Command = skincore::cmRollUp;
    animate->ButtonStyle = true;
    animate->SkinRectInAPicture = true;
    animate->ActivePictureIndex = AddSolidStrip(*skin, frameColours, w, h);
    animate->SkinRect = cl::Rect(0, 0, w, h);
    animate->ActiveSkinRect = cl::Rect(0, 0, 3 * w, h);
    animate->CountFrames = 3;
    animate->TimerInterval = 50;
    skin->ObjectList.Add(std::move(animate));
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = true, .RollUp = true});
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    const auto shown = [&] {
        const PaintedToDC painted = PaintToMemoryDC(window);
        const cl::TPoint slot = ButtonSlot(painted.picture.Width(), 3);
        return painted.picture.Pixel(slot.X, slot.Y);
    };
    const auto tick = [&] { SendMessageW(window, WM_TIMER, skinforms::kAnimateTimerId, 0); };
    const auto framesOverTicks = [&](int ticks) {
        std::vector<uint32_t> seen;
        for (int i = 0; i < ticks; ++i) {
            tick();
            seen.push_back(shown());
        }
        return seen;
    };
    EXPECT_EQ(shown(), frameColours[0]);
    const cl::TPoint slot = ButtonSlot(WindowSize(window).cx, 3);
    SendMessageW(window, WM_NCMOUSEMOVE, HTOBJECT, ScreenPointOf(window, slot));
    EXPECT_TRUE(KillTimer(window, skinforms::kAnimateTimerId)) << "the mouse's coming starts the animation's timer";
    EXPECT_EQ(framesOverTicks(6), (std::vector<uint32_t>{frameColours[0], frameColours[1], frameColours[1],
                                                         frameColours[2], frameColours[2], frameColours[2]}));
    SendMessageW(window, WM_NCMOUSEMOVE, HTCAPTION, ScreenPointOf(window, {WindowSize(window).cx / 2, 12}));
    EXPECT_TRUE(KillTimer(window, skinforms::kAnimateTimerId)) << "the mouse's leaving starts it again";
    EXPECT_EQ(framesOverTicks(6), (std::vector<uint32_t>{frameColours[2], frameColours[1], frameColours[1],
                                                         frameColours[0], frameColours[0], frameColours[0]}));
}

// A user object of the skin is painted by the form's handler, at its place in
// the caption, and answers the object hit code there.
TEST_F(SkinFormTest, AUserObjectIsPaintedByTheFormsHandlerAtItsPlace) {
    auto user = std::make_unique<skincore::TbsDataUserObject>(u"logo");
    user->SkinRect = cl::Rect(100, 4, 116, 18);
    skin->ObjectList.Add(std::move(user));
    auto* component = new TbsBusinessSkinForm(form.get());
    std::vector<std::pair<std::u16string, cl::TRect>> painted;
    component->OnPaintEvent = [&](const std::u16string& idName, HDC dc, const cl::TRect& rect) {
        painted.emplace_back(idName, rect);
        const cl::UniqueBrush brush(CreateSolidBrush(RGB(0x24, 0x68, 0xAC)));
        const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
        FillRect(dc, &r, brush.Get());
    };
    // The form outlives this body (the fixture frees it) and paints again as
    // it goes: its handler must not reach the list that ends here.
    const cl::ScopeGuard unhook([&] { component->OnPaintEvent = nullptr; });
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    painted.clear();
    const PaintedToDC frame = PaintToMemoryDC(window);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_TRUE(painted[0].first == u"logo");
    EXPECT_EQ(painted[0].second, cl::Rect(100, 4, 116, 18));
    EXPECT_EQ(frame.picture.Pixel(108, 11), 0x2468ACu);
    EXPECT_EQ(frame.picture.Pixel(120, 11),
              testing_support::SyntheticFormColor(component->FormActive(), SkinPiece::Top));
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, ScreenPointOf(window, {108, 11})), HTOBJECT);
}

// The order in which a message meets the component's pre-step, its first
// phase, the procedure below it and its second phase, read by a recording
// procedure below the component: for each message a mark of the component's
// own step, taken when the old procedure sees the message and again after.
// The pre-step (closing an open skin menu) and a first phase come before the
// old procedure; the frame's resize work and a second phase after it.
TEST_F(SkinFormTest, EachMessageMeetsThePreStepThePhasesAndTheOldProcedureInTurn) {
    struct Seen {
        bool reached = false;
        bool stepDone = false;
    } seen;
    UINT watched = 0;
    std::function<bool()> stepDone;
    cl::WindowProcLink recorder(nullptr, form.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == watched && !seen.reached) seen = {true, stepDone()};
        next(m);
    });
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    component->SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = true});
    HWND window = form->Handle();
    cl::TApplication& app = wintest::App();
    cl::TCustomForm* oldMain = app.MainForm();
    const cl::TNotifyEvent oldRestore = app.OnRestore;
    const cl::TPoint closeButton = ButtonSlot(WindowSize(window).cx, 0);
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        std::function<void()> arrange;
        std::function<bool()> stepDone; // the component's step for the message has run
        bool reachesOld;
        bool doneAtOld;
    };
    const Case cases[] = {
        {"move: the pre-step closes the open menu first", WM_MOVE, 0, MAKELPARAM(40, 40),
         [&] {
             component->PopupSysMenu({50, 50});
         },
         [&] { return component->Menus().Host().Engine().LevelCount() == 0; }, true, true},
        {"size: the frame's region follows after the old procedure", WM_SIZE, SIZE_RESTORED, 0,
         [&] { SetWindowRgn(window, nullptr, FALSE); },
         [&] {
             cl::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
             return GetWindowRgn(window, region.Get()) != ERROR;
         },
         true, false},
        {"hit test: answered by the component alone", WM_NCHITTEST, 0, ScreenPointOf(window, {60, 12}), [] {},
         [] { return true; }, false, false},
        {"show: the main form's restore handler is taken first", WM_SHOWWINDOW, TRUE, 0,
         [&] {
             app.SetMainForm(form.get());
             app.OnRestore = nullptr;
         },
         [&] { return static_cast<bool>(app.OnRestore); }, true, true},
        {"left button up: a caption button's press ends after the old procedure", WM_LBUTTONUP, 0, MAKELPARAM(10, 10),
         [&] {
             SendMessageW(window, WM_NCLBUTTONDOWN, HTOBJECT, ScreenPointOf(window, closeButton));
             ASSERT_GE(component->Buttons().Pressed(), 0);
         },
         [&] { return component->Buttons().Pressed() < 0; }, true, false},
        {"skin change: the form takes the skin again first", skincore::WM_CHANGESKINDATA,
         reinterpret_cast<WPARAM>(skin.get()), skincore::kSkinMessageLParam,
         [&] {
             SendMessageW(window, skincore::WM_BEFORECHANGESKINDATA, reinterpret_cast<WPARAM>(skin.get()),
                          skincore::kSkinMessageLParam);
             ASSERT_FALSE(component->SkinSupport());
         },
         [&] { return component->SkinSupport(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        seen = {};
        watched = c.msg;
        stepDone = c.stepDone;
        const LRESULT answer = SendMessageW(window, c.msg, c.wParam, c.lParam);
        watched = 0;
        EXPECT_EQ(seen.reached, c.reachesOld);
        if (c.reachesOld) {
            EXPECT_EQ(seen.stepDone, c.doneAtOld) << "when the old procedure saw it";
        }
        EXPECT_TRUE(c.stepDone()) << "after the message";
        if (c.msg == WM_NCHITTEST) {
            EXPECT_EQ(answer, HTCAPTION);
        }
    }
    component->Menus().Host().CloseMenu();
    app.SetMainForm(oldMain);
    app.OnRestore = oldRestore;
}

// A button with a mask lights up only under the mouse inside the mask.
TEST_F(SkinFormTest, AMaskedButtonIsHitOnlyInsideItsMask) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r{};
    GetWindowRect(window, &r);
    const cl::TPoint centre = ButtonSlot(r.right - r.left, 0);
    const cl::TPoint corner{centre.X - testing_support::kCaptionButtonWidth / 2,
                            centre.Y - testing_support::kCaptionButtonHeight / 2};
    struct Case {
        const char* what;
        cl::TPoint at;
        bool hit;
    };
    const Case cases[] = {
        {"centre", centre, true},
        {"cut corner", corner, false},
        {"just past the cut", {corner.X + testing_support::kButtonMaskCut, corner.Y}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LPARAM at = MAKELPARAM(r.left + c.at.X, r.top + c.at.Y);
        SendMessageW(window, WM_NCMOUSEMOVE, HTOBJECT, at);
        EXPECT_EQ(component->Buttons().Hot() >= 0, c.hit);
    }
}

// Hovering a morphing button fades it to its hot look one fifth per tick,
// drawn blended on the way, and back when the mouse leaves.
TEST_F(SkinFormTest, AMorphingButtonFadesInExactlyFiveTicks) {
    // A busy machine hands the form its activation, the pointer and the
    // fade's ticks late, and several ticks between two looks of the pump.
    constexpr int kDeadlineMs = 15000;
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    SetForegroundWindow(window);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive(); }, kDeadlineMs));
    RECT r{};
    GetWindowRect(window, &r);
    const cl::TPoint slot = ButtonSlot(r.right - r.left, 1);
    const int maximize = component->Buttons().ObjectAt(slot);
    ASSERT_GE(maximize, 0);
    // Above the component: it sees every tick of the fade timer.
    testing_support::MessageLog log(*form);
    auto ticks = [&] {
        int count = 0;
        for (const auto& e : log.Entries()) count += e.msg == WM_TIMER && e.wParam == skinforms::kMorphTimerId;
        return count;
    };
    // The weight and the look right after the first tick, taken as it ends.
    double firstWeight = -1;
    uint32_t between = 0;
    cl::WindowProcLink firstTick(nullptr, form.get(), [&](cl::TMessage& m, const cl::TWndMethod& next) {
        next(m);
        if (m.Msg != WM_TIMER || m.WParam != skinforms::kMorphTimerId || firstWeight >= 0) return;
        firstWeight = component->Buttons().MorphWeight(maximize);
        between = PaintToMemoryDC(window).picture.Pixel(slot.X, slot.Y);
    });
    auto settled = [&](double end) {
        return wintest::PumpUntil(
            [&] { return component->Buttons().MorphWeight(maximize) == end && !component->Buttons().Morphing(); },
            kDeadlineMs);
    };
    ASSERT_TRUE(testing_support::MouseTaken({r.left + slot.X, r.top + slot.Y}, 0, kDeadlineMs));
    ASSERT_TRUE(wintest::PumpUntil([&] { return ticks() >= 1; }, kDeadlineMs));
    EXPECT_DOUBLE_EQ(firstWeight, 0.2);
    const uint32_t normal = testing_support::SyntheticCaptionButtonColor(CaptionButton::Maximize, ButtonLook::Normal);
    const uint32_t hot = testing_support::SyntheticCaptionButtonColor(CaptionButton::Maximize, ButtonLook::Hot);
    EXPECT_NE(between, normal);
    EXPECT_NE(between, hot);
    ASSERT_TRUE(settled(1.0));
    // A pause the check needs: the morph, at its end, ticks no more.
    wintest::PumpFor(100);
    EXPECT_EQ(ticks(), 5);
    EXPECT_EQ(PaintToMemoryDC(window).picture.Pixel(slot.X, slot.Y), hot);
    testing_support::ParkPointer();
    SendMessageW(window, WM_NCMOUSEMOVE, HTCLIENT, MAKELPARAM(r.left + 200, r.top + 150));
    ASSERT_TRUE(settled(0.0));
    // The same pause: the morph back, at its end, ticks no more either.
    wintest::PumpFor(100);
    EXPECT_EQ(ticks(), 10);
    EXPECT_EQ(PaintToMemoryDC(window).picture.Pixel(slot.X, slot.Y), normal);
}

// Real input on the close button: pressed, moved off and released it does
// nothing; pressed and released on it, it asks the form to close.
TEST_F(SkinFormTest, TheCloseButtonClosesOnlyWhenReleasedOnIt) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    SetForegroundWindow(window);
    wintest::PumpUntil([&] { return component->FormActive(); });
    RECT r{};
    GetWindowRect(window, &r);
    const cl::TPoint slot = ButtonSlot(r.right - r.left, 0);
    const cl::TPoint onClose{r.left + slot.X, r.top + slot.Y};
    const cl::TPoint inClient{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    auto look = [&] {
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        return testing_support::ScreenCapture::FromWindow(window).Pixel(slot.X, slot.Y);
    };
    auto colour = [](ButtonLook l) { return testing_support::SyntheticCaptionButtonColor(CaptionButton::Close, l); };

    testing_support::InjectMouse(onClose);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == 0; }));
    EXPECT_EQ(look(), colour(ButtonLook::Hot));
    testing_support::InjectMouse(onClose, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == 0; }));
    EXPECT_EQ(look(), colour(ButtonLook::Down));
    testing_support::InjectMouse(inClient);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Hot() == -1; }));
    testing_support::InjectMouse(inClient, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == -1; }));
    // A pause the check needs: the release off the button closes nothing.
    wintest::PumpFor(200);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(look(), colour(ButtonLook::Normal));

    testing_support::InjectMouse(onClose);
    testing_support::InjectMouse(onClose, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->Buttons().Pressed() == 0; }));
    testing_support::InjectMouse(onClose, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(wintest::PumpUntil([&] { return !IsWindowVisible(window); }));
    testing_support::ParkPointer();
}

// While one caption button is held, another under the pointer does not light
// up; once the button is let go off it, the other lights up as usual and the
// held one ran nothing.
TEST_F(SkinFormTest, AHeldButtonKeepsTheOthersDarkUntilItIsLetGo) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    component->SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = true});
    HWND window = form->Handle();
    SetForegroundWindow(window);
    ASSERT_TRUE(wintest::PumpUntil([&] { return component->FormActive(); }));
    RECT r{};
    GetWindowRect(window, &r);
    auto screen = [&](int k) {
        const cl::TPoint slot = ButtonSlot(r.right - r.left, k);
        return MAKELPARAM(r.left + slot.X, r.top + slot.Y);
    };
    auto client = [&](int k) {
        POINT p{GET_X_LPARAM(screen(k)), GET_Y_LPARAM(screen(k))};
        ScreenToClient(window, &p);
        return MAKELPARAM(p.x, p.y);
    };
    const int close = component->Mouse().GetIndex(u"closebutton");
    const int maximize = component->Mouse().GetIndex(u"maxbutton");
    SendMessageW(window, WM_NCMOUSEMOVE, HTOBJECT, screen(0));
    SendMessageW(window, WM_NCLBUTTONDOWN, HTOBJECT, screen(0));
    ASSERT_EQ(component->Buttons().Pressed(), close);
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, client(1));
    EXPECT_EQ(component->Buttons().Hot(), -1) << "the maximize button lit while the close button is held";
    SendMessageW(window, WM_LBUTTONUP, 0, client(1));
    EXPECT_EQ(component->Buttons().Pressed(), -1);
    EXPECT_EQ(component->WindowState(), cl::wsNormal);
    SendMessageW(window, WM_NCMOUSEMOVE, HTOBJECT, screen(1));
    EXPECT_EQ(component->Buttons().Hot(), maximize);
    wintest::App().ProcessMessages();
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(SkinFormTest, TheFormsLookupFindsItsFirstSkinningComponent) {
    EXPECT_EQ(skinforms::GetSkinFormComponent(nullptr), nullptr);
    EXPECT_EQ(skinforms::GetSkinFormComponent(form.get()), nullptr);
    new JournalSkinComponent(form.get(), *new Journal); // not a skinning component
    auto* first = new TbsBusinessSkinForm(form.get());
    new TbsBusinessSkinForm(form.get());
    EXPECT_EQ(skinforms::GetSkinFormComponent(form.get()), first);
}

// A skin freed beside a skin component on the same form is forgotten by it:
// the component hears the form's removal notice for its sibling.
TEST_F(SkinFormTest, ASkinComponentForgetsASkinFreedBesideItOnItsForm) {
    auto* skin = new TbsSkinData(form.get());
    auto* component = new skinforms::TbsSkinComponent(form.get());
    component->SetSkinData(skin);
    ASSERT_EQ(component->SkinData(), skin);
    delete skin;
    EXPECT_EQ(component->SkinData(), nullptr);
}

namespace {

// A skin component that notes which skin it reads at each step of a change.
class SkinFollower : public skinforms::TbsSkinComponent {
public:
    using TbsSkinComponent::TbsSkinComponent;
    std::vector<const TbsSkinData*> seen;
    void BeforeChangeSkinData() override { seen.push_back(SkinData()); }
    void ChangeSkinData() override { seen.push_back(SkinData()); }
};

} // namespace

// The form's skin changes after the skin of a skin component on it was freed:
// the component is told both steps and reads no skin, the freed one least of
// all; given the form's skin again, it reads that one at the next change.
TEST_F(SkinFormTest, ASkinChangeAfterAComponentsSkinWasFreedReadsNoSkin) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    auto* ownSkin = new TbsSkinData(form.get());
    auto* follower = new SkinFollower(form.get());
    follower->SetSkinData(ownSkin);
    testing_support::FreedMemoryScrub scrub;
    delete ownSkin;
    scrub.Scrub({sizeof(TbsSkinData)});
    skin->ClearSkin();
    EXPECT_EQ(follower->seen, (std::vector<const TbsSkinData*>{nullptr, nullptr}));
    follower->BeforeChangeSkinData();
    follower->ChangeSkinData();
    EXPECT_TRUE(scrub.Untouched());
    follower->SetSkinData(skin.get());
    follower->seen.clear();
    skin->ClearSkin();
    EXPECT_EQ(follower->seen, (std::vector<const TbsSkinData*>{skin.get(), skin.get()}));
    follower->SetSkinData(nullptr);
}

// Freeing the component gives the form its shortcut handler back, unless
// someone replaced the component's handler in the meantime.
TEST_F(SkinFormTest, FreeingTheComponentGivesBackTheFormsShortCutHandlerOnlyWhileItHoldsIt) {
    for (const bool replacedLater : {false, true}) {
        SCOPED_TRACE(replacedLater ? "replaced later" : "still the component's");
        std::string called;
        form->OnShortCut = [&](MSG&, bool&) { called = "before"; };
        auto* component = new TbsBusinessSkinForm(form.get());
        component->OnShortCut = [&](MSG&, bool&) { called = "component"; };
        MSG msg{};
        bool handled = false;
        cl::CallOutLast(form->OnShortCut, msg, handled);
        EXPECT_EQ(called, "component");
        if (replacedLater) form->OnShortCut = [&](MSG&, bool&) { called = "later"; };
        delete component;
        ASSERT_TRUE(form->OnShortCut);
        cl::CallOutLast(form->OnShortCut, msg, handled);
        EXPECT_EQ(called, replacedLater ? "later" : "before");
    }
}

// The client background: the skin's background picture when it has one, the
// client part of the frame picture when it names none, and the button face
// when the picture it names is missing or empty.
TEST_F(SkinFormTest, TheBackgroundComesFromTheSkinOrFallsBackToTheButtonFace) {
    struct Case {
        const char* what;
        int pictureIndex; // into the skin's pictures; -1: none named
        bool emptyPicture;
        uint32_t expected;
    };
    constexpr uint32_t kBackground = 0x3366AA;
    const uint32_t face = SystemRgb(COLOR_BTNFACE);
    const Case cases[] = {
        {"no picture named", -1, false, testing_support::SyntheticFormColor(true, SkinPiece::Client)},
        {"background picture", 0, false, kBackground},
        {"picture beyond the list", 99, false, face},
        {"empty picture", 0, true, face},
    };
    auto* component = new TbsBusinessSkinForm(form.get());
    int raised = 0;
    wintest::App().OnException = [&](cl::TObject*, std::exception_ptr) { ++raised; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TbsSkinData> data = FormSkin();
        data->FActivePictures.Clear();
        data->FActivePictures.Add(
            testing_support::SolidPicture(c.emptyPicture ? 0 : 7, c.emptyPicture ? 0 : 5, kBackground));
        data->BGPictureIndex = c.pictureIndex;
        component->SetSkinData(data.get());
        RedrawWindow(form->Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
        // The X server shows a repaint a little later under load: read the
        // screen until it does (or a second has passed).
        testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(form->Handle());
        const auto points = [&shot] {
            return std::vector<cl::TPoint>{{20, 40}, {shot.Width() / 2, shot.Height() / 2}};
        };
        wintest::PumpUntil(
            [&] {
                shot = testing_support::ScreenCapture::FromWindow(form->Handle());
                for (const cl::TPoint p : points())
                    if (shot.Pixel(p.X, p.Y) != c.expected) return false;
                return true;
            },
            1000);
        for (const cl::TPoint p : points()) EXPECT_EQ(shot.Pixel(p.X, p.Y), c.expected) << p.X << "," << p.Y;
        EXPECT_EQ(raised, 0);
        component->SetSkinData(nullptr);
    }
    wintest::App().OnException = nullptr;
}

// A form under a ribbon takes the skin's MDI picture for its background, as
// the MDI client window does, when the skin has one; else the background
// picture stays, as it does on a form without a ribbon.
TEST_F(SkinFormTest, AFormUnderARibbonTakesTheMDIPictureForItsBackground) {
    struct Case {
        const char* what;
        bool ribbon;
        bool mdiPicture;
        uint32_t expected;
    };
    constexpr uint32_t kBackground = 0x3366AA;
    constexpr uint32_t kMdi = 0x22BB44;
    const Case cases[] = {
        {"under a ribbon", true, true, kMdi},
        {"under a ribbon, no MDI picture", true, false, kBackground},
        {"no ribbon", false, true, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr shown{wintest::MakeShownForm(300, 200)};
        std::unique_ptr<TbsSkinData> data = FormSkin();
        data->FActivePictures.Clear();
        data->BGPictureIndex = data->FActivePictures.Add(testing_support::SolidPicture(7, 5, kBackground));
        if (c.mdiPicture)
            data->MDIBGPictureIndex = data->FActivePictures.Add(testing_support::SolidPicture(6, 6, kMdi));
        auto* component = new TbsBusinessSkinForm(shown.get());
        component->SetUseRibbon(c.ribbon);
        component->SetSkinData(data.get());
        HDC screen = GetDC(nullptr);
        cl::UniqueMemoryDC dc(CreateCompatibleDC(screen));
        ReleaseDC(nullptr, screen);
        void* bits = nullptr;
        cl::UniqueBitmap dib = testing_support::CreateDib(dc.Get(), 40, 30, &bits);
        HGDIOBJ old = SelectObject(dc.Get(), dib.Get());
        SendMessageW(shown->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0);
        GdiFlush();
        const uint32_t pixel = static_cast<const uint32_t*>(bits)[15 * 40 + 20] & 0xFFFFFF;
        SelectObject(dc.Get(), old);
        EXPECT_EQ(pixel, c.expected);
        delete component;
    }
}

} // namespace

// The frame's real WM_NCHITTEST answers, point for point, for the default look
// and the synthetic skin, as a sizeable form, a tool window and maximized; the
// client area the window gets is the one the frame computes.
TEST_F(SkinFormTest, TheFrameAnswersHitTestsZoneByZone) {
    enum class Shape { Sizeable, ToolWindow, Maximized };
    struct Probe {
        POINT at; // window coordinates
        LRESULT code;
    };
    struct Case {
        const char* what;
        bool skinned;
        Shape shape;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"skin, sizeable",
         true,
         Shape::Sizeable,
         {{{0, 0}, HTTOPLEFT},
          {{2, 2}, HTTOPLEFT},
          {{299, 0}, HTTOPRIGHT},
          {{0, 199}, HTBOTTOMLEFT},
          {{299, 199}, HTBOTTOMRIGHT},
          {{150, 1}, HTTOP},
          {{1, 100}, HTLEFT},
          {{298, 100}, HTRIGHT},
          {{150, 198}, HTBOTTOM},
          {{150, 100}, HTCLIENT},
          {{50, 12}, HTCAPTION},
          // Past the title's end, clear of the buttons: still the caption.
          {{200, 12}, HTCAPTION},
          {{288, 12}, HTOBJECT}}},
        {"skin, tool window",
         true,
         Shape::ToolWindow,
         {{{0, 0}, HTOBJECT}, {{1, 100}, HTOBJECT}, {{150, 100}, HTCLIENT}, {{50, 12}, HTCAPTION}}},
        {"skin, maximized",
         true,
         Shape::Maximized,
         {{{0, 0}, HTOBJECT}, {{1, 100}, HTOBJECT}, {{150, 100}, HTCLIENT}, {{50, 12}, HTCAPTION}}},
        {"default, sizeable",
         false,
         Shape::Sizeable,
         {{{0, 0}, HTTOPLEFT},
          {{299, 199}, HTBOTTOMRIGHT},
          {{2, 100}, HTLEFT},
          {{150, 2}, HTTOP},
          {{150, 100}, HTCLIENT},
          {{150, 10}, HTCAPTION}}},
        {"default, tool window",
         false,
         Shape::ToolWindow,
         {{{0, 0}, HTOBJECT}, {{1, 50}, HTOBJECT}, {{150, 8}, HTCAPTION}, {{150, 100}, HTCLIENT}}},
        {"default, maximized",
         false,
         Shape::Maximized,
         {{{0, 0}, HTOBJECT}, {{1, 100}, HTOBJECT}, {{150, 10}, HTCAPTION}, {{150, 100}, HTCLIENT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr subject{wintest::MakeShownForm(300, 200)};
        subject->SetBorderStyle(c.shape == Shape::ToolWindow ? cl::bsToolWindow : cl::bsSizeable);
        subject->Show();
        auto* component = new TbsBusinessSkinForm(subject.get());
        if (c.skinned) component->SetSkinData(skin.get());
        HWND window = subject->Handle();
        SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (c.shape == Shape::Maximized) ShowWindow(window, SW_MAXIMIZE);
        RECT r{};
        GetWindowRect(window, &r);
        for (const Probe& probe : c.probes) {
            const LPARAM at = MAKELPARAM(r.left + probe.at.x, r.top + probe.at.y);
            EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, at), probe.code)
                << "at " << probe.at.x << ", " << probe.at.y;
        }
        RECT client{};
        GetClientRect(window, &client);
        const cl::TRect computed = component->Frame().Client;
        EXPECT_EQ(client.right, computed.Width());
        EXPECT_EQ(client.bottom, computed.Height());
    }
}

namespace {

RECT BoundsOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{sizeof(MONITORINFO), {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

void DoubleClickCaption(HWND window) {
    const RECT r = BoundsOf(window);
    // On the caption title, clear of the buttons.
    SendMessageW(window, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(r.left + 40, r.top + 12));
}

} // namespace

// A double click on the caption maximizes a sizeable form with the maximize
// icon, rolls up the others that have the roll-up icon, and does nothing more;
// a second double click brings the old bounds back.
TEST_F(SkinFormTest, ACaptionDoubleClickMaximizesOrRollsUpByTheFormsShape) {
    enum class After { Maximized, RolledUp, Unchanged };
    struct Case {
        const char* what;
        cl::TFormBorderStyle border;
        skinframe::BorderIcons icons;
        After after;
    };
    const Case cases[] = {
        {"sizeable", cl::bsSizeable, {.SystemMenu = true, .Maximize = true, .RollUp = true}, After::Maximized},
        {"sizeable without maximize", cl::bsSizeable, {.SystemMenu = true, .RollUp = true}, After::RolledUp},
        {"tool window", cl::bsToolWindow, {.SystemMenu = true, .RollUp = true}, After::RolledUp},
        {"tool window without roll-up", cl::bsToolWindow, {.SystemMenu = true}, After::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wintest::FormPtr subject{wintest::MakeShownForm(300, 200)};
        subject->SetBorderStyle(c.border);
        subject->Show();
        auto* component = new TbsBusinessSkinForm(subject.get());
        component->SetSkinData(skin.get());
        component->SetBorderIcons(c.icons);
        HWND window = subject->Handle();
        SetWindowPos(window, nullptr, 30, 40, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        const RECT before = BoundsOf(window);
        DoubleClickCaption(window);
        const RECT after = BoundsOf(window);
        switch (c.after) {
        case After::Maximized:
            EXPECT_EQ(component->WindowState(), cl::wsMaximized);
            EXPECT_TRUE(SameRect(after, skin_forms_test::MaximizedAreaOf(window)));
            break;
        case After::RolledUp:
            EXPECT_TRUE(component->RollUpState());
            EXPECT_EQ(after.bottom - after.top, testing_support::kFormCaptionHeight + testing_support::kFormBorder);
            EXPECT_EQ(after.right - after.left, 300);
            break;
        case After::Unchanged:
            EXPECT_FALSE(component->RollUpState());
            EXPECT_TRUE(SameRect(after, before));
            break;
        }
        DoubleClickCaption(window);
        EXPECT_EQ(component->WindowState(), cl::wsNormal);
        EXPECT_FALSE(component->RollUpState());
        EXPECT_TRUE(SameRect(BoundsOf(window), before));
    }
}

// A maximized form shows the maximize button's restore picture, on screen and
// painted into a memory DC, and its normal picture again once restored; the
// minimize button, which has no restore picture, keeps its own.
TEST_F(SkinFormTest, AMaximizedFormShowsTheRestorePictureOnItsMaximizeButton) {
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    component->SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = true});
    HWND window = form->Handle();
    const auto colour = [](CaptionButton button, ButtonLook look) {
        return testing_support::SyntheticCaptionButtonColor(button, look);
    };
    const auto probe = [&](ButtonLook maximizeLook) {
        RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        wintest::App().ProcessMessages();
        const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
        const PaintedToDC painted = PaintToMemoryDC(window);
        EXPECT_EQ(painted.answer, skincore::PaintedSkinToDCReply);
        const int width = shot.Width();
        for (const testing_support::ScreenCapture* picture : {&shot, &painted.picture}) {
            const cl::TPoint maximize = ButtonSlot(width, 1);
            const cl::TPoint minimize = ButtonSlot(width, 2);
            EXPECT_EQ(picture->Pixel(maximize.X, maximize.Y), colour(CaptionButton::Maximize, maximizeLook));
            EXPECT_EQ(picture->Pixel(minimize.X, minimize.Y), colour(CaptionButton::Minimize, ButtonLook::Normal));
        }
        return shot;
    };
    probe(ButtonLook::Normal);
    component->SetWindowState(cl::wsMaximized);
    ASSERT_TRUE(SameRect(BoundsOf(window), skin_forms_test::MaximizedAreaOf(window)));
    probe(ButtonLook::Restore)
        .SavePng(testing_support::ScreenshotPath("skin_forms", "synthetic_maximized_restore_button.png"));
    component->SetWindowState(cl::wsNormal);
    probe(ButtonLook::Normal);
}

// The caption title's activation animation in the window: with a strip of
// three frames and an interval of 100 ms, activating shows frame 1 at once,
// each further frame four 25 ms ticks later and then the active look; the
// title keeps its inactive colour until the last frame has been shown. The
// ticks are the form's own timer messages, sent one by one.
TEST_F(SkinFormTest, TheCaptionTitlePlaysItsActivationFramesOnePerInterval) {
    constexpr int kFrames = 3;
    const uint32_t frameColours[kFrames] = {0x113355, 0x557711, 0x771155};
    skincore::TbsDataSkinCaption* title = nullptr;
    for (int i = 0; i < skin->ObjectList.Count(); ++i)
        if (auto* caption = dynamic_cast<skincore::TbsDataSkinCaption*>(skin->ObjectList[i])) title = caption;
    ASSERT_NE(title, nullptr);
    const int frameWidth = title->SkinRect.Width();
    const int frameHeight = title->SkinRect.Height();
    cl::PixelBuffer strip(kFrames * frameWidth, frameHeight, 0xFF000000u);
    for (int k = 0; k < kFrames; ++k)
        for (int y = 0; y < frameHeight; ++y)
            for (int x = 0; x < frameWidth; ++x) strip.SetPixel(k * frameWidth + x, y, 0xFF000000u | frameColours[k]);
    title->ActivePictureIndex = skin->FActivePictures.Add(testing_support::SkinPictureOf(strip));
    title->AnimateSkinRect = cl::Rect(0, 0, kFrames * frameWidth, frameHeight);
    title->FrameCount = kFrames;
    title->AnimateInterval = 100;

    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    SetWindowTextW(window, L"WWWWWWWWWW");
    const auto tick = [&] { SendMessageW(window, WM_TIMER, skinforms::kAnimateTimerId, 0); };
    SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
    KillTimer(window, skinforms::kAnimateTimerId);
    for (int i = 0; i < 20; ++i) tick();
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    EXPECT_TRUE(KillTimer(window, skinforms::kAnimateTimerId)) << "activating starts the animation's timer";

    // Right of the text on the title's place, and the title's text area.
    const auto probe = [&] {
        const PaintedToDC painted = PaintToMemoryDC(window);
        struct Seen {
            uint32_t band;
            int active;
            int inactive;
        } seen{painted.picture.Pixel(testing_support::kTitleRight + 5, 12), 0, 0};
        for (int y = 2; y < testing_support::kFormCaptionHeight - 2; ++y)
            for (int x = 8; x < testing_support::kTitleRight; ++x) {
                seen.active += painted.picture.Pixel(x, y) == testing_support::kTitleColor;
                seen.inactive += painted.picture.Pixel(x, y) == testing_support::kInactiveTitleColor;
            }
        return seen;
    };
    const uint32_t activeBand = testing_support::SyntheticFormColor(true, SkinPiece::Top);
    struct Step {
        int ticks; // since the activation
        uint32_t band;
        bool titleActive;
    };
    const Step steps[] = {{0, frameColours[0], false}, {3, frameColours[0], false}, {4, frameColours[1], false},
                          {7, frameColours[1], false}, {8, frameColours[2], false}, {11, frameColours[2], false},
                          {12, activeBand, true},      {20, activeBand, true}};
    int ticks = 0;
    for (const Step& step : steps) {
        for (; ticks < step.ticks; ++ticks) tick();
        SCOPED_TRACE("after " + std::to_string(ticks) + " ticks");
        const auto seen = probe();
        EXPECT_EQ(seen.band, step.band);
        EXPECT_GT(step.titleActive ? seen.active : seen.inactive, 20);
        EXPECT_EQ(step.titleActive ? seen.inactive : seen.active, 0);
    }
}

// A restore fires the component's OnRestore; the main form's component takes
// the application's empty OnRestore when shown and gives it back when freed,
// but leaves one the application assigned after it.
TEST_F(SkinFormTest, TheRestoreEventsAndTheApplicationsOnRestore) {
    cl::TApplication& app = wintest::App();
    cl::TCustomForm* oldMain = app.MainForm();
    app.SetMainForm(form.get());
    app.OnRestore = nullptr;
    form->Hide();
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    int restores = 0;
    component->States().OnRestore = [&](cl::TObject*) { ++restores; };
    form->Show();
    EXPECT_TRUE(static_cast<bool>(app.OnRestore));
    ShowWindow(form->Handle(), SW_MINIMIZE);
    SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(IsIconic(form->Handle()));
    delete component;
    EXPECT_FALSE(static_cast<bool>(app.OnRestore));

    component = new TbsBusinessSkinForm(form.get());
    form->Hide();
    form->Show();
    bool own = false;
    app.OnRestore = [&](cl::TObject*) { own = true; };
    delete component;
    ASSERT_TRUE(static_cast<bool>(app.OnRestore));
    cl::CallOutLast(app.OnRestore, &app);
    EXPECT_TRUE(own);
    app.OnRestore = nullptr;
    app.SetMainForm(oldMain);
}

// A caption drag and a bottom-right resize by real input, with full-window
// drag on and off: the form sees the platform's move and size loop begin and
// end, its region follows the new size, and the frame's bottom-right corner is
// painted where the corner now is.
TEST_F(SkinFormTest, ALiveDragAndResizeKeepTheFrameInStep) {
    BOOL fullDrag = FALSE;
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullDrag, 0);
    for (const BOOL full : {TRUE, FALSE}) {
        SCOPED_TRACE(full ? "full drag" : "outline drag");
        SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, full, nullptr, 0);
        wintest::FormPtr subject{wintest::MakeShownForm(300, 200)};
        subject->Show();
        testing_support::MessageLog log(*subject);
        auto* component = new TbsBusinessSkinForm(subject.get());
        component->SetSkinData(skin.get());
        HWND window = subject->Handle();
        SetWindowPos(window, nullptr, 100, 100, 300, 200, SWP_NOZORDER);
        SetForegroundWindow(window);
        wintest::PumpUntil([&] { return GetForegroundWindow() == window; });
        const RECT start = BoundsOf(window);
        const cl::TPoint grip{start.left + 40, start.top + 12};
        ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(grip.X, grip.Y)), HTCAPTION);
        const cl::TPoint corner{start.right - 1, start.bottom - 1};
        ASSERT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(corner.X, corner.Y)), HTBOTTOMRIGHT);
        {
            testing_support::InputDriver driver(*subject);
            EXPECT_TRUE(driver.PlayThroughModalLoop({{"over the caption", grip, 0},
                                                     {"press", grip, MOUSEEVENTF_LEFTDOWN},
                                                     {"drag", {grip.X + 30, grip.Y + 20}, 0},
                                                     {"release", {grip.X + 30, grip.Y + 20}, MOUSEEVENTF_LEFTUP}}));
        }
        const RECT moved = BoundsOf(window);
        EXPECT_EQ(moved.left - start.left, 30);
        EXPECT_EQ(moved.top - start.top, 20);
        const cl::TPoint grab{moved.right - 1, moved.bottom - 1};
        {
            testing_support::InputDriver driver(*subject);
            EXPECT_TRUE(driver.PlayThroughModalLoop({{"over the corner", grab, 0},
                                                     {"press", grab, MOUSEEVENTF_LEFTDOWN},
                                                     // Inside the window: it reaches the size loop
                                                     // even before the loop holds the mouse.
                                                     {"into the loop", {grab.X - 2, grab.Y - 2}, 0},
                                                     {"size", {grab.X + 60, grab.Y + 40}, 0},
                                                     {"release", {grab.X + 60, grab.Y + 40}, MOUSEEVENTF_LEFTUP}}));
        }
        wintest::App().ProcessMessages();
        const RECT sized = BoundsOf(window);
        EXPECT_EQ(sized.right - sized.left, 360);
        EXPECT_EQ(sized.bottom - sized.top, 240);
        EXPECT_GE(log.Count(WM_ENTERSIZEMOVE), 2);
        EXPECT_EQ(log.Count(WM_EXITSIZEMOVE), log.Count(WM_ENTERSIZEMOVE));
        cl::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
        if (GetWindowRgn(window, region.Get()) != ERROR) {
            RECT box{};
            GetRgnBox(region.Get(), &box);
            EXPECT_EQ(box.right - box.left, 360);
            EXPECT_EQ(box.bottom - box.top, 240);
        }
        const testing_support::ScreenCapture shot = testing_support::ScreenCapture::FromWindow(window);
        ASSERT_EQ(shot.Width(), 360);
        const uint32_t cornerPixel = shot.Pixel(358, 238);
        EXPECT_TRUE(cornerPixel == testing_support::SyntheticFormColor(true, SkinPiece::BottomRight) ||
                    cornerPixel == testing_support::SyntheticFormColor(false, SkinPiece::BottomRight))
            << std::hex << cornerPixel;
    }
    SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, fullDrag, nullptr, 0);
}

// The application minimizes the main form, whose state stays as it was; two
// other forms shrink to their captions side by side on the work area's bottom
// row, and a restore brings each back to its old bounds.
TEST_F(SkinFormTest, MinimizedFormsGoToTheTaskBarOrTheBottomRow) {
    cl::TApplication& app = wintest::App();
    cl::TCustomForm* oldMain = app.MainForm();
    app.SetMainForm(form.get());
    auto* mainComponent = new TbsBusinessSkinForm(form.get());
    mainComponent->SetSkinData(skin.get());
    mainComponent->SetWindowState(cl::wsMinimized);
    EXPECT_TRUE(IsIconic(form->Handle()));
    EXPECT_EQ(mainComponent->WindowState(), cl::wsNormal);
    ShowWindow(form->Handle(), SW_RESTORE);

    const int captionHeight = testing_support::kFormCaptionHeight + testing_support::kFormBorder;
    const RECT work = WorkAreaOf(form->Handle());
    std::vector<wintest::FormPtr> others;
    std::vector<TbsBusinessSkinForm*> components;
    for (int i = 0; i < 2; ++i) {
        others.emplace_back(wintest::MakeShownForm(300, 200));
        others.back()->Show();
        others.back()->SetBounds(50 + 40 * i, 60, 300, 200);
        components.push_back(new TbsBusinessSkinForm(others.back().get()));
        components.back()->SetSkinData(skin.get());
    }
    for (TbsBusinessSkinForm* component : components) component->SetWindowState(cl::wsMinimized);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RECT r = BoundsOf(others[i]->Handle());
        EXPECT_EQ(components[i]->WindowState(), cl::wsMinimized);
        EXPECT_FALSE(IsIconic(others[i]->Handle()));
        // The skin's picture width is the narrowest the frame goes.
        EXPECT_EQ(r.left, work.left + i * testing_support::kFormPictureWidth);
        EXPECT_EQ(r.bottom, work.bottom);
        EXPECT_EQ(r.right - r.left, testing_support::kFormPictureWidth);
        EXPECT_EQ(r.bottom - r.top, captionHeight);
    }
    for (int i = 0; i < 2; ++i) {
        components[i]->SetWindowState(cl::wsNormal);
        const RECT r = BoundsOf(others[i]->Handle());
        EXPECT_TRUE(SameRect(r, RECT{50 + 40 * i, 60, 350 + 40 * i, 260}));
    }
    app.SetMainForm(oldMain);
}

// A close that arrives while one of the form's handlers pumps messages waits
// until that handler has returned; the close button's close goes through at once.
TEST_F(SkinFormTest, ACloseInsideAPumpingHandlerWaitsForTheHandler) {
    testing_support::MessageLog log(*form); // below the component
    auto* component = new TbsBusinessSkinForm(form.get());
    component->SetSkinData(skin.get());
    HWND window = form->Handle();
    int closesInside = -1;
    component->States().OnRestore = [&](cl::TObject*) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        wintest::App().ProcessMessages();
        closesInside = log.Count(WM_CLOSE);
    };
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(closesInside, 0);
    EXPECT_TRUE(wintest::PumpUntil([&] { return log.Count(WM_CLOSE) == 1; }));

    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(log.Count(WM_CLOSE), 2);
}

#include "skin/core/animation/win/TseAnimationForm.h"

#include "skin/core/animation/win/FreezeList.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animation/win/TseLockControl.h"
#include "tests/skin/core/platform/ScopedSkinUtils.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace skincore;

namespace {

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

// Takes the fade path when told to and keeps every opacity it sets.
class RecordingAnimationForm : public TseAnimationForm {
public:
    using TseAnimationForm::TseAnimationForm;
    bool fade = false;
    std::vector<int> alphas;

protected:
    bool UseGrabPath() override { return fade ? false : TseAnimationForm::UseGrabPath(); }
    void SetFormOpacity(HWND form, std::uint8_t alpha) override {
        alphas.push_back(alpha);
        TseAnimationForm::SetFormOpacity(form, alpha);
    }
};

struct Fixture {
    FormPtr form;
    TseAnimation* animation = nullptr;
    RecordingAnimationForm* animator = nullptr;
    std::vector<UINT> smartShow; // begin and end messages, in order
    bool frozenDuringPlay = false;
    bool popupTopmost = false;
    int starts = 0;
    int finishes = 0;

    explicit Fixture(const char16_t* effect) {
        wintest::App();
        form.reset(new cl::TForm(&wintest::App()));
        form->SetBounds(100, 80, 240, 160);
        form->SetColor(cl::clTeal);
        form->InstallWindowProcHook([this](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg == WM_BEGINSMARTSHOW || m.Msg == WM_ENDSMARTSHOW) smartShow.push_back(m.Msg);
            next(m);
        });
        auto* list = new TseAnimationList(form.get());
        animation = new TseAnimation(form.get());
        animation->SetParentComponent(list);
        animation->SetEffect(effect);
        animation->SetTime(200);
        animation->SetOnStart([this](cl::TObject*) {
            ++starts;
            TseLockControl* popup = FreezeWindowOf(*form);
            frozenDuringPlay = popup && ::IsWindowVisible(popup->Handle());
            popupTopmost = popup && (::GetWindowLongPtrW(popup->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        });
        animation->SetOnFinish([this](cl::TObject*) { ++finishes; });
        animator = new RecordingAnimationForm(form.get());
        animator->SetShowAnimation(animation);
        animator->SetShowAnimationExecOnce(true);
        animator->Loaded();
    }

    void ShowAndSettle() {
        form->Show();
        wintest::PumpUntil([this] { return !smartShow.empty() && smartShow.back() == WM_ENDSMARTSHOW; }, 3000);
        wintest::PumpUntil([] { return false; }, 100);
    }
};

long SKIN_WINAPI CompositionAnswersOn(int* enabled) {
    *enabled = 1;
    return 0;
}

} // namespace

TEST(TseAnimationFormTest, AFirstShowPlaysFromTheScreenToTheForm) {
    Fixture f(u"[ FADE ] - Fade");
    f.ShowAndSettle();
    EXPECT_EQ(f.smartShow, (std::vector<UINT>{WM_BEGINSMARTSHOW, WM_ENDSMARTSHOW}));
    EXPECT_TRUE(f.frozenDuringPlay);
    EXPECT_TRUE(f.popupTopmost);
    EXPECT_EQ(FreezeWindowOf(*f.form), nullptr);
    EXPECT_EQ(f.finishes, 1);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(f.animator->Region(), nullptr);

    // Shown once already: hiding and showing again animates nothing.
    f.form->Hide();
    wintest::PumpUntil([] { return false; }, 100);
    f.smartShow.clear();
    f.form->Show();
    wintest::PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(f.smartShow.empty());
    EXPECT_EQ(f.starts, 1);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
}

TEST(TseAnimationFormTest, TheFadePathRaisesOpacityAndPutsTheStyleBack) {
    Fixture f(u"[ FADE ] - Fade");
    f.animator->fade = true;
    const LONG_PTR before = ::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE);
    f.form->Show();
    wintest::PumpUntil([] { return false; }, 200);
    ASSERT_GE(f.animator->alphas.size(), 2u);
    EXPECT_EQ(f.animator->alphas.front(), 0);
    EXPECT_EQ(f.animator->alphas.back(), 255);
    for (std::size_t i = 1; i < f.animator->alphas.size(); ++i)
        EXPECT_LE(f.animator->alphas[i - 1], f.animator->alphas[i]);
    EXPECT_EQ(::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE), before);
    EXPECT_EQ(f.starts, 0);
    // The fade completes inside the show: no end message follows.
    EXPECT_EQ(std::count(f.smartShow.begin(), f.smartShow.end(), WM_ENDSMARTSHOW), 0);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
}

TEST(TseAnimationFormTest, AnUnknownEffectStillShowsTheForm) {
    Fixture f(u"Nothing by this name");
    f.ShowAndSettle();
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(f.starts, 1);
    EXPECT_EQ(f.finishes, 1);
    EXPECT_EQ(FreezeWindowOf(*f.form), nullptr);
}

TEST(TseAnimationFormTest, ItRemovesOnlyItsOwnHook) {
    Fixture f(u"[ FADE ] - Fade");
    f.form->HandleNeeded();
    std::vector<UINT> later;
    f.form->InstallWindowProcHook([&later](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_NCDESTROY || m.Msg == WM_SIZE) later.push_back(m.Msg);
        next(m);
    });
    const int hooks = f.form->WindowProcHookCount();
    cl::ComponentDeleter{}(f.animator);
    EXPECT_EQ(f.form->WindowProcHookCount(), hooks - 1);
    f.form->SetBounds(100, 80, 250, 170);
    EXPECT_FALSE(later.empty());

    Fixture g(u"[ FADE ] - Fade");
    bool sawEnd = false;
    g.form->InstallWindowProcHook([&sawEnd](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg == WM_NCDESTROY) sawEnd = true;
        next(m);
    });
    g.form->HandleNeeded();
    g.form.reset();
    EXPECT_TRUE(sawEnd);
}

// Wine composes nothing; a loader that answers the composition query with "on"
// sends a captioned form down the fade path by the form's own choice.
TEST(TseAnimationFormTest, CompositionOnTakesTheFadePath) {
    TestLibraryLoader loader(&SystemLibraryLoader());
    loader.Override("DwmIsCompositionEnabled", reinterpret_cast<ProcAddress>(&CompositionAnswersOn));
    const ScopedSkinUtils scope(loader);
    ASSERT_TRUE(IsCompositionEnabled());
    Fixture f(u"[ FADE ] - Fade");
    f.form->Show();
    wintest::PumpUntil([] { return false; }, 200);
    ASSERT_GE(f.animator->alphas.size(), 2u);
    EXPECT_EQ(f.animator->alphas.back(), 255);
    EXPECT_EQ(f.starts, 0);
}

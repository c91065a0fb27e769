#include "skin/core/animation/win/TseAnimationForm.h"

#include "classlib/gui/handles/UniqueHandle.h"
#include "skin/core/animation/win/FreezeList.h"
#include "skin/core/animation/win/TseAnimation.h"
#include "skin/core/animation/win/TseLockControl.h"
#include "tests/skin/core/platform/ScopedSkinUtils.h"
#include "tests/skin/core/platform/TestLibraryLoader.h"
#include "tests/skin/core/support/SolidBitmap.h"
#include "tests/support/CallerErrorWatch.h"
#include "tests/support/FreeWatch.h"
#include "tests/support/FreedMemoryScrub.h"
#include "tests/support/gui/WinTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace skincore;
using skin_core_test::SolidBitmap;

namespace {

using FormPtr = std::unique_ptr<cl::TForm, cl::ComponentDeleter>;

// Posted behind whatever the form posted itself: once it arrives, every
// message posted before it (the show's transition, the re-arming after a
// hide) has been handled.
constexpr UINT kSettled = WM_APP + 0x2F1;
constexpr TseColor kFormPixel = 0x008080; // clTeal as a pixel's red, green and blue

// Takes the fade path when told to and keeps every opacity it sets.
class RecordingAnimationForm : public TseAnimationForm {
public:
    using TseAnimationForm::TseAnimationForm;
    bool fade = false;
    std::vector<int> alphas;
    // Called at each opacity the fades set, after it is set.
    std::function<void()> onOpacity;

    void MarkDesigned() { IncludeState(cl::csDesigning); }

protected:
    bool UseGrabPath() override { return fade ? false : TseAnimationForm::UseGrabPath(); }
    void SetFormOpacity(HWND form, std::uint8_t alpha) override {
        alphas.push_back(alpha);
        TseAnimationForm::SetFormOpacity(form, alpha);
        if (onOpacity) onOpacity();
    }
};

// What the screen showed while one transition played.
struct Play {
    bool frozen = false; // the form's freeze window was shown
    bool topmost = false;
    bool formVisible = false;
    cl::UniqueRegion shape; // the freeze window's region, if it had one
    TseColor source = 0; // the centre of the start and end pictures
    TseColor dest = 0;
    cl::TSize destSize;
};

TseColor Centre(const TseBitmap* image) {
    if (!image || image->Empty()) return 0;
    return image->Bits()[image->Width() / 2 + image->Height() / 2 * image->Width()] & kRgbMask;
}

cl::UniqueRegion WindowRegion(HWND window) {
    cl::UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
    if (::GetWindowRgn(window, region.Get()) == ERROR) region.Reset();
    return region;
}

struct Fixture {
    FormPtr form;
    TseAnimation* animation = nullptr;
    TseAnimation* hideAnimation = nullptr;
    RecordingAnimationForm* animator = nullptr;
    std::vector<UINT> smartShow; // begin and end messages, in order
    std::vector<Play> plays;
    int finishes = 0;
    int settled = 0;
    bool freed = false;

    explicit Fixture(const char16_t* effect, bool showOnce = true, cl::TFormBorderStyle border = cl::bsSizeable) {
        wintest::App();
        form.reset(new cl::TForm(&wintest::App()));
        form->SetBorderStyle(border);
        form->SetBounds(100, 80, 240, 160);
        form->SetColor(cl::clTeal);
        form->InstallWindowProcHook([this](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg == WM_BEGINSMARTSHOW || m.Msg == WM_ENDSMARTSHOW) smartShow.push_back(m.Msg);
            if (m.Msg == kSettled) ++settled;
            next(m);
        });
        auto* list = new TseAnimationList(form.get());
        animation = Watched(effect, list);
        animator = new RecordingAnimationForm(form.get());
        animator->SetShowAnimation(animation);
        animator->SetShowAnimationExecOnce(showOnce);
        animator->Loaded();
        new testing_support::FreeWatch(form.get(), freed);
    }

    TseAnimation* Watched(const char16_t* effect, TseAnimationList* list) {
        auto* item = new TseAnimation(form.get());
        item->SetParentComponent(list);
        item->SetEffect(effect);
        item->SetTime(200);
        item->SetOnStart([this, item](cl::TObject*) { plays.push_back(Seen(*item)); });
        item->SetOnFinish([this](cl::TObject*) { ++finishes; });
        return item;
    }

    void AddHideAnimation() {
        hideAnimation = Watched(u"[ FADE ] - Fade", animation->Parent());
        animator->SetHideAnimation(hideAnimation);
    }

    Play Seen(const TseAnimation& item) {
        Play play;
        // A form freed while shown plays its hide animation as it goes, when
        // the pointer to it already names none.
        if (!form) return play;
        TseLockControl* popup = FreezeWindowOf(*form);
        play.frozen = popup && ::IsWindowVisible(popup->Handle());
        play.topmost = popup && (::GetWindowLongPtrW(popup->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
        if (popup) play.shape = WindowRegion(popup->Handle());
        play.formVisible = ::IsWindowVisible(form->Handle());
        play.source = Centre(item.SourceImage());
        play.dest = Centre(item.DestImage());
        if (item.DestImage()) play.destSize = {item.DestImage()->Width(), item.DestImage()->Height()};
        return play;
    }

    // Until everything the form posted itself meanwhile has been handled.
    void Settle() {
        const int before = settled;
        ::PostMessageW(form->Handle(), kSettled, 0, 0);
        ASSERT_TRUE(wintest::PumpUntil([&] { return settled > before; }));
    }

    void ShowAndSettle() {
        form->Show();
        Settle();
    }

    void HideAndSettle() {
        form->Hide();
        Settle();
    }

    // Until the form has freed itself; the fixture lets go of it then.
    bool AwaitFreed() {
        if (!wintest::PumpUntil([this] { return freed; })) return false;
        static_cast<void>(form.release());
        return true;
    }
};

long SKIN_WINAPI CompositionAnswersOn(int* enabled) {
    *enabled = 1;
    return 0;
}

// Wine composes nothing; a loader that answers the composition query with
// "on" lets a form choose the fade path by itself.
class CompositionOn {
public:
    CompositionOn() : loader_(&SystemLibraryLoader()) {
        loader_.Override("DwmIsCompositionEnabled", reinterpret_cast<ProcAddress>(&CompositionAnswersOn));
        scope_ = std::make_unique<ScopedSkinUtils>(loader_);
    }

private:
    TestLibraryLoader loader_;
    std::unique_ptr<ScopedSkinUtils> scope_;
};

bool Descending(const std::vector<int>& alphas) {
    return std::is_sorted(alphas.rbegin(), alphas.rend());
}

} // namespace

TEST(TseAnimationFormTest, AFirstShowPlaysFromTheScreenToTheForm) {
    Fixture f(u"[ FADE ] - Fade");
    f.ShowAndSettle();
    EXPECT_EQ(f.smartShow, (std::vector<UINT>{WM_BEGINSMARTSHOW, WM_ENDSMARTSHOW}));
    ASSERT_EQ(f.plays.size(), 1u);
    EXPECT_TRUE(f.plays[0].frozen);
    EXPECT_TRUE(f.plays[0].topmost);
    EXPECT_EQ(f.plays[0].dest, kFormPixel);
    EXPECT_EQ(FreezeWindowOf(*f.form), nullptr);
    EXPECT_EQ(f.finishes, 1);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(f.animator->Region(), nullptr);

    // Shown once already: hiding and showing again animates nothing.
    f.HideAndSettle();
    f.smartShow.clear();
    f.ShowAndSettle();
    EXPECT_TRUE(f.smartShow.empty());
    EXPECT_EQ(f.plays.size(), 1u);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
}

TEST(TseAnimationFormTest, TheFadePathRaisesOpacityAndPutsTheStyleBack) {
    Fixture f(u"[ FADE ] - Fade");
    f.animator->fade = true;
    const LONG_PTR before = ::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE);
    // The fade runs inside the show.
    f.form->Show();
    ASSERT_GE(f.animator->alphas.size(), 2u);
    EXPECT_EQ(f.animator->alphas.front(), 0);
    EXPECT_EQ(f.animator->alphas.back(), 255);
    EXPECT_TRUE(std::is_sorted(f.animator->alphas.begin(), f.animator->alphas.end()));
    EXPECT_EQ(::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE), before);
    f.Settle();
    EXPECT_TRUE(f.plays.empty());
    // The fade completes inside the show: no end message follows.
    EXPECT_EQ(std::count(f.smartShow.begin(), f.smartShow.end(), WM_ENDSMARTSHOW), 0);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
}

TEST(TseAnimationFormTest, AnUnknownEffectStillShowsTheForm) {
    Fixture f(u"Nothing by this name");
    f.ShowAndSettle();
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(f.plays.size(), 1u);
    EXPECT_EQ(f.finishes, 1);
    EXPECT_EQ(FreezeWindowOf(*f.form), nullptr);
}

// The form skinning holds its layered border back from the begin message
// until the end message: a begin with no transition to end it kept the
// border away for good.
TEST(TseAnimationFormTest, WithoutAShowAnimationTheFormAppearsPlainly) {
    Fixture f(u"[ FADE ] - Fade");
    cl::ComponentDeleter{}(f.animation);
    EXPECT_EQ(f.animator->ShowAnimation(), nullptr);
    f.ShowAndSettle();
    EXPECT_TRUE(f.smartShow.empty());
    EXPECT_TRUE(f.plays.empty());
    EXPECT_EQ(FrozenControlCount(), 0);
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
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

// With composition on, a captioned form fades in unless its skinning answers
// the path query with the grab path; a form without a border photographs the
// screen all the same.
TEST(TseAnimationFormTest, CompositionOnFadesACaptionedFormOnly) {
    const CompositionOn composition;
    ASSERT_TRUE(IsCompositionEnabled());
    const struct {
        const char* what;
        cl::TFormBorderStyle border;
        LRESULT answer; // to the path query; 0: nobody answers
        bool fades;
    } cases[] = {
        {"captioned", cl::bsSizeable, 0, true},
        {"captioned, skinning asks for the fade", cl::bsSizeable, FadePathReply, true},
        {"captioned, skinning asks for the grab", cl::bsSizeable, GrabPathReply, false},
        {"borderless", cl::bsNone, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(u"[ FADE ] - Fade", true, c.border);
        if (c.answer != 0)
            f.form->InstallWindowProcHook([&c](cl::TMessage& m, const cl::TWndMethod& next) {
                if (m.Msg == WM_QUERYSKINNABLEFORM) {
                    m.Result = c.answer;
                    return;
                }
                next(m);
            });
        f.ShowAndSettle();
        EXPECT_EQ(!f.animator->alphas.empty(), c.fades);
        if (c.fades) {
            EXPECT_EQ(f.animator->alphas.back(), 255);
        }
        EXPECT_EQ(f.plays.size(), c.fades ? 0u : 1u);
        EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
    }
}

// Without composition the hide photographs the form as it looks and plays
// towards the screen behind it in a freeze window; the form goes when the
// play has ended, and the next show and hide animate again.
TEST(TseAnimationFormTest, AHidePlaysOverTheFormAndTheNextShowAnimatesAgain) {
    Fixture f(u"[ FADE ] - Fade", false);
    f.AddHideAnimation();
    f.ShowAndSettle();
    ASSERT_EQ(f.plays.size(), 1u);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE);

    f.HideAndSettle();
    ASSERT_EQ(f.plays.size(), 2u);
    const Play& hide = f.plays[1];
    EXPECT_TRUE(hide.frozen);
    EXPECT_TRUE(hide.formVisible);
    EXPECT_EQ(hide.source, kFormPixel);
    EXPECT_EQ(hide.destSize, (cl::TSize{f.form->Width(), f.form->Height()}));
    EXPECT_FALSE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(FrozenControlCount(), 0);
    EXPECT_EQ(f.hideAnimation->SourceImage(), nullptr);
    EXPECT_EQ(f.hideAnimation->DestImage(), nullptr);
    EXPECT_EQ(::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE), exStyle);

    f.ShowAndSettle();
    f.HideAndSettle();
    EXPECT_EQ(f.plays.size(), 4u);
    EXPECT_EQ(f.smartShow, (std::vector<UINT>{WM_BEGINSMARTSHOW, WM_ENDSMARTSHOW, WM_BEGINSMARTSHOW, WM_ENDSMARTSHOW}));
    EXPECT_EQ(f.finishes, 4);
}

// A hide animation played once stays played: the next hide takes the form
// away at once.
TEST(TseAnimationFormTest, AHideAnimationPlayedOnceIsNotPlayedAgain) {
    Fixture f(u"[ FADE ] - Fade", false);
    f.AddHideAnimation();
    f.animator->SetHideAnimationExecOnce(true);
    f.ShowAndSettle();
    f.HideAndSettle();
    ASSERT_EQ(f.plays.size(), 2u);
    f.ShowAndSettle();
    ASSERT_EQ(f.plays.size(), 3u);
    f.HideAndSettle();
    EXPECT_EQ(f.plays.size(), 3u);
    EXPECT_FALSE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(FrozenControlCount(), 0);
}

// While the form is designed the component does not hook it: the form shows
// plainly.
TEST(TseAnimationFormTest, ADesignedComponentLeavesItsFormAlone) {
    Fixture f(u"[ FADE ] - Fade");
    cl::ComponentDeleter{}(f.animator);
    f.form->HandleNeeded();
    const int hooks = f.form->WindowProcHookCount();
    auto* designed = new RecordingAnimationForm(f.form.get());
    designed->MarkDesigned();
    designed->SetShowAnimation(f.animation);
    designed->Loaded();
    EXPECT_EQ(f.form->WindowProcHookCount(), hooks);
    f.ShowAndSettle();
    EXPECT_TRUE(f.smartShow.empty());
    EXPECT_TRUE(f.plays.empty());
    EXPECT_TRUE(::IsWindowVisible(f.form->Handle()));
}

TEST(TseAnimationFormTest, WithoutLayeredWindowsTheFormHidesAtOnce) {
    TestLibraryLoader loader(&SystemLibraryLoader());
    loader.SetMissing("SetLayeredWindowAttributes");
    const ScopedSkinUtils scope(loader);
    Fixture f(u"[ FADE ] - Fade", false);
    f.AddHideAnimation();
    f.ShowAndSettle();
    f.HideAndSettle();
    EXPECT_EQ(f.plays.size(), 1u);
    EXPECT_FALSE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(FrozenControlCount(), 0);
}

TEST(TseAnimationFormTest, CompositionOnFadesTheFormOut) {
    const CompositionOn composition;
    Fixture f(u"[ FADE ] - Fade", false);
    f.AddHideAnimation();
    const LONG_PTR exStyle = ::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE);
    f.ShowAndSettle();
    f.animator->alphas.clear();
    f.HideAndSettle();
    ASSERT_GE(f.animator->alphas.size(), 2u);
    EXPECT_EQ(f.animator->alphas.front(), 255);
    EXPECT_TRUE(Descending(f.animator->alphas));
    EXPECT_TRUE(f.plays.empty());
    EXPECT_FALSE(::IsWindowVisible(f.form->Handle()));
    EXPECT_EQ(::GetWindowLongPtrW(f.form->Handle(), GWL_EXSTYLE), exStyle);
}

TEST(TseAnimationFormTest, AMaskSizesAndShapesTheFormAndItsFreezeWindow) {
    Fixture f(u"[ FADE ] - Fade");
    // White keeps the form, black cuts the lower right quarter away.
    auto mask = SolidBitmap(120, 80, 0xFFFFFFFF);
    mask->FillRect(cl::TRect{60, 40, 120, 80}, 0xFF000000);
    f.animator->SetMask(*mask);
    EXPECT_EQ(f.form->Width(), 120);
    EXPECT_EQ(f.form->Height(), 80);
    f.ShowAndSettle();
    ASSERT_EQ(f.plays.size(), 1u);
    const cl::UniqueRegion formShape = WindowRegion(f.form->Handle());
    for (const HRGN shape : {formShape.Get(), f.plays[0].shape.Get()}) {
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(::PtInRegion(shape, 10, 10));
        EXPECT_TRUE(::PtInRegion(shape, 100, 20));
        EXPECT_FALSE(::PtInRegion(shape, 100, 70));
    }
    EXPECT_EQ(f.animator->Region(), nullptr);
}

TEST(TseAnimationFormTest, AFormFreedWhileShownLeavesNothingBehind) {
    Fixture f(u"[ FADE ] - Fade", false);
    f.AddHideAnimation();
    f.ShowAndSettle();
    const HWND handle = f.form->Handle();
    f.form.reset();
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(FrozenControlCount(), 0);
}

// A form released while its show plays goes once the play has ended: the
// release waits for the handler that pumps, as it waits for every handler.
TEST(TseAnimationFormTest, AFormReleasedWhileItsShowPlaysGoesAfterThePlay) {
    Fixture f(u"[ FADE ] - Fade");
    f.animation->SetOnStart([&f](cl::TObject*) { f.form->Release(); });
    const HWND handle = f.form->Handle();
    f.form->Show();
    ASSERT_TRUE(f.AwaitFreed());
    EXPECT_EQ(f.finishes, 1);
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(FrozenControlCount(), 0);
}

TEST(TseAnimationFormTest, AFormReleasedBeforeItFadesInGoesAfterTheFade) {
    Fixture f(u"[ FADE ] - Fade");
    f.animator->fade = true;
    const HWND handle = f.form->Handle();
    f.form->Release();
    f.form->Show();
    ASSERT_FALSE(f.animator->alphas.empty());
    EXPECT_EQ(f.animator->alphas.back(), 255);
    EXPECT_TRUE(::IsWindowVisible(handle));
    ASSERT_TRUE(f.AwaitFreed());
    EXPECT_FALSE(::IsWindow(handle));
}

// Both ways of hiding pump messages: the transition over the form and, with
// composition on, the fade-out.
TEST(TseAnimationFormTest, AFormReleasedAsItHidesGoesAfterTheHide) {
    for (const bool composition : {false, true}) {
        SCOPED_TRACE(composition ? "fade-out" : "transition");
        std::unique_ptr<CompositionOn> on;
        if (composition) on = std::make_unique<CompositionOn>();
        Fixture f(u"[ FADE ] - Fade", false);
        f.AddHideAnimation();
        f.ShowAndSettle();
        const HWND handle = f.form->Handle();
        f.form->Release();
        f.form->Hide();
        EXPECT_FALSE(::IsWindowVisible(handle));
        ASSERT_TRUE(f.AwaitFreed());
        EXPECT_FALSE(::IsWindow(handle));
        EXPECT_EQ(FrozenControlCount(), 0);
    }
}

// A handler that frees the form outright while the show plays (no release to
// hold back): the component, freed with it, touches nothing of itself after.
TEST(TseAnimationFormTest, AFormFreedOutrightWhileItsShowPlaysLeavesNothingBehind) {
    // A form or its component deleted outright inside the form's own message is
    // the caller's error, named; what is checked is that the component survives it.
    testing_support::ExpectCallerErrors named;
    constexpr UINT kFreeNow = WM_APP + 0x2F2;
    Fixture f(u"[ FADE ] - Fade");
    f.form->InstallWindowProcHook([&f](cl::TMessage& m, const cl::TWndMethod& next) {
        if (m.Msg != kFreeNow) return next(m);
        f.form.reset();
    });
    const HWND handle = f.form->Handle();
    f.animation->SetOnStart([handle](cl::TObject*) { ::PostMessageW(handle, kFreeNow, 0, 0); });
    f.form->Show();
    ASSERT_TRUE(wintest::PumpUntil([&f] { return f.freed; }));
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(FrozenControlCount(), 0);
}

// Each pump of the component, with a handler freeing the form outright (no
// release to hold back) while it runs: the fade-in of a show, the transition
// over a hiding form and, with composition on, the fade-out. The component,
// freed with the form, hands nothing on to the freed form.
namespace {

enum class Pump { FadeIn, HideTransition, FadeOut };

struct PumpRoad {
    const char* name;
    Pump pump;
};

constexpr PumpRoad kPumpRoads[] = {
    {"fade-in", Pump::FadeIn}, {"hide transition", Pump::HideTransition}, {"fade-out", Pump::FadeOut}};

// Shows (and for a hide, hides) the fixture's form with the pump of the road,
// calling during() once while that pump runs. byPlatform: the show or hide
// that runs the pump is the platform's own, so that no frame of the form's
// own code is left to return into a form freed meanwhile.
void RunPump(Fixture& f, Pump pump, const std::function<void()>& during, bool byPlatform) {
    auto called = std::make_shared<bool>(false);
    const auto once = [called, during] {
        if (std::exchange(*called, true)) return;
        during();
    };
    const HWND handle = f.form->Handle();
    if (pump == Pump::FadeIn) {
        f.animator->fade = true;
        f.animator->onOpacity = once;
        if (byPlatform)
            ::ShowWindow(handle, SW_SHOWNORMAL);
        else
            f.form->Show();
        return;
    }
    f.AddHideAnimation();
    f.ShowAndSettle();
    if (pump == Pump::HideTransition)
        f.hideAnimation->SetOnStart([once](cl::TObject*) { once(); });
    else
        f.animator->onOpacity = once;
    if (byPlatform)
        ::ShowWindow(handle, SW_HIDE);
    else
        f.form->Hide();
}

} // namespace

TEST(TseAnimationFormTest, AFormFreedOutrightDuringEachPumpLeavesNothingBehind) {
    // A form or its component deleted outright inside the form's own message is
    // the caller's error, named; what is checked is that the component survives it.
    testing_support::ExpectCallerErrors named;
    constexpr UINT kFreeNow = WM_APP + 0x2F3;
    for (const PumpRoad& road : kPumpRoads) {
        SCOPED_TRACE(road.name);
        std::unique_ptr<CompositionOn> on;
        if (road.pump == Pump::FadeOut) on = std::make_unique<CompositionOn>();
        Fixture f(u"[ FADE ] - Fade", false);
        f.form->InstallWindowProcHook([&f](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeNow) return next(m);
            f.form.reset();
        });
        const HWND handle = f.form->Handle();
        RunPump(
            f, road.pump, [handle] { ::PostMessageW(handle, kFreeNow, 0, 0); }, true);
        ASSERT_TRUE(wintest::PumpUntil([&f] { return f.freed; }));
        EXPECT_FALSE(::IsWindow(handle));
        EXPECT_EQ(FrozenControlCount(), 0);
    }
}

// The component alone freed by a handler while it plays: the form stays as
// it would be without it, opaque in its own style and with no freeze window
// over it, shown after a show and hidden after a hide; a Release() the
// component was holding back reaches the form when the pump has ended.
TEST(TseAnimationFormTest, TheComponentFreedAloneDuringEachPumpGivesTheFormBack) {
    // A form or its component deleted outright inside the form's own message is
    // the caller's error, named; what is checked is that the component survives it.
    testing_support::ExpectCallerErrors named;
    constexpr UINT kFreeAnimator = WM_APP + 0x2F4;
    struct Road {
        const char* name;
        std::optional<Pump> pump; // none: the show's transition on the grab path
        bool released;
    };
    std::vector<Road> roads{{"show transition", std::nullopt, false},
                            {"show transition, released", std::nullopt, true}};
    for (const PumpRoad& road : kPumpRoads) {
        roads.push_back({road.name, road.pump, false});
        roads.push_back({road.name, road.pump, true});
    }
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.name) + (road.released ? ", released" : ""));
        std::unique_ptr<CompositionOn> on;
        if (road.pump == Pump::FadeOut) on = std::make_unique<CompositionOn>();
        Fixture f(u"[ FADE ] - Fade", false);
        f.form->InstallWindowProcHook([&f](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeAnimator) return next(m);
            cl::FreeComponent(std::exchange(f.animator, nullptr));
        });
        const HWND handle = f.form->Handle();
        const LONG_PTR exStyle = ::GetWindowLongPtrW(handle, GWL_EXSTYLE);
        const auto during = [&f, handle, released = road.released] {
            if (released) f.form->Release();
            ::PostMessageW(handle, kFreeAnimator, 0, 0);
        };
        if (road.pump) {
            RunPump(f, *road.pump, during, false);
        } else {
            f.animation->SetOnStart([during](cl::TObject*) { during(); });
            f.form->Show();
        }
        if (road.released) {
            ASSERT_TRUE(f.AwaitFreed());
            EXPECT_FALSE(::IsWindow(handle));
            EXPECT_EQ(FrozenControlCount(), 0);
            continue;
        }
        f.Settle();
        ASSERT_EQ(f.animator, nullptr);
        EXPECT_EQ(FrozenControlCount(), 0);
        EXPECT_EQ(::GetWindowLongPtrW(handle, GWL_EXSTYLE), exStyle);
        const bool hiding = road.pump == Pump::HideTransition || road.pump == Pump::FadeOut;
        EXPECT_EQ(::IsWindowVisible(handle) != FALSE, !hiding);
    }
}

// Each pump of the component, started by the form's own Show or Hide, with a
// handler run in it (a message posted to the form, as a timer's would come)
// that does one of the things a handler may do. Freed memory is refilled:
// nothing freed is touched, no freeze window is left, a form hidden stays
// hidden (the show it was hidden in does not bring it back), and a form that
// stays still shows and hides.
namespace {

enum class PumpAction { DeleteForm, ReleaseForm, DeleteComponent, DeletePlayingItem, HideForm, DisableForm };

struct PumpActionRow {
    const char* name;
    PumpAction action;
};

constexpr PumpActionRow kPumpActions[] = {{"delete the form", PumpAction::DeleteForm},
                                          {"release the form", PumpAction::ReleaseForm},
                                          {"delete the component", PumpAction::DeleteComponent},
                                          {"delete the playing item", PumpAction::DeletePlayingItem},
                                          {"hide the form", PumpAction::HideForm},
                                          {"disable the form", PumpAction::DisableForm}};

struct ActedPump {
    const char* name;
    std::optional<Pump> pump; // none: the show's transition on the grab path
};

constexpr ActedPump kActedPumps[] = {{"show transition", std::nullopt},
                                     {"fade-in", Pump::FadeIn},
                                     {"hide transition", Pump::HideTransition},
                                     {"fade-out", Pump::FadeOut}};

void ActDuringPump(Fixture& f, PumpAction action, bool hiding, testing_support::FreedMemoryScrub& scrub) {
    switch (action) {
    case PumpAction::DeleteForm:
        f.form.reset();
        break;
    case PumpAction::ReleaseForm:
        f.form->Release();
        break;
    case PumpAction::DeleteComponent:
        cl::FreeComponent(std::exchange(f.animator, nullptr));
        break;
    case PumpAction::DeletePlayingItem:
        cl::FreeComponent(std::exchange(hiding ? f.hideAnimation : f.animation, nullptr));
        break;
    case PumpAction::HideForm:
        f.form->Hide();
        break;
    case PumpAction::DisableForm:
        f.form->SetEnabled(false);
        break;
    }
    scrub.Scrub({sizeof(cl::TForm), sizeof(RecordingAnimationForm), sizeof(TseAnimation)});
}

} // namespace

TEST(TseAnimationFormTest, EveryPumpOfTheFormsOwnShowAndHideTakesEachHandlersAction) {
    // A form or its component deleted outright inside the form's own message is
    // the caller's error, named; what is checked is that the component survives it.
    testing_support::ExpectCallerErrors named;
    constexpr UINT kActNow = WM_APP + 0x2F5;
    for (const ActedPump& acted : kActedPumps) {
        for (const PumpActionRow& row : kPumpActions) {
            SCOPED_TRACE(std::string(acted.name) + ", " + row.name);
            std::unique_ptr<CompositionOn> on;
            if (acted.pump == Pump::FadeOut) on = std::make_unique<CompositionOn>();
            Fixture f(u"[ FADE ] - Fade", false);
            testing_support::FreedMemoryScrub scrub;
            const bool hiding = acted.pump == Pump::HideTransition || acted.pump == Pump::FadeOut;
            f.form->InstallWindowProcHook([&](cl::TMessage& m, const cl::TWndMethod& next) {
                if (m.Msg != kActNow) return next(m);
                ActDuringPump(f, row.action, hiding, scrub);
            });
            const HWND handle = f.form->Handle();
            // The first play only: the form's later shows are its check.
            const auto during = [handle, posted = std::make_shared<bool>(false)] {
                if (!std::exchange(*posted, true)) ::PostMessageW(handle, kActNow, 0, 0);
            };
            if (acted.pump) {
                RunPump(f, *acted.pump, during, false);
            } else {
                f.animation->SetOnStart([during](cl::TObject*) { during(); });
                f.form->Show();
            }
            if (row.action == PumpAction::DeleteForm) {
                ASSERT_TRUE(wintest::PumpUntil([&f] { return f.freed; }));
                EXPECT_FALSE(::IsWindow(handle));
                EXPECT_EQ(FrozenControlCount(), 0);
                continue;
            }
            if (row.action == PumpAction::ReleaseForm) {
                ASSERT_TRUE(f.AwaitFreed());
                EXPECT_FALSE(::IsWindow(handle));
                EXPECT_EQ(FrozenControlCount(), 0);
                continue;
            }
            f.Settle();
            EXPECT_EQ(FrozenControlCount(), 0);
            if (row.action == PumpAction::HideForm) {
                EXPECT_FALSE(f.form->Visible());
                EXPECT_FALSE(::IsWindowVisible(handle)) << "on the screen while Visible() says false";
            }
            f.form->SetEnabled(true);
            f.form->Show();
            f.Settle();
            EXPECT_TRUE(::IsWindowVisible(handle));
            f.form->Hide();
            f.Settle();
            EXPECT_FALSE(::IsWindowVisible(handle));
            EXPECT_EQ(FrozenControlCount(), 0);
        }
    }
}

// The component follows the form it is loaded in: put into its form only
// after it was made, a form freed outright during its fade gets no message
// handed on past the component; moved to another form and loaded there once
// the first has gone, it lets the second form have its messages.
TEST(TseAnimationFormTest, AComponentLoadedInAFormLaterOrAnotherFormFollowsThatForm) {
    // A form or its component deleted outright inside the form's own message is
    // the caller's error, named; what is checked is that the component survives it.
    testing_support::ExpectCallerErrors named;
    constexpr UINT kFreeNow = WM_APP + 0x2F6;
    {
        SCOPED_TRACE("put into its form later");
        Fixture f(u"[ FADE ] - Fade");
        cl::FreeComponent(std::exchange(f.animator, nullptr));
        auto* late = new RecordingAnimationForm(nullptr);
        f.form->InsertComponent(late);
        late->SetShowAnimation(f.animation);
        late->fade = true;
        // Below the component's link: what it hands on to the form.
        int handedOnAfterFree = 0;
        f.form->InstallWindowProcHook([&f, &handedOnAfterFree](cl::TMessage& m, const cl::TWndMethod& next) {
            if (f.freed) return static_cast<void>(++handedOnAfterFree);
            next(m);
        });
        late->Loaded();
        testing_support::FreedMemoryScrub scrub;
        f.form->InstallWindowProcHook([&f, &scrub](cl::TMessage& m, const cl::TWndMethod& next) {
            if (m.Msg != kFreeNow) return next(m);
            f.form.reset();
            scrub.Scrub({sizeof(cl::TForm), sizeof(RecordingAnimationForm)});
        });
        const HWND handle = f.form->Handle();
        late->onOpacity = [handle, once = std::make_shared<bool>(false)] {
            if (!std::exchange(*once, true)) ::PostMessageW(handle, kFreeNow, 0, 0);
        };
        ::ShowWindow(handle, SW_SHOWNORMAL);
        ASSERT_TRUE(wintest::PumpUntil([&f] { return f.freed; }));
        EXPECT_FALSE(::IsWindow(handle));
        EXPECT_EQ(handedOnAfterFree, 0);
    }
    {
        SCOPED_TRACE("moved to another form");
        Fixture first(u"[ FADE ] - Fade");
        Fixture second(u"[ FADE ] - Fade");
        RecordingAnimationForm* moved = first.animator;
        cl::FreeComponent(std::exchange(second.animator, nullptr));
        second.form->InsertComponent(moved);
        moved->SetShowAnimation(second.animation);
        first.form.reset();
        moved->Loaded();
        second.ShowAndSettle();
        EXPECT_TRUE(::IsWindowVisible(second.form->Handle()));
        ::SetWindowTextW(second.form->Handle(), L"still answers");
        wchar_t text[32] = {};
        ::GetWindowTextW(second.form->Handle(), text, 32);
        EXPECT_EQ(std::wstring(text), L"still answers");
        EXPECT_EQ(FrozenControlCount(), 0);
    }
}

// Moved into another form, the component keeps the items it was given, but
// the items do not come along: freed with the form it left, they are
// forgotten, and the new form shows and hides plainly without playing them.
TEST(TseAnimationFormTest, AComponentMovedToAnotherFormForgetsTheItemsFreedWithTheFormItLeft) {
    for (const bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "loaded in the new form" : "not loaded there");
        Fixture first(u"[ FADE ] - Fade", false);
        first.AddHideAnimation();
        FormPtr second(wintest::MakeShownForm(200, 120));
        RecordingAnimationForm* moved = first.animator;
        second->InsertComponent(moved);
        if (loaded) moved->Loaded();
        testing_support::FreedMemoryScrub scrub;
        first.form.reset();
        scrub.Scrub({sizeof(TseAnimation), sizeof(TseAnimationList), sizeof(cl::TForm)});
        EXPECT_EQ(moved->ShowAnimation(), nullptr);
        EXPECT_EQ(moved->HideAnimation(), nullptr);
        const HWND handle = second->Handle();
        second->Show();
        EXPECT_TRUE(wintest::PumpUntil([handle] { return ::IsWindowVisible(handle) != FALSE; }));
        EXPECT_EQ(FrozenControlCount(), 0);
        second->Hide();
        EXPECT_TRUE(wintest::PumpUntil([handle] { return ::IsWindowVisible(handle) == FALSE; }));
        EXPECT_EQ(FrozenControlCount(), 0);
        EXPECT_TRUE(first.plays.empty());
        EXPECT_TRUE(scrub.Untouched());
    }
}

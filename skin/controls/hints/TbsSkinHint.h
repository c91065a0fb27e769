// The skinned hint: once created it governs every hint of the program (the
// application's hint windows become skinned ones and its show-hint hook is
// ours), and it shows timed hints of its own for menus and caption buttons.
// Hint texts break into lines at the line separator; a control's HintTitle
// gives the extended look with a bold title.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/forms/TApplication.h"
#include "classlib/gui/forms/THintWindow.h"
#include "classlib/gui/graphics/TFont.h"
#include "skin/controls/base/control/SkinChangeListener.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace cl {
class TCustomImageList;
class TTimer;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skincontrols {

class TbsSkinHintWindow;

class TbsSkinHint : public cl::TComponent, public SkinChangeListener {
    CL_CLASS(TbsSkinHint, cl::TComponent)
public:
    explicit TbsSkinHint(cl::TComponent* owner = nullptr);
    ~TbsSkinHint() override;

    // The active hint component that governs hints now; null when none.
    static TbsSkinHint* Governing() noexcept;

    bool Active() const noexcept { return active_; }
    // Switching one on switches the others off.
    void SetActive(bool value);
    skincore::TbsSkinData* SkinData() const noexcept override { return skin_; }
    // Not owned; a skin freed first is let go.
    void SetSkinData(skincore::TbsSkinData* value);
    bool AlphaBlend() const noexcept { return alphaBlend_; }
    void SetAlphaBlend(bool value) noexcept { alphaBlend_ = value; }
    std::uint8_t AlphaBlendValue() const noexcept { return alphaBlendValue_; }
    void SetAlphaBlendValue(std::uint8_t value) noexcept { alphaBlendValue_ = value; }
    bool AlphaBlendAnimation() const noexcept { return alphaBlendAnimation_; }
    void SetAlphaBlendAnimation(bool value) noexcept { alphaBlendAnimation_ = value; }
    cl::TFont& DefaultFont() noexcept { return *defaultFont_; }
    bool UseSkinFont() const noexcept { return useSkinFont_; }
    void SetUseSkinFont(bool value) noexcept { useSkinFont_ = value; }
    const cl::ustring& LineSeparator() const noexcept { return lineSeparator_; }
    void SetLineSeparator(cl::ustring value) { lineSeparator_ = std::move(value); }

    // The title of the hint being shown; empty for a plain hint.
    const cl::ustring& HintTitle() const noexcept { return hintTitle_; }
    // The image of the hint being shown; no list for none.
    cl::TCustomImageList* HintImageList() const noexcept { return hintImages_; }
    int HintImageIndex() const noexcept { return hintImageIndex_; }

    // A hint at the pointer after the application's hint pause, hidden after
    // its hide pause.
    void ActivateHint2(const cl::ustring& hint);
    void HideHint();
    // A hint shown while the skin changes would be drawn from a skin it was
    // not measured in: it goes, the application's too while this component
    // governs. The next hint takes the skin as it shows.
    void BeforeChangeSkinData() override;
    void ChangeSkinData() override {}
    // The component's own window, for its timed hints.
    TbsSkinHintWindow& Window() noexcept { return *window_; }

    cl::TShowHintEvent OnShowHint{u"OnShowHint"};

    // The application's show-hint hook: the hint's control lends its title.
    void ShowHintHook(cl::ustring& hint, bool& canShow, cl::THintInfo& info);

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    void Install();
    void HandOnHook() noexcept;
    void TimerFired();

    bool active_ = true;
    skincore::TbsSkinData* skin_ = nullptr; // not owned
    bool alphaBlend_ = false;
    std::uint8_t alphaBlendValue_ = 0;
    bool alphaBlendAnimation_ = false;
    std::unique_ptr<cl::TFont> defaultFont_;
    bool useSkinFont_ = true;
    cl::ustring lineSeparator_ = u"@";
    void ClearHintLook() noexcept;

    cl::ustring hintTitle_;
    cl::TCustomImageList* hintImages_ = nullptr; // the hinted control's, not owned
    int hintImageIndex_ = 0;
    cl::ustring timedText_;
    bool timedShown_ = false;
    std::unique_ptr<cl::TTimer> timer_;
    std::unique_ptr<TbsSkinHintWindow> window_;
};

} // namespace skincontrols

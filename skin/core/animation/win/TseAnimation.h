// A transition with its parameters that can freeze a control, let it change
// under the frozen picture, then play from the old picture to the new one
// inside the freeze window. Each picture is either owned by the item (it
// frees it when replaced or restored) or borrowed (the caller keeps it).
#pragma once

#include "classlib/gui/window/TControl.h"
#include "skin/core/transitions/TransitionEngine.h"

#include <memory>

namespace cl {
class TWinControl;
}

namespace skincore {

class TseAnimationList;
class TseLockControl;

enum class TseAnimationState { asNormal, asExecuting };
using enum TseAnimationState;

class TseAnimation : public TseAnimationRec {
    CL_CLASS(TseAnimation, TseAnimationRec)
public:
    explicit TseAnimation(cl::TComponent* owner = nullptr);
    ~TseAnimation() override;

    TseAnimationList* Parent() const noexcept { return parent_; }
    // Moves the item out of its list and into list (nullptr: into none).
    void SetParentComponent(TseAnimationList* list);

    // Renames and tells an open editor.
    void SetName(cl::ustring name);
    void SetOnInternalChange(cl::TNotifyEvent handler) { onInternalChange_ = std::move(handler); }
    void SetOnStart(cl::TNotifyEvent handler) { onStart_ = std::move(handler); }
    void SetOnFinish(cl::TNotifyEvent handler) { onFinish_ = std::move(handler); }
    TseAnimationState State() const noexcept { return state_; }

    TseBitmap* SourceImage() const noexcept { return source_.Get(); }
    TseBitmap* DestImage() const noexcept { return dest_.Get(); }
    // Each sets the picture's alpha to 255. The owned forms take the picture
    // over; the borrowing forms leave it with the caller.
    void SetSourceImage(std::unique_ptr<TseBitmap> image);
    void BorrowSourceImage(TseBitmap* image);
    void SetDestImage(std::unique_ptr<TseBitmap> image);
    void BorrowDestImage(TseBitmap* image);

    bool IsControlFrozen() const noexcept { return frozenControl_ && freezeWindow_; }
    cl::TWinControl* FrozenControl() const noexcept { return frozenControl_; }
    const cl::TRect& FreezeRect() const noexcept { return freezeRect_; }
    // rect is in the control's window coordinates; a windowless control
    // freezes the matching part of its parent. Without a source picture the
    // rectangle is captured as it looks now. Nothing while frozen already.
    void FreezeControl(cl::TControl* control, const cl::TRect& rect, std::unique_ptr<TseBitmap> source = nullptr,
                       HRGN shape = nullptr);
    // The same with rect in client coordinates.
    void FreezeControlClient(cl::TControl* control, const cl::TRect& rect, std::unique_ptr<TseBitmap> source = nullptr);
    // Plays inside the freeze window, capturing the changed control as the end
    // picture when none was set.
    void Execute();
    // Plays from the source picture to the end picture on target at (x, y)
    // and leaves the end picture there; OnStart and OnFinish around it.
    void ExecuteImage(TseFrameTarget& target, int x, int y);
    // Takes the freeze window away and lets go of both pictures.
    void Restore();
    // The modal editor of this item's settings.
    void ShowDesigner();

protected:
    void Notification(cl::TComponent* component, cl::TOperation operation) override;
    void Teardown() override;

private:
    friend class TseAnimationList;

    // A picture held either way; only an owned one is freed.
    class Picture {
    public:
        TseBitmap* Get() const noexcept { return borrowed_ ? borrowed_ : owned_.get(); }
        void Own(std::unique_ptr<TseBitmap> image) noexcept {
            owned_ = std::move(image);
            borrowed_ = nullptr;
        }
        void Borrow(TseBitmap* image) noexcept {
            owned_.reset();
            borrowed_ = image;
        }

    private:
        std::unique_ptr<TseBitmap> owned_;
        TseBitmap* borrowed_ = nullptr;
    };

    void ForgetFrozenControl() noexcept;

    TseAnimationList* parent_ = nullptr; // not owned; the list owns this item
    Picture dest_;
    Picture source_;
    cl::TWinControl* frozenControl_ = nullptr; // not owned
    cl::TRect freezeRect_;
    TseLockControl* freezeWindow_ = nullptr; // owned by the freeze list
    cl::TNotifyEvent onInternalChange_;
    TseAnimationState state_ = asNormal;
    cl::TNotifyEvent onStart_;
    cl::TNotifyEvent onFinish_;
};

// The container of animation items on a form; it owns them.
class TseAnimationList : public cl::TComponent {
    CL_CLASS(TseAnimationList, cl::TComponent)
public:
    explicit TseAnimationList(cl::TComponent* owner = nullptr);
    ~TseAnimationList() override;

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    TseAnimation* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    void Insert(TseAnimation* item);
    void Remove(TseAnimation* item);

protected:
    void Teardown() override;

private:
    std::vector<TseAnimation*> items_;
};

} // namespace skincore

// TUpDown: a pair of arrow buttons over msctls_updown32 that steps Position
// by Increment between Min and Max (wrapping when Wrap is set). An associated
// control shows the number as its text. OnChanging may refuse a step; OnClick
// reports which arrow was used.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/gui/window/TWinControl.h"

namespace cl {

enum class TUDOrientation { udHorizontal, udVertical };
using enum TUDOrientation;
enum class TUDBtnType { btNext, btPrev };
using enum TUDBtnType;

using TUDClickEvent = cl::EventHandler<void(TObject* sender, TUDBtnType button)>;
using TUDChangingEvent = cl::EventHandler<void(TObject* sender, bool& allowChange)>;

class TUpDown : public TWinControl {
    CL_CLASS(TUpDown, TWinControl)
public:
    explicit TUpDown(TComponent* owner = nullptr);
    ~TUpDown() override;

    int Min() const noexcept { return min_; }
    void SetMin(int value);
    int Max() const noexcept { return max_; }
    void SetMax(int value);
    int Position() const noexcept { return position_; }
    void SetPosition(int value);
    int Increment() const noexcept { return increment_; }
    void SetIncrement(int value);
    bool Wrap() const noexcept { return wrap_; }
    void SetWrap(bool value);
    TUDOrientation Orientation() const noexcept { return orientation_; }
    void SetOrientation(TUDOrientation value);
    TWinControl* Associate() const noexcept { return associate_; }
    void SetAssociate(TWinControl* control);

    TUDClickEvent OnClick{u"OnClick"};
    TUDChangingEvent OnChanging{u"OnChanging"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void Notification(TComponent* component, TOperation operation) override;
    virtual bool CanChange();
    virtual void Click(TUDBtnType button);

private:
    void ApplyRange();
    void ShowInAssociate();
    void HandleNotify(TMessage& m);
    void HandleScroll(TWMScroll message);

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    TUDOrientation orientation_ = udVertical;
    TWinControl* associate_ = nullptr; // not owned; cleared by removal notification
    int lastDelta_ = 0;
};

} // namespace cl

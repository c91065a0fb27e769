// TDateTimePicker: a date or time field over SysDateTimePick32
// (DTS_TIMEFORMAT for times). A change by the user fires OnChange.
#pragma once

#include "classlib/gui/window/TWinControl.h"

namespace cl {

enum class TDateTimeKind { dtkDate, dtkTime };
using enum TDateTimeKind;

class TDateTimePicker : public TWinControl {
    CL_CLASS(TDateTimePicker, TWinControl)
public:
    explicit TDateTimePicker(TComponent* owner = nullptr);
    ~TDateTimePicker() override;

    TDateTimeKind Kind() const noexcept { return kind_; }
    void SetKind(TDateTimeKind value);
    // The window's value when there is one.
    SYSTEMTIME DateTime();
    void SetDateTime(const SYSTEMTIME& value);

    TNotifyEvent OnChange{u"OnChange"};

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateHandleDone() override;
    void DestroyWnd() override;
    virtual void Change();

private:
    TDateTimeKind kind_ = dtkDate;
    SYSTEMTIME value_{};
};

} // namespace cl

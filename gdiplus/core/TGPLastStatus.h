// The status convention of every wrapper: an operation returns GDI+'s status
// and keeps it only when it is a failure; reading the kept status resets it.
#pragma once

#include "gdiplus/core/GdiplusApi.h"

#include <utility>

namespace gdip {

class TGPLastStatus {
public:
    TGPLastStatus() = default;
    explicit TGPLastStatus(Status status) noexcept : status_(status) {}

    // Returns the status; a failure replaces the kept one, Ok leaves it.
    Status Record(Status status) noexcept {
        if (status != gp::Ok) status_ = status;
        return status;
    }
    // Constructors keep their creation status as it is, Ok included.
    void Set(Status status) noexcept { status_ = status; }
    // The kept status, reset to Ok.
    Status Take() noexcept { return std::exchange(status_, gp::Ok); }
    Status Peek() const noexcept { return status_; }

private:
    Status status_ = gp::Ok;
};

} // namespace gdip

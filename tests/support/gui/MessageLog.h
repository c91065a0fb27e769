// Records the messages a control receives, in the order they reach it, by a
// hook on top of its window-procedure chain: what a control was sent, and in
// which order, is then a fact a test can assert. The control handles every
// message as before. The hook comes off when the log goes or the control is
// freed, whichever is first; the entries stay.
#pragma once

#include "classlib/gui/window/WindowProcLink.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace cl {
class TControl;
}

namespace testing_support {

class MessageLog {
public:
    struct Entry {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit MessageLog(cl::TControl& target);
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const std::vector<Entry>& Entries() const noexcept { return entries_; }
    // The message ids alone, in order.
    std::vector<UINT> Ids() const;
    // How many times msg arrived.
    int Count(UINT msg) const;
    // The entries of msg, in order.
    std::vector<Entry> Of(UINT msg) const;
    // Forgets what was recorded so far; recording goes on.
    void Clear() noexcept { entries_.clear(); }
    // Stops recording; the entries stay.
    void Stop() noexcept { link_.Reset(); }
    bool Recording() const noexcept { return link_.Linked(); }

    // Success when the messages arrived in this order, others allowed between
    // them; the failure lists what did arrive.
    ::testing::AssertionResult ArrivedInOrder(std::initializer_list<UINT> messages) const;
    // Success when none of the messages arrived; the failure names the first.
    ::testing::AssertionResult NoneArrived(std::initializer_list<UINT> messages) const;
    // The ids in hexadecimal, for a failure message.
    std::string Listing() const;

private:
    ::testing::AssertionResult Listed(::testing::AssertionResult result) const;

    std::vector<Entry> entries_;
    cl::WindowProcLink link_;
};

} // namespace testing_support

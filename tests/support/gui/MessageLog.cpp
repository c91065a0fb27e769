/*
 * Keeps a control's messages as copies of id, wParam and lParam, filled by a hook in its
 * window-procedure chain. The queries only read that list, so they work during recording and after
 * it, and the assertion helpers append the whole listing to a failure.
 */
#include "tests/support/gui/MessageLog.h"

#include "classlib/gui/window/TControl.h"

#include <algorithm>
#include <ios>
#include <sstream>

namespace testing_support {

MessageLog::MessageLog(cl::TControl& target)
    : link_(nullptr, &target, [this](cl::TMessage& m, const cl::TWndMethod& next) {
          // Recorded before it is passed on, so a message sent from inside a handler is listed
          // after the one that caused it.
          entries_.push_back({m.Msg, m.WParam, m.LParam});
          next(m);
      }) {}

std::vector<UINT> MessageLog::Ids() const {
    std::vector<UINT> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.msg);
    return ids;
}

int MessageLog::Count(UINT msg) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [msg](const Entry& e) { return e.msg == msg; }));
}

std::vector<MessageLog::Entry> MessageLog::Of(UINT msg) const {
    std::vector<Entry> found;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(found),
                 [msg](const Entry& e) { return e.msg == msg; });
    return found;
}

::testing::AssertionResult MessageLog::ArrivedInOrder(std::initializer_list<UINT> messages) const {
    auto from = entries_.begin();
    for (UINT wanted : messages) {
        from = std::find_if(from, entries_.end(), [wanted](const Entry& e) { return e.msg == wanted; });
        if (from == entries_.end())
            return Listed(::testing::AssertionFailure() << "0x" << std::hex << wanted << " did not arrive in order");
        // Steps past the match so that one entry cannot serve twice: with A, B, C, B logged, {B,
        // B} succeeds and {B, B, B} fails.
        ++from;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MessageLog::NoneArrived(std::initializer_list<UINT> messages) const {
    // The log is the outer loop, so the failure names the earliest arrival, whatever the order of
    // the list.
    for (const Entry& e : entries_)
        if (std::find(messages.begin(), messages.end(), e.msg) != messages.end())
            return Listed(::testing::AssertionFailure() << "0x" << std::hex << e.msg << " arrived");
    return ::testing::AssertionSuccess();
}

std::string MessageLog::Listing() const {
    std::ostringstream out;
    out << "the log:" << std::hex;
    for (const Entry& e : entries_) out << " 0x" << e.msg;
    return out.str();
}

::testing::AssertionResult MessageLog::Listed(::testing::AssertionResult result) const {
    return result << "; " << Listing();
}

} // namespace testing_support

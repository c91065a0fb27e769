// One file operation's progress shown in the program's skinned progress
// window. The window exists for the session's lifetime; closing lingers one
// second so that the last state can be read.
#pragma once

#include "base/project/ProgressSession.h"
#include "classlib/core/Types.h"

#include <memory>

namespace skincore {
class TbsSkinData;
}

namespace zyr {

class TXWProgress_Form;

class ProgressWindowSession : public xw::ProgressSession {
public:
    static constexpr unsigned kLingerMilliseconds = 1000;
    // Test programs that play many operations shorten the linger.
    static void SetLinger(unsigned milliseconds);

    ProgressWindowSession(const cl::ustring& caption, skincore::TbsSkinData* skin);
    ~ProgressWindowSession() override;

    TXWProgress_Form* Window() const { return form_.get(); }
    void Close() override;

private:
    void Destroy() noexcept;

    std::unique_ptr<TXWProgress_Form> form_;
};

} // namespace zyr

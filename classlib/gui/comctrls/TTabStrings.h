// The tabs of a tab control as a string list, kept in the window (TCM_*
// messages); the object of a tab is its item lParam.
#pragma once

#include "classlib/core/components/EventHandler.h"
#include "classlib/text/Strings.h"

#include <functional>

namespace cl {

class TCustomTabControl;

class TTabStrings : public Strings {
public:
    explicit TTabStrings(TCustomTabControl& control) : control_(control) {}

    int Count() const override;
    ustring Get(int index) const override;
    void Put(int index, const ustring& text) override;
    void* Objects(int index) const override;
    void SetObjects(int index, void* object) override;
    void Insert(int index, const ustring& text) override;
    void Delete(int index) override;
    void Clear() override;

    // Called after tabs came or went.
    cl::EventHandler<void()> OnChanged{u"OnChanged"};

private:
    void CheckIndex(int index) const;

    TCustomTabControl& control_;
};

} // namespace cl

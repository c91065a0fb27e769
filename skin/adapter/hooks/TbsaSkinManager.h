// The working half of a skin adapter: it hooks the controls and raw windows
// the adapter names, keeps one subclass object per hooked window, hands each
// message to that object first, passes skin changes on, and keeps the
// objects' "mouseincontrol" current with a 30 ms timer. It hears every hooked
// control go, whichever form owned it, and drops its hook and object then.
// Owned by its adapter, which it knows from its creation.
#pragma once

#include "classlib/core/components/TComponent.h"
#include "classlib/gui/window/WindowProcChain.h"
#include "skin/adapter/hooks/SubclassKinds.h"
#include "skin/adapter/hooks/TbsaHookCollection.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace cl {
class TControl;
class TTimer;
} // namespace cl

namespace skincore {
class TbsSkinData;
} // namespace skincore

namespace skinadapter {

class TbsaSkinAdapter;
class TbsaSubclass;

class TbsaSkinManager : public cl::TComponent {
    CL_CLASS(TbsaSkinManager, cl::TComponent)
public:
    static constexpr unsigned kHotTrackIntervalMs = 30;

    explicit TbsaSkinManager(TbsaSkinAdapter* adapter);
    ~TbsaSkinManager() override;

    TbsaSkinAdapter* Adapter() const noexcept { return adapter_; }
    skincore::TbsSkinData* SkinData() const;
    // The adapter has a skin that is not empty.
    bool HasSkin() const;

    // Hooks one control (or raw window) as the kind and makes its subclass
    // object, which the hook's handler holds from then on; a control of the
    // wrong sort for the kind, or one already hooked, is left alone.
    void CollectControl(cl::TControl* control, const SubclassKind& kind);
    void CollectWindow(HWND window, const SubclassKind& kind);
    // Unhooks the control or window and frees its object.
    void RemoveControl(cl::TControl* control);
    void RemoveWindow(HWND window);
    // Unhooks every window, newest first.
    void DisableSubclass();

    bool IsHandleListEmpty() const noexcept { return subclasses_.empty(); }
    int SubclassCount() const noexcept { return static_cast<int>(subclasses_.size()); }
    int HookCount() const noexcept { return hooks_ ? hooks_->Count() : 0; }
    // Lookups for the collecting and unhooking side; no message asks them.
    TbsaSubclass* SubclassOf(const cl::TControl* control) const;
    TbsaSubclass* SubclassOfWindow(HWND window) const;

    void BeforeSkinChanged();
    void SkinChanged();
    // One pass of hot tracking (the timer's tick).
    void HotTrackTick();

protected:
    void Teardown() override;
    void Notification(cl::TComponent* component, cl::TOperation operation) override;

private:
    // The hooks' handlers, each holding the object made when its window was collected.
    void ControlHookMessage(cl::TControl* control, TbsaSubclass& subclass, cl::TMessage& message,
                            const cl::TWndMethod& previous);
    void HandleHookMessage(TbsaSubclass& subclass, cl::TMessage& message, const cl::TWndMethod& previous);
    TbsaSubclass& AddSubclass(const SubclassKind& kind);
    static void PostInitSkin(const TbsaSubclass& subclass);
    static void DispatchTo(TbsaSubclass& subclass, cl::TMessage& message, const cl::TWndMethod& previous);
    // Frees the object (nothing for nullptr or one not listed).
    void DropSubclass(const TbsaSubclass* subclass);
    bool MouseInside(TbsaSubclass& subclass, POINT cursor) const;

    TbsaSkinAdapter* adapter_; // not owned: the owner
    std::unique_ptr<TbsaHookCollection> hooks_;
    // In creation order; a message under way keeps its object alive after
    // the object was dropped.
    std::vector<std::shared_ptr<TbsaSubclass>> subclasses_;
    std::unique_ptr<cl::TTimer> hotTrackTimer_;
    POINT oldMousePos_{-1, -1};
    bool destroying_ = false;
};

} // namespace skinadapter

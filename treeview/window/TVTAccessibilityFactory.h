// The process-wide registry of accessibility providers: code that can make the
// platform's accessibility object of a tree registers here, and a tree asks
// the registry when an accessibility client asks its window. The program
// registers none, so trees answer such requests with nothing.
#pragma once

#include <memory>
#include <vector>

struct IAccessible;

namespace tv {

class TVTWindowControl;

class IVTAccessibleProvider {
public:
    virtual ~IVTAccessibleProvider() = default;
    // A new reference to the tree's accessibility object, or nullptr.
    virtual IAccessible* CreateIAccessible(TVTWindowControl* tree) = 0;
};

class TVTAccessibilityFactory {
public:
    // The one instance, made on first use.
    static TVTAccessibilityFactory& Instance();

    void RegisterAccessibleProvider(const std::shared_ptr<IVTAccessibleProvider>& provider);
    void UnRegisterAccessibleProvider(const std::shared_ptr<IVTAccessibleProvider>& provider);
    std::size_t ProviderCount() const noexcept { return providers_.size(); }
    // A new reference to an accessibility object for the tree, or nullptr.
    IAccessible* CreateIAccessible(TVTWindowControl* tree);

private:
    std::vector<std::shared_ptr<IVTAccessibleProvider>> providers_;
};

} // namespace tv

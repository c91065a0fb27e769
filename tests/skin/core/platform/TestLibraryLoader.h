// A loader for tests: makes any library or entry point it is told missing,
// counts loads and frees per library, and otherwise hands on to an inner
// loader (the system's) or, without one, to fake libraries whose theme and
// composition queries answer true.
#pragma once

#include "skin/core/platform/LibraryLoader.h"

#include <map>
#include <set>
#include <string>

// Each lookup first consults missing_, then, for entry points, overrides_, and only then the inner
// loader or the fakes, so a test can refuse something the real system does have.
class TestLibraryLoader final : public skincore::LibraryLoader {
public:
    explicit TestLibraryLoader(skincore::LibraryLoader* inner = nullptr, skincore::TbsOsVersion version = {6, 1, 2})
        : inner_(inner), version_(version) {}

    void SetMissing(const std::string& name) { missing_.insert(name); }
    // The entry point name answers with function instead.
    void Override(const std::string& name, skincore::ProcAddress function) { overrides_[name] = function; }
    // A library that was never loaded counts as 0.
    int Loads(const std::string& library) const { return Count(loads_, library); }
    int Frees(const std::string& library) const { return Count(frees_, library); }
    // Libraries loaded and not yet freed.
    int Outstanding() const {
        // Two loads and one free of a library add 1 to the total; a balanced library adds 0.
        int total = 0;
        for (const auto& [name, count] : loads_) total += count - Count(frees_, name);
        return total;
    }

    skincore::LibraryHandle Load(const char16_t* name) override {
        const std::string library = Narrow(name);
        if (missing_.count(library) != 0) return nullptr;
        skincore::LibraryHandle handle = inner_ != nullptr ? inner_->Load(name) : Fake(library);
        // Only a successful load is counted. The name is kept by handle because Free receives the
        // handle alone and must still count per library.
        if (handle != nullptr) {
            ++loads_[library];
            names_[handle] = library;
        }
        return handle;
    }
    // Neither counts nor records a name, so asking for a module leaves Outstanding unchanged.
    skincore::LibraryHandle Module(const char16_t* name) override {
        const std::string library = Narrow(name);
        if (missing_.count(library) != 0) return nullptr;
        return inner_ != nullptr ? inner_->Module(name) : Fake(library);
    }
    skincore::ProcAddress Find(skincore::LibraryHandle library, const char* name) override {
        // The name alone decides, whichever library is asked, and a missing name wins over an
        // override of the same name.
        if (missing_.count(name) != 0) return nullptr;
        if (const auto found = overrides_.find(name); found != overrides_.end()) return found->second;
        if (inner_ != nullptr) return inner_->Find(library, name);
        const std::string entry = name;
        // This query answers through a pointer and returns a status, so Yes would leave the
        // caller's flag unwritten.
        if (entry == "DwmIsCompositionEnabled") return reinterpret_cast<skincore::ProcAddress>(&CompositionOn);
        if (entry == "IsAppThemed" || entry == "IsThemeActive") return reinterpret_cast<skincore::ProcAddress>(&Yes);
        return reinterpret_cast<skincore::ProcAddress>(&Yes);
    }
    void Free(skincore::LibraryHandle library) override {
        ++frees_[names_[library]];
        if (inner_ != nullptr) inner_->Free(library);
    }
    skincore::TbsOsVersion Version() override { return inner_ != nullptr ? inner_->Version() : version_; }

private:
    static int SKIN_WINAPI Yes() { return 1; }
    // The return value 0 is S_OK; the answer itself goes into enabled.
    static long SKIN_WINAPI CompositionOn(int* enabled) {
        *enabled = 1;
        return 0;
    }
    // Keeps the low byte of each unit, which is enough for ASCII library names.
    static std::string Narrow(const char16_t* name) {
        std::string text;
        for (; *name != 0; ++name) text += static_cast<char>(*name);
        return text;
    }
    static int Count(const std::map<std::string, int>& counts, const std::string& name) {
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : found->second;
    }
    // A std::map never moves its nodes, so the address stays valid as more fakes are added, and
    // one name gives the same handle each time.
    skincore::LibraryHandle Fake(const std::string& library) { return &fakes_[library]; }

    // Not owned: it must outlive this loader.
    skincore::LibraryLoader* inner_;
    skincore::TbsOsVersion version_;
    std::set<std::string> missing_;
    std::map<std::string, skincore::ProcAddress> overrides_;
    std::map<std::string, int> loads_;
    std::map<std::string, int> frees_;
    std::map<skincore::LibraryHandle, std::string> names_;
    std::map<std::string, char> fakes_;
};

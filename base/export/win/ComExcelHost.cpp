#include <windows.h>
#include <oleauto.h>

#include "base/export/win/ComExcelHost.h"

#include "base/export/ExcelAutomationPlatform.h"
#include "base/export/win/ComAutomationObject.h"
#include "classlib/core/Exception.h"

#include <cstring>

namespace {

constexpr char16_t kExcelProgID[] = u"Excel.Application";

bool OpenClipboardRetrying() {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(50);
    }
    return false;
}

} // namespace

ComExcelHost::ComExcelHost() {
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    uninitialize_ = SUCCEEDED(hr);
}

ComExcelHost::~ComExcelHost() {
    if (uninitialize_) CoUninitialize();
}

bool ComExcelHost::ExcelRegistered() const {
    CLSID clsid;
    return SUCCEEDED(CLSIDFromProgID(reinterpret_cast<const wchar_t*>(kExcelProgID), &clsid));
}

std::shared_ptr<AutomationObject> ComExcelHost::StartExcel() {
    return ComAutomationObject::Create(kExcelProgID);
}

void ComExcelHost::SetClipboardText(const cl::ustring& text) {
    if (!OpenClipboardRetrying()) throw cl::EOleError(u"The clipboard cannot be opened", 0);
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool placed = false;
    if (memory != nullptr) {
        if (void* target = GlobalLock(memory)) {
            std::memcpy(target, text.c_str(), bytes);
            GlobalUnlock(memory);
            placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        if (!placed) GlobalFree(memory);
    }
    CloseClipboard();
    if (!placed) throw cl::EOleError(u"The clipboard cannot take the rows", 0);
}

void ComExcelHost::ClearClipboard() {
    if (!OpenClipboardRetrying()) return;
    EmptyClipboard();
    CloseClipboard();
}

std::unique_ptr<ExcelAutomationHost> CreatePlatformExcelHost() {
    auto host = std::make_unique<ComExcelHost>();
    if (!host->ExcelRegistered()) return nullptr;
    return host;
}

/*
 * Ties COM's lifetime on the calling thread to the host object and gives the export its Excel
 * server and clipboard. The factory creates the host first and then asks whether Excel is
 * registered, without starting it.
 */
#include <windows.h>
#include <oleauto.h>

#include "base/export/win/ComExcelHost.h"

#include "base/export/ExcelAutomationPlatform.h"
#include "base/export/win/ComAutomationObject.h"
#include "classlib/core/Exception.h"
#include "classlib/gui/ole/TClipboard.h"

namespace xw {

namespace {

constexpr char16_t kExcelProgID[] = u"Excel.Application";

} // namespace

ComExcelHost::ComExcelHost() {
    const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE, meaning COM was already initialised on this thread, also counts as success and
    // needs its own CoUninitialize. A refusal, as when the thread has another threading model,
    // must not be balanced.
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
    // The class library's clipboard writes the rows; Excel's export keeps its
    // own failure messages.
    try {
        cl::Clipboard().SetAsText(text);
    } catch (const cl::EClipboardException&) {
        throw cl::EOleError(u"The clipboard cannot be opened", 0);
    } catch (const cl::Exception&) {
        throw cl::EOleError(u"The clipboard cannot take the rows", 0);
    }
}

void ComExcelHost::ClearClipboard() {
    // Leaving the rows behind when another program holds the clipboard does no harm.
    try {
        cl::Clipboard().Clear();
    } catch (const cl::Exception&) {}
}

std::unique_ptr<ExcelAutomationHost> CreatePlatformExcelHost() {
    auto host = std::make_unique<ComExcelHost>();
    // Returning null destroys the host, which also undoes its COM initialisation.
    if (!host->ExcelRegistered()) return nullptr;
    return host;
}

} // namespace xw

// The system clipboard: Unicode text (with an 8-bit copy in the system code
// page for older readers), raw bytes of registered formats, clearing and
// format queries. Open/Close nest; every other call opens it for itself when
// it is not open. The clipboard is shared with every other program.
#pragma once

#include "classlib/core/Exception.h"
#include "classlib/core/Types.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace cl {

class UtilityWindow;

CL_DECLARE_EXCEPTION(EClipboardException, Exception);

class TClipboard {
public:
    TClipboard();
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;
    ~TClipboard();

    // Raises EClipboardException when another program keeps it open.
    void Open();
    void Close();
    void Clear();

    bool HasFormat(UINT format) const;
    // The text on the clipboard, CF_UNICODETEXT preferred; empty when there
    // is none.
    ustring AsText();
    // Puts text as CF_UNICODETEXT and CF_TEXT, replacing what was there.
    void SetAsText(ustring_view text);

    // Raw bytes in format, replacing what was there.
    void SetBuffer(UINT format, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> GetBuffer(UINT format);
    // Adds bytes in format to what the open clipboard holds.
    void AddBuffer(UINT format, const std::vector<uint8_t>& bytes);

    // The id of a named format, the same for every program.
    static UINT RegisterFormat(ustring_view name);

private:
    void PutGlobal(UINT format, const void* data, size_t size);

    std::unique_ptr<UtilityWindow> window_;
    int openCount_ = 0;
    bool emptied_ = false;
};

// The process's clipboard object.
TClipboard& Clipboard();

} // namespace cl

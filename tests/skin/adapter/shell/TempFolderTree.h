// A fresh temporary folder for the shell tests, removed with all it holds at
// the end, and small writers of files and folders inside it. Never anything
// outside the temporary folder.
#pragma once

#include "classlib/io/Paths.h"
#include "classlib/text/StrUtils.h"
#include "classlib/text/win/WideText.h"

#include <windows.h>

#include <string>

namespace shelltest {

inline void RemoveTree(const cl::ustring& folder) {
    WIN32_FIND_DATAW data{};
    const HANDLE find = ::FindFirstFileW(cl::WidePath(folder + u"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const cl::ustring name = cl::FromWide(data.cFileName);
            if (name == u"." || name == u"..") continue;
            const cl::ustring path = folder + u"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                cl::DeleteFile(path);
        } while (::FindNextFileW(find, &data));
        ::FindClose(find);
    }
    cl::RemoveDir(folder);
}

class TempFolderTree {
public:
    explicit TempFolderTree(const cl::ustring& tag) {
        // Wine reuses process numbers, so a folder left by an aborted run is skipped.
        const cl::ustring base = cl::TemporaryDir() + u"zyr " + tag + u" " + cl::IntToStr(::GetCurrentProcessId());
        root_ = base;
        for (int n = 2; cl::DirectoryExists(root_); ++n) root_ = base + u" " + cl::IntToStr(n);
        cl::ForceDirectories(root_);
    }
    ~TempFolderTree() { RemoveTree(root_); }
    TempFolderTree(const TempFolderTree&) = delete;
    TempFolderTree& operator=(const TempFolderTree&) = delete;

    // Without a trailing backslash.
    const cl::ustring& Root() const noexcept { return root_; }
    cl::ustring Path(const cl::ustring& relative) const { return root_ + u"\\" + relative; }
    cl::ustring Folder(const cl::ustring& relative) const {
        cl::ForceDirectories(Path(relative));
        return Path(relative);
    }
    // Writes (or appends to) a file of `bytes` bytes.
    cl::ustring File(const cl::ustring& relative, int bytes = 1, bool append = false) const {
        const cl::ustring path = Path(relative);
        const HANDLE file = ::CreateFileW(cl::WidePath(path).c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE, 0,
                                          nullptr, append ? OPEN_EXISTING : CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return path;
        const std::string data(static_cast<std::size_t>(bytes), 'x');
        DWORD written = 0;
        ::WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
        ::CloseHandle(file);
        return path;
    }

private:
    cl::ustring root_;
};

} // namespace shelltest

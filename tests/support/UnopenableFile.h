// A file that exists and cannot be opened while this object lives: held
// exclusively by another handle on Windows, as another program would hold it;
// natively a socket bound at its path stands for one. The file goes with the
// object.
#pragma once

#include "classlib/io/FileStream.h"
#include "classlib/text/Utf8.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace testing_support {

class UnopenableFile {
public:
    // bytes: what the held file holds on Windows.
    UnopenableFile(std::string path, const std::string& bytes) : path_(std::move(path)) {
#ifdef _WIN32
        std::ofstream(FilePath(path_), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        holder_ = std::make_unique<cl::FileStream>(cl::Utf8Decode(path_), cl::fmOpenRead | cl::fmShareExclusive);
#else
        (void)bytes;
        std::remove(path_.c_str());
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        BindInItsFolder();
#endif
    }
    ~UnopenableFile() {
#ifdef _WIN32
        holder_.reset();
#else
        ::close(socket_);
#endif
        std::remove(path_.c_str());
    }
    UnopenableFile(const UnopenableFile&) = delete;
    UnopenableFile& operator=(const UnopenableFile&) = delete;

    cl::ustring Path() const {
        return cl::Utf8Decode(path_);
    }

private:
#ifndef _WIN32
    // A socket's address holds about a hundred bytes, fewer than the path of
    // a deep temporary folder (a user's home with long folder names): the
    // socket is bound by its file name alone, from its folder, and the
    // working folder is given back at once.
    void BindInItsFolder() {
        const std::string::size_type slash = path_.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
        const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(name.size(), sizeof address.sun_path) << name;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", name.c_str());
        const int here = ::open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(here, 0) << "the working folder cannot be kept";
        if (::chdir(folder.c_str()) != 0) {
            ADD_FAILURE() << "cannot go to " << folder;
        } else if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "cannot bind a socket at " << path_;
        }
        if (::fchdir(here) != 0) ADD_FAILURE() << "the working folder was not given back";
        ::close(here);
    }
#endif

    std::string path_;
#ifdef _WIN32
    std::unique_ptr<cl::FileStream> holder_;
#else
    int socket_ = -1;
#endif
};

} // namespace testing_support

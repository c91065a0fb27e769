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
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
        if (::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE();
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
    std::string path_;
#ifdef _WIN32
    std::unique_ptr<cl::FileStream> holder_;
#else
    int socket_ = -1;
#endif
};

} // namespace testing_support

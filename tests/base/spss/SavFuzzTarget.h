// One fuzz input through the reader and the case decoder. A broken file may fail
// only with one of the class library's exceptions; anything else (a crash, a
// foreign exception, a hang) is a fault.
#pragma once

#include "base/spss/TXWSPSS.h"
#include "classlib/Exception.h"
#include "classlib/ReadOnlyMemoryStream.h"

#include <cstddef>
#include <cstdint>

// Returns true when the input was read and converted completely.
inline bool RunSavFuzzInput(const uint8_t* data, size_t size) {
    cl::ReadOnlyMemoryStream input(data, size);
    TXWSPSS spss;
    try {
        spss.ReadSAVDefsFromStream(input, nullptr);
    } catch (const cl::Exception&) {
        return false;
    }
    // The copy only counts its bytes, so fuzzing writes no files.
    class CountingSink : public cl::Stream {
    public:
        size_t Read(void*, size_t) override { return 0; }
        size_t Write(const void*, size_t count) override {
            written += static_cast<int64_t>(count);
            return count;
        }
        int64_t Seek(int64_t, cl::SeekOrigin) override { return written; }
        int64_t Position() const override { return written; }
        int64_t Size() const override { return written; }
        void SetSize(int64_t) override {}
        int64_t written = 0;
    } sink;
    try {
        spss.WriteSAV2DAT(input, sink, nullptr);
    } catch (const cl::Exception&) {
        return false;
    }
    return true;
}

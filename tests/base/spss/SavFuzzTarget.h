// One fuzz input through the reader and the case decoder. A broken file may fail
// only with one of the class library's exceptions; anything else (a crash, a
// foreign exception, a hang) is a fault.
#pragma once

#include "base/spss/TXWSPSS.h"
#include "classlib/core/Exception.h"
#include "classlib/io/CountingStream.h"
#include "classlib/io/ReadOnlyMemoryStream.h"

#include <cstddef>
#include <cstdint>

// Returns true when the input was read and converted completely.
inline bool RunSavFuzzInput(const uint8_t* data, size_t size) {
    cl::ReadOnlyMemoryStream input(data, size);
    xw::TXWSPSS spss;
    try {
        spss.ReadSAVDefsFromStream(input, nullptr);
    } catch (const cl::Exception&) {
        return false;
    }
    // The copy only counts its bytes, so fuzzing writes no files.
    cl::CountingStream sink;
    try {
        spss.WriteSAV2DAT(input, sink, nullptr);
    } catch (const cl::Exception&) {
        return false;
    }
    return true;
}

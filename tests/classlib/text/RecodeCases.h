// A table of values recoded from one code page into another: each is whole
// (and then reads as out) or refused.
#pragma once

#include "classlib/text/CodePage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace recode_cases {

struct RecodeCase {
    const cl::CodePage& from;
    const cl::CodePage& to;
    std::string bytes;
    bool spelled;
    std::string out;
};

inline void ExpectRecodes(std::initializer_list<RecodeCase> cases) {
    for (const RecodeCase& c : cases) {
        const cl::CodePageRecoder recoder(c.from, c.to);
        std::string out;
        EXPECT_EQ(recoder.Recode(c.bytes, out), c.spelled) << c.bytes;
        if (c.spelled) {
            EXPECT_EQ(out, c.out) << c.bytes;
        }
    }
}

} // namespace recode_cases

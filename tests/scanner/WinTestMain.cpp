// The Windows build links with -municode, whose start-up code calls wmain; the
// GoogleTest main is a plain main, so this test program brings its own entry.
#include <gtest/gtest.h>

int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "gdiplus/core/TGdiplusStartup.h"
#include "gdiplus/shapes/TGPMatrix.h"

#include <gtest/gtest.h>

#include <memory>

using namespace gdip;

namespace {

TEST(TGdiplusStartupTest, TheOwnerStartsGdiplusAndTheLastOwnerShutsItDown) {
    ASSERT_FALSE(TGdiplusStartup::Started());
    {
        TGdiplusStartup startup;
        EXPECT_TRUE(TGdiplusStartup::Started());
        EXPECT_EQ(TGdiplusStartup::StartupStatus(), gp::Ok);
        EXPECT_NE(TGdiplusStartup::Token(), 0u);
        {
            TGdiplusStartup second;
            EXPECT_TRUE(TGdiplusStartup::Started());
        }
        EXPECT_TRUE(TGdiplusStartup::Started());
    }
    EXPECT_FALSE(TGdiplusStartup::Started());
    EXPECT_EQ(TGdiplusStartup::Token(), 0u);
}

TEST(TGdiplusStartupTest, TheNotificationHookIsCalledOnlyUpToWindowsVersion5) {
    TGdiplusStartup startup;
    // Wine reports a later Windows, where GDI+ wants no hook.
    EXPECT_TRUE(TGdiplusStartup::IsWindowsMajorAbove5());
    EXPECT_EQ(TGdiplusStartup::HookToken(), 0u);
}

int failedAllocations = 0;
void* FailOnce(std::size_t size) {
    if (failedAllocations++ == 0) return nullptr;
    return ::operator new(size);
}

TEST(TGdiplusStartupTest, AnAllocationThatGetsNothingStartsGdiplusAndAsksAgain) {
    ASSERT_FALSE(TGdiplusStartup::Started());
    failedAllocations = 0;
    void* memory = TGdiplusStartup::Allocate(64, FailOnce);
    EXPECT_NE(memory, nullptr);
    EXPECT_EQ(failedAllocations, 2);
    EXPECT_TRUE(TGdiplusStartup::Started());
    ::operator delete(memory);
    // The start-up object of the entry point takes the running GDI+ over and
    // shuts it down.
    { TGdiplusStartup startup; }
    EXPECT_FALSE(TGdiplusStartup::Started());
}

// Wine's GdipAlloc answers before start-up too, so a wrapper made that early
// simply works; GDI+ itself is started later by the entry point's object.
TEST(TGdiplusStartupTest, AWrapperMadeBeforeStartUpWorks) {
    ASSERT_FALSE(TGdiplusStartup::Started());
    auto matrix = std::make_unique<TGPMatrix>(2.0f, 0.0f, 0.0f, 2.0f, 5.0f, 0.0f);
    EXPECT_EQ(matrix->GetLastStatus(), gp::Ok);
    EXPECT_FLOAT_EQ(matrix->OffsetX(), 5.0f);
    matrix.reset();
}

} // namespace

// The page's own allocator (app/web/allocator.cpp): built as wasm only, where it takes the place
// of the C library's.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Exercises malloc, calloc, realloc, posix_memalign and free through their C names, so the
// allocator linked into the build is the one under test. Parts are filled with known bytes and
// read back later, which turns an overlap or a lost copy into a wrong byte. Some checks ask more
// than the C standard does, such as a pointer for a request of zero bytes, or a freed block coming
// straight back, so they hold for this allocator rather than for malloc in general.
bool aligned(const void* part, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(part) % alignment == 0;
}

// Sizes about the block sizes (32 bytes with the header upwards) and beyond a memory page.
constexpr std::size_t kSizes[] = {0, 1, 15, 16, 17, 48, 49, 100, 4080, 4081, 65536, 70000, 1 << 20};

// Three rounds over 13 sizes keep 39 parts alive at once, so blocks of the same size lie side by
// side with different contents.
TEST(Allocator, PartsAreAlignedAndKeepTheirBytesWhileOthersAreWrittenAndFreed) {
    struct Part {
        unsigned char* at;
        std::size_t size;
        unsigned char fill;
    };
    std::vector<Part> parts;
    for (int round = 0; round < 3; ++round)
        for (const std::size_t size : kSizes) {
            auto* at = static_cast<unsigned char*>(std::malloc(size));
            ASSERT_NE(at, nullptr) << size;
            EXPECT_TRUE(aligned(at, 16)) << size;
            // Taken before the push, so the fills run from 1 to 39 and no two parts share one.
            const auto fill = static_cast<unsigned char>(parts.size() + 1);
            std::memset(at, fill, size);
            parts.push_back({at, size, fill});
        }
    // Every other part freed and its block handed out again, written with another byte.
    for (std::size_t i = 0; i < parts.size(); i += 2) std::free(parts[i].at);
    // All 20 even parts are free before the first new request, so blocks of different sizes wait
    // to be reused together.
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        parts[i].at = static_cast<unsigned char*>(std::malloc(parts[i].size));
        ASSERT_NE(parts[i].at, nullptr);
        // Runs from 240 down to 202, clear of the first fills, so a stale byte cannot pass for a
        // new one.
        parts[i].fill = static_cast<unsigned char>(0xF0 - i);
        std::memset(parts[i].at, parts[i].fill, parts[i].size);
    }
    for (const Part& part : parts) {
        for (std::size_t b = 0; b < part.size; ++b)
            ASSERT_EQ(part.at[b], part.fill) << "size " << part.size << ", byte " << b;
        std::free(part.at);
    }
}

TEST(Allocator, AFreedBlockServesTheNextRequestOfItsSizeAndCallocClearsIt) {
    void* first = std::malloc(200);
    std::memset(first, 0xAB, 200);
    std::free(first);
    // 25 times 8 is the same 200 bytes, now dirty with 0xAB, which calloc has to clear.
    auto* again = static_cast<unsigned char*>(std::calloc(25, 8));
    EXPECT_EQ(again, first);
    for (int b = 0; b < 200; ++b) ASSERT_EQ(again[b], 0) << b;
    std::free(again);
}

TEST(Allocator, ReallocKeepsTheBytesWhetherThePartStaysOrMoves) {
    auto* part = static_cast<unsigned char*>(std::realloc(nullptr, 20));
    ASSERT_NE(part, nullptr);
    for (int b = 0; b < 20; ++b) part[b] = static_cast<unsigned char>(b);
    // 20 bytes sit in a block of 64 with its header: 40 fit in it, 5000 do not.
    auto* same = static_cast<unsigned char*>(std::realloc(part, 40));
    EXPECT_EQ(same, part);
    auto* moved = static_cast<unsigned char*>(std::realloc(same, 5000));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, part);
    for (int b = 0; b < 20; ++b) ASSERT_EQ(moved[b], b);
    std::free(moved);
}

TEST(Allocator, OverAlignedPartsAreAlignedAndFreeLikeAnyOther) {
    for (std::size_t alignment = 32; alignment <= 8192; alignment *= 2) {
        void* part = nullptr;
        ASSERT_EQ(posix_memalign(&part, alignment, 100), 0) << alignment;
        EXPECT_TRUE(aligned(part, alignment)) << alignment;
        std::memset(part, 0x5A, 100);
        // Growing must copy from the aligned address; byte 99 is the last of the old part.
        auto* grown = static_cast<unsigned char*>(std::realloc(part, 20000));
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown[99], 0x5A);
        std::free(grown);
    }
    void* part = nullptr;
    ASSERT_EQ(posix_memalign(&part, 8, 10), 0);
    EXPECT_TRUE(aligned(part, 16));
    std::free(part);
    EXPECT_EQ(posix_memalign(&part, 24, 10), EINVAL);
    // 2 is a power of two but smaller than a pointer, which posix_memalign refuses as well.
    EXPECT_EQ(posix_memalign(&part, 2, 10), EINVAL);
}

TEST(Allocator, ARequestBeyondTheMemoryGivesNull) {
    EXPECT_EQ(std::malloc(SIZE_MAX), nullptr);
    EXPECT_EQ(std::malloc(std::size_t{1} << 31), nullptr);
    // The product is 2^33, which wraps to 0 in a 32-bit size, so the overflow must be noticed
    // before the multiplied size is used.
    EXPECT_EQ(std::calloc(std::size_t{1} << 20, std::size_t{1} << 13), nullptr);
    void* part = std::malloc(10);
    EXPECT_EQ(std::realloc(part, SIZE_MAX), nullptr);
    std::free(part);  // still its own after the failed realloc
    void* huge = nullptr;
    // The size alone still fits, but adding room for the alignment would wrap round to a small
    // number.
    EXPECT_EQ(posix_memalign(&huge, 64, SIZE_MAX - 8), ENOMEM);
    EXPECT_EQ(posix_memalign(&huge, std::size_t{1} << 31, 16), ENOMEM);
}

}  // namespace

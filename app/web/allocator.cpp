// The module's memory allocator, in place of wasi-libc's dlmalloc, which is 9 kB of the module's
// code. Blocks come in sizes that are powers of two, from 32 bytes; a freed block waits in a list
// of its size for the next request that fits it, and new blocks are cut from the top of the heap,
// which grows the memory when it has to. Memory is never handed back, as the memory of a page's
// module never shrinks anyway. A block starts with a header of 16 bytes that holds its size; the
// caller's part starts after it, aligned to 16 as malloc's must be. The page runs one thread. A
// request that cannot be met gives null without setting errno, which nothing in the module reads
// after one. The standard library names realloc and posix_memalign (its operator new for
// over-aligned types), libc its own names for them, so they are here too; any other function of
// dlmalloc that something came to call would bring dlmalloc back, and the link would fail on the
// functions defined twice.
//
// Compiled apart from the link-time optimisation, with no built-in functions (see
// CMakeLists.txt): calls to malloc can appear during that optimisation, after it would have
// dropped definitions it saw unused, and calloc's own malloc and memset must stay calls.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" unsigned char __heap_base;

namespace {

constexpr std::uint64_t kPage = 65536;
constexpr std::size_t kAlignment = 16;
constexpr unsigned kSmallest = 5;  // 32 bytes: the header and 16 bytes for the caller
constexpr std::size_t kLargest = (std::size_t{1} << 31) - kAlignment;  // the largest request

// At a block's start, its size. An over-aligned part has a second header just before it, which
// says how far back the block starts.
struct Header {
    unsigned power;   // the block's size is 2 to this power
    unsigned offset;  // from the block's start to this header: 0 at the block's start
    unsigned unused[2];
};
static_assert(sizeof(Header) == kAlignment);

struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* freeBlocks[32];  // by the power of two of their size
// The heap's top and the memory's end, in 64 bits, since a full 4 GB memory ends at 2^32.
std::uint64_t top = 0;
std::uint64_t end = 0;

unsigned powerFor(std::size_t size) {
    unsigned power = kSmallest;
    while ((std::uint64_t{1} << power) < std::uint64_t{size} + sizeof(Header)) ++power;
    return power;
}

// `bytes` from the top of the heap, or null when the memory cannot grow by that much.
void* fromTop(std::uint64_t bytes) {
    if (top == 0)
        top = (reinterpret_cast<std::uintptr_t>(&__heap_base) + kAlignment - 1) & ~(kAlignment - 1);
    // The memory is ours from the top to its end unless something else grew it since.
    const std::uint64_t now = __builtin_wasm_memory_size(0) * kPage;
    if (now != end) {
        if (end != 0) top = now;
        end = now;
    }
    if (end - top < bytes) {
        const std::uint64_t pages = (bytes - (end - top) + kPage - 1) / kPage;
        if (__builtin_wasm_memory_grow(0, pages) == SIZE_MAX) return nullptr;
        end += pages * kPage;
    }
    void* block = reinterpret_cast<void*>(static_cast<std::uintptr_t>(top));
    top += bytes;
    return block;
}

Header* headerOf(void* part) {
    return static_cast<Header*>(part) - 1;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    if (size > kLargest) return nullptr;
    const unsigned power = powerFor(size);
    if (FreeBlock* waiting = freeBlocks[power]) {
        freeBlocks[power] = waiting->next;
        return waiting;
    }
    auto* block = static_cast<Header*>(fromTop(std::uint64_t{1} << power));
    if (!block) return nullptr;
    *block = {power, 0, {}};
    return block + 1;
}

void free(void* part) {
    if (!part) return;
    Header* header = headerOf(part);
    auto* block =
        reinterpret_cast<Header*>(reinterpret_cast<unsigned char*>(header) - header->offset);
    auto* waiting = reinterpret_cast<FreeBlock*>(block + 1);
    waiting->next = freeBlocks[block->power];
    freeBlocks[block->power] = waiting;
}

void* calloc(std::size_t count, std::size_t size) {
    std::size_t bytes;
    if (__builtin_mul_overflow(count, size, &bytes)) return nullptr;
    void* part = malloc(bytes);
    if (part) std::memset(part, 0, bytes);
    return part;
}

// A part keeps its place while the new size fits its block; else it moves to a new block.
void* realloc(void* part, std::size_t size) {
    if (!part) return malloc(size);
    Header* header = headerOf(part);
    const auto* block =
        reinterpret_cast<const Header*>(reinterpret_cast<unsigned char*>(header) - header->offset);
    const auto room = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(block) +
                                               (std::size_t{1} << block->power) -
                                               static_cast<unsigned char*>(part));
    if (size <= room) return part;
    void* moved = malloc(size);
    if (!moved) return nullptr;
    std::memcpy(moved, part, room);
    free(part);
    return moved;
}

// The names by which libc's own functions (atexit, the locales) ask for memory.
void* __libc_malloc(std::size_t size) {
    return malloc(size);
}
void __libc_free(void* part) {
    free(part);
}
void* __libc_calloc(std::size_t count, std::size_t size) {
    return calloc(count, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    if (alignment <= kAlignment) {
        void* part = malloc(size);
        if (!part) return ENOMEM;
        *result = part;
        return 0;
    }
    // A part `alignment` larger holds an aligned one, at least 16 bytes in when it is not the
    // part itself, which leaves room for the second header.
    if (alignment > kLargest || size > kLargest - alignment) return ENOMEM;
    void* part = malloc(size + alignment);
    if (!part) return ENOMEM;
    const auto at = reinterpret_cast<std::uintptr_t>(part);
    const std::uintptr_t aligned = (at + alignment - 1) & ~(alignment - 1);
    if (aligned != at)
        *headerOf(reinterpret_cast<void*>(aligned)) = {0, unsigned(aligned - at), {}};
    *result = reinterpret_cast<void*>(aligned);
    return 0;
}

}  // extern "C"

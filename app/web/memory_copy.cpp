// memcpy, memmove and memset as the single instructions of the module's memory (bulk memory,
// which every browser the page supports has), in place of wasi-libc's 3 kB of loops. memory.copy
// copies as memmove does, so overlapping ranges are safe for both.
//
// Compiled apart from the link-time optimisation, with bulk memory and no built-in functions (see
// CMakeLists.txt): the code generator calls these for its own copies after that optimisation,
// and with bulk memory the compiler makes each body the one instruction, never a call to itself.
#include <cstddef>

extern "C" {

void* memcpy(void* destination, const void* source, std::size_t bytes) {
    return __builtin_memmove(destination, source, bytes);
}

void* memmove(void* destination, const void* source, std::size_t bytes) {
    return __builtin_memmove(destination, source, bytes);
}

void* memset(void* destination, int byte, std::size_t bytes) {
    return __builtin_memset(destination, byte, bytes);
}

}  // extern "C"

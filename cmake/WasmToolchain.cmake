# Cross-compiles the standard C++ folders for the browser: clang 14 for wasm32-wasi with Debian's
# wasi-libc and libc++ for wasm32. Use with -DCMAKE_TOOLCHAIN_FILE=cmake/WasmToolchain.cmake.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
# Without exceptions the module carries no unwinding tables; nothing in the core throws on purpose.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# A static library is all that the checks of the compiler can link.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

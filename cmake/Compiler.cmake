if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 miscompiles coroutines (it frees temporaries of a co_await expression twice). "
                        "Use clang 19, as the presets do, or a newer GCC.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Option records are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

# libstdc++ 12 calls a deprecated function of its own in std::stable_sort, and clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)

# The same seed gives the same game on every processor only if no multiply and add are fused.
add_compile_options(-ffp-contract=off)

# A precompiled header serves only files that agree with it about threads.
add_compile_options(-pthread)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Without these settings ccache passes over every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE_PROGRAM}")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

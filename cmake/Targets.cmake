# The standard library is precompiled once and shared by every target.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Precompiled.cpp" CONTENT "")
add_library(Precompiled OBJECT "${PROJECT_BINARY_DIR}/Precompiled.cpp")
target_precompile_headers(Precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h>)
target_link_libraries(Precompiled PRIVATE fmt::fmt)

# Makes a library of every source file below FOLDER.
function(velmora_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    # A subfolder with a build file of its own is a library of its own.
    file(GLOB nested "${folder}/*/CMakeLists.txt")
    foreach(buildFile IN LISTS nested)
        cmake_path(GET buildFile PARENT_PATH subfolder)
        file(GLOB_RECURSE nestedSources "${subfolder}/*.cpp")
        list(REMOVE_ITEM sources ${nestedSources})
    endforeach()
    add_library(${name} STATIC ${sources} "${PROJECT_BINARY_DIR}/Precompiled.cpp")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_precompile_headers(${name} REUSE_FROM Precompiled)
    target_link_libraries(${name} ${ARGN})
endfunction()

# Makes a program of the Main.cpp in FOLDER.
function(velmora_program name folder)
    add_executable(${name} "${folder}/Main.cpp")
    target_precompile_headers(${name} REUSE_FROM Precompiled)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

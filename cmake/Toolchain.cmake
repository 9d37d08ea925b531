# Compiler settings that every target shares, and what keeps the build fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(TALVANE_SANITIZERS "" CACHE STRING "The value of -fsanitize, or empty for none")
option(TALVANE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

# The servers compare prices computed in wrapping integers and in strict single precision.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fwrapv -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # When it optimises, g++ 12 sees overlaps and overruns in std::string's own code that cannot happen.
  add_compile_options(-Werror -Wno-restrict "$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow>")
endif()
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT ASIO_STANDALONE ASIO_NO_DEPRECATED)
add_link_options(-fuse-ld=mold)

if(TALVANE_SANITIZERS)
  add_compile_options(-fsanitize=${TALVANE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TALVANE_SANITIZERS})
  # Each program holds every folder it stands on, and the checks make that large: a fixed load address drops the
  # relocations and packed line tables shrink the rest, about a third of the build's size on disk.
  add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
endif()
if(TALVANE_SANITIZERS STREQUAL "thread")
  # Asio has fences, which this sanitizer cannot follow; it orders its handlers with a mutex as well.
  add_compile_options(-Wno-tsan)
endif()
if(TALVANE_FUZZ)
  # clang accepts the precompiled header only if that, too, was built for threads.
  add_compile_options(-fsanitize=fuzzer-no-link -pthread)
endif()

# With these settings the cache also hits across checkouts, precompiled header included.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# System headers only: one of our own here would rebuild everything whenever it changed.
add_library(precompiled OBJECT cmake/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <cstring> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <numbers> <numeric> <optional> <ranges> <set> <span> <sstream> <stdexcept> <string> <string_view>
  <tuple> <unordered_map> <unordered_set> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

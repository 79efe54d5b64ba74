set(VELK_HOT_OPTIMIZATION -O2 CACHE STRING "Optimisation of the code that runs every frame or over much data")
set(VELK_SCREEN_OPTIMIZATION -O0 CACHE STRING "Optimisation of everything else")
option(VELK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

include_directories(${CMAKE_SOURCE_DIR})
add_compile_definitions(VELK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VELK_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_compile_options(
  -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
  # A screen takes its context through an overload of InitializeAsync or ShowAsync.
  -Wno-overloaded-virtual
  -gline-tables-only
  # The server computes the same rules in the same order; a fused multiply-add would round differently.
  -ffp-contract=off
  "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(VELK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # gRPC keeps a status in an enumeration that is too small for the server's own codes.
  add_compile_options(-fno-sanitize=enum)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

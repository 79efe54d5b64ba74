include(GoogleTest)

# Expands files and folders into the sources below them. New files are found without an edit here.
function(velk_sources result exclude)
  list(TRANSFORM ARGN APPEND "/*.cpp" REGEX "^[^.]*$" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  if(exclude)
    list(FILTER sources EXCLUDE REGEX "${exclude}")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The common precompiled header holds the standard library and engine/ alone, as do the further ones below.
file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/precompiled.h precompiled REGEX "^#include \"")
foreach(line ${precompiled})
  if(NOT line MATCHES "^#include \"engine/")
    message(FATAL_ERROR "cmake/precompiled.h: ${line}: precompiled headers hold only the standard library and engine/")
  endif()
endforeach()

# Further arguments are headers to precompile besides the common ones.
function(velk_configure target hot)
  if(hot)
    target_compile_options(${target} PRIVATE ${VELK_HOT_OPTIMIZATION})
  else()
    target_compile_options(${target} PRIVATE ${VELK_SCREEN_OPTIMIZATION})
  endif()
  # CMake dates its own list of headers by the first of them, so a longer list would leave the old result standing.
  set(headers cmake/precompiled.h ${ARGN})
  # A game header in it would rebuild everything at each edit of that header.
  foreach(header ${ARGN})
    if(NOT header MATCHES "^(engine/|gtest/)")
      message(FATAL_ERROR "${target} precompiles ${header}: precompiled headers hold only the standard library and engine/")
    endif()
  endforeach()
  list(TRANSFORM headers REPLACE "(.+)" "#include <\\1>\n")
  list(JOIN headers "" includes)
  file(CONFIGURE OUTPUT precompiled/${target}.h CONTENT "${includes}")
  target_precompile_headers(${target} PRIVATE ${CMAKE_BINARY_DIR}/precompiled/${target}.h)
endfunction()

function(velk_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg HOT EXCLUDE "SOURCES;PUBLIC;PRIVATE;PRECOMPILE")
  velk_sources(sources "${arg_EXCLUDE}" ${arg_SOURCES})
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} Threads::Threads PRIVATE ${arg_PRIVATE})
  velk_configure(${name} ${arg_HOT} ${arg_PRECOMPILE})
endfunction()

function(velk_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg HOT EXCLUDE "SOURCES;WHOLE;LINK;PRECOMPILE")
  velk_sources(sources "${arg_EXCLUDE}" ${arg_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_WHOLE} ${arg_LINK})
  if(TARGET layers)
    add_dependencies(${name} layers)
  endif()
  foreach(library ${arg_WHOLE})
    set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
  endforeach()
  velk_configure(${name} ${arg_HOT} ${arg_PRECOMPILE})
endfunction()

function(velk_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PRECOMPILE")
  velk_program(${name} ${arg_UNPARSED_ARGUMENTS} LINK GTest::gmock_main dep::data dep::server
    PRECOMPILE gtest/gtest.h ${arg_PRECOMPILE})
  if(TARGET ${name})
    # The files that ship with the game are those of the tests' own content.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 300 ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
      ENVIRONMENT_MODIFICATION "VELK_STREAMING_ASSETS=set:${CMAKE_BINARY_DIR}/content/builtin")
  endif()
endfunction()

function(velk_journeys folder)
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${folder} ${folder}/*.drive)
  foreach(script ${scripts})
    string(REGEX REPLACE "\\.drive$" "" name ${script})
    add_test(NAME Journey.${name}
      COMMAND velk_tool drive ${CMAKE_SOURCE_DIR}/${folder}/${script} --shots ${CMAKE_BINARY_DIR}/journeys/${name})
    # A damaged screen's journey plays its screen's steps again for every call and every kind of damage, and the
    # rounds fifty times over: on a loaded machine they take longest by far, so their limit is longer.
    if(name MATCHES "^robustness/(damaged_screens/|rounds$)")
      set_tests_properties(Journey.${name} PROPERTIES TIMEOUT 1800)
    else()
      set_tests_properties(Journey.${name} PROPERTIES TIMEOUT 600)
    endif()
  endforeach()
endfunction()

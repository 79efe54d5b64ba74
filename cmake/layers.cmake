# Checks which layer includes which: cmake -DROOT=<tree> -P cmake/layers.cmake
# Each fault is reported as "file:line: includes X, but ..." and makes the run fail.
#
#   engine/     includes nothing above it
#   pumice/     only engine/
#   shared/     only engine/
#   game/masters/  only engine/, pumice/, shared/ and itself (the dev server links it)
#   game/app/, game/ui/, game/scaffold/  no feature: they reach features only by route
#   devserver/  of game/ only game/masters/, and no scenes, windows, pictures, text or sound
#   A library that is not one of ours is included by .cpp files of the layer that wraps it: not by game/ or shared/
#   at all, and not by a header, unless that header is itself included only by .cpp files of its own layer.
#   Programs (main.cpp), tools/ and tests/ may use what they link.
# And, so that the popup header stays out of the screens that only say something: game/ says the everyday message,
# question and status with game/ui/popup/message.h, not with a `Popup()` of its own.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "Give the tree to check: -DROOT=<folder>")
endif()

set(allowed_engine "^engine/")
set(allowed_pumice "^(engine|pumice)/")
set(allowed_shared "^(engine|shared)/")
set(allowed_masters "^(engine/|pumice/|shared/|game/masters/|game/prelude\\.h$)")
set(rule_engine "engine/ includes nothing above it")
set(rule_pumice "pumice/ includes only engine/")
set(rule_shared "shared/ includes only engine/")
set(rule_masters "the masters, which the dev server links, include only engine/, pumice/ and shared/")
set(allowed_foundation "^(engine/|pumice/|shared/|game/(app|ui|scaffold|masters)/|game/prelude\\.h$)")
set(rule_foundation "game/app/, ui/ and scaffold/ include no feature: open one by its route (game/app/links/routes.h)")
set(forbidden_devserver
  "^game/(.*/)?[^/]+$&^game/masters/"
  "^engine/(animation|app|audio|input|model|movie|render|scene|text|ui)/"
  "^pumice/(input|list|live2d|popup|scene|sound|ui)/")

# What the compiler and the system bring: the C++ library, and the C and POSIX headers.
set(system_header "^([a-z_0-9]+|(sys|netinet|arpa|linux)/[a-z_0-9]+\\.h|(assert|ctype|dlfcn|errno|execinfo|fcntl|float|limits|math|poll|pthread|signal|spawn|stdint|stdio|stdlib|string|time|unistd|cxxabi)\\.h)$")

set(everyday_popup "Popup\\(\\)[ ]*\\.(ShowOkPopupAsync|ShowOkCancelPopupAsync|ShowApiErrorPopupAsync)|^[ ]*\\.(ShowOkPopupAsync|ShowOkCancelPopupAsync|ShowApiErrorPopupAsync)")
set(everyday_calls "ShowMessageAsync, ShowConfirmAsync or ShowApiErrorAsync (game/ui/popup/message.h)")

set(faults "")
function(fault file line include reason)
  set(faults "${faults}${file}:${line}: includes ${include}, but ${reason}\n" PARENT_SCOPE)
endfunction()
function(says file line what instead)
  set(faults "${faults}${file}:${line}: says ${what}, but ${instead}\n" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/engine/* ${ROOT}/pumice/* ${ROOT}/shared/* ${ROOT}/game/*
  ${ROOT}/devserver/*)
list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
list(SORT files)

# First pass: every include, and the headers that hold a library of another party.
set(wrapping_headers "")
foreach(file ${files})
  set(quoted "")
  set(angled "")
  file(STRINGS ${ROOT}/${file} all_lines)
  set(popup_lines "${all_lines}")
  list(FILTER popup_lines INCLUDE REGEX "\\.Show(Ok|OkCancel|ApiError)PopupAsync")
  if(popup_lines AND file MATCHES "^game/" AND NOT file STREQUAL "game/ui/popup/popup.cpp")
    set(number 0)
    set(previous "")
    foreach(line IN LISTS all_lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "${everyday_popup}")
        set(said "${CMAKE_MATCH_0}")
        if(said MATCHES "^Popup" OR previous MATCHES "Popup\\(\\)[ ]*$")
          string(REGEX REPLACE "^[ ]*(Popup\\(\\)[ ]*)?\\." "." said "${said}")
          says(${file} ${number} "Popup()${said}" "the everyday popup is ${everyday_calls}")
        endif()
      endif()
      set(previous "${line}")
    endforeach()
  endif()
  set(number 0)
  foreach(line IN LISTS all_lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#include \"([^\"]+)\"")
      list(APPEND quoted "${number}=${CMAKE_MATCH_1}")
    elseif(line MATCHES "^#include <([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "${system_header}")
        list(APPEND angled "${number}=${header}")
      endif()
    endif()
  endforeach()
  set(quoted_${file} "${quoted}")
  set(angled_${file} "${angled}")
  if(angled AND file MATCHES "\\.h$")
    list(APPEND wrapping_headers ${file})
  endif()
endforeach()

foreach(file ${files})
  string(REGEX MATCH "^[a-z]+" layer ${file})
  if(file MATCHES "^game/masters/")
    set(layer masters)
  elseif(file MATCHES "^game/(app|ui|scaffold)/")
    set(layer foundation)
  endif()
  foreach(entry IN LISTS quoted_${file})
    string(REGEX REPLACE "=.*" "" line "${entry}")
    string(REGEX REPLACE "^[0-9]+=" "" include "${entry}")
    if(NOT include MATCHES "/")
      continue()  # beside the file
    endif()
    if(DEFINED allowed_${layer} AND NOT include MATCHES "${allowed_${layer}}")
      fault(${file} ${line} ${include} "${rule_${layer}}")
    endif()
    if(layer STREQUAL "devserver")
      foreach(rule ${forbidden_devserver})
        string(REPLACE "&" ";" parts "${rule}")
        list(GET parts 0 pattern)
        list(LENGTH parts count)
        set(exempt "^$")
        if(count GREATER 1)
          list(GET parts 1 exempt)
        endif()
        if(include MATCHES "${pattern}" AND NOT include MATCHES "${exempt}")
          fault(${file} ${line} ${include} "the dev server keeps to the records, the masters and the rules")
        endif()
      endforeach()
    endif()
    if(include IN_LIST wrapping_headers)
      string(REGEX MATCH "^[a-z]+" owner ${include})
      string(REGEX MATCH "^[a-z]+" own ${file})
      if(NOT file MATCHES "\\.cpp$" OR NOT own STREQUAL owner)
        fault(${file} ${line} ${include} "that header wraps another party's library for the .cpp files of ${owner}/")
      endif()
    endif()
  endforeach()
  foreach(entry IN LISTS angled_${file})
    string(REGEX REPLACE "=.*" "" line "${entry}")
    string(REGEX REPLACE "^[0-9]+=" "" include "${entry}")
    if(file MATCHES "(^|/)main\\.cpp$")
      continue()
    elseif(layer MATCHES "^(game|masters|shared)$")
      fault(${file} ${line} <${include}> "${layer}/ uses other parties' libraries only through the engine")
    endif()
  endforeach()
endforeach()

if(faults)
  message("${faults}")
  message(FATAL_ERROR "Those lines cross the layers.")
endif()
message(STATUS "The layers include only what they may.")

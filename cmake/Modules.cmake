# Each folder of engine/ and game/ is one module: an object library whose objects end up in the
# `engine` or `game` static library. Modules name the modules they use; include paths start at the
# repository root ("engine/core/Entity.h").
set(BRIM_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
set_property(GLOBAL PROPERTY BRIM_ENGINE_MODULES "")
set_property(GLOBAL PROPERTY BRIM_GAME_MODULES "")

# brim_module(NAME LAYER engine|game SOURCES ... [DEPS ...])
function(brim_module name)
  cmake_parse_arguments(M "" "LAYER" "SOURCES;DEPS" ${ARGN})
  add_library(${name} OBJECT ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${BRIM_ROOT})
  target_compile_definitions(${name} PUBLIC BRIM_CONTENT_DIR="${BRIM_ROOT}/content")
  target_link_libraries(${name} PUBLIC ${M_DEPS} nlohmann_json::nlohmann_json fmt::fmt glm::glm)
  if(M_LAYER STREQUAL "engine")
    set_property(GLOBAL APPEND PROPERTY BRIM_ENGINE_MODULES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY BRIM_GAME_MODULES ${name})
  endif()
endfunction()

# brim_test(NAME SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(brim_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${BRIM_ROOT})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "BRIM_TEST=1")
endfunction()

# brim_bench(NAME SOURCES ... DEPS ...): one Google Benchmark executable.
function(brim_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${BRIM_ROOT})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every subfolder that has a CMakeLists.txt, so a module under construction is picked up
# as soon as its folder has one.
function(brim_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

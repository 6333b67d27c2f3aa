# Each folder of engine/ and game/ is one module: an object library whose objects end up in the
# `engine` or `game` static library. Include paths start at the repository root
# ("engine/core/Entity.h"), so the compiler cannot keep a module from reaching another: the module
# graph test (tests/architecture) does. It reads the graph written here and fails when a file
# includes a module its module does not list in DEPS, when a listed module is not used, or when an
# include points up a floor. docs/ARCHITECTURE.md draws the graph.
set(BRIM_ROOT ${CMAKE_CURRENT_SOURCE_DIR})
set_property(GLOBAL PROPERTY BRIM_ENGINE_MODULES "")
set_property(GLOBAL PROPERTY BRIM_GAME_MODULES "")
set_property(GLOBAL PROPERTY BRIM_MODULE_GRAPH "")

# The floors of game/, bottom first. A module includes only from its own floor or below; every
# game floor stands on the engine.
set(BRIM_GAME_FLOORS base support feature top)

# brim_module(NAME LAYER engine|game [FLOOR base|support|feature|top] SOURCES ... [DEPS ...])
# DEPS names the modules whose headers the module includes, and the outside libraries it uses.
# Modules of one layer may use each other both ways (engine/core and engine/sequence do, and so do
# the gameplay, progression and UI features), which object libraries cannot link; so a module links
# the outside libraries and the lower layer's modules it names, and the `engine` and `game`
# libraries hold all of their modules' objects.
function(brim_module name)
  cmake_parse_arguments(M "" "LAYER;FLOOR" "SOURCES;DEPS" ${ARGN})
  add_library(${name} OBJECT ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${BRIM_ROOT})
  set(linked "")
  foreach(dep ${M_DEPS})
    if(NOT dep MATCHES "^${M_LAYER}_")
      list(APPEND linked ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${linked} nlohmann_json::nlohmann_json fmt::fmt glm::glm)
  if(BRIM_FUZZ AND name IN_LIST BRIM_FUZZ_MODULES)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(M_LAYER STREQUAL "engine")
    set(M_FLOOR engine)
    set_property(GLOBAL APPEND PROPERTY BRIM_ENGINE_MODULES ${name})
  else()
    if(NOT M_FLOOR)
      set(M_FLOOR feature)
    endif()
    if(NOT M_FLOOR IN_LIST BRIM_GAME_FLOORS)
      message(FATAL_ERROR "${name}: FLOOR ${M_FLOOR} is none of ${BRIM_GAME_FLOORS}")
    endif()
    set_property(GLOBAL APPEND PROPERTY BRIM_GAME_MODULES ${name})
  endif()
  file(RELATIVE_PATH folder ${BRIM_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN M_DEPS " " deps)
  set_property(GLOBAL APPEND PROPERTY BRIM_MODULE_GRAPH "${name} ${M_LAYER} ${M_FLOOR} ${folder} ${deps}")
endfunction()

# Writes the declared module graph, one module a line: "name layer floor folder dep...".
function(brim_write_module_graph path)
  get_property(graph GLOBAL PROPERTY BRIM_MODULE_GRAPH)
  list(JOIN graph "\n" text)
  file(WRITE ${path} "${text}\n")
endfunction()

# Tests and benchmarks read the content of the source tree they are built from: one object sets
# engine::ContentRoot to it before main, and only that object knows the source tree's path. The
# game finds its own content at run time.
function(brim_use_source_content name)
  if(NOT TARGET brim_content_root_from_source)
    add_library(brim_content_root_from_source OBJECT ${BRIM_ROOT}/tests/ContentRootFromSource.cpp)
    target_include_directories(brim_content_root_from_source PRIVATE ${BRIM_ROOT})
    target_compile_definitions(brim_content_root_from_source PRIVATE BRIM_SOURCE_CONTENT="${BRIM_ROOT}/content")
  endif()
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:brim_content_root_from_source>)
endfunction()

# brim_test(NAME SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(brim_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  brim_use_source_content(${name})
  target_include_directories(${name} PRIVATE ${BRIM_ROOT})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "BRIM_TEST=1")
endfunction()

# brim_bench(NAME [CONTENT] SOURCES ... DEPS ...): one Google Benchmark executable; CONTENT when it
# reads the game's content.
function(brim_bench name)
  cmake_parse_arguments(B "CONTENT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  if(B_CONTENT)
    brim_use_source_content(${name})
  endif()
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

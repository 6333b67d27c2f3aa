# CMake generated Testfile for 
# Source directory: /work/main/tests/engine/core
# Build directory: /work/main/build/dev/tests/engine/core
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/dev/tests/engine/core/test_engine_core[1]_include.cmake")

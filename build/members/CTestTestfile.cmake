# CMake generated Testfile for 
# Source directory: /work/main/members
# Build directory: /work/main/build/members
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build/members/members_tests[1]_include.cmake")

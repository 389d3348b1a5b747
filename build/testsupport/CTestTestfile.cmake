# CMake generated Testfile for 
# Source directory: /work/main/testsupport
# Build directory: /work/main/build/testsupport
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.

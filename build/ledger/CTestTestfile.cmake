# CMake generated Testfile for 
# Source directory: /work/main/ledger
# Build directory: /work/main/build/ledger
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.

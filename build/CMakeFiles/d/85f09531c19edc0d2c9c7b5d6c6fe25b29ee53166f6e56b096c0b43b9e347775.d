common/common_tests_autogen/timestamp: \
  /work/main/common/CMakeLists.txt \
  /work/main/common/tests/TextdateiTest.cpp \
  /work/main/common/tests/ZahlenTest.cpp \
  /usr/bin/cmake

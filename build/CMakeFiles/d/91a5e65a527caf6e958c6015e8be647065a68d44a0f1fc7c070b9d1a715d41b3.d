members/members_tests_autogen/timestamp: \
  /work/main/members/CMakeLists.txt \
  /work/main/members/tests/MitgliedsdateiTest.cpp \
  /usr/bin/cmake

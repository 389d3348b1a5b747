testsupport/gartolan_testsupport_autogen/timestamp: \
  /work/main/testsupport/CMakeLists.txt \
  /work/main/testsupport/Testumgebung.cpp \
  /work/main/testsupport/Testumgebung.h \
  /work/main/testsupport/test_main.cpp \
  /usr/bin/cmake

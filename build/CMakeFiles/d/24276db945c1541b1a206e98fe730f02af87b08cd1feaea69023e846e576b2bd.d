members/gartolan_members_autogen/timestamp: \
  /work/main/members/CMakeLists.txt \
  /work/main/members/Mitgliedsdatei.cpp \
  /work/main/members/Mitgliedsdatei.h \
  /usr/bin/cmake

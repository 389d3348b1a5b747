common/gartolan_common_autogen/timestamp: \
  /work/main/common/CMakeLists.txt \
  /work/main/common/Cp1252.cpp \
  /work/main/common/Cp1252.h \
  /work/main/common/Ergebnis.h \
  /work/main/common/Felder.h \
  /work/main/common/Programmzustand.h \
  /work/main/common/Textdatei.cpp \
  /work/main/common/Textdatei.h \
  /work/main/common/Umgebung.h \
  /work/main/common/Zahlen.cpp \
  /work/main/common/Zahlen.h \
  /usr/bin/cmake

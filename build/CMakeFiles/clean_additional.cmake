# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "")
  file(REMOVE_RECURSE
  "common/CMakeFiles/common_tests_autogen.dir/AutogenUsed.txt"
  "common/CMakeFiles/common_tests_autogen.dir/ParseCache.txt"
  "common/CMakeFiles/gartolan_common_autogen.dir/AutogenUsed.txt"
  "common/CMakeFiles/gartolan_common_autogen.dir/ParseCache.txt"
  "common/common_tests_autogen"
  "common/gartolan_common_autogen"
  "members/CMakeFiles/gartolan_members_autogen.dir/AutogenUsed.txt"
  "members/CMakeFiles/gartolan_members_autogen.dir/ParseCache.txt"
  "members/CMakeFiles/members_tests_autogen.dir/AutogenUsed.txt"
  "members/CMakeFiles/members_tests_autogen.dir/ParseCache.txt"
  "members/gartolan_members_autogen"
  "members/members_tests_autogen"
  "testsupport/CMakeFiles/gartolan_testsupport_autogen.dir/AutogenUsed.txt"
  "testsupport/CMakeFiles/gartolan_testsupport_autogen.dir/ParseCache.txt"
  "testsupport/gartolan_testsupport_autogen"
  )
endif()

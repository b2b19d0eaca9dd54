# Reads every source of src/<subsystem>/ in SOURCE_ROOT: none includes the screens header of
# another subsystem (a header-only piece of it would build without the link the configuration
# refuses). src/app, which opens the doors, may.
#   cmake -DSOURCE_ROOT=... [-DEXPECT=fails -DMESSAGE="..."] -P ExpectNoOtherSubsystemsScreenHeaders.cmake
# With EXPECT=fails it passes when MESSAGE is the one include found.
set(subsystems bookings customers email jobs services staff stock)
set(found "")
foreach(subsystem IN LISTS subsystems)
  file(GLOB_RECURSE sources "${SOURCE_ROOT}/src/${subsystem}/*.h" "${SOURCE_ROOT}/src/${subsystem}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/screens/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([a-z]+)/screens/[^\"]*\"" header "${line}")
      if(NOT CMAKE_MATCH_1 STREQUAL subsystem)
        file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${source}")
        list(APPEND found "${shown} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(JOIN found "\n" listed)
if(EXPECT STREQUAL "fails")
  if(NOT listed STREQUAL MESSAGE)
    message(FATAL_ERROR "expected only \"${MESSAGE}\", found:\n${listed}")
  endif()
  message(STATUS "found as it must: ${MESSAGE}")
elseif(found)
  message(FATAL_ERROR "a subsystem opens another's screens through their doors (ui/common/Doors.h), "
                      "including only its model:\n${listed}")
endif()

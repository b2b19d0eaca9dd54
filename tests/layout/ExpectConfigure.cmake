# Configures the probe project in SOURCE (in a fresh BINARY folder) and checks the outcome:
#   cmake -DSOURCE=... -DBINARY=... -DGENERATOR=... [-DOPTIONS=a;b] -DEXPECT=fails -DMESSAGE="..." -P ExpectConfigure.cmake
# passes when the configuration stops with MESSAGE in its output; with -DEXPECT=configures, when
# it goes through. OPTIONS are passed on as -D settings.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectOutcome.cmake)
file(REMOVE_RECURSE "${BINARY}")
set(settings "")
foreach(option IN LISTS OPTIONS)
  if(option)
    list(APPEND settings "-D${option}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${BINARY}" -G "${GENERATOR}" ${settings}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
brevant_expect_outcome("${SOURCE}" configures "${result}" "${output}")

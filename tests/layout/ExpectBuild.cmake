# Builds one target of the build tree and checks the outcome:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=fails -DMESSAGE="..." -P ExpectBuild.cmake
# passes when the build fails with MESSAGE in its output; with -DEXPECT=builds, when it builds.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "fails")
  if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} built, but a model library must not see widgets:\n${output}")
  endif()
  string(FIND "${output}" "${MESSAGE}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed, but not with \"${MESSAGE}\":\n${output}")
  endif()
  message(STATUS "${TARGET} refused as it must: ${MESSAGE}")
elseif(EXPECT STREQUAL "builds")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} did not build:\n${output}")
  endif()
else()
  message(FATAL_ERROR "EXPECT is fails or builds, not '${EXPECT}'")
endif()

# Builds one target of the build tree and checks the outcome:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=fails -DMESSAGE="..." -P ExpectBuild.cmake
# passes when the build fails with MESSAGE in its output; with -DEXPECT=builds, when it builds.
include(${CMAKE_CURRENT_LIST_DIR}/ExpectOutcome.cmake)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
brevant_expect_outcome("${TARGET}" builds "${result}" "${output}")

# Runs a program and reads with ldd the libraries it loads: Qt Core must be among them, and no
# Qt Gui, Widgets or PrintSupport.
#   cmake -DPROGRAM=... -P ExpectNoWidgetLibraries.cmake
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} did not run: ${result}")
endif()
execute_process(COMMAND ldd "${PROGRAM}" RESULT_VARIABLE result OUTPUT_VARIABLE loaded ERROR_VARIABLE loaded)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd failed:\n${loaded}")
endif()
if(NOT loaded MATCHES "libQt6Core\\.so")
  message(FATAL_ERROR "Qt Core is not among the libraries, so the check reads nothing:\n${loaded}")
endif()
if(loaded MATCHES "libQt6(Gui|Widgets|PrintSupport|OpenGL)[A-Za-z]*\\.so")
  message(FATAL_ERROR "the model libraries load ${CMAKE_MATCH_0}:\n${loaded}")
endif()
message(STATUS "no Qt Gui, Widgets or PrintSupport library among:\n${loaded}")

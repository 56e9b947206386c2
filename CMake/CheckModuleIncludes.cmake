# Checks one engine module's #include lines against the layering: cmake -DSETTINGS=<file> -P, run
# by the build before the module compiles. The settings file, written at configure time from the
# module table in CMakeLists.txt, sets:
#   MODULE     the module's name, its folder under Engine/
#   ALLOWED    the modules it may include: itself and those it builds on
#   SOURCE_DIR the repository root;  STAMP  the file written when the module passes
# Every include that runs against the layering is reported with its file and line, then the
# build stops.
cmake_minimum_required(VERSION 3.24)
include("${SETTINGS}")

file(GLOB_RECURSE FILES RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/Engine/${MODULE}/*.h" "${SOURCE_DIR}/Engine/${MODULE}/*.cpp")
list(SORT FILES)
# Errors are printed as they are found, one line each in the compiler's "file:line: error:" form.
set(ERROR_COUNT 0)
macro(layering_error TEXT)
  message(NOTICE "${TEXT}")
  math(EXPR ERROR_COUNT "${ERROR_COUNT} + 1")
endmacro()
# The file is read whole and searched include by include: a C++ line holds characters (';', '[')
# that CMake's lists would split on, so it is never walked as a list of lines.
foreach(FILE ${FILES})
  file(READ "${SOURCE_DIR}/${FILE}" REST)
  set(LINE_NUMBER 1)
  while(REST MATCHES "(^|\n)[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
    set(MATCH "${CMAKE_MATCH_0}")
    set(HEADER "${CMAKE_MATCH_2}")
    string(FIND "${REST}" "${MATCH}" AT)
    string(LENGTH "${MATCH}" LENGTH)
    math(EXPR AFTER "${AT} + ${LENGTH}")
    string(SUBSTRING "${REST}" 0 ${AFTER} PASSED)
    string(SUBSTRING "${REST}" ${AFTER} -1 REST)
    string(REGEX REPLACE "[^\n]" "" NEWLINES "${PASSED}")
    string(LENGTH "${NEWLINES}" PASSED_LINES)
    math(EXPR LINE_NUMBER "${LINE_NUMBER} + ${PASSED_LINES}")

    set(WHERE "${FILE}:${LINE_NUMBER}: error: #include \"${HEADER}\"")
    if(HEADER MATCHES "^Engine/([^/]+)/")
      set(TARGET_MODULE "${CMAKE_MATCH_1}")
      if(TARGET_MODULE IN_LIST ALLOWED)
        continue()
      endif()
      string(REPLACE ";" ", " ALLOWED_TEXT "${ALLOWED}")
      layering_error("${WHERE}: ${MODULE} does not build on ${TARGET_MODULE}, it may include ${ALLOWED_TEXT}")
    elseif(HEADER MATCHES "^Source/")
      layering_error("${WHERE}: engine code may not include game code")
    elseif(HEADER MATCHES "\\.\\./")
      layering_error("${WHERE}: name another module's header from the repository root (\"Engine/<Module>/...\")")
    endif()
  endwhile()
endforeach()

if(ERROR_COUNT GREATER 0)
  message(FATAL_ERROR "Engine/${MODULE}: ${ERROR_COUNT} include(s) against the engine's layering (the module table in CMakeLists.txt)")
endif()
file(TOUCH "${STAMP}")

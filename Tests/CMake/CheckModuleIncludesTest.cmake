# Runs the layering check on a small made-up module tree, one case per row: a file of a World
# module, and whether the check must pass or which text its failure must show.
#   cmake -DCHECK=<CMake/CheckModuleIncludes.cmake> -DWORK_DIR=<empty scratch folder> -P this
cmake_minimum_required(VERSION 3.24)

set(FAILURES "")
# Case NAME: FILE_TEXT goes to Engine/World/Thing.cpp; EXPECT is PASS or a text the failure shows.
function(layering_case NAME FILE_TEXT EXPECT)
  set(ROOT "${WORK_DIR}/${NAME}")
  file(REMOVE_RECURSE "${ROOT}")
  file(WRITE "${ROOT}/Engine/World/Thing.cpp" "${FILE_TEXT}")
  file(WRITE "${ROOT}/settings.cmake" "set(MODULE World)
set(ALLOWED \"World;Core;Object\")
set(SOURCE_DIR \"${ROOT}\")
set(STAMP \"${ROOT}/World.checked\")
")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSETTINGS=${ROOT}/settings.cmake -P ${CHECK}
    RESULT_VARIABLE RESULT OUTPUT_VARIABLE OUT ERROR_VARIABLE OUT)
  if(EXPECT STREQUAL "PASS")
    if(NOT RESULT EQUAL 0 OR NOT EXISTS "${ROOT}/World.checked")
      set(FAILURES "${FAILURES}\n${NAME}: expected to pass, got:\n${OUT}" PARENT_SCOPE)
    endif()
  else()
    string(FIND "${OUT}" "${EXPECT}" AT)
    if(RESULT EQUAL 0 OR AT EQUAL -1 OR EXISTS "${ROOT}/World.checked")
      set(FAILURES "${FAILURES}\n${NAME}: expected a failure showing '${EXPECT}', got (${RESULT}):\n${OUT}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

layering_case(LowerModulesAndItsOwnPass
  "#include \"Engine/World/Thing.h\"\n#include \"Engine/Core/Containers.h\"\n#include <vector>\n#include \"Local.h\"\n" PASS)
layering_case(AnIncludeAboveIsRefusedWithItsLine
  "#include \"Engine/Core/Containers.h\"\n\nint A[2] = {1, 2}; [[maybe_unused]] int B;\n\n  #  include \"Engine/Framework/GameInstance.h\"\n"
  "Engine/World/Thing.cpp:5: error: #include \"Engine/Framework/GameInstance.h\": World does not build on Framework")
layering_case(GameCodeIsRefused "#include \"Source/Game/Thing.h\"\n" "engine code may not include game code")
layering_case(ARelativePathOutOfTheModuleIsRefused "#include \"../Framework/GameInstance.h\"\n"
  "from the repository root")

if(FAILURES)
  message(FATAL_ERROR "${FAILURES}")
endif()

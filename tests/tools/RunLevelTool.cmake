# Runs the level tool once and holds it to its exit code and to every pattern of its output:
#   cmake -DTOOL=... -DARGS="a|b" -DEXIT=1 -DEXPECT="pattern|pattern" -P RunLevelTool.cmake
# With SOLVE_FIRST set, the tool first solves that level into the ARGS' solutions folder.
string(REPLACE "|" ";" ARGS "${ARGS}")
string(REPLACE "|" ";" EXPECT "${EXPECT}")
if(DEFINED SOLVE_FIRST)
    execute_process(COMMAND "${TOOL}" solve --jobs 2 --solutions "${SOLUTIONS}" "${SOLVE_FIRST}"
        RESULT_VARIABLE solved OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT solved EQUAL 0)
        message(FATAL_ERROR "solve exited ${solved}:\n${output}")
    endif()
endif()
execute_process(COMMAND "${TOOL}" ${ARGS} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL EXIT)
    message(FATAL_ERROR "level-tool exited ${result}, not ${EXIT}")
endif()
foreach(pattern IN LISTS EXPECT)
    if(NOT output MATCHES "${pattern}")
        message(FATAL_ERROR "no line matches: ${pattern}")
    endif()
endforeach()

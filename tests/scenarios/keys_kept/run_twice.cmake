# Two launches of the game on one player's keys file, which starts out missing:
#   cmake -DPROGRAM=outbreak -DASSETS=dir -DKEYS=file -DFIRST=a.scn -DSECOND=b.scn -P run_twice.cmake
file(REMOVE ${KEYS})
foreach(script IN ITEMS ${FIRST} ${SECOND})
  execute_process(COMMAND ${PROGRAM} --headless --memory-profile --assets ${ASSETS} --keys ${KEYS}
                          --script ${script}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${script}: exit code ${code}")
  endif()
endforeach()

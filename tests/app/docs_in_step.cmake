# The generated components page must be what the program prints today.
#   cmake -DPROGRAM=outbreak -DPAGE=docs/components.md -P docs_in_step.cmake
execute_process(COMMAND ${PROGRAM} describe RESULT_VARIABLE code OUTPUT_VARIABLE generated)
if(code)
  message(FATAL_ERROR "outbreak describe failed with exit code ${code}")
endif()
file(READ ${PAGE} page)
if(NOT generated STREQUAL page)
  message(FATAL_ERROR "${PAGE} is out of step with the program's classes: run ./dev docs and "
                      "commit the page")
endif()

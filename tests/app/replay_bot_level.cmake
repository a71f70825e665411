# A bot level recorded and played back headless must end in the same world: a change that makes
# the game depend on anything but its seed, its frame times and its inputs fails here.
set(recording ${WORK}/bot_level.obrec)
file(REMOVE ${recording})
execute_process(COMMAND ${PROGRAM} bot --level 3 --record ${recording}
                RESULT_VARIABLE played OUTPUT_VARIABLE said ERROR_VARIABLE complained)
if(NOT played EQUAL 0 OR NOT EXISTS ${recording})
  message(FATAL_ERROR "the recorded bot level did not pass (${played}):\n${said}\n${complained}")
endif()
execute_process(COMMAND ${PROGRAM} replay --headless ${recording}
                RESULT_VARIABLE replayed OUTPUT_VARIABLE said ERROR_VARIABLE complained)
if(NOT replayed EQUAL 0)
  message(FATAL_ERROR "the bot level did not play back the same (${replayed}):\n${said}\n${complained}")
endif()

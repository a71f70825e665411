# Installs the build into a prefix, moves the prefix away from where it was installed, and plays
# from there: the program must find its libraries and assets beside itself, never in the source
# or build tree.
#   cmake -DBUILD=dir -DWORK=dir -DSCRIPT=file.scn -P install_test.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/installed
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(code)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
file(RENAME ${WORK}/installed ${WORK}/moved)
set(prefix ${WORK}/moved)
foreach(file games/outbreak share/applications/outbreak.desktop share/outbreak/assets/scenes/GamePlay.json)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install holds no ${file}")
  endif()
endforeach()

# Runs the installed program with nothing in its environment pointing at the assets.
function(run expected_code expected_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=OUTBREAK_ASSETS --unset=DISPLAY
                          --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
                          XDG_STATE_HOME=${WORK}/state ${prefix}/games/outbreak ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("outbreak ${ARGN}: ${out}${err}")
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  if(NOT code STREQUAL "${expected_code}")
    message(FATAL_ERROR "outbreak ${ARGN}: exit code ${code}, expected ${expected_code}")
  endif()
  string(FIND "${out}${err}" "${expected_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "outbreak ${ARGN}: the output does not hold: ${expected_text}")
  endif()
endfunction()

run(0 "${prefix}/share/outbreak/assets: " check)
run(0 "outbreak 0.1.0 (revision " --version)
run(0 "" --headless --memory-profile --script ${SCRIPT})
# With no display the program says so first, before any library speaks, and plays the demo: its
# output opens with that line and its log with the start line.
run(0 "running the headless demo ${prefix}/share/outbreak/assets/scripts/demo.scn")
if(NOT out MATCHES "^outbreak: no display: neither DISPLAY nor WAYLAND_DISPLAY is set; running"
   OR NOT err MATCHES "^outbreak 0.1.0 \\(revision [^\n]*\\): profile memory, assets ")
  message(FATAL_ERROR "a run without a display does not start with its two lines:\n${out}\n${err}")
endif()
run(2 "play: unknown option --fast" --fast)

# The run that played left its story in the log file of the state folder.
file(READ ${WORK}/state/outbreak/outbreak.log log)
string(FIND "${log}" "[info] outbreak 0.1.0 (revision " start)
string(FIND "${log}" "profile memory, assets ${prefix}/share/outbreak/assets" where)
if(start EQUAL -1 OR where EQUAL -1)
  message(FATAL_ERROR "the log file does not name the version and the assets:\n${log}")
endif()

# The README shows what the program's help and each subcommand's help say, word for word.
#   cmake -DPROGRAM=outbreak -DREADME=README.md -P readme_help_in_step.cmake
file(READ ${README} readme)
foreach(sub "" play check profile describe bot replay)
  execute_process(COMMAND ${PROGRAM} ${sub} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
  string(STRIP "${help}" help)
  string(FIND "${readme}" "```\n${help}\n```" at)
  if(code OR at EQUAL -1)
    message(FATAL_ERROR "README.md does not show `outbreak ${sub} --help` as the program prints "
                        "it; paste this in its place:\n${help}")
  endif()
endforeach()

# Writes the program's version and source revision into OUT:
#   cmake -DSOURCE=dir -DVERSION=x.y.z -DOUT=file.cpp -P revision.cmake
# Run at every build; the file is only rewritten when the revision changed, so nothing recompiles
# for nothing.
set(revision unknown)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} describe --always --dirty --abbrev=12
                  OUTPUT_VARIABLE described RESULT_VARIABLE failed ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed AND described)
    set(revision ${described})
  endif()
endif()
set(text "// Generated at build time by cmake/revision.cmake.\n#include \"app/program/version.h\"\n\nnamespace outbreak {\nconst char* ProgramVersion() { return \"${VERSION}\"; }\nconst char* ProgramRevision() { return \"${revision}\"; }\n}  // namespace outbreak\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()

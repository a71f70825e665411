# Makes the Debian package from the build, looks inside it, and runs Debian's own checker on it:
# an error of lintian fails the test, its warnings are printed.
#   cmake -DBUILD=dir -DWORK=dir -P package_test.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB deb ${WORK}/outbreak_*.deb)
if(code OR NOT deb)
  message(FATAL_ERROR "cpack made no package: ${out}${err}")
endif()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents RESULT_VARIABLE code)
set(expected
    ./usr/games/outbreak
    ./usr/lib/games/outbreak/liboutbreak_engine.so
    ./usr/lib/games/outbreak/liboutbreak_client.so
    ./usr/share/outbreak/assets/scenes/GamePlay.json
    ./usr/share/applications/outbreak.desktop
    ./usr/share/metainfo/outbreak.metainfo.xml
    ./usr/share/icons/hicolor/48x48/apps/outbreak.png
    ./usr/share/icons/hicolor/128x128/apps/outbreak.png
    ./usr/share/icons/hicolor/256x256/apps/outbreak.png
    ./usr/share/man/man6/outbreak.6.gz
    ./usr/share/doc/outbreak/copyright
    ./usr/share/doc/outbreak/changelog.gz)
foreach(file IN LISTS expected)
  string(FIND "${contents}" " ${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package holds no ${file}:\n${contents}")
  endif()
endforeach()
# Nothing of the build or the source tree comes along.
if(contents MATCHES "CMakeFiles|\\.cpp\n|/tests/")
  message(FATAL_ERROR "the package holds files of the build:\n${contents}")
endif()

# The libraries it loads are named as Debian's packages, and the font its text is drawn in.
execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
foreach(package libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libepoxy0 fonts-dejavu-core)
  string(FIND "${depends}" "${package}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()

# The manual page says what the program's help says.
execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb} COMMAND tar -xO ./usr/share/man/man6/outbreak.6.gz
                COMMAND gzip -dc OUTPUT_VARIABLE page)
foreach(text ".TH OUTBREAK 6" ".SH \"EXIT STATUS\"" ".SS bot" "\\-\\-report FILE")
  string(FIND "${page}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not hold ${text}:\n${page}")
  endif()
endforeach()

execute_process(COMMAND lintian --no-tag-display-limit ${deb}
                OUTPUT_VARIABLE found ERROR_VARIABLE lintian_err RESULT_VARIABLE code)
message("lintian: ${found}")
if(found MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian found errors in the package:\n${found}")
endif()
if(NOT found STREQUAL "" AND NOT found MATCHES "(^|\n)[WIN]: ")
  message(FATAL_ERROR "lintian did not run: ${found}${lintian_err}")
endif()

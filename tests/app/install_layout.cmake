# Installs the build into a staging folder, as a package build would for /usr, and checks
# that the screensaver and its xscreensaver description land where xscreensaver looks.
# Arguments: BUILD_DIR, STAGE.
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${STAGE}/usr/libexec/xscreensaver/quenbrygate")
set(description "${STAGE}/usr/share/xscreensaver/config/quenbrygate.xml")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "missing ${program}")
endif()
execute_process(COMMAND test -x "${program}" RESULT_VARIABLE notExecutable)
if(notExecutable)
  message(FATAL_ERROR "${program} is not executable")
endif()
file(READ "${description}" xml)
if(NOT xml MATCHES "<screensaver name=\"quenbrygate\"")
  message(FATAL_ERROR "${description} does not describe the quenbrygate display mode")
endif()
file(REMOVE_RECURSE "${STAGE}")

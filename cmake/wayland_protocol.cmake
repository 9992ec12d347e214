# qg_wayland_protocol(target CLIENT|SERVER xml) adds to target the client's or the
# compositor's header of the Wayland protocol described in xml (a path below Debian's
# wayland-protocols, or an absolute one) and the protocol's code, both generated at build
# time by wayland-scanner. The headers' folder is included as a system one: what
# wayland-scanner writes is not held to the project's checks.
find_package(PkgConfig REQUIRED)

function(qg_wayland_protocol target side xml)
  pkg_get_variable(scanner wayland-scanner wayland_scanner)
  pkg_get_variable(protocols wayland-protocols pkgdatadir)
  if(NOT scanner OR NOT protocols)
    message(FATAL_ERROR "wayland-scanner and wayland-protocols are needed for Wayland protocols")
  endif()
  cmake_path(ABSOLUTE_PATH xml BASE_DIRECTORY ${protocols})
  cmake_path(GET xml STEM name)
  string(TOLOWER ${side} side)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
  file(MAKE_DIRECTORY ${generated})
  set(header ${generated}/${name}-${side}-protocol.h)
  set(code ${generated}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header} ${code}
    COMMAND ${scanner} ${side}-header ${xml} ${header}
    COMMAND ${scanner} private-code ${xml} ${code}
    DEPENDS ${xml}
    COMMENT "Generating the Wayland protocol ${name} for the ${side}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} SYSTEM PUBLIC ${generated})
endfunction()

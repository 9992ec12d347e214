# Each game library may use only the libraries below it. qg_check_layer(lib INCLUDES dir...)
# checks both ways while building: every #include in lib's sources and in the headers
# beside them must name a file directly in one of the listed folders, and every object
# of lib is linked with nothing but what lib declares it links, so a call into a higher
# layer fails to link.
function(qg_check_layer library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES")
  get_target_property(sources ${library} SOURCES)
  set(files "")
  set(folders "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
      OUTPUT_VARIABLE path)
    if(path MATCHES "^${PROJECT_SOURCE_DIR}/.*\\.(cpp|h)$")
      list(APPEND files ${path})
      cmake_path(GET path PARENT_PATH folder)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(GLOB headers ${folder}/*.h)
    list(APPEND files ${headers})
  endforeach()
  string(REPLACE ";" "|" file_arg "${files}")
  string(REPLACE ";" "|" allowed_arg "${arg_INCLUDES}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${library}_includes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFILES=${file_arg} -DALLOWED=${allowed_arg} -DSTAMP=${stamp}
      -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking what ${library} includes"
    VERBATIM)
  add_custom_target(${library}_includes DEPENDS ${stamp})

  add_executable(${library}_layer_check ${PROJECT_SOURCE_DIR}/cmake/layer_check_main.cpp)
  target_link_libraries(${library}_layer_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  add_dependencies(${library}_layer_check ${library}_includes)
endfunction()

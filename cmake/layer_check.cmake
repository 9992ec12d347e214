# Each game library may use only the libraries below it. qg_check_layer(lib INCLUDES dir...)
# checks both ways while building: every #include in lib's sources and in the headers
# beside them must name a file directly in one of the listed folders, and every object
# of lib is linked with nothing but what lib declares it links, so a call into a higher
# layer fails to link. A folder written DIR/** stands for DIR and the folders below it,
# up to those that build a library of their own (a CMakeLists.txt of their own): below
# platform/, those are the window backends, which a layer names one by one.
function(qg_folder_tree root out)
  set(folders ${root})
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/${root}/*)
  foreach(child IN LISTS children)
    set(path ${PROJECT_SOURCE_DIR}/${child})
    if(IS_DIRECTORY ${path} AND NOT EXISTS ${path}/CMakeLists.txt)
      qg_folder_tree(${child} below)
      list(APPEND folders ${below})
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

function(qg_check_layer library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES")
  set(allowed "")
  foreach(entry IN LISTS arg_INCLUDES)
    if(entry MATCHES "^(.*)/\\*\\*$")
      qg_folder_tree(${CMAKE_MATCH_1} tree)
      list(APPEND allowed ${tree})
    else()
      list(APPEND allowed ${entry})
    endif()
  endforeach()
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
  string(REPLACE ";" "|" allowed_arg "${allowed}")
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

# Each game library may use only the libraries below it. qg_check_layer(lib) links every
# object of lib with nothing but what lib declares it links, so a call from a lower
# library into a higher one fails to link here, while building.
function(qg_check_layer library)
  add_executable(${library}_layer_check ${PROJECT_SOURCE_DIR}/cmake/layer_check_main.cpp)
  target_link_libraries(${library}_layer_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
endfunction()

# Runs the art generator once more, on one thread, and compares what it writes with
# what the build wrote on two: the same sources must give the same bytes.
execute_process(COMMAND ${ARTGEN} --out ${OUT} --threads 1 RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "art generator failed")
endif()
foreach(file images.bin image_index.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${file} ${REFERENCE}/${file}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${file} differs between two runs of the art generator")
  endif()
endforeach()

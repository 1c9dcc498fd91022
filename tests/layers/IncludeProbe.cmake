# Compiles a one-line source that includes HEADER with the include path of a game layer (INCLUDES, a
# list) and checks the outcome: with EXPECT "refused" the compiler must not find the header, with
# EXPECT "compiles" it must compile. Run as: cmake -DCXX=... -DINCLUDES=... -DHEADER=... -DEXPECT=...
# -DWORK=<folder> -P IncludeProbe.cmake
file(MAKE_DIRECTORY ${WORK})
string(MAKE_C_IDENTIFIER "${HEADER}" probe_name)
set(probe ${WORK}/${probe_name}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
set(flags)
foreach(dir ${INCLUDES})
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only ${flags} ${probe}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(EXPECT STREQUAL "compiles" AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} should compile with this layer's include path:\n${errors}")
endif()
if(EXPECT STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiles with this layer's include path, but the layer is below it")
  endif()
  if(NOT errors MATCHES "No such file")
    message(FATAL_ERROR "${HEADER} failed for another reason than a missing file:\n${errors}")
  endif()
endif()

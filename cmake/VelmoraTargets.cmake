# velmora_library(NAME dir... [STATIC] [EXCLUDE file...] [DEPS target...])
# A library made of the .cpp files directly inside the named folders (sub-folders are
# libraries of their own). Include paths start at the repository root. It is static,
# or with VELMORA_SHARED_LAYERS (and without STATIC) shared and linked with
# --no-undefined: every symbol it uses must come from DEPS, so a library that calls
# into a layer it may not use does not link.
function(velmora_library name)
  cmake_parse_arguments(ARG "STATIC" "" "EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${ex}")
  endforeach()
  if(NOT sources)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// ${name} has no sources yet\n")
    set(sources "${stub}")
  endif()
  if(VELMORA_SHARED_LAYERS AND NOT ARG_STATIC)
    add_library(${name} SHARED ${sources})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# velmora_test(NAME LABEL label DIR dir DEPS target... [ENV var=value...])
# One test program from the .cpp files of tests/<dir>, its cases registered with CTest.
function(velmora_test name)
  cmake_parse_arguments(ARG "" "LABEL;DIR" "DEPS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} velmora_testsupport GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "${ARG_ENV}"
    DISCOVERY_TIMEOUT 60)
endfunction()

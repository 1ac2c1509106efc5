# Linking of the fuzz targets (fuzz/<name>.cpp), shared by the libFuzzer build and the
# corpus replay of the test suite.
#
# velmora_link_included_libraries(TARGET SOURCE)
# Links TARGET with every library of the project that is built from a folder SOURCE
# includes a header of: `#include "gateway/logic/serial_reply.h"` links the library
# made of gateway/logic/*.cpp. A fuzz target so needs no link list of its own, and
# keeps linking when libraries are split, merged or renamed. A library that the project
# links whole (WHOLE_ARCHIVE behind an interface library, as the resources) is linked
# through that interface library. A header of a folder no library is built from (or of
# a system library) adds nothing: those come with the libraries that use them.
function(velmora_link_included_libraries target source)
  _velmora_library_folders("${PROJECT_SOURCE_DIR}")
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  set(libraries "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    get_filename_component(folder "${header}" DIRECTORY)
    if(DEFINED "_velmora_library_of_${folder}")
      set(library "${_velmora_library_of_${folder}}")
      if(DEFINED "_velmora_whole_${library}")
        set(library "${_velmora_whole_${library}}")
      endif()
      list(APPEND libraries ${library})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  target_link_libraries(${target} PRIVATE ${libraries})
endfunction()

# Sets _velmora_library_of_<folder> in the caller's scope for each folder (relative to
# the repository root) that a library of DIR or of its sub-directories is built from.
macro(_velmora_library_folders dir)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
      # An interface library that links another one whole stands for it.
      get_target_property(_links ${_target} INTERFACE_LINK_LIBRARIES)
      foreach(_link IN LISTS _links)
        if(_link MATCHES "WHOLE_ARCHIVE,([A-Za-z0-9_.+-]+)>")
          set("_velmora_whole_${CMAKE_MATCH_1}" ${_target})
        endif()
      endforeach()
    elseif(_type MATCHES "^(STATIC|SHARED|OBJECT)_LIBRARY$")
      get_target_property(_sources ${_target} SOURCES)
      get_target_property(_base ${_target} SOURCE_DIR)
      foreach(_source IN LISTS _sources)
        if(NOT _source MATCHES "\\.cpp$")
          continue()
        endif()
        get_filename_component(_source "${_source}" ABSOLUTE BASE_DIR "${_base}")
        file(RELATIVE_PATH _relative "${PROJECT_SOURCE_DIR}" "${_source}")
        if(NOT _relative MATCHES "^\\.\\./")
          get_filename_component(_folder "${_relative}" DIRECTORY)
          set("_velmora_library_of_${_folder}" ${_target})
        endif()
      endforeach()
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_subdir IN LISTS _subdirs)
    _velmora_library_folders("${_subdir}")
  endforeach()
endmacro()

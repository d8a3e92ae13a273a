# Common settings for every target of our own code.
add_library(lumen_warnings INTERFACE)
target_compile_options(lumen_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  -Wcast-align -Wimplicit-fallthrough -Wmissing-declarations -Wformat=2)
if(LUMEN_WERROR)
  target_compile_options(lumen_warnings INTERFACE -Werror)
  # GCC 12 reports -Wrestrict inside std::string's own code and, with the heavier inlining of -O3 and -Os,
  # -Wstringop-overread inside std::vector's comparison (known false positives): they stay warnings, so every
  # build type builds with warnings as errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(lumen_warnings INTERFACE -Wno-error=restrict
      $<$<CONFIG:Release,MinSizeRel>:-Wno-error=stringop-overread>)
  endif()
endif()

# lumen_sources(OUT DIR...) collects the .cpp files below the given folders (relative to the repo root).
function(lumen_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# lumen_library(NAME DIRS... [DEPS ...]) builds a static library from the sources below DIRS.
function(lumen_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  lumen_sources(srcs ${ARG_DIRS})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE lumen_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
macro(lumen_add_subdirectories)
  file(GLOB _lumen_subdirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_lumen_dir IN LISTS _lumen_subdirs)
    if(IS_DIRECTORY ${_lumen_dir} AND EXISTS ${_lumen_dir}/CMakeLists.txt)
      add_subdirectory(${_lumen_dir})
    endif()
  endforeach()
endmacro()

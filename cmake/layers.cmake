# Each layer of the core is a static library over one folder. Its headers are
# reached through an include root that holds that folder alone, so a source
# sees only the folders of the layers it links: an include of a layer above
# fails to build instead of forming a loop.
function(tariff_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC RESULT linked)
  endif()
  add_library(${target} STATIC ${ARGN})
  if(EXISTS ${root}/${folder})
    target_include_directories(${target} PUBLIC ${root})
  else()
    # where no link can be made, the layers still build, without the check
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  tariff_warnings(${target})
endfunction()

# Warnings per target, for GCC and Clang and for MSVC.
function(tariff_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /utf-8 $<$<BOOL:${TARIFF_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${TARIFF_WERROR}>:-Werror>)
  endif()
endfunction()

# The same warnings for every target a folder adds (the window, the tests,
# the benchmarks, the fuzz targets).
macro(tariff_directory_warnings)
  if(MSVC)
    add_compile_options(/W4 /utf-8 $<$<BOOL:${TARIFF_WERROR}>:/WX>)
  else()
    add_compile_options(-Wall -Wextra -Wpedantic $<$<BOOL:${TARIFF_WERROR}>:-Werror>)
  endif()
endmacro()

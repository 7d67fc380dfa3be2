# The warnings of every target of the project, for GCC and Clang and for MSVC.
if(MSVC)
  set(TARIFF_WARNING_FLAGS /W4 /utf-8 $<$<BOOL:${TARIFF_WERROR}>:/WX>)
else()
  set(TARIFF_WARNING_FLAGS -Wall -Wextra -Wpedantic $<$<BOOL:${TARIFF_WERROR}>:-Werror>)
endif()

# Each layer of the core is a static library over one folder. Its headers are
# reached through an include root that holds that folder alone, so a source
# sees only the folders of the layers it links: an include of a layer above
# fails to build instead of forming a loop. Without that link there is no
# check, so a machine that cannot make one stops the configuration.
function(tariff_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC RESULT failure)
    if(failure)
      message(FATAL_ERROR "The include root of ${folder}/ needs a symbolic link, which cannot be made "
                          "here (${failure}): without it no layer is kept from including a layer above its own.")
    endif()
  endif()
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${root})
  tariff_warnings(${target})
endfunction()

function(tariff_warnings target)
  target_compile_options(${target} PRIVATE ${TARIFF_WARNING_FLAGS})
endfunction()

# The same warnings for every target a folder adds (the window, the tests,
# the benchmarks, the fuzz targets).
macro(tariff_directory_warnings)
  add_compile_options(${TARIFF_WARNING_FLAGS})
endmacro()

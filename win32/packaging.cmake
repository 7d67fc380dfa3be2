# The portable .zip (the program and its Ukrainian read-me) and the installer
# (makensis, when it is there), from a stripped copy of the program, in dist/.
find_program(TARIFF_MAKENSIS makensis)
set(dist ${CMAKE_BINARY_DIR}/dist)
set(portable_name tarifikatsiya-${PROJECT_VERSION})
set(portable ${CMAKE_CURRENT_BINARY_DIR}/portable/${portable_name})
set(zip ${dist}/${portable_name}-portable.zip)
set(setup ${dist}/${portable_name}-setup.exe)

# Notepad reads the read-me whatever its age: a byte-order mark and CR LF
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${portable}/README.txt @ONLY NEWLINE_STYLE WIN32)
add_custom_command(OUTPUT ${portable}/tarifikatsiya.exe
                   COMMAND ${CMAKE_STRIP} -o ${portable}/tarifikatsiya.exe $<TARGET_FILE:tarifikatsiya_win32>
                   DEPENDS tarifikatsiya_win32 VERBATIM)
add_custom_command(OUTPUT ${zip}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${portable_name}
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/portable
                   DEPENDS ${portable}/tarifikatsiya.exe ${portable}/README.txt VERBATIM)
set(packages ${zip})
if(TARIFF_MAKENSIS)
  set(script ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi)
  add_custom_command(OUTPUT ${setup}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
                     COMMAND ${TARIFF_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=${portable}/tarifikatsiya.exe
                             -DICON=${TARIFF_ICON} -DOUTFILE=${setup} ${script}
                     DEPENDS ${portable}/tarifikatsiya.exe ${script} ${TARIFF_ICON} VERBATIM)
  list(APPEND packages ${setup})
endif()
add_custom_target(windows_packages ALL DEPENDS ${packages})

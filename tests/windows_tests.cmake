# Tests of the Windows program, cross-built with mingw-w64 and run under wine
# on a display of their own (scripts/windows-test starts it): the window,
# its replays and its installer.
add_library(tariff_win32_test_support STATIC win32_desk.cpp windows_process.cpp)
target_link_libraries(tariff_win32_test_support PUBLIC tariff_win32 tariff_test_support)
target_compile_definitions(tariff_win32_test_support PUBLIC TARIFF_REPLAY_DIR="${CMAKE_CURRENT_SOURCE_DIR}/replay" TARIFF_WINDOWS_PROGRAM="$<TARGET_FILE:tarifikatsiya_win32>"
                           TARIFF_LOCK_HOLDER="$<TARGET_FILE:lock_holder>")

# Another process holding the statement's lock, or only a handle on it.
add_executable(lock_holder lock_holder.cpp)
if(MINGW)
  target_link_options(lock_holder PRIVATE -municode)
endif()
add_dependencies(tariff_win32_test_support lock_holder)

# Shown windows take the display's focus and activation from each other, so
# the tests that show one run one at a time (LOCK names what they share), and
# each file's tests in one process, as every wine process takes seconds to start.
function(tariff_win32_test name lock)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tariff_win32_test_support GTest::gtest_main)
  add_dependencies(${name} tarifikatsiya_win32)
  if(lock STREQUAL "none")
    gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 120)
  else()
    add_test(NAME ${name} COMMAND ${name})
    # CTest starts the dearest tests first; with no times of an earlier run (a
    # fresh machine) the tests that run one at a time would otherwise come last
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 RESOURCE_LOCK ${lock} COST 100)
  endif()
endfunction()

tariff_win32_test(win32_view_test display win32_view_test.cpp)
tariff_win32_test(win32_keys_test display win32_keys_test.cpp)
tariff_win32_test(win32_commands_test display win32_commands_test.cpp)
tariff_win32_test(win32_day_test display win32_day_test.cpp)
tariff_win32_test(win32_message_box_test display win32_message_box_test.cpp)
tariff_win32_test(win32_fit_test display win32_fit_test.cpp)
tariff_win32_test(win32_dialogs_test display win32_dialogs_test.cpp)
# the behaviour table of both windows, on this one
tariff_win32_test(win32_behaviour_test display win32_behaviour_test.cpp)
tariff_win32_test(win32_replay_test none win32_replay_test.cpp)
tariff_win32_test(win32_guide_test none win32_guide_test.cpp)
tariff_win32_test(win32_kills_test none win32_kills_test.cpp)

# The installer that windows_packages makes, when makensis is there; one
# machine has one Program Files, so it runs alone.
if(TARIFF_MAKENSIS)
  tariff_win32_test(win32_install_test program_files win32_install_test.cpp)
  target_link_libraries(win32_install_test PRIVATE ole32 uuid shell32 advapi32)
  target_compile_definitions(win32_install_test PRIVATE
    TARIFF_WINDOWS_SETUP="${CMAKE_BINARY_DIR}/dist/tarifikatsiya-${PROJECT_VERSION}-setup.exe")
  add_dependencies(win32_install_test windows_packages)
endif()

# The twin check: random replays give the same messages and files from the
# Linux program and from the Windows one (tests/twin_check.sh); scripts/windows-test
# builds the Linux program and the generator and names them here.
set(TARIFF_TWIN_LINUX_PROGRAM "" CACHE FILEPATH "the Linux program for the twin check")
set(TARIFF_TWIN_GENERATOR "" CACHE FILEPATH "twin_replays of a Linux build, for the twin check")
if(TARIFF_TWIN_LINUX_PROGRAM AND TARIFF_TWIN_GENERATOR)
  add_test(NAME twin_check COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/twin_check.sh ${TARIFF_TWIN_GENERATOR}
                                   ${TARIFF_TWIN_LINUX_PROGRAM} $<TARGET_FILE:tarifikatsiya_win32> 200 1)
  # a two-core machine takes about three times as long as a large one; the
  # longest test of the suite, so started first
  set_tests_properties(twin_check PROPERTIES TIMEOUT 1200 COST 1000)
endif()

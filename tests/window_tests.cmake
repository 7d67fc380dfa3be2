# Tests of the window and of the replay, included from tests/CMakeLists.txt.
# Window tests share one QApplication (window_test_main.cpp) and run on Qt's
# offscreen platform, so no display is needed.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_library(tariff_window_test_support STATIC window_desk.cpp window_test_main.cpp)
target_link_libraries(tariff_window_test_support PUBLIC tariff_window tariff_test_support Qt6::Test GTest::gtest)

function(tariff_window_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tariff_window_test_support)
  target_compile_definitions(${name} PRIVATE TARIFF_VERSION="${PROJECT_VERSION}")
  gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

tariff_window_test(window_view_test window_view_test.cpp)
tariff_window_test(window_toggles_test window_toggles_test.cpp)
tariff_window_test(window_focus_test window_focus_test.cpp)
tariff_window_test(window_commands_test window_commands_test.cpp)
tariff_window_test(window_teachers_test window_teachers_test.cpp)
tariff_window_test(window_reader_test window_reader_test.cpp)
tariff_window_test(window_keys_test window_keys_test.cpp)
# the behaviour table of both windows, on this one
tariff_window_test(window_behaviour_test window_behaviour_test.cpp)

# The replay's reader needs no toolkit.
tariff_test(replay_reader_test replay_reader_test.cpp)
target_link_libraries(replay_reader_test PRIVATE tariff_replay)

# The real program on the replays of tests/replay, compared with tests/golden/replay.
add_executable(replay_program_test replay_program_test.cpp)
target_link_libraries(replay_program_test PRIVATE tariff_test_support GTest::gtest Qt6::Core)
target_compile_definitions(replay_program_test PRIVATE TARIFF_PROGRAM="$<TARGET_FILE:tarifikatsiya>"
  TARIFF_REPLAY_DIR="${CMAKE_CURRENT_SOURCE_DIR}/replay")
add_dependencies(replay_program_test tarifikatsiya)
gtest_discover_tests(replay_program_test TEST_PREFIX "replay_program_test." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)

# The real program under its own Xvfb and window manager, typed at with xdotool.
add_test(NAME window_real COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_real_test.sh $<TARGET_FILE:tarifikatsiya>)
set_tests_properties(window_real PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The real program read through at-spi: the names and roles a screen reader gets.
add_test(NAME window_atspi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window_atspi_test.sh $<TARGET_FILE:tarifikatsiya>)
set_tests_properties(window_atspi PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

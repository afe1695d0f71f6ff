# How a test program is declared, in one place: every GoogleTest program is discovered test by
# test, and every Qt test program runs on Qt's offscreen platform, so no display is needed.

# glimmora_add_gtest(NAME SOURCES file... LIBRARIES target... [QT] [PREFIX text] [TIMEOUT seconds]
#                   [RESOURCE_LOCK name])
#   QT             the tests run under QT_QPA_PLATFORM=offscreen
#   PREFIX         put before each discovered test's name ("glimmora_game.")
#   TIMEOUT        seconds each test may take (ctest's default otherwise)
#   RESOURCE_LOCK  no two tests holding the same lock run at once (a database they share)
# Discovery runs the program once at build time; a program that starts a Qt application or a
# server may be slow to list its tests on a busy machine, hence the minute it is given.
function(glimmora_add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "PREFIX;TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
    message(FATAL_ERROR "glimmora_add_gtest(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS} "
                        "or no SOURCES")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  set(properties)
  if(arg_QT)
    list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  if(arg_TIMEOUT)
    list(APPEND properties TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${arg_PREFIX}"
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

# glimmora_add_quick_test(NAME SOURCES file... LIBRARIES target... QML_DIR dir)
#   A Qt Quick Test program over the tst_*.qml files in QML_DIR, one ctest test, offscreen.
function(glimmora_add_quick_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_DIR" "SOURCES;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES OR NOT arg_QML_DIR)
    message(FATAL_ERROR "glimmora_add_quick_test(${name}): unknown arguments "
                        "${arg_UNPARSED_ARGUMENTS}, or no SOURCES or QML_DIR")
  endif()
  qt_add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::QuickTest)
  target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${arg_QML_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

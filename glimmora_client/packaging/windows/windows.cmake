# The client on Windows (included where the program is made): a windowed program without a console,
# its icon compiled in as a resource, and an install that puts Qt's DLLs, plugins and QML modules
# beside it with windeployqt, so the installed folder runs on a machine without Qt.

set_target_properties(glimmora PROPERTIES WIN32_EXECUTABLE ON)

# The same emblem as the desktop icons on Linux, in one .ico with the sizes Windows picks from.
set(windows_icon ${CMAKE_CURRENT_BINARY_DIR}/windows/glimmora.ico)
add_custom_command(
  OUTPUT ${windows_icon}
  COMMAND glimmora-app-icons --ico ${windows_icon}
          ${PROJECT_SOURCE_DIR}/glimmora_client/assets/images/ui/logo.png
          ${CMAKE_CURRENT_BINARY_DIR}/windows/sizes glimmora 16 24 32 48 64 128
  DEPENDS glimmora-app-icons ${PROJECT_SOURCE_DIR}/glimmora_client/assets/images/ui/logo.png
  COMMENT "Making the Windows icon from the logo")
add_custom_target(glimmora_windows_icon DEPENDS ${windows_icon})
configure_file(${CMAKE_CURRENT_LIST_DIR}/glimmora.rc.in ${CMAKE_CURRENT_BINARY_DIR}/windows/glimmora.rc
  @ONLY)
target_sources(glimmora PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/windows/glimmora.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/windows/glimmora.rc
  PROPERTIES OBJECT_DEPENDS ${windows_icon})
add_dependencies(glimmora glimmora_windows_icon)

install(TARGETS glimmora RUNTIME DESTINATION . COMPONENT client)
# windeployqt reads which Qt libraries the program links and which QML modules the client's QML
# imports, and copies them, with the platform and image plugins and the compiler's runtime, into
# the install folder.
find_program(GLIMMORA_WINDEPLOYQT windeployqt HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
  REQUIRED)
install(CODE "
  execute_process(
    COMMAND \"${GLIMMORA_WINDEPLOYQT}\" --qmldir \"${PROJECT_SOURCE_DIR}/glimmora_client/ui\"
            \"\${CMAKE_INSTALL_PREFIX}/glimmora.exe\"
    COMMAND_ERROR_IS_FATAL ANY)
  " COMPONENT client)

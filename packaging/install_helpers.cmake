# Install helpers shared by the client's and the server's packaging.
include(GNUInstallDirs)

# Installs a manual page compressed, as Debian's policy asks, into man{section} of COMPONENT.
function(glimmora_install_manual_page page section component)
  get_filename_component(name ${page} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND gzip -9n -c ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}")
  add_custom_target(glimmora_manual_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed}
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()

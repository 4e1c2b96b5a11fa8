# What the desktop gets besides the program: the icons (drawn from the game's own emoji art at build
# time), the .desktop entry, the AppStream metadata, the manual page (made from --help), and the rules
# that install all of it with the game's data under the usual GNU layout. Included after app/.
include(GNUInstallDirs)

set(TUMBLETON_RELEASE_DATE 2026-12-24)
set(desktop_out ${CMAKE_BINARY_DIR}/desktop)

# Icons: tumbleton-icons draws every size of the theme into desktop/icons/hicolor.
add_executable(tumbleton-icons ${CMAKE_SOURCE_DIR}/tools/icons/main.cpp)
target_link_libraries(tumbleton-icons PRIVATE tumbleton_app)
set(icon_stamp ${desktop_out}/icons.stamp)
add_custom_command(OUTPUT ${icon_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${desktop_out}/icons
    COMMAND tumbleton-icons ${desktop_out}/icons/hicolor ${TUMBLETON_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_stamp}
    DEPENDS tumbleton-icons
    COMMENT "Drawing the icons from the emoji art")

configure_file(${CMAKE_SOURCE_DIR}/desktop/tumbleton.desktop.in ${desktop_out}/${TUMBLETON_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/tumbleton.metainfo.xml.in
               ${desktop_out}/${TUMBLETON_APP_ID}.metainfo.xml @ONLY)

# The manual page is the program's own --help and --version, laid out by help2man.
find_program(HELP2MAN help2man)
set(man_page ${desktop_out}/tumbleton.6)
if(HELP2MAN)
    add_custom_command(OUTPUT ${man_page}
        COMMAND ${HELP2MAN} --no-info --section=6 --source="the Tumbleton authors"
                --name="one-finger farm puzzle game" --output=${man_page} $<TARGET_FILE:tumbleton>
        DEPENDS tumbleton
        COMMENT "Writing the manual page from tumbleton --help")
    set(man_outputs ${man_page})
else()
    message(WARNING "help2man not found (Debian: help2man; scripts/setup installs it): no manual page")
endif()
add_custom_target(desktop_files ALL DEPENDS ${icon_stamp} ${man_outputs})

install(TARGETS tumbleton RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data folder's contents, fonts it ships included (assets/fonts, when there is one).
install(DIRECTORY ${TUMBLETON_ASSET_DIR}/ DESTINATION ${TUMBLETON_INSTALL_DATADIR})
install(FILES ${desktop_out}/${TUMBLETON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${TUMBLETON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
if(HELP2MAN)
    install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tumbleton)

# What the desktop gets besides the program: the icons (drawn from the game's own emoji art at build
# time), the .desktop entry, the AppStream metadata, the manual page (made from --help), and the rules
# that install all of it with the game's data under the usual GNU layout. Included after app/.
include(GNUInstallDirs)

set(TUMBLETON_RELEASE_DATE 2026-12-24)
# The store's screenshots are the repository's own (docs/, made by scripts/screenshots).
set(TUMBLETON_SCREENSHOT_URL "${TUMBLETON_HOMEPAGE}/raw/branch/main/docs")
set(desktop_out ${CMAKE_BINARY_DIR}/desktop)

# Icons: tumbleton-icons draws every size of the theme into desktop/icons/hicolor.
add_executable(tumbleton-icons ${CMAKE_SOURCE_DIR}/tools/icons/main.cpp)
target_link_libraries(tumbleton-icons PRIVATE tumbleton_app)
if(EMSCRIPTEN)
    tumbleton_web_app(tumbleton tumbleton-icons)
endif()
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

# The manual page is the program's own --help and --version, laid out by help2man (its sections come
# from the headings of --help: Environment, Files, Exit status, and "Report bugs to"), with the SEE ALSO
# section of desktop/tumbleton.h2m.
configure_file(${CMAKE_SOURCE_DIR}/desktop/tumbleton.h2m.in ${desktop_out}/tumbleton.h2m @ONLY)
# help2man reads --help through this stand-in named like the program: the heading "Exit status:" becomes
# "*Exit status*", help2man's mark for a section of its own (it knows only a few headings by name).
file(GENERATE OUTPUT ${desktop_out}/man/tumbleton
     CONTENT "#!/bin/sh\n\"$<TARGET_FILE:tumbleton>\" \"$@\" | sed 's/^Exit status:$/*Exit status*/'\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
find_program(HELP2MAN help2man)
set(man_page ${desktop_out}/tumbleton.6)
if(HELP2MAN)
    add_custom_command(OUTPUT ${man_page}
        COMMAND ${HELP2MAN} --no-info --section=6 --source="the Tumbleton authors"
                --name="one-finger farm puzzle game" --include=${desktop_out}/tumbleton.h2m
                --output=${man_page} ${desktop_out}/man/tumbleton
        DEPENDS tumbleton ${desktop_out}/tumbleton.h2m
        COMMENT "Writing the manual page from tumbleton --help")
    set(man_outputs ${man_page})
else()
    message(WARNING "help2man not found (Debian: help2man; scripts/setup installs it): no manual page")
endif()
add_custom_target(desktop_files ALL DEPENDS ${icon_stamp} ${man_outputs})

install(TARGETS tumbleton RUNTIME DESTINATION ${TUMBLETON_INSTALL_BINDIR})
# The data folder's contents, fonts it ships included (assets/fonts, when there is one).
install(DIRECTORY ${TUMBLETON_ASSET_DIR}/ DESTINATION ${TUMBLETON_INSTALL_DATADIR})
install(FILES ${desktop_out}/${TUMBLETON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_out}/${TUMBLETON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_out}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
if(HELP2MAN)
    install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tumbleton)

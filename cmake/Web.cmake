# The web build (Emscripten; scripts/web sets it up). The libraries come from the prefix scripts/web
# builds from Debian's sources (TUMBLETON_WEB_DEPS) and stand in under the names the native build gets
# from pkg-config and CMake's finders, so the rest of the build does not tell the two apart.
set(TUMBLETON_WEB_DEPS "" CACHE PATH "The libraries built by scripts/web")
set(TUMBLETON_WEB_FONTS "" CACHE PATH "The fonts the page ships (the emoji font cut to the game's glyphs)")
if(NOT IS_DIRECTORY "${TUMBLETON_WEB_DEPS}/lib")
    message(FATAL_ERROR "The web build takes its libraries from scripts/web: run scripts/web")
endif()

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)

# FreeType's finder knows nothing of the PNG and zlib a static FreeType needs for colour emoji.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
    SDL2_image::SDL2_image-static SDL2::SDL2-static
    ${TUMBLETON_WEB_DEPS}/lib/libpng16.a ${TUMBLETON_WEB_DEPS}/lib/libz.a)

add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION ${TUMBLETON_WEB_DEPS}/lib/libcrypto.a
    INTERFACE_INCLUDE_DIRECTORIES ${TUMBLETON_WEB_DEPS}/include)

# No threads in the browser build: what would use one runs on the main thread instead.
add_library(Threads::Threads INTERFACE IMPORTED)

# Emscripten's linker runs node scripts that need Debian's node modules (acorn among them).
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The game's few catch blocks (bad files, the cipher) need real exceptions, which Emscripten leaves off.
add_compile_options(-fexceptions -Wno-unknown-warning-option)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)


# The page: tumbleton.html, .js, .wasm and .data. The data folder is kept in IndexedDB (web/pre.js).
# SDL's audio calls two library functions (resuming the audio context on the first tap, and calling
# back into the game) that Emscripten does not bring in by itself: web/library-functions.txt.
function(tumbleton_web_page target)
    set_target_properties(${target} PROPERTIES SUFFIX ".html")
    set(page ${CMAKE_SOURCE_DIR}/web)
    # The page's program lives at /, so its data sits where an installed game finds it from there.
    cmake_path(SET data NORMALIZE "/${TUMBLETON_INSTALLED_ASSETS}")
    target_link_options(${target} PRIVATE
        --shell-file ${page}/shell.html "SHELL:--pre-js ${page}/tab-lock.js" "SHELL:--pre-js ${page}/pre.js"
        "SHELL:--js-library ${page}/pixel-ratio.js" "SHELL:--js-library ${page}/framebuffer-checks.js"
        -lidbfs.js -sFORCE_FILESYSTEM=1
        -sMINIFY_HTML=0 -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[FS,ccall]
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-functions.txt
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${data}"
        "SHELL:--preload-file ${TUMBLETON_WEB_FONTS}@${data}/fonts" "SHELL:--exclude-file *.stamp")
    # What goes into the page without being compiled: a change to any of it makes the page again.
    file(GLOB_RECURSE packed CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/* ${TUMBLETON_WEB_FONTS}/*.ttf)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page}/shell.html ${page}/tab-lock.js ${page}/pre.js
        ${page}/pixel-ratio.js ${page}/framebuffer-checks.js
        ${page}/library-functions.txt ${packed})
endfunction()

# The page as an installable app, after the link (scripts/web builds this target): the icons, painted
# by the game's own icon painter under node, the web app manifest, the service worker with the build's
# digests, the file sizes for the loading bar, and every file compressed ahead (web/finish-page.mjs).
function(tumbleton_web_app page icons)
    set(web ${CMAKE_SOURCE_DIR}/web)
    tumbleton_web_node_program(${icons})
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
        COMMAND ${icons} --web ${CMAKE_BINARY_DIR}
        COMMAND /usr/bin/node ${web}/finish-page.mjs ${web} ${CMAKE_BINARY_DIR}
        DEPENDS ${page} ${icons} ${web}/finish-page.mjs ${web}/sw.js ${web}/manifest.webmanifest
        COMMENT "Finishing the web page: icons, manifest, service worker, compressed files")
    add_custom_target(web_app DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
endfunction()

# A test program for node (and the icon painter the page's icons come from). Its files are those of a
# page: /tmp and the data folders in memory. The source tree (test data, assets), the build tree and
# the system's fonts are the machine's, mounted read-through.
set(node_mounts "\"${CMAKE_SOURCE_DIR}\", \"/usr/share/fonts\"")
cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE build_inside_source)
if(NOT build_inside_source)
    string(APPEND node_mounts ", \"${CMAKE_BINARY_DIR}\"")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/node-mounts.js CONTENT [[
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  ENV["TUMBLETON_ASSETS"] = "@CMAKE_SOURCE_DIR@/assets";
  for (const folder of [@node_mounts@]) {
    FS.mkdirTree(folder);
    FS.mount(NODEFS, { root: folder }, folder);
  }
});
]] @ONLY)
function(tumbleton_web_node_program target)
    # -O1 at the link: the code is compiled as the page's, only the whole-program pass is lighter.
    target_link_options(${target} PRIVATE -O1 -lnodefs.js --pre-js ${CMAKE_BINARY_DIR}/node-mounts.js
        -sWASM_ASYNC_COMPILATION=0 -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sFORCE_FILESYSTEM=1)
endfunction()

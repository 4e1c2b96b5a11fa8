#!/usr/bin/env bash
# Builds the libraries the web version links, from Debian's own source packages, with Emscripten, into
# one prefix: zlib, libpng, FreeType (with PNG, for the colour emoji), HarfBuzz, SDL2 (WebGL renderer,
# no threads), SDL2_ttf, SDL2_mixer (no codecs: the game hands it synthesised PCM), SDL2_image (PNG
# only), OpenSSL's libcrypto and GoogleTest (for the test programs that run under node).
#
#   web/deps.sh PREFIX WORKDIR JOBS
#
# scripts/web calls it once per toolchain and recipe and keeps PREFIX; nothing here is downloaded but
# Debian's source packages (apt-get source, through a private list of deb-src entries, so the machine's
# own apt configuration is left as it is). Any change to this file makes scripts/web build a new prefix.
set -euo pipefail
prefix="$1"
work="$2"
jobs="$3"

sources=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype harfbuzz libpng1.6 zlib openssl)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export NODE_PATH=/usr/share/nodejs

step() { echo "web deps: $*"; }

# --- fetching: the same archive as the machine's Debian, its source side ---------------------------
fetch_sources() {
    local apt="$work/apt"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
    local archive suite
    archive="$(apt_archive)"
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    {
        echo "deb-src $archive $suite main"
        echo "deb-src $archive $suite-updates main"
    } >"$apt/sources.list"
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
        -o APT::Sandbox::User="$(id -un)" -o Acquire::Retries=3)
    step "fetching the source lists of $archive"
    apt-get "${options[@]}" update -qq
    step "fetching ${sources[*]}"
    (cd "$work/src" && apt-get "${options[@]}" source --download-only -qq "${sources[@]}")
    local dsc
    for dsc in "$work/src"/*.dsc; do
        (cd "$work/src" && dpkg-source --no-check -x "$(basename "$dsc")" >/dev/null)
    done
    (cd "$work/src" && ls -1 ./*.dsc | sed 's|^\./||; s|\.dsc$||') >"$prefix/versions.txt"
}

# The archive the machine's own Debian comes from (the first deb entry), so the sources match it.
apt_archive() {
    local uri
    uri="$(grep -hs -m1 -E '^URIs: .*debian/?$' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | head -1)"
    [ -n "$uri" ] || uri="$(grep -hs -m1 -E '^deb [^ ]*debian/? ' /etc/apt/sources.list | awk '{print $2}' | head -1)"
    echo "${uri:-http://deb.debian.org/debian}"
}

source_dir() { # the unpacked folder of a source package
    local dir
    dir="$(find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1)"
    [ -n "$dir" ] || {
        echo "web deps: no unpacked source for $1" >&2
        exit 1
    }
    echo "$dir"
}

cmake_build() { # source folder, then CMake options
    local src="$1"
    shift
    cmake -S "$src" -B "$src/web-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-Oz" -DCMAKE_CXX_FLAGS="-Oz" "$@" >"$src/web-build.log" 2>&1 ||
        fail "$src"
    cmake --build "$src/web-build" --parallel "$jobs" >>"$src/web-build.log" 2>&1 || fail "$src"
    cmake --install "$src/web-build" >>"$src/web-build.log" 2>&1 || fail "$src"
}

fail() {
    echo "web deps: building $(basename "$1") failed; the end of its log ($1/web-build.log):" >&2
    tail -30 "$1/web-build.log" >&2
    exit 1
}

# --- the libraries, each on the ones before it ------------------------------------------------------
build_zlib() {
    # zlib's own CMake build does not cross-compile here; its configure script does.
    local src
    src="$(source_dir zlib)"
    step "zlib"
    (cd "$src" && CFLAGS="-Oz" emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j"$jobs" libz.a && emmake make install) >"$src/web-build.log" 2>&1 || fail "$src"
}

build_png() {
    step "libpng"
    cmake_build "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_ROOT="$prefix"
}

build_freetype() {
    step "FreeType"
    cmake_build "$(source_dir freetype)" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON -DZLIB_ROOT="$prefix" -DPNG_ROOT="$prefix"
}

build_harfbuzz() {
    step "HarfBuzz"
    cmake_build "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
        -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
}

build_sdl() {
    step "SDL2"
    cmake_build "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
        -DSDL_PTHREADS=OFF
}

# The SDL2 config of Emscripten's own sysroot would pull in its network-only port, so every SDL2
# library is pointed at the one built here.
build_ttf() {
    step "SDL2_ttf"
    cmake_build "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_mixer() {
    step "SDL2_mixer"
    local off=()
    for codec in CMD FLAC MOD MP3 MIDI OPUS VORBIS; do off+=("-DSDL2MIXER_$codec=OFF"); done
    cmake_build "$(source_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF "${off[@]}" \
        -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_image() {
    step "SDL2_image"
    local off=()
    for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        off+=("-DSDL2IMAGE_$format=OFF")
    done
    cmake_build "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
        "${off[@]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DPNG_ROOT="$prefix" -DZLIB_ROOT="$prefix"
}

build_crypto() {
    # Only libcrypto, plain C (no assembler, threads or sockets). Configure takes emcc's "em" prefix for
    # a cross-compiler prefix, so it is emptied in the Makefile.
    local src
    src="$(source_dir openssl)"
    step "OpenSSL libcrypto"
    (cd "$src" && emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
        no-tests no-async no-sock no-ui-console no-afalgeng -Oz --prefix="$prefix" \
        --openssldir="$prefix/ssl" && sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile &&
        emmake make -j"$jobs" build_generated libcrypto.a &&
        cp libcrypto.a "$prefix/lib/" && cp -R include/openssl "$prefix/include/") >"$src/web-build.log" 2>&1 ||
        fail "$src"
}

build_gtest() {
    # Debian's googletest package ships its sources; the test programs under node link this build.
    step "GoogleTest"
    local src="$work/googletest"
    cp -R /usr/src/googletest "$src"
    cmake_build "$src" -DCMAKE_CXX_FLAGS="-Oz -fexceptions" -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

mkdir -p "$prefix"
fetch_sources
build_zlib
build_png
build_freetype
build_harfbuzz
build_sdl
build_ttf
build_mixer
build_image
build_crypto
build_gtest
step "done: $prefix"

#!/usr/bin/env bash
# Builds the libraries the web version links, from Debian's own source packages, with Emscripten, into
# one prefix: zlib, libpng, FreeType (with PNG, for the colour emoji), HarfBuzz, SDL2 (WebGL renderer,
# no threads), SDL2_ttf, SDL2_mixer (no codecs: the game hands it synthesised PCM), SDL2_image (PNG
# only), OpenSSL's libcrypto and GoogleTest (for the test programs that run under node).
#
#   web/deps.sh PREFIX WORKDIR JOBS
#
# Each library is kept on its own: a library is built when its mark in PREFIX/.built/ is missing or was
# made from another recipe, source, toolchain or build of a library it is built on. It is built in a
# fresh folder under WORKDIR, installed into a staging folder and only then copied into PREFIX with its
# mark, so a failure (or Ctrl-C) leaves every library built before it as it was, and the next run builds
# the failed one (and what is built on it) and nothing else. Libraries that do not need a failed one are
# still built in the same run. A long step says every 10 seconds what it is doing and how far it is.
#
# Nothing here is downloaded but Debian's source packages (apt-get source, through a private list of
# deb-src entries, so the machine's own apt configuration is left as it is), kept in WORKDIR/sources.
set -euo pipefail
prefix="$1"
work="$2"
jobs="$3"

toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
export NODE_PATH=/usr/share/nodejs

# The libraries in the order they are built, each with the Debian source package it comes from, the
# libraries it is built on, and the name it is shown by.
libraries=(zlib png freetype harfbuzz sdl ttf mixer image crypto gtest)
declare -A source_package=([zlib]=zlib [png]=libpng1.6 [freetype]=freetype [harfbuzz]=harfbuzz
    [sdl]=libsdl2 [ttf]=libsdl2-ttf [mixer]=libsdl2-mixer [image]=libsdl2-image [crypto]=openssl
    [gtest]="")
declare -A built_on=([zlib]="" [png]="zlib" [freetype]="zlib png" [harfbuzz]="freetype" [sdl]=""
    [ttf]="sdl freetype harfbuzz" [mixer]="sdl" [image]="sdl png zlib" [crypto]="" [gtest]="")
declare -A shown=([zlib]=zlib [png]=libpng [freetype]=FreeType [harfbuzz]=HarfBuzz [sdl]=SDL2
    [ttf]=SDL2_ttf [mixer]=SDL2_mixer [image]=SDL2_image [crypto]="OpenSSL libcrypto" [gtest]=GoogleTest)

# How many checks a configure step makes, for its progress line before a run has counted them itself
# (a finished run keeps its own count in PREFIX/.built/).
declare -A checks_expected=([zlib]=10 [png]=5 [freetype]=5 [harfbuzz]=15 [sdl]=160 [ttf]=5 [mixer]=5
    [image]=5 [gtest]=5)

progress_name="web deps"
# shellcheck source=web/progress.sh
. "$(dirname "${BASH_SOURCE[0]}")/progress.sh"
step() { say "$@"; }
marks="$prefix/.built"
logs="$work/logs"
lib="" # the library being built, for the helpers below
here="" # its unpacked source folder
stage="" # the folder it is installed into before it goes to PREFIX

# A step of the library being built, its output in the library's log, its progress lines named by it.
lib_step() { # PHASE COUNTER COMMAND...
    local phase="$1"
    shift
    run_step "$logs/$lib.log" "${shown[$lib]}: $phase" "$@"
}

# The checks a configure step makes, of about as many as the last run counted (or the table above).
lib_checks() {
    checks_total="$(cat "$marks/$lib.checks" 2>/dev/null || echo "${checks_expected[$lib]:-50}")" count_checks "$1"
}

# OpenSSL's objects of libcrypto made so far, of all that its Makefile lists.
count_crypto_objects() {
    local total done
    total="$(grep -oE 'crypto/[^ ]*libcrypto-lib-[^ ]*\.o' "$here/Makefile" | sort -u | wc -l)"
    done="$(find "$here" -name 'libcrypto-lib-*.o' | wc -l)"
    ((done <= total)) || done=$total # a few objects are not libcrypto.a's own
    echo "$done of $total files compiled"
}

# --- fetching: the same archive as the machine's Debian, its source side ---------------------------
apt_options() {
    local apt="$work/apt"
    echo -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none" \
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1 \
        -o "APT::Sandbox::User=$(id -un)" -o Acquire::Retries=3
}

# The source packages not yet in WORKDIR/sources are fetched (those fetched before are kept).
fetch_sources() {
    local wanted=() p
    for p in "$@"; do
        [ -n "$p" ] && ! ls "$work/sources/${p}_"*.dsc >/dev/null 2>&1 && wanted+=("$p")
    done
    ((${#wanted[@]})) || return 0
    local apt="$work/apt" archive suite
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/sources"
    archive="$(apt_archive)"
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    {
        echo "deb-src $archive $suite main"
        echo "deb-src $archive $suite-updates main"
    } >"$apt/sources.list"
    # shellcheck disable=SC2046 # the options are words on purpose
    set -- $(apt_options)
    step "fetching the source lists of $archive"
    apt-get "$@" update -qq
    step "fetching ${wanted[*]}"
    # A half-fetched package is fetched again: apt-get source resumes and checks what is there.
    (cd "$work/sources" && apt-get "$@" source --download-only -qq "${wanted[@]}")
}

# The archive the machine's own Debian comes from (the first deb entry), so the sources match it.
apt_archive() {
    local uri
    uri="$(grep -hs -m1 -E '^URIs: .*debian/?$' /etc/apt/sources.list.d/*.sources | awk '{print $2}' | head -1)"
    [ -n "$uri" ] || uri="$(grep -hs -m1 -E '^deb [^ ]*debian/? ' /etc/apt/sources.list | awk '{print $2}' | head -1)"
    echo "${uri:-http://deb.debian.org/debian}"
}

# The .dsc of a fetched source package: its name says the version the library is built from.
dsc_of() { ls -1 "$work/sources/${1}_"*.dsc 2>/dev/null | tail -1; }

# A fresh copy of the library's source in WORKDIR/build/LIB (the last run's is removed: OpenSSL and
# zlib build inside their source folder, and a failed build may have left anything there).
unpack() {
    rm -rf "$work/build/$lib"
    mkdir -p "$work/build/$lib"
    if [ "$lib" = gtest ]; then
        # Debian's googletest package ships its sources; the test programs under node link this build.
        cp -R /usr/src/googletest "$work/build/$lib/googletest"
        here="$work/build/$lib/googletest"
        return
    fi
    local dsc
    dsc="$(dsc_of "${source_package[$lib]}")"
    (cd "$work/sources" && dpkg-source --no-check -x "$(basename "$dsc")" "$work/build/$lib/src") \
        >>"$logs/$lib.log" 2>&1
    here="$work/build/$lib/src"
}

# --- the ways the libraries build ---------------------------------------------------------------------
# The libraries compile with "-Oz -O3 -DNDEBUG" (the last level wins, as it always has here). Those
# flags are given for the Release build only: CMake's checks (a few hundred of them for SDL2, each one
# compiled and linked by emcc) build as Debug, here with no flags at all, since emcc's optimised link
# takes twice as long and a check's answer does not depend on it.
optimise=(-DCMAKE_C_FLAGS_RELEASE="-Oz -O3 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -O3 -DNDEBUG"
    -DCMAKE_C_FLAGS_DEBUG= -DCMAKE_CXX_FLAGS_DEBUG= -DCMAKE_TRY_COMPILE_CONFIGURATION=Debug)
cmake_build() { # CMake options
    lib_step configuring lib_checks cmake -S "$here" -B "$here/web-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "${optimise[@]}" "$@"
    keep_check_count
    lib_step compiling count_ninja cmake --build "$here/web-build" --parallel "$jobs"
    DESTDIR="$stage" lib_step installing count_lines cmake --install "$here/web-build"
}

# The number of checks this configure made, for the next run's progress lines.
keep_check_count() {
    local n
    n="$(grep -cE "$check_done" "$logs/$lib.log" || true)"
    mkdir -p "$marks"
    echo "$n" >"$marks/$lib.checks"
}

# --- the libraries ------------------------------------------------------------------------------------
build_zlib() {
    # zlib's own CMake build does not cross-compile here; its configure script does.
    cd "$here"
    CFLAGS="-Oz" lib_step configuring lib_checks emconfigure ./configure --static --prefix="$prefix"
    keep_check_count
    lib_step compiling count_lines emmake make -j"$jobs" libz.a
    lib_step installing count_lines emmake make install DESTDIR="$stage"
}

build_png() {
    cmake_build -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
}

build_freetype() {
    cmake_build -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DZLIB_ROOT="$prefix" -DPNG_ROOT="$prefix"
}

build_harfbuzz() {
    cmake_build -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
        -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
}

build_sdl() {
    cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

# The SDL2 config of Emscripten's own sysroot would pull in its network-only port, so every SDL2
# library is pointed at the one built here.
build_ttf() {
    cmake_build -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_mixer() {
    local off=() codec
    for codec in CMD FLAC MOD MP3 MIDI OPUS VORBIS; do off+=("-DSDL2MIXER_$codec=OFF"); done
    cmake_build -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF "${off[@]}" -DSDL2MIXER_WAVE=ON \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2"
}

build_image() {
    local off=() format
    for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        off+=("-DSDL2IMAGE_$format=OFF")
    done
    cmake_build -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${off[@]}" \
        -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DPNG_ROOT="$prefix" -DZLIB_ROOT="$prefix"
}

build_crypto() {
    # Only libcrypto, plain C (no assembler, threads or sockets). Configure takes emcc's "em" prefix for
    # a cross-compiler prefix, so it is emptied in the Makefile. OpenSSL's build makes its generated
    # headers first (build_generated) and only then compiles: two make runs, one after the other, as its
    # own "make" does (one run with both goals would compile them side by side on several cores).
    cd "$here"
    lib_step configuring count_lines emconfigure ./Configure linux-generic32 no-asm no-threads no-shared \
        no-dso no-engine no-tests no-async no-sock no-ui-console no-afalgeng -Oz --prefix="$prefix" \
        --openssldir="$prefix/ssl"
    sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile
    lib_step "generating headers" count_lines emmake make -j"$jobs" build_generated
    lib_step compiling count_crypto_objects emmake make -j"$jobs" libcrypto.a
    mkdir -p "$stage$prefix/lib" "$stage$prefix/include"
    cp libcrypto.a "$stage$prefix/lib/"
    cp -R include/openssl "$stage$prefix/include/"
}

build_gtest() {
    cmake_build -DCMAKE_CXX_FLAGS="-fexceptions" -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

# --- which to build -----------------------------------------------------------------------------------
toolchain_versions="$(dpkg-query -W -f='${Package} ${Version}\n' emscripten binaryen googletest)"

# What a library is made from: its recipe and the shared ones, the toolchain, its source's version and
# the marks of the libraries it is built on. A change to any of them builds it again.
declare -A key
key_of() {
    local l="$1" b
    {
        echo "$toolchain_versions"
        [ -n "${source_package[$l]}" ] && basename "$(dsc_of "${source_package[$l]}")"
        declare -f "build_$l" cmake_build unpack
        echo "${optimise[*]}"
        for b in ${built_on[$l]}; do echo "$b ${key[$b]}"; done
    } | sha256sum | cut -c1-16
}

mkdir -p "$prefix" "$marks" "$logs"
needed=()
for l in "${libraries[@]}"; do
    [ -n "${source_package[$l]}" ] && needed+=("${source_package[$l]}")
done
fetch_sources "${needed[@]}"

failed=()
rebuilt=()
for lib in "${libraries[@]}"; do
    key[$lib]="$(key_of "$lib")"
    if [ "$(cat "$marks/$lib" 2>/dev/null)" = "${key[$lib]}" ]; then
        step "${shown[$lib]}: built before, kept"
        continue
    fi
    missing=""
    for b in ${built_on[$lib]}; do
        [ "$(cat "$marks/$b" 2>/dev/null)" = "${key[$b]}" ] || missing+=" ${shown[$b]}"
    done
    if [ -n "$missing" ]; then
        step "${shown[$lib]}: left for the next run (it needs$missing)"
        failed+=("${shown[$lib]}")
        continue
    fi
    # The old mark goes first: a build that stops half way must not leave the library looking built.
    rm -f "$marks/$lib"
    : >"$logs/$lib.log"
    stage="$work/stage/$lib"
    rm -rf "$stage"
    started=$SECONDS
    step "${shown[$lib]}: building (log: $logs/$lib.log)"
    # The build runs in a subshell of its own that stops at its first failing command.
    set +e
    (
        set -e
        unpack
        "build_$lib"
        cp -a "$stage$prefix/." "$prefix/"
    )
    status=$?
    set -e
    ((status == 130)) && exit 130
    if ((status == 0)); then
        echo "${key[$lib]}" >"$marks/$lib"
        rm -rf "$work/build/$lib" "$stage"
        rebuilt+=("${shown[$lib]}")
        step "${shown[$lib]}: done in $((SECONDS - started)) s"
    else
        echo "web deps: building ${shown[$lib]} failed after $((SECONDS - started)) s; the end of its log ($logs/$lib.log):" >&2
        tail -30 "$logs/$lib.log" >&2
        failed+=("${shown[$lib]}")
    fi
done

if ((${#failed[@]})); then
    echo "web deps: not built: ${failed[*]}; the libraries built are kept, and the next run builds only these" >&2
    exit 1
fi
# The Debian source versions the libraries come from, beside them.
(cd "$work/sources" && ls -1 ./*.dsc | sed 's|^\./||; s|\.dsc$||') >"$prefix/versions.txt"
step "done: $prefix${rebuilt[*]:+ (built now: ${rebuilt[*]})}"

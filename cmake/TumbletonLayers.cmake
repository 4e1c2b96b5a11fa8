# The layers of the game and who may use whom: one row per layer, as
#   "layer | its folders under src/ (app/ for the executable) | the layers it may use besides itself".
# Each library's include root (build/include/<layer>/) holds links to its own folders only, and a
# library sees the roots of the libraries it links, so a header of a layer it may not use is not found
# at all. tests/layers checks every #include of src/ and app/ against the same rows, so a wrong one is
# named with its file and line.
set(TUMBLETON_LAYERS
    "platform | platform | "
    "platform_sdl | platform/sdl | platform"
    "platform_headless | platform/headless | platform"
    "profile | profile | platform"
    "sound | sound | profile platform"
    "game | art board daily effects farm goals menus round shop social stats | sound profile platform"
    "scenes | scenes | game sound profile platform"
    "app | app | scenes platform_sdl platform_headless game sound profile platform")

# Splits a row into LAYER_NAME, LAYER_FOLDERS and LAYER_USES in the caller's scope.
function(tumbleton_layer_row row)
    string(REPLACE "|" ";" parts "${row}")
    list(GET parts 0 name)
    list(GET parts 1 folders)
    list(GET parts 2 uses)
    string(STRIP "${name}" name)
    string(STRIP "${folders}" folders)
    string(STRIP "${uses}" uses)
    separate_arguments(folders UNIX_COMMAND "${folders}")
    separate_arguments(uses UNIX_COMMAND "${uses}")
    set(LAYER_NAME "${name}" PARENT_SCOPE)
    set(LAYER_FOLDERS "${folders}" PARENT_SCOPE)
    set(LAYER_USES "${uses}" PARENT_SCOPE)
endfunction()

# The folders of `layer`, into `out`.
function(tumbleton_layer_folders layer out)
    foreach(row IN LISTS TUMBLETON_LAYERS)
        tumbleton_layer_row("${row}")
        if(LAYER_NAME STREQUAL layer)
            set(${out} "${LAYER_FOLDERS}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no layer ${layer} in TUMBLETON_LAYERS")
endfunction()

# Every folder that some layer owns, for telling which parts of a folder belong to another layer.
set(TUMBLETON_LAYER_FOLDERS)
foreach(row IN LISTS TUMBLETON_LAYERS)
    tumbleton_layer_row("${row}")
    list(APPEND TUMBLETON_LAYER_FOLDERS ${LAYER_FOLDERS})
endforeach()

# Links `folder` (relative to src/) into `root`: the whole folder, or, when another layer owns one of its
# subfolders, each of its entries but those.
function(tumbleton_link_folder root folder)
    set(source ${CMAKE_SOURCE_DIR}/src/${folder})
    set(owned_below)
    foreach(other IN LISTS TUMBLETON_LAYER_FOLDERS)
        string(FIND "${other}" "${folder}/" at)
        if(at EQUAL 0)
            string(LENGTH "${folder}/" skip)
            string(SUBSTRING "${other}" ${skip} -1 rest)
            list(APPEND owned_below "${rest}")
        endif()
    endforeach()
    if(NOT owned_below)
        get_filename_component(parent ${root}/${folder} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
        return()
    endif()
    file(MAKE_DIRECTORY ${root}/${folder})
    file(GLOB entries RELATIVE ${source} ${source}/*)
    foreach(entry IN LISTS entries)
        if(NOT entry IN_LIST owned_below)
            file(CREATE_LINK ${source}/${entry} ${root}/${folder}/${entry} SYMBOLIC)
        endif()
    endforeach()
endfunction()

# Gives `target` the include root of `layer`: links to that layer's folders and nothing else.
function(tumbleton_layer_includes target layer)
    set(root ${CMAKE_BINARY_DIR}/include/${layer})
    file(REMOVE_RECURSE ${root})  # removes the links, never what they point at
    file(MAKE_DIRECTORY ${root})
    tumbleton_layer_folders(${layer} folders)
    # A folder not made yet (a subsystem still to come) is linked all the same and appears when made.
    foreach(folder IN LISTS folders)
        tumbleton_link_folder(${root} ${folder})
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()

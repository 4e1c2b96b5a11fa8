# A static library whose sources are globbed from its folders. A folder may be empty while its
# subsystem is being started, so an empty library still gets one generated translation unit.
function(tumbleton_library name)
    set(sources ${ARGN})
    if(NOT sources)
        set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
        file(WRITE ${stub} "// ${name} has no sources yet\n")
        set(sources ${stub})
    endif()
    add_library(${name} STATIC ${sources})
endfunction()

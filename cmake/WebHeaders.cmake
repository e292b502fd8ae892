# The browser build's compiler settings and header-only libraries.
#
# emscripten's own C library must not be shadowed by /usr/include, so the Debian packages of
# nlohmann-json and stb are reached through a folder that holds only links to them.
set(PLUMTREL_WEB_HEADERS ${CMAKE_CURRENT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${PLUMTREL_WEB_HEADERS})
foreach(library nlohmann stb)
    if(NOT EXISTS ${PLUMTREL_WEB_HEADERS}/${library})
        file(CREATE_LINK /usr/include/${library} ${PLUMTREL_WEB_HEADERS}/${library} SYMBOLIC)
    endif()
endforeach()
add_library(plumtrel_web_json INTERFACE)
target_include_directories(plumtrel_web_json SYSTEM INTERFACE ${PLUMTREL_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS plumtrel_web_json)

# Built without exception catching, which keeps 29 kB (brotli) off the module: the game's
# readers of outside text do not throw, the page makes no threads to fail, a browser without
# WebGL 2 is told so without a throw (platform/web/WebApp.cpp), and any other fault stops the
# module, which the page reports. The coroutines come from <experimental/coroutine> in this
# libc++.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# -Oz gives the smaller module at the same frame rate as -O2 (see the README's figures); link-time
# optimisation across the whole program takes another 28 kB (brotli) off it.
set(PLUMTREL_WEB_OPTIMISE "-Oz" CACHE STRING "Optimisation of the browser build")
set(CMAKE_CXX_FLAGS_RELEASE "${PLUMTREL_WEB_OPTIMISE} -flto -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "${PLUMTREL_WEB_OPTIMISE} -flto -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "${PLUMTREL_WEB_OPTIMISE} -flto")

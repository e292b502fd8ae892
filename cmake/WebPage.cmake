# The browser build: plumtrel.js and plumtrel.wasm with the packaged data in plumtrel.data,
# beside the page of web/ in the build folder. Included by CMakeLists.txt when EMSCRIPTEN.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/SystemBrowser\\.cpp$")
add_library(plumtrel_screen STATIC ${GLES_SOURCES} ${WEB_SOURCES}
                                   src/platform/openal/OpenAlBackend.cpp)
target_include_directories(plumtrel_screen SYSTEM PRIVATE ${PLUMTREL_WEB_HEADERS})

# The page's data: the files of assets/ that the game reads, from /assets (the common-words
# list is the autoplayer's, not the game's). Of the dictionary only the packed form and its
# licence go: it brotlis to 55% of the 26 per-letter lists, and the game reads it when they are
# absent; the hidden words of the safe dictionary and their licence go as they are. Of the font only its baked atlas and licence go: the game takes the atlas unchecked
# when the font file is absent, which keeps 56 kB (brotli) off the download.
set(PLUMTREL_WEB_ASSETS ${CMAKE_CURRENT_SOURCE_DIR}/assets)
set(PLUMTREL_WEB_PRELOADS "SHELL:--preload-file ${PLUMTREL_WEB_ASSETS}/tuning@/assets/tuning")
file(GLOB_RECURSE PLUMTREL_WEB_ASSET_FILES CONFIGURE_DEPENDS ${PLUMTREL_WEB_ASSETS}/tuning/*)
foreach(file Dictionary/packed.txt Dictionary/SCOWL-LICENSE.txt Dictionary/hidden-words.txt
             Dictionary/HIDDEN-WORDS-LICENSE.txt fonts/Comfortaa-Bold.atlas.png
             fonts/Comfortaa-Bold.atlas.json fonts/Comfortaa-OFL.txt)
    list(APPEND PLUMTREL_WEB_PRELOADS "SHELL:--preload-file ${PLUMTREL_WEB_ASSETS}/${file}@/assets/${file}")
    list(APPEND PLUMTREL_WEB_ASSET_FILES ${PLUMTREL_WEB_ASSETS}/${file})
endforeach()

# The smaller allocator (3 kB less brotli), a loader that only knows the browser and its
# TextDecoder (1 kB less), and the wasm optimiser's passes run again until the module stops
# shrinking (1.4 kB less).
set_target_properties(plumtrel PROPERTIES SUFFIX ".js")
target_link_options(plumtrel PRIVATE
    -sMALLOC=emmalloc -sENVIRONMENT=web -sTEXTDECODER=2 -sBINARYEN_EXTRA_PASSES=--converge
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -lopenal -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_FUNCTIONS=_main,_dump
    -sEXPORTED_RUNTIME_METHODS=ccall,FS
    --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js
    ${PLUMTREL_WEB_PRELOADS})
set_property(TARGET plumtrel APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js ${PLUMTREL_WEB_ASSET_FILES})

# The page itself, copied beside the module.
file(GLOB PLUMTREL_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/*)
list(FILTER PLUMTREL_PAGE_FILES EXCLUDE REGEX "/pre\\.js$")
add_custom_target(plumtrel_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PLUMTREL_PAGE_FILES} ${CMAKE_CURRENT_BINARY_DIR}
    DEPENDS ${PLUMTREL_PAGE_FILES}
    COMMENT "Copying the page")

# The empty page (bench/web-empty): a WebGL 2 context that clears every frame, built with the
# page's flags into empty/, the baseline of tools/web-measure.mjs.
add_executable(plumtrel_empty_page bench/web-empty/EmptyPage.cpp)
set_target_properties(plumtrel_empty_page PROPERTIES OUTPUT_NAME empty SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/empty)
target_link_options(plumtrel_empty_page PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1)
add_custom_target(plumtrel_empty_page_html ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_SOURCE_DIR}/bench/web-empty/index.html ${CMAKE_CURRENT_BINARY_DIR}/empty/
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/web-empty/index.html
    COMMENT "Copying the empty page")

# Runs the atlas tool TOOL on FONT into the folder OUT, then fails unless both files it wrote
# are byte for byte the packaged ones beside FONT.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND ${TOOL} ${FONT} ${OUT} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${out}\n${err}")
endif()
get_filename_component(folder "${FONT}" DIRECTORY)
get_filename_component(stem "${FONT}" NAME_WE)
foreach(part atlas.png atlas.json)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${stem}.${part}"
                            "${folder}/${stem}.${part}" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "the packaged ${stem}.${part} is not what the tool makes: "
                            "remake it with `cmake --build build --target font_atlas`")
    endif()
endforeach()

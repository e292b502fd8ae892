# Runs PROGRAM with ARGS, then fails unless it exited with 0 and wrote a PNG at FILE (of
# SIZE, "WIDTHxHEIGHT" pixels, when given).
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
file(REMOVE "${FILE}")
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}\n${out}\n${err}")
endif()
if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "no screenshot at ${FILE}\n${out}\n${err}")
endif()
file(READ "${FILE}" signature LIMIT 8 HEX)
file(SIZE "${FILE}" size)
if(NOT signature STREQUAL "89504e470d0a1a0a" OR size LESS 20000)
    message(FATAL_ERROR "${FILE} is not a picture of the game (${size} bytes)")
endif()
if(DEFINED SIZE)
    # The header chunk's width and height, big-endian, follow the signature and its length
    # and type.
    file(READ "${FILE}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT "${width}x${height}" STREQUAL "${SIZE}")
        message(FATAL_ERROR "${FILE} is ${width}x${height} pixels, not ${SIZE}")
    endif()
endif()

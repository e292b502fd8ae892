# Runs PROGRAM with ARGS and fails unless it exits with EXPECTED and prints MATCH on stdout.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
# FRESH: the data folder starts empty on every run.
if(DEFINED FRESH)
    file(REMOVE_RECURSE "$ENV{PLUMTREL_DATA_DIR}")
    file(MAKE_DIRECTORY "$ENV{PLUMTREL_DATA_DIR}")
endif()
# A returning player: settings that say the tutorial has been played.
if(DEFINED SETTINGS)
    file(WRITE "$ENV{PLUMTREL_DATA_DIR}/settings.json" "${SETTINGS}")
endif()
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL EXPECTED)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}\n${out}\n${err}")
endif()
if(DEFINED MATCH AND NOT out MATCHES "${MATCH}" AND NOT err MATCHES "${MATCH}")
    message(FATAL_ERROR "output does not match ${MATCH}:\n${out}\n${err}")
endif()

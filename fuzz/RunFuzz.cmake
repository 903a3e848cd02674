# Runs one fuzz target for SECONDS over a fresh seed corpus; fails on a crash,
# a leak, a timeout or any sanitizer report.
foreach(var FUZZER SEED_WRITER WORK SECONDS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunFuzz.cmake needs -D${var}=...")
    endif()
endforeach()

if(NOT MAX_LEN)
    set(MAX_LEN 131072)
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/seeds ${WORK}/artifacts)
set(cameras "")
# The camera files' folder given at run time wins over the configured one.
if(NOT "$ENV{LUMIREL_TESTDATA}" STREQUAL "")
    set(TESTDATA "$ENV{LUMIREL_TESTDATA}")
endif()
if(DEFINED TESTDATA AND IS_DIRECTORY "${TESTDATA}")
    set(cameras ${TESTDATA})
else()
    message(STATUS "no real camera files; fuzzing the fixtures alone")
endif()
set(writer ${SEED_WRITER} ${WORK}/seeds)
if(CAMERA_SEEDS AND cameras)
    list(APPEND writer ${cameras})  # made into seeds by the writer
    set(cameras "")
endif()
execute_process(COMMAND ${writer} RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
    message(FATAL_ERROR "seed writer failed: ${seeded}")
endif()
set(corpora ${WORK}/corpus ${WORK}/seeds ${cameras})

# -max_len: larger seeds are cut to that; -timeout: an input that takes this
# long is a hang; -rss_limit_mb: far above what any input may take.
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=${MAX_LEN} -timeout=25
            -rss_limit_mb=2048 -print_final_stats=1
            -artifact_prefix=${WORK}/artifacts/ ${corpora}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "fuzzer exited with ${result}; reproducers in ${WORK}/artifacts")
endif()
if(output MATCHES "runtime error:|Sanitizer|LeakSanitizer")
    message(FATAL_ERROR "sanitizer report in the fuzz run")
endif()

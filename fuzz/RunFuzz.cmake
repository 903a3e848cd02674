# Runs one fuzz target for SECONDS over a fresh seed corpus; fails on a crash,
# a leak, a timeout or any sanitizer report.
foreach(var FUZZER SEED_WRITER WORK SECONDS)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "RunFuzz.cmake needs -D${var}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/seeds ${WORK}/artifacts)
execute_process(COMMAND ${SEED_WRITER} ${WORK}/seeds RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
    message(FATAL_ERROR "seed writer failed: ${seeded}")
endif()

set(corpora ${WORK}/corpus ${WORK}/seeds)
if(DEFINED TESTDATA AND IS_DIRECTORY "${TESTDATA}")
    list(APPEND corpora ${TESTDATA})
else()
    message(STATUS "no real camera files; fuzzing the fixtures alone")
endif()

# -max_len: an Exif segment and its values fit well within 128 KB, so larger
# seeds are cut to that; -timeout: an input that takes this long is a hang.
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=131072 -timeout=25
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

# Runs the benchmark as someone who saves some of its figures would, and with a mistyped flag.
# Usage: cmake -DBENCHMARK=path/to/velmorant-bench -DOUT=figures.json -P Flags.cmake

execute_process(COMMAND "${BENCHMARK}" --benchmark_format=json "--benchmark_filter=^(Floor|Frame/)"
                        "--benchmark_out=${OUT}"
                RESULT_VARIABLE code OUTPUT_VARIABLE shown)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the filtered run failed: ${code}")
endif()

foreach(json IN ITEMS shown saved)
    if(json STREQUAL saved)
        file(READ "${OUT}" saved)
    endif()
    string(JSON rows LENGTH "${${json}}" benchmarks)
    set(names "")
    math(EXPR last "${rows} - 1")
    foreach(row RANGE ${last})
        string(JSON name GET "${${json}}" benchmarks ${row} name)
        string(REGEX REPLACE "/iterations:.*" "" name "${name}")
        list(APPEND names "${name}")
    endforeach()
    if(NOT names STREQUAL "Floor;Frame/village;Frame/storage;Frame/fight;Frame/ranking")
        message(FATAL_ERROR "the ${json} figures are of ${names}")
    endif()
endforeach()

execute_process(COMMAND "${BENCHMARK}" --benchmark_fromat=json RESULT_VARIABLE code ERROR_VARIABLE said)
if(code EQUAL 0 OR NOT said MATCHES "unrecognized command-line flag: --benchmark_fromat=json")
    message(FATAL_ERROR "a mistyped flag was taken: ${code}, ${said}")
endif()

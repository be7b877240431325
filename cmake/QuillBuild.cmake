# Shared build rules: warnings, sanitizers, module libraries, tests, fuzz targets and benchmarks.

if(QUILL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    find_package(JPEG)
endif()

if(QUILL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "QUILL_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_custom_target(fuzzers)
endif()

function(quill_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# quill_module(<name> [DEPS ...]): a static library of every source in the current folder.
function(quill_module name)
    cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${M_DEPS})
        quill_warnings(${name})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${M_DEPS})
    endif()
endfunction()

# quill_test(<name> SOURCES ... [DEPS ...] [GUI]): one GoogleTest program, each test run in its own
# process with the settings in a fresh temporary folder. GUI programs get the QApplication main.
function(quill_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;DEPS" ${ARGN})
    if(NOT T_SOURCES)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE QUILL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               QUILL_PROGRAM_DIR="${QUILL_PROGRAM_DIR}")
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(T_GUI)
        target_link_libraries(${name} PRIVATE quill_test_support ${T_DEPS} GTest::gtest GTest::gmock)
    else()
        target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest_main GTest::gmock)
    endif()
    # GCC's leak checker guesses the extent of a library's thread-local block that is allocated
    # when first used, and a guess gone wrong crashes it at exit; Qt's JPEG reader loads such a
    # library. Linked from the start, its block is allocated with the program's.
    if(QUILL_SANITIZE AND JPEG_FOUND)
        target_link_libraries(${name} PRIVATE "-Wl,--push-state,--no-as-needed" JPEG::JPEG "-Wl,--pop-state")
    endif()
    quill_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# quill_fuzz_target(<name> SOURCES ... [DEPS ...]): a libFuzzer program whose seeds live in
# fuzz/corpus/<name>.
function(quill_fuzz_target name)
    if(NOT QUILL_FUZZ)
        return()
    endif()
    cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${F_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    quill_warnings(${name})
    add_dependencies(fuzzers ${name})
endfunction()

# quill_benchmark(<name> SOURCES ... [DEPS ...] [GUI]): a Google Benchmark program; it reports, it
# never passes or fails.
function(quill_benchmark name)
    if(NOT QUILL_BENCH)
        return()
    endif()
    cmake_parse_arguments(B "GUI" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_compile_definitions(${name} PRIVATE QUILL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               QUILL_PROGRAM_DIR="${QUILL_PROGRAM_DIR}")
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(B_GUI)
        target_link_libraries(${name} PRIVATE quill_bench_support ${B_DEPS} benchmark::benchmark)
    else()
        target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark_main)
    endif()
    quill_warnings(${name})
endfunction()

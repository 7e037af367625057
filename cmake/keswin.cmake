# Build rules shared by every folder of the project.

set(KESWIN_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(KESWIN_MODULE_DIR ${KESWIN_BIN_DIR}/modules)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KESWIN_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${KESWIN_BIN_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# An installed suite keeps the build's shape under one folder: the program and the shared libraries
# side by side, the modules below them, so that the program finds everything relative to its own file.
include(GNUInstallDirs)
set(KESWIN_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/keswin)

# Only what src/ builds is installed; tests and benchmarks declare modules and libraries of their own.
function(_keswin_install name destination)
    string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${CMAKE_SOURCE_DIR}/src/" _at)
    if(_at EQUAL 0)
        install(TARGETS ${name} LIBRARY DESTINATION ${destination})
    endif()
endfunction()

set(KESWIN_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(KESWIN_WERROR)
    list(APPEND KESWIN_WARNINGS -Werror)
endif()

if(KESWIN_SANITIZE)
    string(REPLACE "," ";" _sanitizers "${KESWIN_SANITIZE}")
    foreach(_s IN LISTS _sanitizers)
        add_compile_options(-fsanitize=${_s})
        add_link_options(-fsanitize=${_s})
    endforeach()
    add_compile_options(-fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    # The sanitizers' instrumentation makes GCC's flow analysis report uninitialised reads inside the
    # standard library's variant and optional that are not there.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND KESWIN_WARNINGS -Wno-maybe-uninitialized)
    endif()
endif()

# The fuzz flavour gives every library coverage feedback, so that a fuzz target sees into what it calls.
if(KESWIN_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Adds every direct subfolder of DIR that holds a CMakeLists.txt, in name order,
# so that a new folder joins the build without touching its parent.
function(keswin_add_subdirectories dir)
    file(GLOB _lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${dir} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
    list(SORT _lists)
    foreach(_list IN LISTS _lists)
        get_filename_component(_sub ${_list} DIRECTORY)
        add_subdirectory(${dir}/${_sub})
    endforeach()
endfunction()

# Same, for the folder that is being processed.
function(keswin_add_own_subdirectories)
    file(GLOB _lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT _lists)
    foreach(_list IN LISTS _lists)
        get_filename_component(_sub ${_list} DIRECTORY)
        add_subdirectory(${_sub})
    endforeach()
endfunction()

function(_keswin_common target)
    target_compile_options(${target} PRIVATE ${KESWIN_WARNINGS})
endfunction()

# keswin_library(NAME [SHARED] SOURCES ... LIBS ...)
# A library inside the suite: static unless SHARED. Engines, protocols and file formats
# link no Qt; shared libraries carry the one copy of process-wide state.
function(keswin_library name)
    cmake_parse_arguments(L "SHARED" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
    if(L_SHARED)
        add_library(${name} SHARED ${L_SOURCES})
        set_target_properties(${name} PROPERTIES BUILD_RPATH "$ORIGIN" INSTALL_RPATH "$ORIGIN")
        _keswin_install(${name} ${KESWIN_INSTALL_DIR})
    else()
        add_library(${name} STATIC ${L_SOURCES})
    endif()
    target_link_libraries(${name} PRIVATE ${L_LIBS} PUBLIC ${L_PUBLIC_LIBS})
    _keswin_common(${name})
endfunction()

# keswin_module(NAME SOURCES ... LIBS ... [OUTPUT_DIR dir])
# A loadable module: NAME.so in bin/modules, hidden visibility, only its named exports
# (marked KESWIN_EXPORT) visible, loaded by the platform's module loader with RTLD_LOCAL.
# Test modules give their own OUTPUT_DIR, so that they stay out of the program's module folder.
function(keswin_module name)
    cmake_parse_arguments(M "" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
    if(M_OUTPUT_DIR)
        set(_rpath "${KESWIN_BIN_DIR}")
    else()
        set(M_OUTPUT_DIR ${KESWIN_MODULE_DIR})
        set(_rpath "$ORIGIN/..")
    endif()
    add_library(${name} MODULE ${M_SOURCES})
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        OUTPUT_NAME ${name}
        LIBRARY_OUTPUT_DIRECTORY ${M_OUTPUT_DIR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        BUILD_RPATH "${_rpath}"
        INSTALL_RPATH "$ORIGIN/..")
    _keswin_install(${name} ${KESWIN_INSTALL_DIR}/modules)
    target_link_libraries(${name} PRIVATE keswin_platform ${M_LIBS})
    # Under clang's sanitizers a module leaves the runtime's symbols to the program that loads it.
    if(NOT KESWIN_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    _keswin_common(${name})
endfunction()

# keswin_test(NAME SOURCES ... LIBS ... [LABELS ...])
# A GoogleTest program; each test case becomes a CTest test. Label "threaded" marks the
# tests that ./test --sanitize also runs under ThreadSanitizer.
function(keswin_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE keswin_testing ${T_LIBS} GTest::gtest_main GTest::gmock Threads::Threads)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        BUILD_RPATH "${KESWIN_BIN_DIR}")
    _keswin_common(${name})
    # Where a test finds the tree and the built program (the environment carries only one variable).
    target_compile_definitions(${name} PRIVATE KESWIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               KESWIN_BIN_DIR="${KESWIN_BIN_DIR}")
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    # An empty LABELS value would shift the property list and lose the environment.
    set(_labels)
    if(T_LABELS)
        set(_labels LABELS "${T_LABELS}")
    endif()
    include(GoogleTest)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ${_labels} TIMEOUT ${T_TIMEOUT}
                   ENVIRONMENT "KESWIN_MODULE_DIR=${KESWIN_MODULE_DIR}")
endfunction()

# keswin_fuzz_seeds_test(NAME SOURCES ... LIBS ...)
# The test that replays fuzz seeds in every build: it sees tests/fuzz on its include path and the
# seed folders under KESWIN_FUZZ_CORPUS.
function(keswin_fuzz_seeds_test name)
    cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
    keswin_test(${name} SOURCES ${S_SOURCES} LIBS ${S_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
    target_compile_definitions(${name} PRIVATE KESWIN_FUZZ_CORPUS="${CMAKE_SOURCE_DIR}/tests/fuzz/corpus")
endfunction()

# keswin_fuzz_target(NAME SOURCES ... LIBS ... [SEEDS folder])
# A libFuzzer target (built only with KESWIN_FUZZ, by clang). ./test --sanitize runs each for a
# bounded number of inputs; its seed replay also runs as a normal test wherever the target's
# sources provide one.
function(keswin_fuzz_target name)
    cmake_parse_arguments(F "" "SEEDS" "SOURCES;LIBS" ${ARGN})
    if(NOT KESWIN_FUZZ)
        return()
    endif()
    # The seeds a run starts from: SEEDS, else tests/fuzz/corpus/NAME.
    if(NOT F_SEEDS)
        set(F_SEEDS ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
    endif()
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz/${name}.seeds "${F_SEEDS}")
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${KESWIN_WARNINGS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
                                             BUILD_RPATH "${KESWIN_BIN_DIR}")
    set_property(GLOBAL APPEND PROPERTY KESWIN_FUZZ_TARGETS ${name})
endfunction()

# keswin_resource_module(NAME LANGUAGE id KEY key TITLE id DESCRIPTION text
#                        [ENTRY_NAME name OBJECT_PATH path] [CATALOGUE file.ts] [OUTPUT_DIR dir])
# A language resource module: the one stub with its record, and its Qt Linguist catalogue compiled in
# (CATALOGUE, else NAME.ts beside the caller). KEY and OBJECT_PATH are written with "/" for
# the registry's separator.
function(keswin_resource_module name)
    cmake_parse_arguments(R "" "LANGUAGE;KEY;TITLE;DESCRIPTION;ENTRY_NAME;OBJECT_PATH;CATALOGUE;OUTPUT_DIR" "" ${ARGN})
    string(REPLACE "/" "\\\\" KEY_C "${R_KEY}")
    string(REPLACE "/" "\\\\" OBJECT_PATH_C "${R_OBJECT_PATH}")
    set(NAME_C "${R_ENTRY_NAME}")
    set(DESCRIPTION_C "${R_DESCRIPTION}")
    set(TITLE_C "${R_TITLE}")
    set(LANGUAGE_C "${R_LANGUAGE}")
    if(NOT R_CATALOGUE)
        set(R_CATALOGUE ${CMAKE_CURRENT_SOURCE_DIR}/${name}.ts)
    endif()
    # The translated module's title in the module's language, for its resources entry: the finished
    # translation of the title's string id under the module's key, read from the catalogue.
    set(TITLE_TEXT_C "")
    if(NOT R_TITLE EQUAL 0)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${R_CATALOGUE})
        file(READ ${R_CATALOGUE} _catalogue)
        string(REPLACE "/" "\\" _context_name "${R_KEY}")
        string(FIND "${_catalogue}" "<name>${_context_name}</name>" _at)
        if(_at GREATER -1)
            string(SUBSTRING "${_catalogue}" ${_at} -1 _context)
            string(FIND "${_context}" "</context>" _end)
            string(SUBSTRING "${_context}" 0 ${_end} _context)
            string(REGEX MATCH
                   "<comment>${R_TITLE}</comment>[ \t\r\n]*(<extracomment>[^<]*</extracomment>[ \t\r\n]*)*<translation>([^<]*)</translation>"
                   _found "${_context}")
            if(_found)
                set(_title "${CMAKE_MATCH_2}")
                foreach(_pair "&lt;|<" "&gt;|>" "&quot;|\"" "&apos;|'" "&amp;|&")
                    string(REPLACE "|" ";" _pair "${_pair}")
                    list(GET _pair 0 _from)
                    list(GET _pair 1 _to)
                    string(REPLACE "${_from}" "${_to}" _title "${_title}")
                endforeach()
                string(REPLACE "\\" "\\\\" _title "${_title}")
                string(REPLACE "\"" "\\\"" _title "${_title}")
                set(TITLE_TEXT_C "${_title}")
            endif()
        endif()
    endif()
    set(stub ${CMAKE_SOURCE_DIR}/src/resources/stub)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    configure_file(${stub}/resource_record.h.in ${out}/resource_record.h @ONLY)
    add_custom_command(
        OUTPUT ${out}/${name}.qm
        COMMAND Qt6::lrelease -silent ${R_CATALOGUE} -qm ${out}/${name}.qm
        DEPENDS ${R_CATALOGUE}
        VERBATIM)
    add_custom_command(
        OUTPUT ${out}/catalogue.cpp
        COMMAND ${CMAKE_COMMAND} -DINPUT=${out}/${name}.qm -DOUTPUT=${out}/catalogue.cpp
                -P ${CMAKE_SOURCE_DIR}/cmake/embed_catalogue.cmake
        DEPENDS ${out}/${name}.qm ${CMAKE_SOURCE_DIR}/cmake/embed_catalogue.cmake
        VERBATIM)
    set(_output)
    if(R_OUTPUT_DIR)
        set(_output OUTPUT_DIR ${R_OUTPUT_DIR})
    endif()
    keswin_module(${name} SOURCES ${stub}/resource_module.cpp ${out}/catalogue.cpp LIBS Torvik32 ${_output})
    target_include_directories(${name} PRIVATE ${out})
endfunction()

# One place for the compiler settings every target of the game shares: the language level,
# warnings (errors in CI) and the sanitizer build. Subsystem folders only list sources and deps.
include_guard(GLOBAL)

option(NL_WERROR "Treat warnings as errors (set by the ci preset that CI builds with)" OFF)
option(NL_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)

set(NL_GAME_DIR "${CMAKE_BINARY_DIR}/game" CACHE INTERNAL "Ready-to-run game folder")

function(nl_apply_settings target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wmissing-declarations)
    if(NL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(NL_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# nl_add_library(name SOURCES ... DEPS ... [PUBLIC_INCLUDE dir])
function(nl_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    nl_apply_settings(${name})
endfunction()

# nl_add_executable(name SOURCES ... DEPS ... [GAME_DIR] [STATIC_RUNTIME | STATIC]) - GAME_DIR
# puts it into build/game/. STATIC_RUNTIME links the C++ runtime into the program, for
# command-line tools that are started many times over (the loader's work on the shared C++
# library is most of a short run); STATIC links everything in, so no loader runs at all, for
# tools that use no shared library such as SDL. Neither in sanitizer or fuzz builds, whose
# runtimes want the shared ones.
function(nl_add_executable name)
    cmake_parse_arguments(ARG "GAME_DIR;STATIC_RUNTIME;STATIC" "OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    nl_apply_settings(${name})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT NL_SANITIZE AND NOT NL_FUZZ)
        if(ARG_STATIC)
            target_link_options(${name} PRIVATE -static)
        elseif(ARG_STATIC_RUNTIME)
            target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
        endif()
    endif()
    if(ARG_GAME_DIR)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${NL_GAME_DIR}")
    endif()
    if(ARG_OUTPUT_NAME)
        set_target_properties(${name} PROPERTIES OUTPUT_NAME "${ARG_OUTPUT_NAME}")
    endif()
endfunction()

# nl_add_test(name SOURCES ... DEPS ... [LABELS ...] [RESOURCE_LOCK lock]) - a GoogleTest
# program whose cases CTest discovers; cases holding the same lock never run side by side.
function(nl_add_test name)
    cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "SOURCES;DEPS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        NL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NL_GAME_DIR="${NL_GAME_DIR}"
        NL_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    nl_apply_settings(${name})
    set(properties)
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}")
    endif()
    if(ARG_RESOURCE_LOCK)
        list(APPEND properties RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
    if(properties)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# nl_add_fuzz_smoke(name TARGET fuzz/x_target.cpp SMOKE fuzz/x_smoke.cpp SECONDS n DEPS ...) - a
# fuzz target's own code driven for a bounded time by its smoke loop, as a test of the suite.
function(nl_add_fuzz_smoke name)
    cmake_parse_arguments(ARG "" "TARGET;SMOKE;SECONDS" "DEPS" ${ARGN})
    nl_add_executable(${name}
        SOURCES ${PROJECT_SOURCE_DIR}/${ARG_TARGET} ${PROJECT_SOURCE_DIR}/${ARG_SMOKE}
        DEPS ${ARG_DEPS})
    add_test(NAME ${name} COMMAND ${name} --seconds ${ARG_SECONDS})
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()

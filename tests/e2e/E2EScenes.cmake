# Scene tests: the game run through nightlark-run with an input script, chosen frames compared
# pixel by pixel with the pictures under tests/e2e/expected/.
#
#   nl_add_e2e_scene(NAME boot FRAMES 8 SHOTS 1 2 3 8
#                    [SCRIPT scenes/walk.txt] [ARGS -E] [GAME dir] [TOLERANCE n] [SEED n]
#                    [RUNNER target] [MUSIC from to])
#
# registers the CTest test e2e_scene_<NAME>. RUNNER names another headless program than
# nightlark-run (a test-only scene driver). Each run starts from a fresh copy of the game
# folder (build/game unless GAME names another), so saves and screenshots of one run never
# reach the next. Frame N is saved as <build>/e2e/actual/<NAME>_<N>.png and compared with
# tests/e2e/expected/<NAME>_<N>.png; a mismatch leaves <NAME>_<N>_diff.png beside it.
#
# MUSIC records the run's sound and checks that every second from frame `from` to frame `to`
# has music in it (an RMS of at least NL_E2E_MUSIC_RMS; sound effects alone stay far below).
#
# NL_UPDATE_EXPECTED=1 in the environment (or scripts/update-expected) copies new and changed
# frames into tests/e2e/expected/ instead of failing, and lists them.
include_guard(GLOBAL)

# The free memory the boot text shows in every scene: the real figure differs between
# machines (and between two runs on one), so scenes ask the runner for a fixed one.
set(NL_E2E_FREE_MEMORY 2147483648)
set(NL_E2E_EXPECTED_DIR "${PROJECT_SOURCE_DIR}/tests/e2e/expected")
set(NL_E2E_RUN_SCENE "${CMAKE_CURRENT_LIST_DIR}/run_scene.cmake")
# The songs play at an RMS of several thousand; a second of sound effects over silence stays
# far below this.
set(NL_E2E_MUSIC_RMS 1500)
# The boot text's frames, shown before the run's clock starts to move.
set(NL_E2E_BOOT_FRAMES 5)

function(nl_add_e2e_scene)
    cmake_parse_arguments(ARG "" "NAME;SCRIPT;FRAMES;GAME;TOLERANCE;SEED;RUNNER" "SHOTS;ARGS;MUSIC" ${ARGN})
    if(NOT ARG_NAME OR NOT ARG_FRAMES OR NOT ARG_SHOTS)
        message(FATAL_ERROR "nl_add_e2e_scene needs NAME, FRAMES and SHOTS")
    endif()
    if(NOT ARG_NAME MATCHES "^[a-z0-9_]+$")
        message(FATAL_ERROR "scene name '${ARG_NAME}': use lower-case letters, digits and _")
    endif()
    foreach(shot IN LISTS ARG_SHOTS)
        if(NOT shot MATCHES "^[1-9][0-9]*$" OR shot GREATER ARG_FRAMES)
            message(FATAL_ERROR "scene ${ARG_NAME}: shot '${shot}' is not a frame 1..${ARG_FRAMES}")
        endif()
    endforeach()
    set(script "")
    if(ARG_SCRIPT)
        get_filename_component(script "${ARG_SCRIPT}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        if(NOT EXISTS "${script}")
            message(FATAL_ERROR "scene ${ARG_NAME}: no script ${script}")
        endif()
    endif()
    if(NOT ARG_GAME)
        set(ARG_GAME "${NL_GAME_DIR}")
    endif()
    if(NOT DEFINED ARG_TOLERANCE)
        set(ARG_TOLERANCE 0)
    endif()
    if(NOT DEFINED ARG_SEED)
        set(ARG_SEED 1)
    endif()
    if(ARG_MUSIC)
        list(LENGTH ARG_MUSIC music_values)
        list(GET ARG_MUSIC 0 music_from)
        list(GET ARG_MUSIC -1 music_to)
        if(NOT music_values EQUAL 2 OR NOT music_from MATCHES "^[1-9][0-9]*$"
           OR NOT music_to MATCHES "^[1-9][0-9]*$" OR NOT music_from LESS music_to
           OR music_to GREATER ARG_FRAMES)
            message(FATAL_ERROR "scene ${ARG_NAME}: MUSIC needs two frames 1..${ARG_FRAMES}, "
                                "the first before the second")
        endif()
    endif()
    if(NOT ARG_RUNNER)
        set(ARG_RUNNER nightlark-run)
    endif()

    # Everything the run needs, read back by run_scene.cmake when the test runs.
    set(settings "${CMAKE_BINARY_DIR}/e2e/scenes/${ARG_NAME}.cmake")
    file(GENERATE OUTPUT "${settings}" CONTENT
"set(SCENE_NAME \"${ARG_NAME}\")
set(SCENE_RUNNER \"$<TARGET_FILE:${ARG_RUNNER}>\")
set(SCENE_COMPARE \"$<TARGET_FILE:nl-frame-compare>\")
set(SCENE_GAME \"${ARG_GAME}\")
set(SCENE_SCRIPT \"${script}\")
set(SCENE_FRAMES \"${ARG_FRAMES}\")
set(SCENE_SHOTS \"${ARG_SHOTS}\")
set(SCENE_ARGS \"${ARG_ARGS}\")
set(SCENE_SEED \"${ARG_SEED}\")
set(SCENE_TOLERANCE \"${ARG_TOLERANCE}\")
set(SCENE_MUSIC \"${ARG_MUSIC}\")
set(SCENE_MUSIC_RMS \"${NL_E2E_MUSIC_RMS}\")
set(SCENE_BOOT_FRAMES \"${NL_E2E_BOOT_FRAMES}\")
set(SCENE_SOUND_LEVEL \"$<TARGET_FILE:nl-sound-level>\")
set(SCENE_FREE_MEMORY \"${NL_E2E_FREE_MEMORY}\")
set(SCENE_EXPECTED_DIR \"${NL_E2E_EXPECTED_DIR}\")
set(SCENE_WORK_DIR \"${CMAKE_BINARY_DIR}/e2e\")
set(SCENE_BUILD_DIR \"${CMAKE_BINARY_DIR}\")
")
    add_test(NAME e2e_scene_${ARG_NAME}
             COMMAND ${CMAKE_COMMAND} -DSCENE_SETTINGS=${settings} -P ${NL_E2E_RUN_SCENE})
    # Every scene runs the game in build/game, which unpacks its tables into fixed temporary
    # files there: one game at a time.
    set_tests_properties(e2e_scene_${ARG_NAME} PROPERTIES LABELS e2e RESOURCE_LOCK nl_game_folder)
endfunction()

# Runs one scene test (cmake -DSCENE_SETTINGS=<build>/e2e/scenes/NAME.cmake -P run_scene.cmake):
# the game under nightlark-run in a fresh copy of its folder, then every requested frame
# against its expected picture. With NL_UPDATE_EXPECTED set, new and changed frames are copied
# over the expected ones instead, and listed.
cmake_minimum_required(VERSION 3.25)
include("${SCENE_SETTINGS}")

set(name "${SCENE_NAME}")
set(actual_dir "${SCENE_WORK_DIR}/actual")
set(game_dir "${SCENE_WORK_DIR}/games/${name}")
set(updated_list "${SCENE_WORK_DIR}/updated/${name}.txt")
set(update OFF)
if(DEFINED ENV{NL_UPDATE_EXPECTED} AND NOT "$ENV{NL_UPDATE_EXPECTED}" MATCHES "^(|0|[Oo][Ff][Ff]|[Nn][Oo])$")
    set(update ON)
endif()

# Frames and difference pictures of an earlier run must not pass for this run's.
file(GLOB stale "${actual_dir}/${name}_[0-9]*.png")
if(stale)
    file(REMOVE ${stale})
endif()
file(REMOVE "${updated_list}")
file(MAKE_DIRECTORY "${actual_dir}")
file(REMOVE_RECURSE "${game_dir}")
if(NOT IS_DIRECTORY "${SCENE_GAME}")
    message(FATAL_ERROR "scene ${name}: no game folder ${SCENE_GAME} (build the game first)")
endif()
# The content only: the executables beside it are not part of the run.
file(COPY "${SCENE_GAME}/" DESTINATION "${game_dir}"
     PATTERN "nightlark" EXCLUDE PATTERN "NL_CONFIG" EXCLUDE)

set(command "${SCENE_RUNNER}" --game "${game_dir}" --frames "${SCENE_FRAMES}"
            --seed "${SCENE_SEED}" --free-memory "${SCENE_FREE_MEMORY}")
if(SCENE_SCRIPT)
    list(APPEND command --script "${SCENE_SCRIPT}")
endif()
foreach(shot IN LISTS SCENE_SHOTS)
    list(APPEND command --shot "${shot}:${actual_dir}/${name}_${shot}.png")
endforeach()
set(sound "${actual_dir}/${name}.wav")
file(REMOVE "${sound}")
if(SCENE_MUSIC)
    list(APPEND command --audio "${sound}")
endif()
if(SCENE_ARGS)
    list(APPEND command -- ${SCENE_ARGS})
endif()
string(JOIN " " shown ${command})
message(STATUS "${shown}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scene ${name}: nightlark-run ended with ${status}")
endif()

# The music check: every second between the two frames must carry music.
set(failures "")
if(SCENE_MUSIC)
    list(GET SCENE_MUSIC 0 music_from)
    list(GET SCENE_MUSIC 1 music_to)
    # The boot text's frames cost no time; after them each frame is 35 ms of the run's clock.
    math(EXPR from_ms "(${music_from} - ${SCENE_BOOT_FRAMES}) * 35")
    math(EXPR to_ms "(${music_to} - ${SCENE_BOOT_FRAMES}) * 35")
    execute_process(COMMAND "${SCENE_SOUND_LEVEL}" "${sound}" ${from_ms} ${to_ms} ${SCENE_MUSIC_RMS}
                    RESULT_VARIABLE loud OUTPUT_VARIABLE levels ERROR_VARIABLE levels)
    if(NOT loud EQUAL 0)
        string(APPEND failures "\n  music from frame ${music_from} to ${music_to} "
               "(${from_ms}..${to_ms} ms of ${sound}), minimum RMS ${SCENE_MUSIC_RMS}:\n${levels}")
    endif()
endif()

# Reports are kept as text, not lists: the comparison's own words may hold semicolons.
set(updated "")
foreach(shot IN LISTS SCENE_SHOTS)
    set(actual "${actual_dir}/${name}_${shot}.png")
    set(expected "${SCENE_EXPECTED_DIR}/${name}_${shot}.png")
    if(NOT EXISTS "${expected}")
        if(update)
            file(COPY_FILE "${actual}" "${expected}")
            list(APPEND updated "new      ${expected}")
        else()
            string(APPEND failures "\n  frame ${shot}: no expected picture ${expected}")
        endif()
        continue()
    endif()
    execute_process(COMMAND "${SCENE_COMPARE}" --tolerance "${SCENE_TOLERANCE}" "${expected}" "${actual}"
                    RESULT_VARIABLE same OUTPUT_VARIABLE report ERROR_VARIABLE report)
    if(same EQUAL 0)
        continue()
    elseif(same EQUAL 1 AND update)
        file(COPY_FILE "${actual}" "${expected}")
        list(APPEND updated "changed  ${expected}")
    elseif(same EQUAL 1)
        string(STRIP "${report}" report)
        string(APPEND failures "\n  frame ${shot}: ${report}")
    else()
        string(STRIP "${report}" report)
        string(APPEND failures "\n  frame ${shot}: the comparison failed: ${report}")
    endif()
endforeach()

if(updated)
    string(JOIN "\n" lines ${updated})
    file(WRITE "${updated_list}" "${lines}\n")
    message(STATUS "scene ${name}: expected frames written, look at them before committing:\n${lines}")
elseif(update)
    message(STATUS "scene ${name}: every frame as expected, nothing written")
endif()
if(failures)
    # Printed as is (a fatal error's text gets re-wrapped), then the failure itself.
    message("scene ${name}:${failures}\n"
        "To write the expected frames from this run (after a deliberate change, or for a new "
        "scene), then look at each before committing:\n"
        "  scripts/update-expected ${name}\n"
        "or: NL_UPDATE_EXPECTED=1 ctest --test-dir ${SCENE_BUILD_DIR} -R '^e2e_scene_${name}$'")
    message(FATAL_ERROR "scene ${name} does not match its expected frames")
endif()

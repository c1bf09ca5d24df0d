# The game's scene tests; see E2EScenes.cmake for nl_add_e2e_scene. Expected frames live in
# tests/e2e/expected/<name>_<frame>.png; scripts/update-expected <name> writes them.

# Start-up: the boot text grows by one step a frame (frames 1..5), then a new game enters the
# town with the cut-in over it (frame 6 on); frame 40 is the field after the cut-in.
nl_add_e2e_scene(NAME boot FRAMES 40 SHOTS 1 2 3 4 5 6 40)

# The same with the frequent-encounters switch: the encounter line of step 2 changes.
nl_add_e2e_scene(NAME boot_frequent FRAMES 6 SHOTS 2 6 ARGS -E)

# The game's scene tests; see E2EScenes.cmake for nl_add_e2e_scene. Expected frames live in
# tests/e2e/expected/<name>_<frame>.png; scripts/update-expected <name> writes them.

# Start-up: the boot text grows by one step a frame (frames 1..5), then the title mode takes
# over (frame 6 on); frame 40 is well into the main loop.
nl_add_e2e_scene(NAME boot FRAMES 40 SHOTS 1 2 3 4 5 6 40)

# The same with the frequent-encounters switch: the encounter line of step 2 changes.
nl_add_e2e_scene(NAME boot_frequent FRAMES 6 SHOTS 2 6 ARGS -E)

# The window look over the night-sea picture (a test-only driver, until scripts show windows in
# the game): a conversation sliding in with its portraits fading in (frames 6-8) and resting
# with the next-page arrow (20), the second conversation (45), a menu with the rocking and the
# faded hand (60) and the notice box in both of its insides (75, 84).
nl_add_e2e_scene(NAME window_scene RUNNER window-scene-run SCRIPT window_scene/window_scene.txt
                 FRAMES 100 SHOTS 6 7 8 20 45 60 75 84)

# A battle started by the runner with the streak opening: the appearance message (8), しば's
# command choice with the hand and, □ held, the HP gauges (24), みなみ's blow with its animation
# and popup on the cat (127), the victory message over the fading cat (306) and the spoils in
# the tall window (320).
nl_add_e2e_scene(NAME battle_stray_cat SCRIPT scripts/battle_gauges.txt FRAMES 320
                 SHOTS 8 24 127 306 320 ARGS --battle 1 --members 4 --opening 2)

# みなみ alone against the tower's master with the red opening: its appearance (8), its blow
# on her with the hurt pose (17), the wipe-out over the pulsing acting enemy (38) and the retry
# prompt with the hand on "あります!" (46).
nl_add_e2e_scene(NAME battle_defeat SCRIPT scripts/battle_confirm.txt FRAMES 46 SHOTS 8 17 38 46
                 ARGS --battle 74 --members 1 --opening 1)

# The game's scene tests; see E2EScenes.cmake for nl_add_e2e_scene. Expected frames live in
# tests/e2e/expected/<name>_<frame>.png; scripts/update-expected <name> writes them. Every scene
# but the boot scenes begins a new game right after start-up (--new-game, --start or --battle),
# so a new first screen of the game changes only the boot scenes' frames.

# Start-up: the boot text grows by one step a frame (frames 1..5), then a new game enters the
# town with the cut-in over it (frame 6 on); frame 40 is the field after the cut-in.
nl_add_e2e_scene(NAME boot FRAMES 40 SHOTS 1 2 3 4 5 6 40)

# The same with the frequent-encounters switch: the encounter line of step 2 changes.
nl_add_e2e_scene(NAME boot_frequent FRAMES 6 SHOTS 2 6 ARGS -E)

# The window look over the night-sea picture (a test-only driver, until scripts show windows in
# the game): a conversation sliding in with its portraits fading in (frames 6-8) and resting
# with the next-page arrow (20), the second conversation (45), a menu with the rocking and the
# faded hand (60) and the notice box in both of its insides (75, 84).
nl_add_e2e_scene(NAME window_scene RUNNER window-scene-run SCRIPT window_scene/window_scene.txt
                 FRAMES 100 SHOTS 6 7 8 20 45 60 75 84)

# A battle started by the runner once the new game's town is on screen (its opening talk
# closed by the first ○ presses), with the plain opening: the blurred town between its side
# panels with the appearance message (44), the first-strike message (56), しば's command choice
# (66), his target with □ held, so the HP gauges show (78), みなみ's blow with its animation and
# popup (127), the victory message over the fading cat (264) and the town again (280).
nl_add_e2e_scene(NAME battle_stray_cat SCRIPT scripts/battle_gauges.txt FRAMES 280
                 SHOTS 44 56 66 78 127 264 280 ARGS --battle 1 --members 4)

# みなみ alone against the tower's master with the red opening over the town: its appearance
# (42), its blow on her with the hurt pose and popup (60), the wipe-out under the acting
# enemy's dark pulse (76), the retry prompt over the field with the hand on "あります!" (88) and
# the same battle starting again (96).
nl_add_e2e_scene(NAME battle_defeat SCRIPT scripts/battle_confirm.txt FRAMES 96
                 SHOTS 42 60 76 88 96 ARGS --battle 74 --members 1 --opening 1)

# The first places from fixed spots: the plaza where a new game starts, after its opening talk
# (118); under the town gate's arch, drawn over the walker (232); the overworld at the town's
# exit (340) and with the radar that W turns on (356).
nl_add_e2e_scene(NAME field_views SCRIPT scripts/field_views.txt FRAMES 356 SHOTS 118 232 340 356
                 ARGS --new-game)

# A walk through the town: the mayor's talk (162), みなみ's home entered by its door (440), the
# loft chest's gift (472) and the chest open behind her (545), and the town again outside the
# home's door (700).
nl_add_e2e_scene(NAME town_walk SCRIPT scripts/town_walk.txt FRAMES 700
                 SHOTS 162 440 472 545 700 ARGS --new-game)

# From the plaza to the forest (1,000 frames): a random battle on the overworld when the
# encounter countdown runs out, with the stray cat's appearance (512), みなみ's command choice
# (522), the cat's bite with its popup (560) and the victory message (622); the overworld
# again (700), near the forest's marker (900) and the forest's greeting (1000).
nl_add_e2e_scene(NAME island_walk SCRIPT scripts/island_walk.txt FRAMES 1000
                 SHOTS 512 522 560 622 700 900 1000 ARGS --new-game)

# The thug's scripted battle from the town's story: his challenge (222), the battle with the red
# opening (260), his なぐる with its popup (300), みなみ's ブレイク (350), the retry prompt after
# she falls (450), his parting words after the second round (640) and the beach without him
# (700).
nl_add_e2e_scene(NAME thug_battle SCRIPT scripts/thug_battle.txt FRAMES 700 SEED 5
                 SHOTS 222 260 300 350 450 640 700 ARGS --new-game)

# しば joins in the forest, the new game begun beside him (--start): the forest's greeting (55),
# his first words with his portrait (100), both portraits (140), the joining (230) and the pond
# without him afterwards (300).
nl_add_e2e_scene(NAME shiba_joins SCRIPT scripts/shiba_joins.txt FRAMES 300
                 SHOTS 55 100 140 230 300 ARGS --start 35,100,91)

# The battle theme from the appearance to the victory, listened to in the run's sound: みなみ
# alone against the stray cat, with the appearance message (44) and the command list (200)
# left alone for three seconds each, so that only music can fill them. The command list shows
# the PP cost and the ESP cards' uses left in their colours; the victory message (335) comes
# after the music stops.
nl_add_e2e_scene(NAME battle_music SCRIPT scripts/battle_music.txt FRAMES 340
                 SHOTS 44 200 335 MUSIC 44 250 ARGS --battle 1 --members 1)

# ようすをみる, the fixed command of slot 11: Down past みなみ's four commands through the empty
# slots (100) to it (130), chosen with ○ and aimed at herself (150), used (170), and the list
# on her next turn with the cursor still on it (240).
nl_add_e2e_scene(NAME battle_wait_command SCRIPT scripts/battle_wait_command.txt FRAMES 240
                 SHOTS 100 130 150 170 240 ARGS --battle 1 --members 1)

# Giving up after a defeat: the retry prompt with the hand on もうねぇよ (100), a new game in
# the town with its opening talk and the next-page arrow (128), and みなみ walking north over
# the plaza once the talk is over (280).
nl_add_e2e_scene(NAME give_up_new_game SCRIPT scripts/give_up_new_game.txt FRAMES 280
                 SHOTS 100 128 280 ARGS --battle 74 --members 1 --opening 1)

# The camp menu opened with △ on the plaza after the opening talk: the party overview with
# みなみ walking, the commands, money, steps and play time, and the place name as help (140);
# × closes it onto the same spot of the town, the field drawn again (180). The town's song plays
# on through the menu.
nl_add_e2e_scene(NAME camp_menu SCRIPT scripts/camp_menu.txt FRAMES 180 SHOTS 140 180
                 MUSIC 110 180 ARGS --new-game)

# A heal from the bag on a hurt member: みなみ back in the town after the stray cat's bite, with
# a good salve in the bag (--bag 2); the overview with her HP down (394), the bag with the
# salve in the colour of usable items (400), the target page over the bag (410), her HP full
# with the words of the heal in the help line (416), and the bag again, the salve spent (450).
nl_add_e2e_scene(NAME camp_menu_heal SCRIPT scripts/camp_menu_heal.txt FRAMES 450
                 SHOTS 394 400 410 416 450 ARGS --battle 1 --members 1 --bag 2)

# The camp menu's stock pages (the run puts the catalogue, the map and a salve in the bag): the
# ESP stock with the card みなみ took off (205) and its sort window on しょうひPP (225), the
# materials held (255) and all twenty (265), the jump list in the town, where neither teleporting
# nor registering is allowed (286), and the catalogue with the unseen items shown dim (340).
nl_add_e2e_scene(NAME camp_menu_pages SCRIPT scripts/camp_menu_pages.txt FRAMES 340
                 SHOTS 205 225 255 265 286 340 ARGS --new-game --bag 36,32,2)

# The camp menu with 32 items in the bag: みなみ's page with her slots and figures (150), the bag
# a screen down with its scroll bar moved (178) and the details of an entry under △ (194).
nl_add_e2e_scene(NAME camp_menu_bag SCRIPT scripts/camp_menu_bag.txt FRAMES 194
                 SHOTS 150 178 194
                 ARGS --new-game --bag 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32)

# The party of four in the camp menu, back in the town after the stray cat: the overview with
# all four walking (392), たいれつ with みなみ chosen and the hand on しば (424), and the two
# exchanged (434).
nl_add_e2e_scene(NAME camp_menu_party SCRIPT scripts/camp_menu_party.txt FRAMES 434
                 SHOTS 392 424 434 ARGS --battle 1 --members 4)

# The records page the records keeper opens (80), and the room again after × (110).
nl_add_e2e_scene(NAME records_page SCRIPT scripts/records_page.txt FRAMES 110 SHOTS 80 110
                 ARGS --start 43,25,44)

# みなみ's mother gives the island's map and the catalogue at the first talk (70); the bag with
# both (165) and the area map, drawn from the overworld with its places marked, over the whole
# screen (185).
nl_add_e2e_scene(NAME mother_gifts SCRIPT scripts/mother_gifts.txt FRAMES 185 SHOTS 70 165 185
                 ARGS --start 43,46,46)

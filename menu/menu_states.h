// The camp menu's pages (what is drawn) and states (which input is expected). Every state has
// one row in the state table (menu_state_table.cpp): its page, its input and its texts.
#pragma once

enum class MenuPage : int {
    Overview, // the party, the commands, ID cards, money, steps and play time
    Member,   // one member with the eleven slots
    Bag,      // the bag list
    Targets,  // whom an item is used on, over the captured picture
    AreaMap,  // the area map over the whole screen
};

// The states, in the order of the table's rows. The file list, shops, repair and crafting
// add their states (and pages) at the end.
enum MenuState : int {
    kRoot,               // the eight commands
    kChooseStatusMember, // のうりょく: whose slots
    kMemberSlots,        // use, exchange and take off a member's slots
    kBagList,            // アイテム: use, discard or exchange bag entries
    kChooseEquipMember,  // そうび: whose slots
    kEquipSlots,         // the slot to fill from the bag
    kBagForSlot,         // the bag entry that goes into the slot
    kChooseEspMember,    // ESP: whose slots
    kEspSlots,           // the slot to fill from the ESP stock
    kFormation,          // たいれつ: exchange two positions
    kBagCommands,        // つかう / すてる / せいとん
    kChooseTarget,       // whom the item in use is for
    kUseMessage,         // the use's words, for a moment
    kAreaMapShown,       // the area map until ○ or ×
    kMenuStateCount
};

// The camp menu's pages (what is drawn) and states (which input is expected). Every state has
// one row in the state table (menu_core.cpp): its page, its input and its texts.
#pragma once

enum class MenuPage : int {
    Overview,  // the party, the commands, ID cards, money, steps and play time
    Member,    // one member with the eleven slots
    Bag,       // the bag list
    Targets,   // whom an item is used on, over the captured picture
    AreaMap,   // the area map over the whole screen
    EspStock,  // the ESP cards waiting to be equipped
    Materials, // the crafting materials
    JumpList,  // the long-jump points
    Catalogue, // every item, by name, those seen named
    Records,   // the party's records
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
    kEspForSlot,         // the ESP card that goes into the slot
    kSortOrders,         // the eight orders of the ESP stock
    kManualOrder,        // exchanging ESP stock entries by hand
    kMaterialsHeld,      // ざいりょう: the materials the party has
    kMaterialsAll,       // all twenty, held or not
    kJumpCommands,       // JUMP: テレポート / とうろく / いれかえ
    kJumpList,           // the point to jump to, register or exchange
    kCatalogue,          // the catalogue opened by its item
    kRecords,            // the records page a script opens
    kMenuStateCount
};

// The main menu's popups, one line each, in the order the menu closes them (the home, which the social
// part builds, is closed after them). MENU_POPUP(Credits) stands for the builder of the popup's own
// file, `void BuildCredits(MainMenuContext& context)` in MenuCredits.cpp; MainMenuParts.h declares
// them and the scene builds them in this order. A new popup is its own file and one line here.
//
// No include guard: included once to declare the builders and once to call them, with MENU_POPUP
// defined each time.

MENU_POPUP(Inventory);
MENU_POPUP(Shop);
MENU_POPUP(Settings);
MENU_POPUP(ComingSoon);
MENU_POPUP(Credits);
MENU_POPUP(Goals);
MENU_POPUP(Stats);
MENU_POPUP(Farm);

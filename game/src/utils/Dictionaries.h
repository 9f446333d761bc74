/*
 * Gathers atlas file names and frame names as compile-time strings, one struct for each atlas.
 * Code takes the atlas from NAME_PLIST and a frame from the other constants of the same struct.
 * The compiler checks the constant's name but not the string, so a string that no longer matches
 * its asset shows up only when the game runs. Static constexpr members are implicitly inline, so
 * the header can be included in many places without separate definitions.
 */
#pragma once

namespace plumeo {

// The atlases, and the frames of each that the code asks for by name.

struct DictionaryBackground1900 {
    static constexpr const char* NAME_PLIST = "background_1900.plist";
    // This is a printf pattern, not a frame name: %i must be replaced by a number first, so that 2
    // gives "background_ingame/background_1900_2.png". The folder part differs from the atlas
    // name, so neither can be derived from the other.
    static constexpr const char* BACKGROUNDS = "background_ingame/background_1900_%i.png";
};

struct DictionaryBackgroundEarth {
    static constexpr const char* NAME_PLIST = "background_earth.plist";
    // The number is filled in as for the 1900 backgrounds.
    static constexpr const char* BACKGROUNDS = "background_ingame/background_earth_%i.png";
};

struct DictionaryBackgroundMars {
    static constexpr const char* NAME_PLIST = "background_mars.plist";
    static constexpr const char* BACKGROUNDS = "background_ingame/background_mars_%i.png";
};

struct DictionaryComponents {
    static constexpr const char* NAME_PLIST = "components.plist";
    static constexpr const char* ICON_VARA = "components/icon_vara.png";
    // The constant and the picture have different names here, so search for both when the frame is
    // renamed.
    static constexpr const char* MISSION_BADGE = "components/mission_brume.png";
    static constexpr const char* MISSION_BUTTON_DIAMOND = "components/mission_button_diamond.png";
    static constexpr const char* MISSION_CHECK = "components/mission_check.png";
    // The menu atlas has constants of the same names for its own stars, with other strings. The
    // struct's name decides which picture is meant, and the two are not interchangeable.
    static constexpr const char* MISSION_STAR_GREY = "components/mission_star_grey_white.png";
    static constexpr const char* MISSION_STAR_ORANGE = "components/mission_star_orange_white.png";
    static constexpr const char* PICTURE_FRIEND = "components/picture_friend.png";
    static constexpr const char* PLUMEO_WEEK = "components/plumeo_week.png";
    static constexpr const char* WEEK_CUP_1 = "components/week_cup_1.png";
    static constexpr const char* WEEK_CUP_2 = "components/week_cup_2.png";
    static constexpr const char* WEEK_CUP_3 = "components/week_cup_3.png";
};

struct DictionaryCredits {
    static constexpr const char* NAME_PLIST = "credits.plist";
    // The strings say "option" where the constants say "settings", for both the off and the on
    // picture.
    static constexpr const char* BUTTON_SETTINGS_OFF = "credits/button_option_off.png";
    static constexpr const char* BUTTON_SETTINGS_ON = "credits/button_option_on.png";
    static constexpr const char* DIALOG_VARA = "credits/dialog_vara.png";
    static constexpr const char* ICON_DIAMOND = "credits/diamond.png";
};

struct DictionaryGame {
    static constexpr const char* NAME_PLIST = "game.plist";
    static constexpr const char* PLUMEO_IDLE = "game/plumeo_idle.png";
    static constexpr const char* PLUMEO_IDLE_2 = "game/plumeo_idle_2.png";
    static constexpr const char* PLUMEO_HIT = "game/plumeo_hit.png";
    static constexpr const char* PLUMEO_HIT_2 = "game/plumeo_hit_2.png";
    // The first flying frame has no number in its string, while the second ends in _2. Building
    // these names from a counter would therefore miss the first.
    static constexpr const char* PLUMEO_FLY_1 = "game/plumeo_fly.png";
    static constexpr const char* PLUMEO_FLY_2 = "game/plumeo_fly_2.png";
    // The unnumbered slide is a frame of its own beside the numbered ones, which run from 1 to 6.
    static constexpr const char* PLUMEO_SLIDE = "game/plumeo_slide.png";
    static constexpr const char* PLUMEO_SLIDE_1 = "game/plumeo_slide_1.png";
    static constexpr const char* PLUMEO_SLIDE_2 = "game/plumeo_slide_2.png";
    static constexpr const char* PLUMEO_SLIDE_3 = "game/plumeo_slide_3.png";
    static constexpr const char* PLUMEO_SLIDE_4 = "game/plumeo_slide_4.png";
    static constexpr const char* PLUMEO_SLIDE_5 = "game/plumeo_slide_5.png";
    static constexpr const char* PLUMEO_SLIDE_6 = "game/plumeo_slide_6.png";
    static constexpr const char* PLUMEO_BOUNCE = "game/plumeo_bounce.png";
    static constexpr const char* PLUMEO_SEWER = "game/plumeo_sewer.png";
    static constexpr const char* PLUMEO_NAKED = "game/plumeo_naked.png";
    // This string lacks the "plumeo_" part that the other frames of this atlas have.
    static constexpr const char* PLUMEO_AILE = "game/aile.png";
};

// Only the atlas is named here. Frames of items are spelled out where they are used, as in the
// alien mask's table of faces.
struct DictionaryItems {
    static constexpr const char* NAME_PLIST = "items.plist";
};

struct DictionaryItemsIcons {
    static constexpr const char* NAME_PLIST = "items_icons.plist";
};

struct DictionaryMenu {
    static constexpr const char* NAME_PLIST = "menu.plist";
    static constexpr const char* MISSION_ARROW = "menu/mission_arrow.png";
    static constexpr const char* MISSION_HUD = "menu/mission_hud.png";
    static constexpr const char* MISSION_HUD_DIAMONDS = "menu/mission_hud_diamonds.png";
    static constexpr const char* MISSION_HUD_ORANGE = "menu/mission_hud_orange.png";
    // The string is spelled "gray" although the constant says GREY, and it must match the atlas as
    // it stands.
    static constexpr const char* MISSION_STAR_GREY = "menu/mission_star_gray.png";
    static constexpr const char* MISSION_STAR_ORANGE = "menu/mission_star_orange.png";
};

struct DictionaryMenuShop {
    static constexpr const char* NAME_PLIST = "menu_shop.plist";
    // The constant is singular and the file name plural.
    static constexpr const char* ICON_COIN = "menu_shop/icon_coins.png";
};

struct DictionaryMissions {
    static constexpr const char* NAME_PLIST = "missions.plist";
};

struct DictionarySpecificCollider {
    static constexpr const char* NAME_PLIST = "specific_collider.plist";
};

}  // namespace plumeo

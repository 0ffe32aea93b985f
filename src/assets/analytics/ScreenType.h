#pragma once

namespace PW {

/// Events report a screen by its enumerator's name.
enum class ScreenType {
    splash_screen,
    main_menu_screen,
    map_screen,
    paintshop_screen,
    minigame_screen,
    for_parents_screen,
    other_games_screen,
    Null,
    like_screen,
    calculator_screen,
    loading_screen,
    other_screen,
    channel_selector_screen,
    music_screen,
    video_player_screen,
    video_selector_screen,
    Game,
    Menu,
    Others
};

}  // namespace PW

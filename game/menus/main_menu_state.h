#pragma once

/// Which dialog situation the main menu is in. A state named after a decision is passed through once the dialog that
/// took it has faded.
enum class MainMenuState
{
    Main,
    Profiles,
    CreateProfile,
    CreateCancelled,
    RenameProfile,
    RenameEnded,
    ProfileSelected,
    DeleteProfile,
    DeleteEnded,
    ProfileCreated,
    Options,
    OptionsCancelled,
    OptionsConfirmed,
    Play,
    FirstProfile,
    FirstProfileCreated,
    FreePlay,
    Exit,
    ExitConfirmed,
    ExitCancelled,
    /// The notice about the saves; once it is closed, the state that it came before is entered.
    Notice,
    NoticeClosed,
    ModeCancelled,
    ModeConfirmed,
    Extras,
    ExtrasClosed,
    Gallery,
    GalleryClosed,
    ExtrasLockClosed,
    TrophyRoom,
    TrophyRoomClosed,
    TrophyOffer,
    TrophyBought,
    TrophyRefused,
    TrophyTooDear,
    TrophyErrorClosed,
};

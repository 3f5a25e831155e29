#pragma once

#include "game/chapter/fwd.h"

struct ChapterResources;

/// The stages of a chapter's start.
class CChapterLoader
{
public:
    explicit CChapterLoader(CPartGame& game);

    /// Loads the files, builds the interface and binds the logic. Pictures and sounds are left to `FinishLoading`.
    void Load();
    /// Makes them, behind the chapter's loading screen.
    void FinishLoading();

private:
    void PrepareLoadingScreen();
    int CountFiles(const char* kind) const;
    void LoadSprites();
    void LoadPlaces();
    void LoadParticles();
    void LoadFonts();
    void LoadSounds();
    void BuildInterface();
    void LoadLocations();
    void BindLogic();
    void DropLoadingPictures();

    CPartGame& m_game;
    IGameServices& m_app;
    ChapterResources& m_resources;
    /// As it stands in file names.
    int m_number;
};

#include "game/chapter/chapter_loader.h"

#include "engine/core/file_manager.h"
#include "engine/core/format.h"
#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/locale/locale_manager.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/logic_dump.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/common/game_services.h"
#include "game/common/item_groups.h"
#include "game/interface/inventory_panel.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/logic/logic_document.h"
#include "sdk/logic/message_persons.h"
#include "sdk/place/place_resource_holder.h"

using Engine::FormatString;

namespace
{

/// How long an effect may go without particles before it counts as finished.
constexpr float kEffectFinishDelay = 1.0f;

/// A missing file leaves a line in the log.
bool CanOpen(std::string_view path)
{
    return Engine::CFile().Open(path);
}

} // namespace

CChapterLoader::CChapterLoader(CPartGame& game)
    : m_game(game), m_app(game.GetApplication()), m_resources(game.GetResources()),
      m_number(game.GetChapterNumber() + 1)
{
}

void CChapterLoader::Load()
{
    PrepareLoadingScreen();
    m_game.GetLogic().LoadDocuments();
    LoadSprites();
    LoadPlaces();
    LoadParticles();
    LoadFonts();
    LoadSounds();
    BuildInterface();
    LoadLocations();
    BindLogic();
}

void CChapterLoader::PrepareLoadingScreen()
{
    const Engine::CString path = FormatString("place/chapter%i/loading.place", m_number);
    if (CanOpen(path))
    {
        const auto& place = m_resources.places.loading = m_resources.placeHolder->Load(path, PlaceLoadMode::Deferred);
        place->SetResident(true);
        place->SetSpriteFilesResident();
        place->SetFlagOnSpriteLists();
    }
    m_app.RunLoadingJob(false);
}

int CChapterLoader::CountFiles(const char* kind) const
{
    int count = 0;
    while (CanOpen(FormatString("place/chapter%i/%s%i.place", m_number, kind, count + 1)))
        ++count;
    return count;
}

void CChapterLoader::LoadSprites()
{
    const auto load = [&](std::string_view path) { return m_resources.spriteHolder->LoadSprites(path); };
    auto& sprites = m_resources.sprites;
    sprites.game = load("spr/game.spr");
    sprites.items = load(FormatString("spr/chapter%i/items.spr", m_number));
    sprites.common = load("spr/common.spr");
    sprites.fonts = load("spr/fonts.spr");
    sprites.notebook = load("spr/notebook_common.spr");
    sprites.minigame = load("spr/minigame.spr");
    if (m_app.IsCollectorsEdition())
        sprites.guide = load("spr/strategy_guide_common.spr");

    // The praise of a solved lock is drawn from its plate's library over whatever location it stands on.
    m_resources.itemSprites = {sprites.game->GetName(), sprites.items->GetName(), sprites.common->GetName(),
                               sprites.minigame->GetName()};
    m_resources.inventoryItemScale = m_game.GetSettings().GetFloat("inventory_item_scale");
}

void CChapterLoader::LoadPlaces()
{
    const auto load = [&](std::string_view path) {
        return m_resources.placeHolder->Load(path, PlaceLoadMode::Deferred);
    };
    auto& places = m_resources.places;
    places.game = load("place/game.place");
    places.common = load("place/common.place");
    places.options = load("place/options.place");
    places.map = load(FormatString("place/chapter%i/map.place", m_number));
    if (const Engine::CString path = FormatString("place/chapter%i/animations.place", m_number); CanOpen(path))
        places.animations = load(path);
    places.notebook = load("place/notebook.place");
    if (m_app.IsCollectorsEdition())
        places.guide = load("place/strategy_guide.place");
    places.characterFront = load("place/character_front.place");
}

void CChapterLoader::LoadParticles()
{
    const auto load = [&](std::string_view path) {
        const auto file = m_resources.interfaceParticles->LoadFile(path);
        file->SetFinishDelay(kEffectFinishDelay);
        return file;
    };
    auto& particles = m_resources.particles;
    particles.chapterObjects = load(FormatString("glim/chapter%i/objects.glim", m_number));
    particles.objects = load("glim/objects.glim");
    particles.location = load("glim/in-game-created.glim");
    particles.screen = load("glim/in-game-created-abs.glim");
    particles.inventory = load("glim/in-game-created-inventory.glim");
    particles.map = load("glim/map.glim");
}

void CChapterLoader::LoadFonts()
{
    const auto load = [&](std::string_view id) {
        return m_app.GetGraphics().CreateFont(*m_resources.sprites.fonts, m_app.GetLocaleManager().FindFont(id));
    };
    auto& fonts = m_resources.fonts;
    fonts.small = load("small");
    fonts.large = load("large");
    fonts.medium = load("medium");
    fonts.debug = load("debug");
    fonts.smallWhite = load("small-white");
    fonts.smallGreen = load("small-green");
    fonts.smallYellow = load("small-yellow");
    fonts.fraction = load("fraction");
}

void CChapterLoader::LoadSounds()
{
    const auto load = [&](std::string_view name) {
        const auto part = m_app.GetSoundPart(name);
        part->Update(true);
        return part;
    };
    m_resources.chapterSounds = load(FormatString("chapter%i", m_number));
    m_resources.gameSounds = load("game");
}

void CChapterLoader::BuildInterface()
{
    m_game.GetInventoryPanel().Load();
    m_game.GetView().ComputeInterfaceView();
    m_game.GetBooks().Load();
    m_game.GetHud().Load();
    m_game.GetPauseMenu().Load();
}

void CChapterLoader::LoadLocations()
{
    const int lastLocation = CountFiles("location");
    const int lastScene = CountFiles("ho");
    for (int number = 0; number <= lastLocation; ++number)
        m_game.GetLocations().LoadLocation(number, false);
    for (int number = 1; number <= lastScene; ++number)
        m_game.GetLocations().LoadLocation(number, true);
}

void CChapterLoader::BindLogic()
{
    CQuestObjectList& objects = m_game.GetQuestObjects();
    LogicSDK::CLogicDocument& document = m_game.GetLogic().GetDocument();
    m_game.GetLogic().CreateHandlers();
    objects.RejectSharedPlaceObjects();
    objects.ReadBlocks();
    DumpDialogs(m_game);
    LogicSDK::ConnectMessagePersons(document.GetController(), document);
    objects.Sort();

    for (CLocation* location : m_game.GetLocations().GetAll())
    {
        if (location->IsHiddenObjectScene())
            location->SnapshotVisibility();
    }
    m_game.GetLocations().LinkLocations();

    // The init blocks may set off anything that a connection can, so all that it could touch is there first.
    m_game.GetMapScreen().Load();
    m_game.GetLogicRunner().FireInitBlocks();
    m_game.GetTutorialBalloon().Load();
    m_game.GetHud().Show();
}

void CChapterLoader::FinishLoading()
{
    // The word before the name, so that content lacking both is told of the word first.
    const Engine::CString word = m_game.GetText("CHAPTER");
    const Engine::CString title = m_game.GetText(FormatString("CHAPTER%i_MAP_TITLE", m_number));
    const int position = std::max(m_game.GetChapterPosition(), 0);
    m_app.SetLoadingTitle(FormatString("%s %i. %s", word, position, title));
    if (m_resources.places.loading)
        m_app.SetLoadingPlace(m_resources.places.loading.Get());

    m_app.RunLoadingJob(true);
    if (m_resources.places.loading)
        DropLoadingPictures();

    m_app.SetLoadingTitle("");
    m_app.SetLoadingPlace(nullptr);
}

void CChapterLoader::DropLoadingPictures()
{
    // A library that the chapter itself draws from has to stay, whatever it is called.
    const auto& shared = m_resources.placeHolder->GetFiles();
    for (Engine::Graphics::CSprFile* file : m_resources.places.loading->GetSpriteFiles())
    {
        const bool inUse = std::ranges::any_of(shared, [&](const auto& place) {
            return place != m_resources.places.loading && ItemGroups::Contains(*place, *file);
        });
        if (!inUse && file->GetName().Find("chapter") >= 0)
            ItemGroups::DisableUnlessNamed(*file, m_resources.itemSprites);
    }
    m_app.RunLoadingJob(false);
}

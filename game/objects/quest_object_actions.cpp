// What the connections of the logic do to a quest object.

#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/logic_event.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/person_view.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/notebook_pages.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/place_layer_node.h"

using namespace Engine;
using LogicSDK::ConnectorFlag;

namespace
{
constexpr float kDefaultParticleFadeTime = 10.0f;

/// One connection at work on one object.
class ObjectAction
{
public:
    ObjectAction(CQuestObject& object, const LogicEvent& event)
        : m_game(object.GetGame()), m_object(object), m_event(event), m_connector(event.connection->GetProperties()),
          m_flags(LogicBlock::GetConnectorFlags(*event.connection)), m_fadeTime(event.fadeTime)
    {
    }

    void Run()
    {
        if (m_object.settings.notebook)
            WriteIntoNotebook();
        const bool changesVisibility = !m_object.settings.person || CountPerson();
        if (m_object.IsParticleObject())
            SwitchParticles();
        else if (changesVisibility)
            ShowOrHide();

        if (m_flags.Has(ConnectorFlag::CountUp))
            CountUp();
        if (m_flags.Has(ConnectorFlag::CountDown))
            CountDown();
        if (m_flags.Has({ConnectorFlag::Activate, ConnectorFlag::Deactivate}))
            m_object.enabled = !m_flags.Has(ConnectorFlag::Deactivate);
        if (m_flags.Has(ConnectorFlag::Pickup))
            PickUp();
    }

private:
    bool Shows() const { return m_flags.Has(ConnectorFlag::Show); }
    bool Hides() const { return m_flags.Has(ConnectorFlag::Hide); }

    void WriteIntoNotebook() const
    {
        NoteBookPages& notebook = m_game.GetBooks().GetNoteBookPages();
        const CPlaceObjectNode& group = m_object.GetPlaceObject().AsGroup();
        const CString& pageName = group.GetLayerNode()->GetName();
        const CSettings& block = m_object.GetBlockProperties();

        if (NoteBookPage* page = notebook.FindPage(pageName))
        {
            constexpr std::string_view kSheet = "AddPlaceObjectToPage";
            notebook.FillNoteBookEntry(
                block.Has(kSheet) ? page->GetEntry(block.GetInt(kSheet)) : page->AddEntry(group.GetName()), group);
        }
        if (Shows())
            AnnounceSheet(notebook, pageName);
        if (Hides())
            notebook.news = false;

        if (block.Has("SetNoteBookLayer"))
            notebook.SetCurrentPageIndex(block.GetInt("SetNoteBookLayer"));
        if (NoteBookPage* page = notebook.GetCurrentPage(); page && block.Has("SetNoteBookPage"))
            page->SetFirstShown(block.GetInt("SetNoteBookPage"));
    }

    void AnnounceSheet(NoteBookPages& notebook, std::string_view pageName) const
    {
        notebook.SetCurrentPage(pageName);
        if (NoteBookPage* page = notebook.GetCurrentPage())
            page->TurnToNewestSheet();
        if (!m_object.settings.dontShowNotebook)
            notebook.news = true;
        if (m_object.settings.showNotebookGlim && m_game.GetClock().HasStarted())
            m_game.GetEffects().CreateInGameEffect("book",
                                                   m_game.GetHud().GetControlCenter(HudControl::Notebook).ToVector2());
    }

    /// True when the place object comes and goes with the person.
    bool CountPerson()
    {
        const bool force = m_connector.GetOr("ForceShowHidePerson", false);
        if (!force && (Shows() || Hides()))
            m_fadeTime = m_game.GetSettings().GetFloat("person_fade_time");
        if (Shows())
            m_game.GetPersonView().AddPerson();
        if (Hides())
            m_game.GetPersonView().RemovePerson();
        return force || m_object.settings.heroPerson;
    }

    void SwitchParticles() const
    {
        CPlaceGlimNode& emitter = m_object.GetPlaceObject().AsGlimObject();
        if (Shows())
        {
            emitter.SetEmitting(true);
            m_object.Show();
        }
        if (!Hides())
            return;

        if (m_connector.GetOr("HideGlimWithoutFade", false))
            emitter.ResetEmissions();
        if (m_event.forced)
            m_object.Hide();
        emitter.SetEmitting(false);
        m_game.GetLogicTasks().AddFadeTask(m_object, FadeDirection::Out,
                                           m_connector.GetOr("FadeTime", kDefaultParticleFadeTime), true);
    }

    void ShowOrHide() const
    {
        if (m_fadeTime == 0)
        {
            if (Shows())
                m_object.Show();
            if (Hides())
                m_object.Hide();
        }
        else if (Shows() || Hides())
            m_game.GetLogicTasks().AddFadeTask(m_object, Hides() ? FadeDirection::Out : FadeDirection::In, m_fadeTime);
    }

    void CountUp() const
    {
        UnitCounter& counter = m_object.counter;
        if (counter.value < std::numeric_limits<int32_t>::max())
            ++counter.value;
        if (counter.value == std::ssize(m_object.countedUnits))
            counter.complete = true;
        if (counter.pulse == 0)
            counter.pulse = 1.0f;
    }

    void CountDown() const
    {
        CInventoryPanel& panel = m_game.GetInventoryPanel();
        int32_t& value = m_object.counter.value;
        if (value > std::numeric_limits<int32_t>::min())
            --value;
        if (value == 0)
        {
            panel.Deselect(false);
            panel.RemoveObject(m_object);
        }
        else if (panel.GetSelected() == &m_object && !m_connector.GetOr("DontClearSelection", false))
            panel.Deselect(false);
    }

    void PickUp() const
    {
        if (!m_object.settings.classicHiddenObject && !m_object.GetBlockProperties().Has("DontPickup"))
            m_game.GetLogicRunner().FlyHiddenPartToInventory(m_object, !m_event.quiet, false, m_event.extra);
    }

    CPartGame& m_game;
    CQuestObject& m_object;
    const LogicEvent& m_event;
    const CSettings& m_connector;
    LogicSDK::ConnectorFlags m_flags;
    float m_fadeTime;
};
} // namespace

void CQuestObject::OnObjectBlockAction(const LogicEvent& action)
{
    m_block->MarkReached();
    RequestChapterRecheck();
    if (action.connection)
        ObjectAction(*this, action).Run();
}

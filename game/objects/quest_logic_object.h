#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "game/chapter/fwd.h"
#include "game/chapter/hint_target.h"

#include <optional>
#include <string_view>
#include <vector>

class CQuestSkipButtonObject;

/// A quest object has changed. Each sending class derives a type of its own, which locks tell by dynamic_cast.
struct QuestObjectEvent
{
    explicit QuestObjectEvent(CQuestObject& from, bool isMatched = false) : sender(from), matched(isMatched) {}
    virtual ~QuestObjectEvent() = default;

    CQuestObject& sender;
    /// The object now stands at its right setting.
    bool matched;
};

/// Hands the event to the open lock of the current location, unless there is none or it is solved.
void NotifyLocationLogicObject(const CPartGame& game, const QuestObjectEvent& event);

/// A click that automatic play makes in place of the mouse.
struct InjectedInput
{
    bool clicked = false;
    /// In location coordinates.
    Engine::CVector2 cursor{};
};

/// The base of the locks: small puzzles that run inside a location, started by an action-object block.
/// A lock class registers with `.Base<CQuestLogicObject>()` and
/// `.Constructor<CPartGame*, LogicSDK::CLogicBlock*>("pPartGame", "pActionObjectBlock")`.
class CQuestLogicObject : public Engine::CReferenced
{
public:
    CQuestLogicObject(CPartGame* game, LogicSDK::CLogicBlock* block);
    ~CQuestLogicObject() override;

    LogicSDK::CLogicBlock& GetBlock() const { return m_block; }
    bool IsSolved() const { return m_solved; }
    /// The move that wins it has been made, though the lock may still be showing it before it is solved: the win is
    /// praised from here.
    virtual bool IsWon() const { return IsSolved(); }
    void SetSolved() { m_solved = true; }
    bool IsSkipped() const { return m_skipped; }
    /// Solves it too.
    void SetSkipped() { m_solved = m_skipped = true; }
    /// Once solved it stays in view until the player leaves.
    bool IsKeptUntilExit() const { return m_keepUntilExit; }
    /// Seconds of play while it was unsolved.
    double GetElapsed() const { return m_elapsed; }
    /// Before each Update; empty lets the lock read the mouse.
    void SetInput(const std::optional<InjectedInput>& input) { m_input = input; }

    /// Reads the block and finds the lock's objects. Faulty content throws Engine::CException.
    virtual void Start(CActionObjectBlockHandler& handler) = 0;
    virtual void OnQuestObjectEvent(const QuestObjectEvent& event) = 0;
    /// True when it has used the step's click.
    virtual bool Update(double time, double step);
    /// No lock has a name of its own; the chapter goes by the block's.
    virtual Engine::CString GetName() const { return {}; }
    /// Reads into a lock that has been started.
    virtual void Serialize(Engine::CArchive& archive);
    virtual void Draw(float /*alpha*/, Engine::Graphics::CDrawList& /*list*/) {}
    /// A solved lock gets no more steps, yet a skip or automatic play may solve it while something of it moves. That
    /// comes to rest here: called once it is solved, then each step for as long as it stays in view.
    virtual void Settle() {}
    /// The player is about to leave the unsolved lock.
    virtual void OnLocationChanged() {}
    /// The player has left the unsolved lock's location.
    virtual void OnLeaveLocation() {}
    /// The player has come to the unsolved lock's location: the time to hand back what was left lying in it.
    virtual void OnEnterLocation() {}
    /// The game is about to be saved with the lock unsolved: a move that it still shows goes into the record now. The
    /// game may go on after the save (the map's does), so what this leaves must play on as well as load.
    virtual void OnSave() {}

    /// Adds targets of that priority; true when it added any. `forSkip` is set when automatic play asks.
    virtual bool GetHint(int priority, HintTargets& targets, bool forSkip);
    virtual void SkipStep(double /*time*/, double /*step*/) {}
    /// A skip, and any move of automatic play, solves it at once.
    virtual bool IsSolvedBySkip() const { return true; }
    /// Where that is not so, the skip button still does.
    virtual bool IsSolvedBySkipButton() const { return false; }
    /// A move that the lock takes, its win among them: the miss that it said last no longer holds, and goes if it still
    /// stands. Any other remark that has come since stays.
    void TakeBackMiss() const;
    /// Puts away its close-up's Skip, where there is one. A won lock has nothing left to skip, though it may play its
    /// win out for a while before it is solved: a Skip that stood lit beside the praise would offer what is done.
    void HideSkipButton() const;

    /// For the mini-games, with the application that they hold: the middle button went down since the last input
    /// update. Unlike a lock's own click it heeds neither a busy chapter nor automatic play.
    static bool IsMiddleButtonPressed(const IGameServices& app);

protected:
    /// The step's left press, where the room takes it.
    bool IsClicked() const;
    /// The left button came up after a press that the room took.
    bool IsReleased() const;
    /// The click has set something of the lock going, or will at the release: the chapter takes it for no miss,
    /// though it reached no quest object. A click for which Update returns true counts as answered without it.
    void AnswerClick() const;
    /// Takes a thing that the player used on the lock off the panel, as the lock sets it in its place. That is the
    /// player moving on, as a use that the story takes is: a remark still up, which may ask for this very use, goes.
    void TakeUsedThing(const CQuestObject& item) const;
    /// In location coordinates.
    Engine::CVector2 GetCursor() const;
    /// The pointer, or the picture of the thing carried, lies over that area, in location coordinates: as the room
    /// finds what a carried thing is used on.
    bool IsOver(const Engine::CRectF& area) const;
    /// The logic has allowed the lock to be completed.
    bool IsBlockEnabled() const;
    void FadeQuestObject(bool show, CQuestObject& object, double seconds) const;
    /// A move that the lock refuses without showing it, or whose miss its art alone may not show plainly, is answered
    /// on the message line with the block's "MissMessageTextID", where it has one.
    void SayMiss() const;
    /// For a lock whose round repeats: the plate "count" of the layer "bg" shows how many rounds are done, in the
    /// block's "CountTextID" ("%d of %d"). Without either, nothing counts them. Called from Start.
    void FindCountPlate();
    /// Writes `done` of `total` on the plate, over whatever the list holds so far.
    void DrawCount(float alpha, Engine::Graphics::CDrawList& list, int done, int total) const;

    const Engine::CSettings& GetProperties() const;
    /// The block's "PlaceFile".
    CPlaceFile& GetPlaceFile() const;
    /// The notebook sheet that the lock's hint opens.
    const Engine::CString& GetActivePageName() const;

    /// Throws Engine::CException with the block's name before the complaint.
    [[noreturn]] void Refuse(std::string_view complaint) const;

    /// The quest object of a place object, or null.
    CQuestObject* FindQuestObject(const CPlaceObjectNode& node) const;

    // These lookups give null where the place object has no quest object, and refuse one that is no T. A lock that
    // finds nothing there plays on without it, and can then only be skipped.
    template <class T = CQuestObject>
    T* FindQuestObjectOf(const CPlaceObjectNode& node) const
    {
        CQuestObject* object = FindQuestObject(node);
        T* typed = dynamic_cast<T*>(object);
        if (object && !typed)
            RefuseObject(node);
        return typed;
    }
    /// The one that a property of the block refers to, such as "CustomParamMain1".
    template <class T = CQuestObject>
    T* FindObjectOfProperty(std::string_view property) const
    {
        return FindQuestObjectOf<T>(GetNodeOfProperty(property));
    }
    /// Where the thing in hand must be for AnswerThroughObjectOfProperty to answer it.
    enum class AnswerReach
    {
        Anywhere,
        /// Over the answering object, as IsOver finds.
        OverTheObject,
    };
    /// Answers the thing in hand as though it had been used on the object that a property of the block refers to: with
    /// the story's line for it there, or as that object answers a thing it has no use for. True when it did; false,
    /// with nothing done, where the block lacks the property, its place object has no quest object, or the reach is
    /// not met.
    bool AnswerThroughObjectOfProperty(std::string_view property, double time, double step,
                                       AnswerReach reach = AnswerReach::Anywhere) const;
    /// Of a lock's block: the object that answers a thing from the panel that the lock has no use for.
    static constexpr std::string_view kRefusalProperty = "RefusalObject";
    /// The block has "CustomParamObj<number>".
    bool HasListedObject(int number) const;
    /// Of "CustomParamObj<number>", which must be there.
    template <class T = CQuestObject>
    T* FindListedObject(int number) const
    {
        return FindObjectOfProperty<T>(GetListedProperty(number));
    }
    /// Of "CustomParamObj1", "CustomParamObj2"... up to the first that is missing.
    template <class T = CQuestObject>
    std::vector<T*> FindListedObjects() const
    {
        std::vector<T*> objects;
        for (int number = 1; HasListedObject(number); ++number)
            objects.push_back(FindListedObject<T>(number));
        return objects;
    }
    /// The quest object of "skip" in the place file's layer "bg", or null when the chapter made none for it; the layer
    /// and the place object must be there.
    CQuestSkipButtonObject* FindSkipButton() const;

    // The checked lookups refuse a quest object that is missing or no T.
    template <class T = CQuestObject>
    T& GetQuestObject(const CPlaceObjectNode& node) const
    {
        T* object = dynamic_cast<T*>(FindQuestObject(node));
        if (!object)
            RefuseObject(node);
        return *object;
    }
    /// By the name of its place object, anywhere in the chapter.
    template <class T = CQuestObject>
    T& GetNamedObject(std::string_view name) const
    {
        return GetQuestObject<T>(GetNodeOfNamedObject(name));
    }
    /// The one that a property of the block refers to, such as "CustomParamMain1".
    template <class T = CQuestObject>
    T& GetObjectOfProperty(std::string_view property) const
    {
        return GetQuestObject<T>(GetNodeOfProperty(property));
    }
    /// Of "CustomParamObj<number>".
    template <class T = CQuestObject>
    T& GetListedObject(int number) const
    {
        return GetObjectOfProperty<T>(GetListedProperty(number));
    }
    /// A layer of the place file, which must hold that many objects or more.
    CPlaceLayerNode& GetLayer(std::string_view name, int minObjects = 0) const;
    /// For an index from a block or a saved game, which must lie from `first` up to, but not at, `end`.
    int CheckIndex(std::string_view what, int index, int end, int first = 0) const;

    static CHintTarget HintAtObject(int priority, CQuestObject& object);
    static CHintTarget HintAtWholeLock(int priority);
    static CHintTarget HintAtSkipStep(int priority);
    static CHintTarget HintAtPoint(int priority, const Engine::CVector2& point, CQuestObject* objectToUse);
    static CHintTarget HintAtSheet(int priority, std::string_view sheetName);

    CPartGame& m_game;

private:
    static Engine::CString GetListedProperty(int number);
    CPlaceObjectNode& GetNodeOfProperty(std::string_view property) const;
    CPlaceObjectNode& GetNodeOfNamedObject(std::string_view name) const;
    [[noreturn]] void RefuseObject(const CPlaceObjectNode& node) const;

    LogicSDK::CLogicBlock& m_block;
    bool m_solved = false;
    bool m_skipped = false;
    bool m_keepUntilExit;
    std::optional<InjectedInput> m_input;
    double m_elapsed = 0;
    /// The words of the last miss said, until a right move takes them back.
    mutable Engine::CString m_saidMiss;
    const CPlaceObjectNode* m_countPlate = nullptr;
    Engine::CString m_countFormat;
    /// Looked up at its first use; the chapter keeps the file.
    mutable CPlaceFile* m_place = nullptr;
};

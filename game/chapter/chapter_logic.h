#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

#include <memory>
#include <unordered_map>
#include <vector>

class CPlainBlockHandler;

/// The chapter's logic documents and the handlers of their blocks.
class CChapterLogic : public CChapterComponent
{
public:
    struct SceneDocument
    {
        Engine::CString fileName;
        std::unique_ptr<LogicSDK::CLogicDocument> document;
    };

    explicit CChapterLogic(CPartGame& game);
    ~CChapterLogic();

    /// Reads the chapter's document and those of its hidden-object scenes.
    void LoadDocuments();
    /// Gives every block of every document its handler, once the locations exist: quest objects are made, counters
    /// linked and rewritten, location blocks bound.
    void CreateHandlers();

    LogicSDK::CLogicDocument& GetDocument() const { return *m_document; }
    const std::vector<SceneDocument>& GetSceneDocuments() const { return m_sceneDocuments; }

    /// For handlers that others own.
    void RegisterHandler(const LogicSDK::CLogicBlock& block, CLogicBlockHandler& handler);
    /// Both give null when there is none.
    CLogicBlockHandler* FindHandlerOfBlock(const LogicSDK::CLogicBlock& block) const;
    CQuestObject* FindQuestObjectOfBlock(const LogicSDK::CLogicBlock& block) const;

    /// Null also for a handler of another class.
    template <class Handler>
    Handler* FindHandler(const LogicSDK::CLogicBlock& block) const
    {
        return dynamic_cast<Handler*>(FindHandlerOfBlock(block));
    }
    /// The chapter's first.
    std::vector<LogicSDK::CLogicDocument*> GetAllDocuments() const;
    /// The location whose place file a property names, or null.
    CLocation* FindLocationOfFile(std::string_view placeFile) const;
    /// By the exact file name; null when there is none.
    LogicSDK::CLogicDocument* FindHiddenObjectDocument(std::string_view fileName) const;

    /// Saved games name a block by its position in the chapter's document: -1 for null and for any other block.
    int GetSaveIndex(const LogicSDK::CLogicBlock* block) const;
    /// Null for an index that names no block.
    LogicSDK::CLogicBlock* FindBySaveIndex(int index) const;
    void SaveHandlerStates(Engine::CArchive& archive) const;

    bool EvaluateCondition(const LogicSDK::CLogicBlock& condition) const;
    void ApplyObjectInitFlags(const LogicSDK::CLogicBlock& block, CQuestObject& object) const;

private:
    void CreateLogicHandlers(LogicSDK::CLogicDocument& document, bool isChapterDocument);
    void CreateSummatorHandlers(LogicSDK::CLogicDocument& document, std::string_view fileName);
    void AddHandler(std::unique_ptr<CPlainBlockHandler> handler);

    std::unique_ptr<LogicSDK::CLogicDocument> m_document;
    std::vector<SceneDocument> m_sceneDocuments;
    std::vector<std::unique_ptr<CLogicBlockHandler>> m_handlers;
    std::unordered_map<const LogicSDK::CLogicBlock*, CLogicBlockHandler*> m_handlerOfBlock;
};

/// The object block that a connection leads to, directly or through the first branch of a condition; else null.
LogicSDK::CLogicBlock* GetTargetObjectBlock(const LogicSDK::CLogicConnector& connection);

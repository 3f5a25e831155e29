#pragma once

#include <cstddef>

namespace LogicSDK
{

class CLogicBlock;
class CLogicDocument;

/// Walks a document's blocks in page order: `for (CLogicBlockIterator walk(document); walk.Next();)`.
class CLogicBlockIterator
{
public:
    struct Range
    {
        size_t firstPage = 0;
        /// Ends the walk with the first page.
        bool onePage = false;
        /// Follows each block with its aliases.
        bool withAliases = false;
    };

    explicit CLogicBlockIterator(const CLogicDocument& document) : m_document(document) {}
    CLogicBlockIterator(const CLogicDocument& document, Range range)
        : m_document(document), m_range(range), m_page(range.firstPage)
    {
    }

    bool Next();
    /// Only after Next has answered true.
    CLogicBlock& Current() const { return *m_current; }

private:
    bool NextAlias();
    bool NextBlock();

    const CLogicDocument& m_document;
    Range m_range;
    size_t m_page = 0;
    size_t m_nextBlock = 0;
    size_t m_nextAlias = 0;
    CLogicBlock* m_current = nullptr;
};

} // namespace LogicSDK

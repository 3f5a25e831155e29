#include "sdk/logic/block_iterator.h"

#include "sdk/logic/logic_document.h"

namespace LogicSDK
{

bool CLogicBlockIterator::Next()
{
    return NextAlias() || NextBlock();
}

bool CLogicBlockIterator::NextAlias()
{
    if (!m_range.withAliases || !m_current || m_nextAlias >= m_current->GetRoot().GetAliases().size())
        return false;
    m_current = m_current->GetRoot().GetAliases()[m_nextAlias++].get();
    return true;
}

bool CLogicBlockIterator::NextBlock()
{
    for (; m_page < m_document.GetPages().size(); ++m_page, m_nextBlock = 0)
    {
        const auto& blocks = m_document.GetPages()[m_page]->GetBlocks();
        if (m_nextBlock < blocks.size())
        {
            m_current = blocks[m_nextBlock++].get();
            m_nextAlias = 0;
            return true;
        }
        if (m_range.onePage)
            break;
    }
    return false;
}

} // namespace LogicSDK

#include "game/app/save_notices.h"

#include "engine/core/format.h"
#include "engine/core/path.h"
#include "game/common/game_services.h"

using namespace Engine;
using Platform::WriteFailure;

namespace
{
struct FailureText
{
    WriteFailure failure;
    std::string_view id;
    /// For the log, where the locale may be gone.
    std::string_view english;
};

constexpr FailureText kFailureTexts[] = {
    {WriteFailure::NoRoom, "SAVE_FAILED_NO_ROOM", "the disk is full"},
    {WriteFailure::NotAllowed, "SAVE_FAILED_NOT_ALLOWED", "the game may not write in its folder"},
    {WriteFailure::FolderInTheWay, "SAVE_FAILED_FOLDER_IN_THE_WAY", "a folder stands in the place of the file %s"},
    {WriteFailure::NoFolder, "SAVE_FAILED_NO_FOLDER", "the folder is missing, or a file stands in its place"},
    {WriteFailure::Other, "SAVE_FAILED_OTHER", "the file %s could not be written"},
};

const FailureText& FindFailureText(WriteFailure why)
{
    for (const FailureText& text : kFailureTexts)
        if (text.failure == why)
            return text;
    return kFailureTexts[std::size(kFailureTexts) - 1];
}
} // namespace

void SaveNotices::OnSaved(bool saved, WriteFailure why)
{
    m_failing = !saved;
    if (saved)
        m_untold.reset();
    else
        m_untold = why == WriteFailure::None ? WriteFailure::Other : why;
}

CString SaveNotices::Take(IGameServices& texts, std::string_view configPath)
{
    if (m_refusedAside)
    {
        CString text = DescribeRefusal(texts, configPath);
        m_refusedAside.reset();
        return text;
    }
    if (m_untold)
    {
        CString text = DescribeFailure(texts, *m_untold, configPath);
        m_untold.reset();
        return text;
    }
    return {};
}

CString SaveNotices::DescribeRefusal(IGameServices& texts, std::string_view configPath) const
{
    return FillText(texts.GetString("CONFIG_REFUSED"), {GetFileName(configPath), GetFileName(m_refusedAside->AsView()),
                                                        GetFolderPart(configPath), GetFileName(configPath)});
}

CString SaveNotices::DescribeFailure(IGameServices& texts, WriteFailure why, std::string_view configPath)
{
    const CString reason = FillText(texts.GetString(FindFailureText(why).id), {GetFileName(configPath)});
    return FillText(texts.GetString("SAVE_FAILED"), {reason.AsView(), GetFolderPart(configPath)});
}

CString SaveNotices::DescribeForLog(WriteFailure why, std::string_view configPath)
{
    const CString reason = FillText(FindFailureText(why).english, {GetFileName(configPath)});
    return FormatString("The progress could not be saved: %s (%s)", reason, configPath);
}

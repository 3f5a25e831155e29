#include "engine/core/archive.h"
#include "engine/reflection/registration.h"
#include "sdk/logic/file_version.h"
#include "sdk/logic/ho_controller.h"
#include "sdk/logic/logic_document.h"
#include "sdk/logic/null_controller.h"

namespace LogicSDK
{
namespace
{

using namespace Engine::Reflection;
using Engine::CArchive;

constexpr uint32_t kFileId = Engine::FourCC("LOGC");
constexpr int32_t kNoPage = -1;
constexpr size_t kMinPageBytes = 25;

/// Returns the version of the file.
uint32_t SerializeHeader(CArchive& archive)
{
    uint32_t id = kFileId;
    archive.Serialize(id);
    if (id != kFileId)
        throw CLogicException("Invalid logic file ID");

    uint32_t version = FileVersion::kCurrent;
    archive.Serialize(version);
    if (version > FileVersion::kCurrent)
        throw CLogicException("LogicSDK is outdated");
    return version;
}

std::unique_ptr<CLogicBaseController> CreateController(std::string_view className, CLogicDocument* document)
{
    const auto arguments = Arguments(document);
    const CClassDescriptor* descriptor = CReflectionRegistry::Instance().FindClass(className);
    if (!descriptor || !descriptor->IsDerivedFrom(GetClass<CLogicBaseController>()) || descriptor->IsAbstract() ||
        !descriptor->FindConstructor(arguments))
        throw CLogicException("Unknown logic controller '%s'", className);
    return std::unique_ptr<CLogicBaseController>(CreateInstanceAs<CLogicBaseController>(*descriptor, arguments));
}

} // namespace

void CLogicDocument::Serialize(CArchive& archive)
{
    if (archive.IsReading())
    {
        Clear();
        m_properties.Clear();
        m_schema.Clear();
        strings.clear();
    }

    const uint32_t version = SerializeHeader(archive);
    int32_t activePageIndex = GetActivePageIndex();
    if (version < FileVersion::kViewAtEnd)
        SerializeView(archive, version, activePageIndex);

    archive.Serialize(m_schema, m_properties);
    const size_t pageCount = archive.SerializeCount<CLogicException>(m_pages.size(), kMinPageBytes);
    SerializeController(archive);
    for (size_t index = 0; index < pageCount; ++index)
        (archive.IsReading() ? CreatePage() : *m_pages[index]).Serialize(archive, version);

    if (version >= FileVersion::kStringList)
        archive.SerializeVector<CLogicException>(strings);
    if (version >= FileVersion::kViewAtEnd)
        SerializeView(archive, version, activePageIndex);
    if (archive.IsReading())
        SetActivePageIndex(activePageIndex);
}

void CLogicDocument::SerializeController(CArchive& archive)
{
    RegisterLogic();
    if (archive.IsReading())
    {
        m_controller = CreateController(archive.ReadString(), this);
        return;
    }

    // Readers go straight on to the pages, so a controller that wrote anything would spoil the file.
    archive.WriteString(GetObjectClass(*m_controller).GetTypeName());
    m_controller->Serialize(archive, FileVersion::kCurrent);
}

void CLogicDocument::SerializeView(CArchive& archive, uint32_t version, int32_t& activePageIndex)
{
    archive.Serialize(viewZoom, viewScroll.x, viewScroll.y);
    if (version >= FileVersion::kSelection)
        archive.Serialize(activePageIndex);
}

int32_t CLogicDocument::GetActivePageIndex() const
{
    for (int32_t index = 0; index < std::ssize(m_pages); ++index)
    {
        if (m_pages[index].get() == activePage)
            return index;
    }
    return kNoPage;
}

void CLogicDocument::SetActivePageIndex(int32_t index)
{
    if (index < kNoPage || index >= std::ssize(m_pages))
        throw CLogicException("Active page %d does not exist", index);
    activePage = index == kNoPage ? nullptr : m_pages[index].get();
}

void RegisterLogic()
{
    RegisterOnce([] {
        RegisterReflection();
        Class<CLogicBaseController>("LogicSDK::CLogicBaseController");
        Class<CLogicNullController>("LogicSDK::CLogicNullController")
            .Base<CLogicBaseController>()
            .Constructor<CLogicDocument*>("pDoc");
        Class<CLogicHOController>("LogicSDK::CLogicHOController")
            .Base<CLogicBaseController>()
            .Constructor<CLogicDocument*>("pDoc");
    });
}

} // namespace LogicSDK

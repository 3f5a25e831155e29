#pragma once

#include <cstdint>

// The IDs that "place/mainmenu.place" gives its controls. A button's ID is also the command that it sends.

namespace MainControl
{
inline constexpr int32_t Play = 1001;
inline constexpr int32_t Extras = 1002;
inline constexpr int32_t Exit = 1003;
inline constexpr int32_t Profiles = 1004;
inline constexpr int32_t Options = 1005;
inline constexpr int32_t ChangePlayer = 1006;
inline constexpr int32_t TrophyRoom = 1007;
inline constexpr int32_t FreePlay = 1008;
inline constexpr int32_t Welcome = 1009;
inline constexpr int32_t OnlineService = 1012;
/// A second play button, which any dialog may have.
inline constexpr int32_t PlayFromDialog = 1602;
} // namespace MainControl

namespace ExitControl
{
inline constexpr int32_t Yes = 1010;
inline constexpr int32_t No = 1011;
} // namespace ExitControl

namespace NoticeControl
{
inline constexpr int32_t Close = 2100;
inline constexpr int32_t Text = 2101;
} // namespace NoticeControl

namespace ProfilesControl
{
inline constexpr int32_t Create = 1101;
inline constexpr int32_t Rename = 1102;
inline constexpr int32_t Delete = 1103;
inline constexpr int32_t Select = 1104;
inline constexpr int32_t List = 1105;
inline constexpr int32_t Caption = 1106;
} // namespace ProfilesControl

namespace NameControl
{
inline constexpr int32_t Ok = 1200;
inline constexpr int32_t Edit = 1201;
inline constexpr int32_t Cancel = 1202;
inline constexpr int32_t Message = 1203;
} // namespace NameControl

namespace DeleteControl
{
inline constexpr int32_t Yes = 1400;
inline constexpr int32_t No = 1401;
} // namespace DeleteControl

namespace ModeControl
{
inline constexpr int32_t Ok = 1506;
inline constexpr int32_t Back = 1507;
inline constexpr int32_t Normal = 1508;
inline constexpr int32_t Expert = 1509;
inline constexpr int32_t Title = 1510;
inline constexpr int32_t NormalName = 1511;
inline constexpr int32_t ExpertName = 1512;
inline constexpr int32_t NormalSummary = 1513;
inline constexpr int32_t ExpertSummary = 1514;
inline constexpr int32_t NormalDescription = 1515;
inline constexpr int32_t ExpertDescription = 1516;
} // namespace ModeControl

namespace FirstProfileControl
{
inline constexpr int32_t Ok = 1700;
inline constexpr int32_t Edit = 1701;
inline constexpr int32_t Message = 1702;
} // namespace FirstProfileControl

namespace ExtrasControl
{
inline constexpr int32_t Back = 1801;
inline constexpr int32_t Wallpapers = 1802;
inline constexpr int32_t Screensavers = 1803;
inline constexpr int32_t Art = 1804;
inline constexpr int32_t Characters = 1805;
inline constexpr int32_t FreePlay = 1806;
inline constexpr int32_t CloseLock = 1807;
inline constexpr int32_t LockMessage = 1808;
} // namespace ExtrasControl

namespace GalleryControl
{
inline constexpr int32_t Back = 1901;
inline constexpr int32_t Previous = 1902;
inline constexpr int32_t Next = 1903;
inline constexpr int32_t Install = 1904;
inline constexpr int32_t Picture = 1905;
} // namespace GalleryControl

namespace TrophyControl
{
inline constexpr int32_t Back = 2006;
inline constexpr int32_t Heading = 2007;
inline constexpr int32_t Buy = 2010;
inline constexpr int32_t Refuse = 2011;
inline constexpr int32_t Question = 2012;
inline constexpr int32_t CloseError = 2020;
} // namespace TrophyControl

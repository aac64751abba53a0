/*
 * Holds the fixed text keys that the place tables pair with their areas, and that Enter hands both
 * to the daily mission check and to the quest data. Stairs, corridors and classrooms have no
 * constant here, because their keys are built from the floor and room, as in "classRoom2_3In".
 */
#pragma once

#include <string_view>

// The quest keys that count each entry into a place, and that name the goal of the daily mission.
namespace GameManager {

inline constexpr std::string_view _teacherRoomInKey = "teacherRoomIn";
inline constexpr std::string_view _koucyouRoomInKey = "koucyouRoomIn";
inline constexpr std::string_view _soukoRoomInKey = "soukoRoomIn";
inline constexpr std::string_view _hatenaRoomInKey = "hatenaRoomIn";
inline constexpr std::string_view _gymRoomInKey = "gymRoomIn";
inline constexpr std::string_view _girlToiletRoomInKey = "girlToiletRoomIn";
inline constexpr std::string_view _boyToiletRoomInKey = "boyToiletRoomIn";
// Goes with IsLectureRoom1, and the next key with IsLectureRoom2.
inline constexpr std::string_view _dai1KougiRoomInKey = "dai1KougiRoomIn";
inline constexpr std::string_view _dai2KougiRoomInKey = "dai2KougiRoomIn";
inline constexpr std::string_view _gakuseikaRoomInKey = "gakuseikaRoomIn";
inline constexpr std::string_view _seitokaiRoomInKey = "seitokaiRoomIn";
inline constexpr std::string_view _rizicyouRoomInKey = "rizicyouRoomIn";
inline constexpr std::string_view _engekiRoomInKey = "engekiRoomIn";
inline constexpr std::string_view _girlKouiRoomInKey = "girlKouiRoomIn";
inline constexpr std::string_view _boyKouiRoomInKey = "boyKouiRoomIn";
inline constexpr std::string_view _syakaikaRoomInKey = "syakaikaRoomIn";
inline constexpr std::string_view _zukouRoomInKey = "zukouRoomIn";
inline constexpr std::string_view _rikaRoomInKey = "rikaRoomIn";
// The initial letter is upper case in some keys and lower case in others. The text is passed on as
// it stands, so the spelling is part of the key.
inline constexpr std::string_view _PCRoomInKey = "PCRoomIn";
inline constexpr std::string_view _CyuubouRoomInKey = "CyuubouRoomIn";
inline constexpr std::string_view _GakusyokuRoomInKey = "GakusyokuRoomIn";
inline constexpr std::string_view _GroundRoomInKey = "GroundRoomIn";
inline constexpr std::string_view _ColleageRoofTopRoomInKey = "ColleageRoofTopRoomIn";
inline constexpr std::string_view _taiikukanRoomInKey = "taiikukanRoomIn";
inline constexpr std::string_view _colleageEntranceRoomInKey = "colleageEntranceRoomIn";
inline constexpr std::string_view _colleageGateInKey = "colleageGateIn";
inline constexpr std::string_view _myRoomInKey = "myRoomIn";
// IsColleage stands late in kPlaces, so this key is used only where no earlier row, such as the
// gate or a lecture room, claims the position.
inline constexpr std::string_view _colleageAreaInKey = "colleageAreaIn";
// Used for the parts of the home that IsMyRoom does not claim, as that row comes first.
inline constexpr std::string_view _myHomeInKey = "myHomeIn";
inline constexpr std::string_view _highSchoolRoofTopInKey = "highSchoolRoofTopIn";
inline constexpr std::string_view _highSchoolEntranceInKey = "highSchoolEntranceIn";
// This key and the three after it belong to kShopsAndPool, whose places are marked as outdoors and
// tested before the rest.
inline constexpr std::string_view _dojoInKey = "dojoIn";
inline constexpr std::string_view _conbiniInKey = "conbiniIn";
inline constexpr std::string_view _maidCafeInKey = "maidCafeIn";
inline constexpr std::string_view _poolInKey = "poolIn";

}  // namespace GameManager

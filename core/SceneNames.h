#pragma once

// The scene files the surfaces play, as the program names them: the surface
// contract (MovieSurface) resolves each name to its scene in the graphics
// folder. The spelling is the name: "screenopen.swf" and "ScreenOpen.swf" are
// two scenes, and a surface reloads when the spelling changes.
namespace SceneNames {

// The character.
inline constexpr char kStartUpBob[] = "headbob7.swf";
inline constexpr char kVideoBob[] = "headbob10.swf"; // while a video comes on
inline constexpr char kListen[] = "HeadDiz1.swf";
inline constexpr char kTalk[] = "HeadDiz2.swf";
inline constexpr char kIdle[] = "HeadDiz3.swf";
inline constexpr char kPoint[] = "HeadDiz4.swf";
inline constexpr char kGetRecord[] = "HeadDiz5.swf";
inline constexpr char kPage[] = "HeadDiz7.swf";
inline constexpr char kBeer[] = "HeadDiz8.swf";
inline constexpr char kShot[] = "HeadDiz9.swf";
inline constexpr char kListenToVideo[] = "HeadDiz10.swf";
inline constexpr char kNoTalk[] = "HeadDiz11.swf";
inline constexpr char kChips[] = "HeadDiz13.swf";

// The screen behind the character.
inline constexpr char kStartUpScreen[] = "screenopen.swf";
inline constexpr char kScreenOpen[] = "ScreenOpen.swf";
inline constexpr char kScreenClose[] = "ScreenClose.swf";
inline constexpr char kWalkOn[] = "animation8.swf";
inline constexpr char kBanner[] = "Banner.swf";
inline constexpr char kVox[] = "vox.swf";

// The strips and the controller.
inline constexpr char kPulse[] = "pulse.swf";
inline constexpr char kSongTitle[] = "SongTitle.swf";
inline constexpr char kController[] = "controller.swf";

} // namespace SceneNames

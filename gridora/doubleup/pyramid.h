#pragma once
// The pyramid: the ladder of a double-up series, one frame per step won
// (frame 0 nothing climbed, frame 5 the top). At the top it animates,
// frame after frame, and the top-prize music plays.

namespace gridora {

constexpr int PyramidFrames = 6;
// How long frame 0..5 stays while the pyramid animates (the top frame
// lingers); 0 for a frame outside 0..5.
int pyramidFrameMs(int frame);
// The top-prize music stops by itself after this long.
constexpr int TopMusicMs = 155000;

}  // namespace gridora

#pragma once
// The picture show: while its option is on, every won double-up step shows
// a picture beside the grid. Five sets of five pictures; the five steps of a
// series show the five pictures of one set in order, and the set moves on
// with every round.

#include <string>

namespace gridora {

constexpr int PictureSets = 5;
constexpr int PicturesPerSet = 5;

// The picture "g" + set + step ("g23": set 2, step 3); "" for step 0 or
// anything outside the sets.
std::string showPictureName(int set, int step);

}  // namespace gridora

#include "pictureshow.h"

namespace gridora {

std::string showPictureName(int set, int step)
{
    if (set < 1 || set > PictureSets || step < 1 || step > PicturesPerSet)
        return {};
    // Both numbers are single digits: "g" then the set, then the step.
    return {'g', static_cast<char>('0' + set), static_cast<char>('0' + step)};
}

}  // namespace gridora

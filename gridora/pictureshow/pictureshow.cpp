#include "pictureshow.h"

namespace gridora {

std::string showPictureName(int set, int step)
{
    if (set < 1 || set > PictureSets || step < 1 || step > PicturesPerSet)
        return {};
    return "g" + std::to_string(set) + std::to_string(step);
}

}  // namespace gridora

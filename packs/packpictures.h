#pragma once
// The pictures a card-pack library carries, and the exports every pack
// library offers (see core/platform/cardpack.h for what the game expects of
// them). Plain C++: a pack library links nothing but the C++ runtime.

#include <cstring>

#if defined(_WIN32)
#define DECKPACK_EXPORT extern "C" __declspec(dllexport)
#else
#define DECKPACK_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace deckpack {

// One picture: its name ("AH0", "2V4") and its PNG bytes.
struct Picture {
    const char* name;
    const unsigned char* data;
    unsigned long size;
};

// Written by deckpackgen: the four-colour deck, 53 faces and 4 wild deuces.
extern const Picture fourColourPictures[];
extern const int fourColourPictureCount;

inline const Picture* findPicture(const char* name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < fourColourPictureCount; ++i)
        if (std::strcmp(fourColourPictures[i].name, name) == 0)
            return &fourColourPictures[i];
    return nullptr;
}

}  // namespace deckpack

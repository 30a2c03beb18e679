// Pack libraries for the card-pack tests, one source built several ways:
//   TESTPACK_NAME    the display name; without it the pack has no "namecard"
//   TESTPACK_NUMBER  written at characters 39..40 after the name, padded
//   TESTPACK_SPARSE  no hearts and no joker, and damaged spades:
//                    "KV0" bytes that are not a picture, "QV0" a size far
//                    beyond its bytes, "JV0" no bytes at all
// The pictures are those of the four-colour sample pack.
#include "packs/packpictures.h"

#include <cstring>
#include <string>

#ifdef TESTPACK_NAME
DECKPACK_EXPORT const char* namecard(void)
{
    static const std::string name = [] {
        std::string text = TESTPACK_NAME;
#ifdef TESTPACK_NUMBER
        text.resize(38, ' ');
        text += TESTPACK_NUMBER;
#endif
        return text;
    }();
    return name.c_str();
}
#endif

DECKPACK_EXPORT int cardpicture(const char* name, const unsigned char** data, unsigned long* size)
{
    if (!name || !data || !size)
        return 0;
#ifdef TESTPACK_SPARSE
    static const unsigned char notAPicture[] = "this is not a picture";
    if (std::strlen(name) == 3 && (name[1] == 'H' || std::strcmp(name, "PP0") == 0))
        return 0;
    if (std::strcmp(name, "KV0") == 0) {
        *data = notAPicture;
        *size = sizeof notAPicture;
        return 1;
    }
    if (std::strcmp(name, "QV0") == 0) {
        *data = notAPicture;
        *size = 1ul << 30;
        return 1;
    }
    if (std::strcmp(name, "JV0") == 0) {
        *data = nullptr;
        *size = 100;
        return 1;
    }
#endif
    const deckpack::Picture* picture = deckpack::findPicture(name);
    if (!picture)
        return 0;
    *data = picture->data;
    *size = picture->size;
    return 1;
}

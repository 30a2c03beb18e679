// The sample card pack: a four-colour deck (red hearts, blue diamonds, black
// spades, green clubs) with marked wild deuces.
#include "packs/packpictures.h"

// The display name: padded so that the pack's number stands at characters
// 39 and 40.
DECKPACK_EXPORT const char* namecard(void)
{
    return "Four Colours                           1";
}

DECKPACK_EXPORT int cardpicture(const char* name, const unsigned char** data, unsigned long* size)
{
    const deckpack::Picture* picture = deckpack::findPicture(name);
    if (!picture || !data || !size)
        return 0;
    *data = picture->data;
    *size = picture->size;
    return 1;
}

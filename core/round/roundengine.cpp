/*
 * Names each verdict in lowercase; a value outside the enum's three gives "?".
 */
#include "roundengine.h"

namespace core {

const char* verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Act: return "act";
    case Verdict::Defer: return "defer";
    case Verdict::Refuse: return "refuse";
    }
    return "?";
}

}  // namespace core

#include "gametable.h"

#include "screen.h"

namespace core {

GameTable::GameTable()
{
    scene.setSceneRect(0, 0, PlayWidth, PlayHeight);
    // A few hundred items, mostly still: no index to keep up to date.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
}

}  // namespace core

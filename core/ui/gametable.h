#pragma once
// A game table owns its scene: the 800 x 600 play area and every item on
// it. The main form holds the table and a view onto its scene.

#include "layer.h"

#include <QGraphicsScene>

namespace core {

class GameTable {
public:
    GameTable();
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;
    virtual ~GameTable() = default;

    QGraphicsScene scene;

protected:
    // Adds a top-level item on its layer and hands it back.
    template <class T>
    T* place(T* item, Layer layer)
    {
        setLayer(item, layer);
        scene.addItem(item);
        return item;
    }
};

}  // namespace core

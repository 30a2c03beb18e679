#pragma once
// The stacking layers of a game table, bottom to top. Every item of a table
// lies on one of them; items of one layer that overlap stack in the order
// they were added.

class QGraphicsItem;

namespace core {

enum class Layer : int {
    Cloth = -100,    // the background under everything
    Table = 0,       // plates, card beds and the writing printed on the table
    Box = 1,         // LED number boxes
    Label = 2,       // captions and meters lying on plates and boxes
    Card = 3,        // the cards in play
    Marker = 4,      // line markers drawn across the cards
    Mark = 5,        // hold marks and announcements next to or over the cards
    Control = 6,     // buttons, check boxes, clickable labels, window buttons
    Panel = 7,       // panels and pictures of the later games over the table
    Notice = 8,      // the rules sheet over the middle of the table
    Hint = 9,        // plates that point the player somewhere or announce a bonus
    Pointer = 10,    // arrows running from a hint
    Overlay = 11,    // the additional games' tables, ladders and button bars
    OverlayLabel = 12,   // writing on an overlay
    Shield = 13,     // transparent click-takers over locked controls
    Cover = 14,      // what stays clickable over a shield
    Window = 15,     // panels that hold buttons: each is a window of its own
                     // and lies over every picture of the table, shields
                     // included; a panel's own shield is its child
};

void setLayer(QGraphicsItem* item, Layer layer);
Layer layerOf(const QGraphicsItem* item);

}  // namespace core

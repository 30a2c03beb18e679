/*
 * Holds the game's rules as a fixed list of lines and shows them on a slate-like panel over the
 * grid. rulesLines builds the list once in a function-local static. rulesText joins that list with
 * CR LF for the item's text_, and paint lays the same lines out one per row. RulesPanel is a
 * clickable scene item named gamehint, the name the hint input goes by.
 */
#include "rulespanel.h"

#include <QCursor>
#include <QLinearGradient>
#include <QPainter>

namespace gridora {

const QStringList& rulesLines()
{
    // Spaces before and after a line belong to it: the heading and the
    // greeting are pushed towards the middle with them.
    static const QStringList lines{
        QStringLiteral("               The Game \"Gridora\""),
        QString(),
        QStringLiteral("1.  We begin playing with betting money. To bet money, press "),
        QStringLiteral("the \"Credit\" button."),
        QString(),
        QStringLiteral("2.  Then choose your bet by pressing \"Bet +\" and \"Bet -\".  "),
        QStringLiteral("Possible to do the bet in each line apart."),
        QString(),
        QStringLiteral("3.  By pushing the pack you will draw the cards."),
        QString(),
        QStringLiteral("4. After deal, if have winning sequence, program mark "),
        QStringLiteral("cards of red line, or gray line - if you need only one card for "),
        QStringLiteral("winning sequence. "),
        QString(),
        QStringLiteral("5.  Click on the cards, which want to hold ( * - symbol will appear)"),
        QStringLiteral("Cards that you don't hold will be changed."),
        QString(),
        QStringLiteral("6.  Press the pack, that to change cards."),
        QStringLiteral("(Attention! Throwed cards take part in to second deal !)"),
        QString(),
        QStringLiteral("7. If you have win, you are to make a choice: you "),
        QStringLiteral("can either take your credits (Press \"Take\") or try to increase it by "),
        QStringLiteral("playing on of the extra games (Press \"Double Up\")."),
        QString(),
        QStringLiteral("                     BEST REGARDS!"),
    };
    // The reference stays valid for the rest of the program, so callers may keep it.
    return lines;
}

// The lines are joined with CR LF, so the text has no line break after its last line.
QString rulesText() { return rulesLines().join(QStringLiteral("\r\n")); }

RulesPanel::RulesPanel(const QRectF& rect, QGraphicsItem* parent)
    : ClickableItem(parent), rect_(rect), text_(rulesText())
{
    // This object name matches the gamehint named by the input gate's Hint input.
    setObjectName(QStringLiteral("gamehint"));
    setClickable(true);
    setCursor(Qt::PointingHandCursor);
}

// Grows the rect to cover what paint draws outside it: the shadow is offset by 4 and 6, and the
// 2-pixel rim spills 1 pixel past each edge. Right and bottom therefore need 5 and 7 and the
// top-left needs 1, which the margins of 2, 6 and 8 cover.
QRectF RulesPanel::boundingRect() const { return rect_.adjusted(-2, -2, 6, 8); }

void RulesPanel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // A dark card-room slate with a gold rim, lying over the grid.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 120));
    // The shadow is drawn first, offset right and down, so the panel body covers all of it but the
    // offset edge.
    painter->drawRoundedRect(rect_.translated(4, 6), 12, 12);
    QLinearGradient g(rect_.topLeft(), rect_.bottomLeft());
    g.setColorAt(0, QColor(0x1d, 0x12, 0x0c));
    g.setColorAt(1, QColor(0x0c, 0x07, 0x05));
    painter->setBrush(g);
    painter->setPen(QPen(QColor(0xd9, 0xa8, 0x3a), 2));
    painter->drawRoundedRect(rect_, 12, 12);
    painter->setPen(QPen(QColor(0xd9, 0xa8, 0x3a, 90), 1));
    painter->setBrush(Qt::NoBrush);
    // A fainter inner rim inset by 5 pixels, with no fill, so the gradient shows through.
    painter->drawRoundedRect(rect_.adjusted(5, 5, -5, -5), 8, 8);

    const QStringList& lines = rulesLines();
    const qreal top = rect_.top() + 14;
    // All lines share the height less 28 pixels of margin equally; with the 25 lines and a height
    // of 428, each row is 16 pixels.
    const qreal step = (rect_.height() - 28) / lines.size();
    const qreal left = rect_.left() + 16;
    for (int i = 0; i < lines.size(); ++i) {
        // Only the first and last lines, the title and the greeting, are treated as headings.
        const bool heading = i == 0 || i == lines.size() - 1;
        QFont font = core::tableFont(heading ? 16 : 13, heading ? QFont::Bold : QFont::Normal, heading);
        if (!heading)
            font.setStretch(QFont::SemiCondensed);   // the longest lines fill the panel
        painter->setFont(font);
        painter->setPen(heading ? QColor(0xf6, 0xcf, 0x57) : QColor(0xf1, 0xe8, 0xd2));
        // Rows start 14 pixels below the top and leave 16 pixels of margin on each side.
        const QRectF row(left, top + i * step, rect_.width() - 32, step);
        // The heading and the greeting carry spaces to stand in the middle;
        // with a proportional font they are centred properly instead.
        if (heading)
            painter->drawText(row, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, lines[i].trimmed());
        else
            painter->drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[i]);
    }
}

}  // namespace gridora

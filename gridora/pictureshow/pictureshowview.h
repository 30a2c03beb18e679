#pragma once
// The twenty-five pictures of the picture show, drawn by our own code: five
// sets of casino scenes, each set told in five pictures that grow richer
// step by step.
//
//   set 1  Lucky Aces     one ace, then a fan of two .. five
//   set 2  High Stakes    stacks of chips rising
//   set 3  Roll of Dice   a die showing the step, then a pair
//   set 4  Roulette       the ball travelling round the wheel
//   set 5  Crown Jewels   gems gathering under the crown

#include <QRectF>
#include <QString>

class QPainter;

namespace gridora {

void paintShowPicture(QPainter& painter, const QRectF& area, int set, int step);
// The picture "g11".."g55"; false for another name.
bool paintShowPictureByName(QPainter& painter, const QRectF& area, const QString& name);

}  // namespace gridora
